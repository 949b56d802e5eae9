// The two enumerations of a status byte: the quality (upper six bits) and the limit (lower
// two bits), each in a full and a reduced form. The manual quality form leaves out the
// qualities 2 and 5; the good-quality limit form offers only 0 (OK) and 3 (constant).
#pragma once

#include <cstdint>

#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace status_enumerations {

// An Entry pairs a raw status value with its multilingual description. The tables below are arrays
// of these, handed out as a pointer with the row count returned through an out parameter.
struct Entry {
    std::int32_t value;
    const char* description;
};

// The table holds 25 rows in three groups, in the order the enumerators will appear. The good
// group has 9 rows (32 to 38, 40, 41). The uncertain group has 8 rows (16 to 23), and the bad
// group has 8 rows (0 to 7). This grouped order is the display order, not numeric order.
inline const Entry* Qualities(int& count) {
    // The array is a function-local static, so it is built once and every later call returns the
    // same storage. Since the function is inline, all files including this header share that one
    // array.
    static const Entry kQualities[] = {
        {32, TX("Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno ")},
        {33, TX("Good: Update event  |de|Gut: Parametrierung geändert  |fr|Bon : Update event  |it|Buono: Update "
                "event  |es|Bueno: Update event")},
        {34, TX("Good: warning Limit  |de|Gut: Warngrenze  |fr|Bon : limite d'avertissement  |it|Buono: limite "
                "avviso  |es|Bueno: Límite de advertencia")},
        {35, TX("Good: alarm Limit  |de|Gut: Alarmgrenze  |fr|Bon : limite d'alarme  |it|Buono: limite allarme  "
                "|es|Bueno: Límite de alarma")},
        {36, TX("Good: unacknowledged block alarm  |de|Gut: unquittierter Blockalarm  |fr|Bon : bloc d'alarme non "
                "validé  |it|Buono: allarme di blocco non confermato  |es|Bueno: Alarma en bloque ignorada")},
        {37, TX("Good: unacknowledged Warning  |de|Gut: unquittierte Warnung  |fr|Bon : avertissement non validé  "
                "|it|Buono: avviso non confermato  |es|Bueno: Advertencia ignorada")},
        {38, TX("Good: unacknowledged Alarm  |de|Gut: unquittierter Alarm  |fr|Bon : alarme non validée  |it|Buono: "
                "allarme non confermato  |es|Bueno: Alarma ignorada")},
        {40, TX("Good: Initiate fail-safe  |de|Gut: Gehe in Fail-Safe  |fr|Bon : initialiser le disposiif de "
                "sécurité  |it|Buono: vai in posizione di sicurezza  |es|Bueno: Pasa a autoprotección")},
        {41, TX("Good: Maintenance required.  |de|Gut: Wartung erforderlich.  |fr|Bon: Maintenance nécessaire  "
                "|it|Buono: manutenzione necessaria.  |es|Bueno: Requiere mantenimiento.")},
        {16, "Uncertain  |de|Unsicher  |fr|Douteux  |it|Incerto  |es|Inseguro"},
        {17, TX("Uncertain: last usable value  |de|Unsicher: letzter brauchbarer Wert  |fr|Douteux : dernière valeur "
                "utilisable  |it|Incerto: ultimo valore utilizzabile  |es|Inseguro: Último valor utilizable")},
        {18, "Uncertain: substitute value  |de|Unsicher: Ersatzwert  |fr|Douteux : valeur de remplacement  "
             "|it|Incerto: valore sostitutivo  |es|Inseguro: Valor substitutivo"},
        {19, "Uncertain: initial value  |de|Unsicher: Initialwert  |fr|Douteux : valeur initiale  |it|Incerto: valore "
             "iniziale  |es|Inseguro: Valor inicial"},
        {20, TX("Uncertain: Value uncertain  |de|Unsicher: Wert ungenau  |fr|Douteux : valeur imprécise  "
                "|it|Incerto: valore impreciso  |es|Inseguro: valor inexacto")},
        {21, TX("Uncertain: Range violation  |de|Unsicher: außerhalb Wertebereich  |fr|Douteux : hors plage de "
                "valeurs  |it|Incerto: oltre il campo valori  |es|Inseguro: por fuera del margen")},
        {22, "Uncertain: Sub-normal  |de|Unsicher: unnormal  |fr|Douteux : anormal  |it|Incerto: anomalo  "
             "|es|Inseguro: anormal"},
        {23, TX("Uncertain: configuration error  |de|Unsicher: Konfigurationsfehler  |fr|Douteux : erreur de "
                "configuration  |it|Incerto: errore di configurazione  |es|Inseguro: Error de configuración")},
        {0, "Bad  |de|Schlecht  |fr|Mauvais  |it|Scarto  |es|Malo"},
        {1, TX("Bad: configuration error  |de|Schlecht: Konfigurationsfehler  |fr|Mauvais : erreur de configuration  "
               "|it|Scarto: errore di configurazione  |es|Malo: Error de configuración")},
        {2, TX("Bad: not connected  |de|Schlecht: keine Verbindung  |fr|Mauvais : pas de liaison  |it|Scarto: nessun "
               "collegamento  |es|Malo: sin conexión")},
        {3, TX("Bad: device failure  |de|Schlecht: Gerätefehler  |fr|Mauvais : erreur de l'appareil  |it|Scarto: "
               "errore apparrecchio  |es|Malo: Aparato averiado")},
        {4, TX("Bad: sensor failure  |de|Schlecht: Sensorfehler  |fr|Mauvais : erreur de détecteur  |it|Scarto: "
               "errore trasduttore  |es|Malo: Sensor averiado")},
        {5, TX("Bad: last usable value (no comm.)  |de|Schlecht: letzter brauchbarer Wert (keine Komm.)  "
               "|fr|Mauvais : dernière valeur utilisable (pas de comm.)  |it|Scarto: ultimo valore utilizzabile "
               "(nessuna com.)  |es|Malo: último valor utilizable (sin com.)")},
        {6, TX("Bad: no usable value (no comm.)  |de|Schlecht: kein brauchbarer Wert (keine Komm.)  |fr|Mauvais : "
               "pas de valeur utilisable (pas de comm.)  |it|Scarto: nessun valore utilizzabile (nessuna com.)  "
               "|es|Malo: ningún valor utilizable (sin com.)")},
        {7, TX("Bad: out of service  |de|Schlecht: außer Betrieb  |fr|Mauvais : Hors service  |it|Scarto: fuori "
               "servizio  |es|Malo: Fuera de servicio")},
    };
    // The count comes from the array size. Adding or removing a row updates every loop that uses
    // it without further edits; removing one row, for example, gives 24.
    count = static_cast<int>(sizeof kQualities / sizeof kQualities[0]);
    return kQualities;
}

// Four rows with values 0 to 3, in numeric order. The same static pattern as Qualities applies.
inline const Entry* Limits(int& count) {
    static const Entry kLimits[] = {
        {0, "OK  |fr|OK  |it|OK  |es|OK"},
        {1, TX("Limit underflow  |de|Grenzwert unterschritten  |fr|Valeur inférieure non atteinte  |it|Valore limite "
               "superato verso il basso  |es|Por debajo del límite inferior")},
        {2, TX("Limit overflow  |de|Grenzwert überschritten  |fr|Valeur inférieure dépassée  |it|Valore limite "
               "superato verso l'alto  |es|Por encima del límite superior")},
        {3, "Value constant  |de|Wert konstant  |fr|Valeur constante  |it|Valore costante  |es|Valor constante"},
    };
    // The count is likewise taken from the array size, so it stays 4 unless rows change.
    count = static_cast<int>(sizeof kLimits / sizeof kLimits[0]);
    return kLimits;
}

}  // namespace status_enumerations

// The 25 qualities.
inline VariableBuilder& StatusQualityFull(VariableBuilder& v) {
    // The count is filled in by the call. The loop runs over exactly the table's rows.
    int count = 0;
    const auto* entries = status_enumerations::Qualities(count);
    // All 25 qualities are added in table order: good, then uncertain, then bad.
    for (int i = 0; i < count; ++i) v.Enumerator(entries[i].value, entries[i].description);
    return v;
}

// The 23 qualities an operator may give by hand: all but 2 (not connected) and 5 (last
// usable value, no communication).
inline VariableBuilder& StatusQualityManual(VariableBuilder& v) {
    // This loop filters by value, not by position, so reordering the table does not change which
    // rows are dropped.
    int count = 0;
    const auto* entries = status_enumerations::Qualities(count);
    for (int i = 0; i < count; ++i)
        if (entries[i].value != 2 && entries[i].value != 5) v.Enumerator(entries[i].value, entries[i].description);
    return v;
}

// The limits 0 to 3.
inline VariableBuilder& StatusLimitFull(VariableBuilder& v) {
    // All four limits are added, 0 through 3.
    int count = 0;
    const auto* entries = status_enumerations::Limits(count);
    for (int i = 0; i < count; ++i) v.Enumerator(entries[i].value, entries[i].description);
    return v;
}

// The limits a good quality allows: 0 (OK) and 3 (constant).
inline VariableBuilder& StatusLimitGood(VariableBuilder& v) {
    // As with the manual qualities, the rows are chosen by value. Row order in Limits does not
    // matter here.
    int count = 0;
    const auto* entries = status_enumerations::Limits(count);
    for (int i = 0; i < count; ++i)
        if (entries[i].value == 0 || entries[i].value == 3) v.Enumerator(entries[i].value, entries[i].description);
    return v;
}

// The limit form that the current value of `quality` allows: the good form for 32 and 48
// (each compared with a fresh value), else the full form.
inline VariableBuilder& StatusLimitFor(VariableBuilder& v, std::int32_t quality) {
    // The conditions are taken from the builder, so the quality is read as it stands when this
    // item is built.
    const Conditions& c = v.conditions();
    // Each Equal call compares the current quality separately, first with 32 and then with 48.
    // Quality 32 gives the limits 0 and 3. Quality 33 is not an exact match, so it falls through
    // to the full form.
    if (c.Equal(quality, 32) || c.Equal(quality, 48)) return StatusLimitGood(v);
    // Any quality other than 32 or 48 gets all four limits. This includes the uncertain and bad
    // values.
    return StatusLimitFull(v);
}
