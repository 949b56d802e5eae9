// Labels that several menus of the tree share: the dialogs, their matrix groups and the
// offline and online copies carry the same text.
#pragma once

#include "items/kit/text.h"

namespace menu_tree {

inline const char* MainMenuLabel() {
    return TX("&Main Menu  |de|&Hauptmenü  |fr|Menu &principal  |it|Menu P&rincipale  |es|&Menú principal");
}
inline const char* WriteLockingLabel() { return TX("Write Locking  |de|Schreibverriegelung"); }
inline const char* ResetLabel() { return TX("Reset  |de|Rücksetzen"); }
inline const char* DeviceSimulationLabel() { return TX("Device Simulation  |de|Geräte Simulation"); }
inline const char* ManufacturerSimulationLabel() {
    return TX("Simulation (manufacturer specific)  |de|Simulation (herstellerspezifisch)");
}
inline const char* SetUnitToBusLabel() { return TX("Set unit to bus  |de|Setze Einh. Out"); }

inline const char* MatrixLabel() {
    return TX("Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)");
}
inline const char* BasicSetupLabel() { return TX("Basic Setup  |de|Grundabgleich"); }
inline const char* SafetySettingsLabel() { return TX("Safety Settings  |de|Sicherheitseinstellungen"); }
inline const char* TemperatureLabel() { return TX("Temperature  |de|Temperatur"); }
inline const char* LinearisationLabel() { return TX("Linearisation  |de|Linearisierung"); }
inline const char* ExtendedCalibrationLabel() { return TX("Extended Calibration  |de|erweit. Abgleich"); }
inline const char* ProfibusParametersLabel() { return TX("Profibus Parameters  |de|Profibus Parameter"); }
inline const char* DisplayLabel() { return TX("Display  |de|Anzeige"); }
inline const char* DiagnosticsLabel() { return TX("Diagnostics  |de|Diagnose"); }
inline const char* SystemParametersLabel() { return TX("System Parameters  |de|System Parameter"); }

// The measured-value texts of the value displays, the same as their variables' labels.
inline const char* MeasuredValueLabel() {
    return TX("measured value|de|Messwert|fr|Valeur de mesure|es|Messwert|it|Valore di misura|nl|gemeten waarde");
}

}  // namespace menu_tree
