// The physical block's diagnosis: the 4-octet diagnosis bit field and the mask of the bits
// the device supports, and the 6-octet maker-specific extension with its mask. The bit
// field is one 32-bit number whose first octet is the most significant, so octet 1 bit 7
// is 0x80000000, passed to the library as a signed 32-bit value.
#include <cstdint>

#include "core/attribute_calculation.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// Bits converts the unsigned hex pattern to the signed type the library takes and keeps the bit
// pattern. Bits(0x01000000) stays 16777216, and Bits(0x80000000) becomes -2147483648. Writing the
// masks as unsigned hex keeps the octet layout readable.
constexpr std::int32_t Bits(std::uint32_t pattern) { return static_cast<std::int32_t>(pattern); }

// One reportable diagnosis bit. mask holds exactly one set bit of the 32-bit field, description is
// the multilingual label for that bit, and help is its help text, which some entries leave empty.
struct DiagnosisBit {
    std::int32_t mask;
    const char* description;
    const char* help;
};

// The 17 bits the diagnosis can report, in their order.
const DiagnosisBit (&DiagnosisBits())[17] {
    // A function-local static, built once on the first call and shared by the diagnosis and the
    // mask builders, so editing an entry changes both variables. The entries run octet 1 bit 0 to
    // bit 7 (0x01000000 to 0x80000000), then octet 2 bit 0 to bit 7 (0x00010000 to 0x00800000),
    // then the single octet 4 bit 7 (0x00000080). That makes 8 + 8 + 1 = 17 entries, which must
    // match the array bound.
    static const DiagnosisBit kBits[17] = {
        {Bits(0x01000000), TX("Hardware failure electronics.  |de|Hardware-Fehler Elektronik.  |fr|Erreur du "
                              "matériel, électronique  |it|Errore elettronica hardware.  |es|Error electrónica del "
                              "hardware."),
         ""},
        {Bits(0x02000000), TX("Hardware failure mechanics.  |de|Hardware-Fehler Mechanik.  |fr|Erreur du matériel, "
                              "mécanique  |it|Errore meccanica hardware.   |es|Error mecánica del hardware."),
         ""},
        {Bits(0x04000000), TX("Motor temperature too high.  |de|Motortemperatur zu hoch.  |fr|Température moteur "
                              "trop élevée  |it|Temperatura motore troppo elevata.  |es|Temperatura excesiva del "
                              "motor."),
         ""},
        {Bits(0x08000000), TX("Electronics temperature too high.  |de|Elektroniktemperatur zu hoch.  "
                              "|fr|Température électronique trop élevée  |it|Temperatura della parte elettronica "
                              "troppo elevata.  |es|Temperatura excesiva del sistema electrónico."),
         ""},
        {Bits(0x10000000), TX("Memory checksum error.  |de|Speicher Prüfsummenfehler.  |fr|Erreur de total de "
                              "contrôle mémoire.  |it|Errore cumulativo del controllo della memoria.  |es|Error de "
                              "suma de control de la memoria."),
         ""},
        {Bits(0x20000000), TX("Failure in measurement.  |de|Fehler in Meßwerterfassung.  |fr|Erreur de mesure  "
                              "|it|Errore di acquisizione valori di misura.  |es|Error de medición."),
         TX("  |es|Error de medición. ")},
        {Bits(0x40000000), TX("Device not initialized.  |de|Gerät nicht initialisiert.  |fr|Appareil non "
                              "initialisé  |it|Apparecchio non inizializzato.  |es|Aparato no inicializado."),
         ""},
        {Bits(0x80000000), TX("Selfcalibration failed.  |de|Selbstabgleich fehlerhaft.  |fr|Autocalibrage erroné  "
                              "|it|Autocompensazione errata.  |es|Error en la autocompensación. "),
         TX("  |it|Autocompensazione errata.  |es|Error en la autocompensación.")},
        {Bits(0x00010000), TX("Zero point error (limit position).  |de|Nullpunktfehler (Endlage).  |fr|Erreur de "
                              "point zéro (fin de course)  |it|Errore punto zero (finecorsa).  |es|Error límite "
                              "punto cero (posición final)."),
         ""},
        {Bits(0x00020000), TX("Power supply failed.  |de|Keine Hilfsenergie.  |fr|Pas d'énergie auxiliaire  "
                              "|it|Nessuna energia ausiliaria.  |es|Fallo en la fuente de energía."),
         ""},
        {Bits(0x00040000), TX("Configuration not valid.  |de|Konfiguration ungültig.  |fr|Configuration non valide  "
                              "|it|Configurazione non valida.  |es|Configuración no válida."),
         TX("  |es|Configuración no válida. ")},
        {Bits(0x00080000), TX("New start-up (warm startup) carried out.  |de|Wiederanlauf (Warmstart) ausgeführt.  "
                              "|fr|Redémarrage (à chaud) effectué  |it|Riavviamento (avviamento a caldo) eseguito.  "
                              "|es|Ejecutado reinicio (arranque en caliente) "),
         "  |es|Ejecutado reinicio (arranque en caliente)"},
        {Bits(0x00100000), TX("Restart (cold startup) carried out.  |de|Neuanlauf (Kaltstart) ausgeführt.  "
                              "|fr|Redémarrage (à froid) effectué  |it|Nuovo avviamento (avviamento a freddo) "
                              "eseguito.  |es|Ejecutado reinicio (arranque en frío)"),
         ""},
        {Bits(0x00200000), TX("Maintenance required.  |de|Wartung erforderlich.  |fr|Maintenance nécessaire  "
                              "|it|Manutenzione necessaria.  |es|Requiere mantenimiento."),
         ""},
        {Bits(0x00400000), TX("Characterization invalid.  |de|Kennlinie ungültig.  |fr|Caractéristique non valide  "
                              "|it|Curva caratteristica non valida.  |es|Curva característica no válida. "),
         ""},
        {Bits(0x00800000), TX("Ident Number Violation.  |de|Verletzung der Identnummer.  |fr|Violation du numéro "
                              "d'identification  |it|Violazione del numero ID.  |es|Violación del n° de "
                              "identificación."),
         TX("Ident Number Violation: Message during cyclical operation, if the   ident number is changed "
            "acyclicly.  |de|Identnummer Verletzung: Meldung beim zyklischen Betrieb, wenn die   Identnummer "
            "azyklisch geändert wurde.  |fr|Violation du numéro d'identification : message en fonctionnement   "
            "cyclique  si le numéro d'identification acyclique a été modifié.   |it|Violazione del numero ID: "
            "segnalazione con funzionamento ciclico,   se il numero ID è stato modificato con un comando "
            "aciclico.  |es|Violación del n° de identificación: Mensaje que aparece en funcionamiento   cíclico "
            "cuando el n° de identificación cambia acíclicamente.")},
        {Bits(0x00000080), TX("More information available.  |de|Weitere Informationen verfügbar.  "
                              "|fr|Informations supplémentaires disponibles  |it|Ulteriori informazioni "
                              "disponibili.  |es|Más información disponible."),
         ""},
    };
    // Returning a reference to the array carries the size 17 in the type, so the range-for in
    // AddDiagnosisBits needs no separate count. The static storage keeps the reference valid after
    // the return.
    return kBits;
}

// Adds one bit enumerator per table entry, in table order, and hands back the same builder so the
// caller can chain Handling after it. Both callers have already declared a 4-octet bit enumeration
// before calling this, and the 32-bit masks fill that width.
VariableBuilder& AddDiagnosisBits(VariableBuilder& v) {
    for (const DiagnosisBit& bit : DiagnosisBits()) v.BitEnumerator(bit.mask, bit.description, bit.help);
    return v;
}

}  // namespace

// The diagnosis value is a read-only 4-octet bit field defaulting to 0, and 0 is listed as its own
// enumerator with no bits set. Several bits can be set at once. For example, 0x02000000 |
// 0x00200000 = 0x02200000 reports a mechanics failure and maintenance required together.
CDDObject* CAttributeCalculation::CalcAttributes_phys_diagnosis(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Every label and help string holds all languages in one TX text, separated by the |de|, |fr|,
    // |it| and |es| markers.
    v.Label(TX("Diagnosis  |de|Diagnose  |fr|Diagnostic de l'appareil   |it|Stato del dispositivo  "
               "|es|Estado del aparato"))
        .Help(TX("Detailed status information about the field device's operating condition.   Health of device "
                 "(not process).  |de|Gerätestatus: Betriebszustand des Gerätes. Zustand des Gerätes (nicht "
                 "Prozeß).  |fr|Etat de fonctionnement de l'appareil. Etat de l'appareil (sans processus).  "
                 "|it|Stato di esercizio del dispositivo. Stato del dispositivo ( non del   processo).  "
                 "|es|Status del aparato: estado operativo del aparato. Estado del aparato   (no del proceso)."))
        .Class({9, 14})
        .BitEnumerated(4, 0)
        .Default(0)
        .BitEnumerator(0, "Status OK  |de|Zustand OK  |fr|Etat OK  |it|Stato OK.  |es|Estado OK");
    // The zero entry is added before the 17 bits, and Handling comes after them because
    // AddDiagnosisBits returns the same builder. Done then turns the accumulated attributes into
    // the returned object.
    AddDiagnosisBits(v).Handling({kRead});
    return v.Done();
}

// The mask lists the same 17 bits as the diagnosis, so a host can compare the two bit for bit. It
// is read-only with class {14} only. It adds no zero enumerator and no Default, and it passes
// Bits(0x80000000) as the second BitEnumerated argument where the diagnosis passes 0.
CDDObject* CAttributeCalculation::CalcAttributes_phys_diagnosis_mask(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Diagnosis Mask   |de|Diagnosemaske  |fr|Masque de diagnostic  |it|Maschera di diagnostica  "
               "|es|Máscara de diagnóstico"))
        .Help(TX("Diagnosis Mask: Definition of supported Diagnosis information bits.   0 = not supported, 1 = "
                 "supported.  |de|Definition der vom Gerät unterstützten Diagnose-Informationsbits.   0 = nicht "
                 "unterstützt, 1 = unterstützt.  |fr|Définition des bits d'information de diagnostic pris en "
                 "charge par   l'appareil. 0 = non pris en charge, 1 = pris en charge.  |it|Definisce i bits di "
                 "informazione di diagnostica supportati dal dispositivo.   0 = non supportato, 1 = supportato.  "
                 "|es|Definición de los bits de información de diagnóstico soportados por   el aparato. 0 = no "
                 "soportado, 1= soportado."))
        .Class({14})
        .BitEnumerated(4, Bits(0x80000000));
    AddDiagnosisBits(v).Handling({kRead});
    return v.Done();
}

// The extension is kept as a raw 6-octet string with no enumerators, so its bits get no per-bit
// labels here. Like the diagnosis, it is read-only and uses the class list {9, 14}.
CDDObject* CAttributeCalculation::CalcAttributes_phys_diagnosis_extension(CalculationContext context,
                                                                        CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Diagnosis Extension  |de|Erweiterter Diagnose  |fr|Diagnostic étendu  |it|Ulteriori "
               "comunicazioni di errore  |es|Estado detallado del aparato"))
        .Help(TX("additional manufacturer-specific information of the device, coded   bit-by-bit. More than one "
                 "message possible at once.  |de|Zusätzliche herstellerspezifische Information des Gerätes, "
                 "bitweise   kodiert. Es können mehr als ein Bit gesetzt sein.  |fr|Information supplémentaire "
                 "spécifique au fabricant, codée bit par   bit. Il est possible de mettre à 1 plus d'un bit.  "
                 "|it|Informazione supplementare specifica del costruttore, codificata   secondo bit. Può essere "
                 "impostato più di un bit.  |es|Informaciones adicionales específicas del fabricante sobre el "
                 "aparato,   codificadas bit a bit. Puede haber más de un bit activado."))
        .Class({9, 14})
        .String(6)
        .Handling({kRead});
    return v.Done();
}

// The extension mask mirrors the extension: 6 octets and read-only, but with class {14} only. This
// is the same class split as between the diagnosis {9, 14} and its mask {14}.
CDDObject* CAttributeCalculation::CalcAttributes_phys_diagnosis_extension_mask(CalculationContext context,
                                                                             CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Extended Diagnosis Mask  |de|Erweiterte Diagnosemaske  |fr|Masque de diagnostic étendu  "
               "|it|Maschera dettagliata di diagnostica   |es|Máscara detallada de diagnóstico"))
        .Help(TX("Definition of supported Diagnosis extension bits.  |de|Definition der unterstützten Bits des "
                 "erweiterten Diagnose.  |fr|Définition des bits pris en charge de l'état étendu de l'appareil.  "
                 "|it|Definisce i bit supportati dall'apparecchio  |es|Definición de los bits soportados por el "
                 "diagnóstico detallado. "))
        .Class({14})
        .String(6)
        .Handling({kRead});
    return v.Done();
}
