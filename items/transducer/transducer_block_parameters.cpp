// The standard parameters of transducer block 1: the fields of the block header record,
// the static revision, tag, strategy, alert key, the target mode, the fields of the mode
// record and of the alarm summary record. All are device parameters read from the block;
// only tag, strategy, alert key and target mode may be written. No attribute depends on a
// current value.
#include <cstdint>

#include "core/attribute_calculation.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// A parameter the device only reports.
VariableBuilder& ReadOnlyParameter(VariableBuilder& v, const char* label, const char* help) {
    // Chains label, help, class and handling onto the same builder and returns it, so each caller
    // can go on to set the value type. The class list holds only 14, and the handling list grants
    // read alone, so the host gets no write access to these parameters.
    return v.Label(label).Help(help).Class({14}).Handling({kRead});
}

// A parameter the user may also write: read granted first, then write.
VariableBuilder& WritableParameter(VariableBuilder& v, const char* label, const char* help) {
    // Differs from ReadOnlyParameter only in the handling list, which adds write after read. The
    // class list stays {14}, so readable and writable parameters share one class, and only
    // handling tells them apart. The callers are tag, strategy, alert key and target mode.
    return v.Label(label).Help(help).Class({14}).Handling({kRead, kWrite});
}

// A dynamic value of the block: class 9 before 14.
VariableBuilder& DynamicValue(VariableBuilder& v, const char* label, const char* help) {
    // Used for the actual mode and the four alarm sums. The class list puts 9 before 14. Handling
    // is read only, as in ReadOnlyParameter, so no variable built through this helper is ever
    // writable.
    return v.Label(label).Help(help).Class({9, 14}).Handling({kRead});
}

// The five block modes, the same values and texts in all four mode variables: entries of
// an enumeration for the target and normal modes, bits of a set for the actual and
// permitted modes (each value is a mask of one bit).
VariableBuilder& Modes(VariableBuilder& v, bool asBits) {
    // The lambda captures the builder by reference, so every call adds to the caller's own
    // variable. asBits is captured by value and is fixed for all five calls, so one variable never
    // mixes enumerators with bit enumerators.
    auto mode = [&v, asBits](std::int32_t value, const char* text) {
        // Bit enumerators suit the actual and permitted modes, whose set value can combine masks.
        // For example, 8 + 128 = 136 carries both AUTO and O/S. Plain enumerators suit the target
        // and normal modes, which hold one listed value.
        if (asBits)
            v.BitEnumerator(value, text);
        else
            v.Enumerator(value, text);
    };
    // The values run in ascending order: 2, 8, 16, 32, 128. Each is a power of two, so in the bit
    // form no two modes share a bit. The masks 1, 4 and 64 have no entry, so a set value using
    // them has no text here.
    mode(2, TX("Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  "
            "|it|Cascata remota  |es|Cascada remota "));
    // AUTO and MAN are passed as plain strings, not TX texts, so they carry no per-language
    // variants. The other three modes each give texts for all four other languages.
    mode(8, "AUTO");
    mode(16, "MAN");
    // The Local Override mask is 32, the bit between MAN (16) and O/S (128). As with every entry,
    // the text is the same in all four mode variables.
    mode(32, TX("Local Override (LO)  |de|Lokale Überlagerung  "
            "|fr|Commande de hevauchement locale prioritaire  "
            "|it|Comando locale (il comando locale ha priorità sul comando automatico)  "
            "|es|Superposición local"));
    // The O/S mask 128 is also the second argument given to Enumerated or BitEnumerated by all
    // four mode variables. It is the only mode value that appears in both places.
    mode(128, TX("Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  "
            "|es|Fuera de servicio"));
    // Returns the builder so a caller could chain further. The four mode variables ignore the
    // result and call Done on their own v, which works because the lambda wrote into that same
    // object.
    return v;
}

// Every alarm sum: two bytes, default 0, the entry without a bit first.
VariableBuilder& AlarmSum(VariableBuilder& v) {
    // Two bytes of bits allow masks up to 32768, which is 2^15, the top bit of 16. The entry with
    // value 0 covers the case of no bit set. Parameter modification uses only the top bit, so the
    // other fifteen bits have no text, and an alarm sum with only those bits set matches no entry.
    return v.BitEnumerated(2, 0)
        .Default(0)
        .BitEnumerator(0, TX("No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"))
        .BitEnumerator(32768, TX("Parameter modification  |de|Parametersatz-Änderung  "
            "|fr|Modification du jeu de paramètres  |it|Modifica set di parametri  "
            "|es|Modificación de los parámetros"));
}

}  // namespace

// ---- block header record ----

CDDObject* CAttributeCalculation::CalcAttributes_trans1_blk_reserve(CalculationContext context, CDDObject* item) {
    // Each calculation starts a fresh builder from this calculator, the context and the item.
    // Every function in the file passes the same three arguments and builds one variable on it.
    VariableBuilder v(*this, context, item);
    // The helper returns v, so Unsigned(1) adds the value type after label, help, class and
    // handling. A one-byte unsigned covers 0 to 255, and no enumerators, default or range are
    // given.
    ReadOnlyParameter(v,
                      TX("Reserved Profile Parameter  |de|Reservierter Profilparameter  "
                         "|fr|Paramètre de profil réservé  |it|Parametro di profilo riservato  "
                         "|es|Parámetro de perfil reservado"),
                      TX("Parameter is reserved and contains no relevant data.  "
                         "|de|Parameter ist reserviert und enthält keine relevanten Daten.  "
                         "|fr|Le paramètre est réservé et ne contient pas de données importantes.  "
                         "|it|Questo parametro è riservato e non contiene dati di rilievo  "
                         "|es|El parámetro está reservado y no contiene datos relevantes."))
        .Unsigned(1);
    // Done yields the CDDObject pointer that the method returns. Every calculation in the file
    // ends with this call on its own builder after all attributes are set.
    return v.Done();
}

// Block Object has a single enumerator: value 3, Transducer Block. Enumerated also receives 3 as
// its second argument, so the variable names no other block type.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_blk_object(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Enumerated and Enumerator are chained after the helper on the same builder. The type must
    // come before its entries, and every enumerated variable in the file keeps that order.
    ReadOnlyParameter(v,
                      TX("Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  "
                         "|es|Objeto bloque"),
                      TX("Type of related block.  |de|Typ des entsprechenden Blocks.  "
                         "|fr|Type du bloc correspondant.  |it|Tipo del relativo blocco.  "
                         "|es|Tipo del respectivo bloque"))
        .Enumerated(1, 3)
        .Enumerator(3, TX("Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  "
            "|it|Blocco trasduttore  |es|Bloque transductor"));
    return v.Done();
}

// Parent Class is a one-byte enumeration whose only entry, 240 for Level, is also the value set by
// Default. Enumerated itself receives 0 as its second argument, a value with no entry of its own.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_blk_parent_class(CalculationContext context,
                                                                       CDDObject* item) {
    VariableBuilder v(*this, context, item);
    ReadOnlyParameter(v,
                      TX("Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  "
                         "|es|Clase principal"),
                      TX("Parent Class: Defines the transducer block parent class (Pressure,   "
                         "Temperature, Flow etc.).  "
                         "|de|Hauptklasse: Bestimmt die Hauptklasse des Transducer Blocks, (Druck,   "
                         "Temperatur, Durchfluß usw.).  "
                         "|fr|Catégorie principale : définit la catégorie principale du bloc transmetteur "
                         "  (pression, température, débit, etc.).  "
                         "|it|Classe principale: determina la classe principale del blocco trasduttore   "
                         "(pressione, temperatura, portata etc.)  "
                         "|es|Clase principal: define la clase principal del bloque transductor,   "
                         "(presión, temperatura, caudal etc.)"))
        .Enumerated(1, 0)
        .Default(240)
        .Enumerator(240, TX("Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel"));
    return v.Done();
}

// Class lists six entries: 1, 2, and 250 to 253. Default is 252, the Unknown entry. Values 3 to
// 249, 254 and 255 have no text, so a device reporting one of them matches no listed entry.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_blk_class(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The builder keeps the enumerators in the order they are chained here, 1 and 2 first and then
    // 250 to 253, ascending as in the other enumerations of the file.
    ReadOnlyParameter(v,
                      TX("Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase"),
                      TX("Class: Defines the transducer block class (Differential, Absolute, Gage).  "
                         "|de|Klasse: Bestimmt die Klasse des Transducer Blocks (Differenzdruck,   "
                         "Absolutdruck, Überdruck).  "
                         "|fr|Catégorie : définit la catégorie principale du bloc transmetteur   "
                         "(pression différentielle, pression absolue, pression).  "
                         "|it|Classe: determina la classe del blocco trasduttore (pressione "
                         "differenziale,   pressione assoluta, sovrapressione).  "
                         "|es|Clase: define la clase del bloque transductor (presión diferencial,   "
                         "presión absoluta, sobrepresión)"))
        .Enumerated(1, 0)
        .Default(252)
        .Enumerator(1, TX("Hydrostatic Level Meter  |de|Hydrostatische Füllstandsmessung  "
            "|fr|Mesure de débit hydrostatique  |it|Misurazione di portata idrostatica  "
            "|es|Medición hidróstatica de nivel"))
        .Enumerator(2, TX("Echo Level  |de|Echopegel  |fr|Niveau d'écho  |it|Livello eco  |es|Nivel de eco"))
        .Enumerator(250, TX("Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  "
            "|es|No utilizado"))
        .Enumerator(251, TX("None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin"))
        .Enumerator(252, TX("Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"))
        .Enumerator(253, TX("Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"));
    return v.Done();
}

// DD Reference is a four-byte unsigned, the widest integer in the file. Its help text names four
// parts, but the builder receives only one four-byte number, with no record structure.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_blk_dd_reference(CalculationContext context,
                                                                       CDDObject* item) {
    VariableBuilder v(*this, context, item);
    ReadOnlyParameter(v,
                      TX("DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  "
                         "|es|Referencia DD"),
                      TX("The DD Reference consists of the Manufacturer Code, the Device Type,   the "
                         "Device Revision and the Revision of the Device Description.  "
                         "|de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   der "
                         "Geräterevisionsnummer und der Device-Description-Revisionsnummer   zusammen.  "
                         "|fr|La référence DD se compose du code du fabricant, du type d'appareil,   du "
                         "numéro de révision de l'appareil et du numéro de révision de la   description "
                         "de l'appareil.  "
                         "|it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   "
                         "numero di versione del dispositivo e dal numero di revisione della   "
                         "Device-Description.  "
                         "|es|La referencia DD consta del código de fabricante, el modelo de aparato,   "
                         "el número de revisión del aparato y el número de revisión de la descripció    n "
                         "del aparato"))
        .Unsigned(4);
    return v.Done();
}

// DD Revision is a two-byte unsigned, range 0 to 65535. No default is set, unlike the static
// revision and strategy, which both set Default(0).
CDDObject* CAttributeCalculation::CalcAttributes_trans1_blk_dd_rev(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    ReadOnlyParameter(v,
                      TX("DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  "
                         "|es|Revisión DD "),
                      TX("Revision of the Device Description (e.g. modified menu structure,   this is not "
                         "the Device Revision). There is only one DD Revision per   Device Type and per "
                         "Device Revision in a Host.  "
                         "|de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht "
                         "die Geräte-Revision). Pro Gerätetyp (Device Type) und Geräte-Revision   (Device "
                         "Revision) ist immer nur eine Revision der Gerätebeschreibung   (DD-Revision) im "
                         "Host möglich.  "
                         "|fr|Révision de la description de l'appareil (par ex. structure de menu   "
                         "différente, ce n'est pas la révision de l'appareil). Une seule révision   de la "
                         "description d'appareil (révision DD) est possible dans un hôte   par type "
                         "d'appareil et révision d'appareil.  "
                         "|it|Revisione della Device Description (p.es. una modificata struttura   del "
                         "menu, non si tratta della versione del dispositivo). Nell'host   è disponibile "
                         "una sola DD per ogni tipo di dispositivo (Device Type)   e per ogni sua "
                         "versione (Device Revision).   "
                         "|es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de "
                         "menú modificada, ésta no es la revisión del aparato). Hay una   sola revisión "
                         "DD posible por tipo de aparato y por revisión de aparato   en un host."))
        .Unsigned(2);
    return v.Done();
}

// Profile is a two-byte enumeration with four entries. The second argument to Enumerated, 16514,
// equals the last entry, Simple Class B. No Default is set.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_blk_profile(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    ReadOnlyParameter(v,
                      TX("Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil"),
                      TX("Class and term of the profile associated with the block.  "
                         "|de|Klasse und Bezeichnung des zum Block gehörenden Profils.  "
                         "|fr|Catégorie et désignation du profil associé au bloc.  "
                         "|it|Classe e denominazione del profilo appartenente al blocco.  "
                         "|es|Clase y denominación del perfil asociado al bloque."))
        .Enumerated(2, 16514)
        .Enumerator(16385, TX("PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  "
            "|it|PROFIBUS PA, Compact Class A  |es|PROFIBUS PA, Compact Class A"))
        .Enumerator(16386, TX("PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  "
            "|it|PROFIBUS PA, Compact Class B  |es|PROFIBUS PA, Compact Class B"))
        .Enumerator(16513, TX("PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  "
            "|it|PROFIBUS PA, Simple ClassA  |es|PROFIBUS PA, Simple Class A"))
        .Enumerator(16514, TX("PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  "
            "|it|PROFIBUS PA, Simple Class B  |es|PROFIBUS PA, Simple Class B"));
    return v.Done();
}

// Each value is the major revision times 256 plus the digits after the point.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_blk_profile_rev(CalculationContext context,
                                                                      CDDObject* item) {
    // Following the comment above, 607 = 2 × 256 + 95 shows as "2.95", and 768 = 3 × 256 + 0 shows
    // as "3.0". The entries 602 to 611 cover 2.90 to 2.99, so no value from 612 to 767 has a text.
    // Default 607 falls inside the listed range.
    VariableBuilder v(*this, context, item);
    ReadOnlyParameter(v,
                      TX("Profile Revision  |de|Profil-Revision  |fr|Révision de profil  "
                         "|it|Versione profilo  |es|Versión del perfil"),
                      TX("Revision number of the profile relating to the block.  "
                         "|de|Revisionsnummer des Blockprofils.  "
                         "|fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  "
                         "|es|Versión del perfil referido al bloque."))
        .Enumerated(2, 0)
        .Default(607)
        .Enumerator(602, "2.90")
        .Enumerator(603, "2.91")
        .Enumerator(604, "2.92")
        .Enumerator(605, "2.93")
        .Enumerator(606, "2.94")
        .Enumerator(607, "2.95")
        .Enumerator(608, "2.96")
        .Enumerator(609, "2.97")
        .Enumerator(610, "2.98")
        .Enumerator(611, "2.99")
        .Enumerator(768, "3.0");
    return v.Done();
}

// Execution Time is one unsigned byte. Like the reserved profile parameter, it has no enumerators,
// default or range, so the raw byte from the block is all it shows.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_blk_execution_time(CalculationContext context,
                                                                         CDDObject* item) {
    VariableBuilder v(*this, context, item);
    ReadOnlyParameter(v,
                      TX("Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  "
                         "|it|Tempo di esecuzione  |es|Periodo de ejecución"),
                      TX("Parameter is reserved for future use and contains no relevant data.  "
                         "|de|Parameter ist reserviert für künftige Anwendungen und enthält keine   "
                         "relevanten Daten.  "
                         "|fr|Ce paramètre est réservé aux applications futures et ne contient   pas de "
                         "données importantes.   "
                         "|it|Questo parametro è riservato per future applicazioni e non contiene   dati "
                         "di rilievo.  "
                         "|es|Parámetro reservado para usos futuros; no contiene datos relevantes."))
        .Unsigned(1);
    return v.Done();
}

// Two bytes allow counts up to 65535. The attributes set no default or range, so nothing here
// limits the count below that width.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_blk_num_parameters(CalculationContext context,
                                                                         CDDObject* item) {
    VariableBuilder v(*this, context, item);
    ReadOnlyParameter(v,
                      TX("No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  "
                         "|it|Numero parametri  |es|Cantidad de parámetros"),
                      TX("Number of used indices (parameters) of a block including the non-implemented   "
                         "optional parameters.  "
                         "|de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl "
                         "schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein. "
                         " |fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   "
                         "pas les paramètres implémentés en option.  "
                         "|it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero "
                         "contiene i parametri opzionali non implementati di un blocco.  "
                         "|es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   "
                         "opcionales no implementados."))
        .Unsigned(2);
    return v.Done();
}

// Index of View 1 is a two-byte unsigned, the same width as the parameter count. The number of
// view lists that follows it takes only one byte.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_blk_index_view_1(CalculationContext context,
                                                                       CDDObject* item) {
    VariableBuilder v(*this, context, item);
    ReadOnlyParameter(v,
                      TX("Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  "
                         "|it|Indice di visualizzazione_1  |es|Índice de View_1"),
                      TX("The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  "
                         "|fr|Index de la liste d'affichage 1.  "
                         "|it|Indice della lista di visualizzazione 1  "
                         "|es|Indice de View_1: El índice del listado 1."))
        .Unsigned(2);
    return v.Done();
}

// A single unsigned byte holds the count of view lists, so at most 255 lists can be reported.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_blk_num_view_lists(CalculationContext context,
                                                                         CDDObject* item) {
    VariableBuilder v(*this, context, item);
    ReadOnlyParameter(v,
                      TX("Number of View Lists  |de|Anzahl Anzeigelisten  "
                         "|fr|Nombre de listes d'affichage  |it|Numero liste di visualizzazione  "
                         "|es|Número de listados de visualización"),
                      TX("Number of view lists defined in a block.  "
                         "|de|Anzahl der Anzeigelisten die in einem Block definiert sind.  "
                         "|fr|Nombre de listes d'affichage définies dans un bloc.  "
                         "|it|Numero delle liste di visualizzazione che sono definite in un blocco.  "
                         "|es|Número de listados de visualización definidos en un bloque."))
        .Unsigned(1);
    return v.Done();
}

// ---- parameters of their own ----

CDDObject* CAttributeCalculation::CalcAttributes_trans1_st_rev(CalculationContext context, CDDObject* item) {
    // Static Revision is read-only with Default 0 and two bytes wide. The host only reads it,
    // since the help text says the device changes it.
    VariableBuilder v(*this, context, item);
    ReadOnlyParameter(v,
                      TX("Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  "
                         "|it|N° di revisione statica  |es|Revisión estática n°"),
                      TX("The revision level of the static data associated with the block.   The Static "
                         "Revision No. is changed by the device each time data are   written to the "
                         "static parameter.  "
                         "|de|Der Revisionsstand von statischen Daten, die mit dem Block zusammenhängen.  "
                         " Wird nach jeder Parameteränderung inkrementiert.  "
                         "|fr|Date de révision des données statiques associées à un bloc. Est incrémentée "
                         "  à chaque modification de paramètre.  "
                         "|it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato  "
                         " dopo ogni modifica dei parametri.  "
                         "|es|El nivel de revisión de datos estáticos relacionados con el bloque.   Se "
                         "incrementa cada vez que se cambian parámetros. "))
        .Unsigned(2)
        .Default(0);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_trans1_tag_desc(CalculationContext context, CDDObject* item) {
    // TAG is the only string in the file and the first writable parameter. String(32) is chained
    // after the helper, so write access and the string type apply together. No default text is
    // given.
    VariableBuilder v(*this, context, item);
    WritableParameter(v,
                      TX("TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG"),
                      TX("Text; can be used in any way. A recommended use is as a unique label   for a "
                         "field device in the plant.  "
                         "|de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird "
                         "empfohlen, eine eindeutige Kennzeichnung für das Feldgerät in   der Anlage zu "
                         "vergeben.  "
                         "|fr|Repère d'identification dans l'installation : nom univoque donné   par "
                         "l'utilisateur à l'appareil.  "
                         "|it|Contrassegno dei dispositivi che può essere usato liberamente. Si   "
                         "raccomanda di assegnare una denominazione univoca per l'apparecchio   di campo "
                         "nell'impianto.  "
                         "|es|Identificador de los medios de producción que se puede utilizar libremente. "
                         "  Es aconsejable asignar un identificador unívoco al aparato de campo   dentro "
                         "de la instalación. "))
        .String(32);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_trans1_strategy(CalculationContext context, CDDObject* item) {
    // Strategy is writable, two bytes wide, with Default 0. Nothing in these attributes limits the
    // value below the two-byte width, which matches the help text saying the block does not check
    // it.
    VariableBuilder v(*this, context, item);
    WritableParameter(v,
                      TX("Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia"),
                      TX("The strategy field can be used to help group blocks. These data are   not "
                         "checked or processed by the block.  "
                         "|de|Das Strategie-Feld kann zur Blockgruppierung verwendet werden. Der   Wert "
                         "wird nicht vom Block bearbeitet oder durch ihn geprüft.  "
                         "|fr|Le champ Stratégie peut être utilisé pour regrouper des blocs. La   valeur "
                         "n'est ni traitée, ni vérifiée par le bloc.  "
                         "|it|Il campo strategia può essere utilizzato per il raggruppamento di   "
                         "blocchi. Il valore non viene elaborato o verificato dal blocco.  "
                         "|es|El campo de estrategia se puede utilizar para la agrupación de bloques.   "
                         "Estos datos no son verificados o procesados por el bloque."))
        .Unsigned(2)
        .Default(0);
    return v.Done();
}

// One byte bounds the key to 0 to 255; it has no range of its own.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_alert_key(CalculationContext context, CDDObject* item) {
    // Alert Key is writable with Default 0, and its help text states the range 0 - 255. It is the
    // only writable integer of one byte; strategy uses two.
    VariableBuilder v(*this, context, item);
    WritableParameter(v,
                      TX("Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  "
                         "|es|Clave de alarma"),
                      TX("The alert parameter (0 - 255) has a user-assigned value which may   be used in "
                         "sorting alarms or events generated by a block.  "
                         "|de|Der Alarmparameter (0 - 255) hat einen anwenderdefinierten Wert,   welcher "
                         "zum Sortieren von Alarmen oder Ereignissen, die ein Block   generiert, benutzt "
                         "werden kann.  "
                         "|fr|Le paramètre d'alarme (0 à 255) possède une valeur définie par "
                         "l'utilisateur,   utilisée pour trier les alarmes ou les événements générés par "
                         "un bloc.  "
                         "|it|Il parametro di allarme (0 - 255) ha un valore stabilito dall'utente   che "
                         "può essere usato per la disposizione di allarmi o eventi generati   da un "
                         "blocco.  "
                         "|es|El parámetro de alarma (0 255) posee un valor asignado por el usuario   que "
                         "se puede emplear para clasificar alarmas o eventos generados   por un bloque. "))
        .Unsigned(1)
        .Default(0);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_trans1_target_mode(CalculationContext context, CDDObject* item) {
    // Target Mode is the only writable mode variable. Its one-byte enumeration offers the five
    // modes as single choices. The type is set here, before Modes adds the entries, because Modes
    // supplies only entries and no type.
    VariableBuilder v(*this, context, item);
    WritableParameter(v,
                      TX("Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  "
                         "|es|Modo de destino"),
                      TX("Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
                         "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
                         "|es|Modos de destino: Modo ajustable para el bloque."))
        .Enumerated(1, 128);
    // Passing false selects Enumerator, which matches the Enumerated type set above. The call
    // returns v, but the result is not needed since Done is called on v directly.
    Modes(v, false);
    return v.Done();
}

// ---- mode record ----

CDDObject* CAttributeCalculation::CalcAttributes_trans1_actual_mode(CalculationContext context, CDDObject* item) {
    // Among the mode fields, only Actual Mode uses DynamicValue, so its class list is {9, 14}. It
    // stays read-only, since its help text says the block sets it.
    VariableBuilder v(*this, context, item);
    DynamicValue(v,
                 TX("Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  "
                    "|es|Modo actual"),
                 TX("The actual mode attribute reflects the mode of operation it is able   to "
                    "achieve. Comparison of the actual with the target indicates whether   the "
                    "target was achieved. The actual mode is set by the block.  "
                    "|de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden   kann. "
                    "Der Vergleich des aktuellen Modus mit dem Zielmodus zeigt ob   der Zielmodus "
                    "erreicht wurde. Der aktuelle Modus wird durch den Block gesetzt.  "
                    "|fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.   "
                    "La comparaison entre le mode actuel et le mode cible indique si le   mode cible "
                    "a été atteint. Le mode actuel est activé par le bloc.  "
                    "|it|Il modo attuale indica il modo operativo in corso. Il confronto tra   modo "
                    "attuale e modo di destinazione indica se il modo di destinazione   è stato "
                    "raggiunto. Il modo attuale viene impostato dal gruppo.  "
                    "|es|El modo actual indica el modo de operación que se puede alcanzar.   La "
                    "comparación del modo actual con el modo de destino indica si ha   sido "
                    "alcanzado el modo de destino. El modo actual lo establece el bloque. "))
        .BitEnumerated(1, 128);
    // Passing true selects BitEnumerator, which matches the BitEnumerated type above. A value such
    // as 136 = 128 + 8 then carries the masks of both O/S and AUTO.
    Modes(v, true);
    return v.Done();
}

// Permitted Mode is a bit set like the actual mode, but it uses ReadOnlyParameter, so its class
// list is {14} alone. Each set bit marks one mode taken from the shared list.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_permitted_mode(CalculationContext context,
                                                                     CDDObject* item) {
    VariableBuilder v(*this, context, item);
    ReadOnlyParameter(v,
                      TX("Permitted Mode  |de|Erlaubter Modus  |fr|Mode autorisé  |it|Modo permesso  "
                         "|es|Modo permitido"),
                      TX("The permitted mode attribute is the part of the mode parameter that   indicates "
                         "what mode of operation is allowed for the block.  "
                         "|de|Dieser Teil des Modusparameters zeigt an, welcher Modus für den Block   "
                         "möglich ist.  "
                         "|fr|Cette partie du paramètre de mode indique le mode possible pour le bloc.  "
                         "|it|Questa parte del parametro indica il modo consentito per il gruppo.  "
                         "|es|El atributo de modo permitido es la parte del parámetro que indica   cuál "
                         "de los modos de servicio es compatible con el bloque. "))
        .BitEnumerated(1, 128);
    // The entries come from the same Modes call as the actual mode, so the two mode sets can be
    // compared bit by bit against the same masks.
    Modes(v, true);
    return v.Done();
}

// Normal Mode has the same one-byte enumeration and the same second argument, 128, as Target Mode,
// but it is built with ReadOnlyParameter, so the host cannot write it.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_normal_mode(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    ReadOnlyParameter(v,
                      TX("Normal Mode  |de|Normalmodus  |fr|Mode normal  |it|Modo normale  |es|Modo normal"),
                      TX("To help an operator select the normal mode of operation from those   available, "
                         "a normal mode attribute is provided in the mode parameter.   This attribute may "
                         "be used by a human interface application to help   guide the operator in "
                         "setting the operation mode of a block. The   normal mode is the desired "
                         "operating mode of the block.  "
                         "|de|Um dem Operator eine Hilfe bei der Auswahl des normalen Beriebsmodus   "
                         "geben zu können, wird ein entsprechendes Attribut im Modus-Parameter   zur "
                         "Verfügung gestellt. Der Normalmodus stellt den gewünschten Betriebsmodus dar.  "
                         "|fr|Pour assister l'opérateur lors de la sélection du mode de fonctionnement   "
                         "normal, l'attribut correspondant est fourni dans le paramètre de   mode. Le "
                         "mode normal représente le mode de fonctionnement souhaité.  "
                         "|it|Per supportare l'operatore nella scelta del modo operativo normale,   nel "
                         "parametro di modo viene messo a disposizione un relativo attributo.   Il modo "
                         "normale rappresenta il modo operativo desiderato.  "
                         "|es|Para ayudar al operador a seleccionar el modo normal de operación,   en el "
                         "parámetro de modos se suministra el atributo correspondiente.   El modo normal "
                         "constituye el modo de operación deseado. "))
        .Enumerated(1, 128);
    Modes(v, false);
    return v.Done();
}

// ---- alarm summary record ----

CDDObject* CAttributeCalculation::CalcAttributes_trans1_current_state_alarm_sum(CalculationContext context,
                                                                              CDDObject* item) {
    // DynamicValue returns v itself, so AlarmSum continues on the same builder. Its result is
    // discarded, and Done is then called on v.
    VariableBuilder v(*this, context, item);
    AlarmSum(DynamicValue(v,
                          TX("Current State Alarm Sum  |de|Aktueller Summenalarm  "
                             "|fr|Etat actuel de l'alarme groupée  |it|Allarme cumulativo attuale  "
                             "|es|Alarma agrupada actual"),
                          TX("The alarm sum of the current alarm state.  "
                             "|de|Summenalarm für Alarmstatus AKTUELL.  "
                             "|fr|Alarme groupée pour l'état d'alarme ACTUEL  "
                             "|it|Allarme cumulativo per lo stato di allarme ATTUALE  "
                             "|es|La alarma agrupada para el status de alarma ACTUAL.")));
    return v.Done();
}

// Built exactly like the current state alarm sum. Only the label and help differ, so the class
// list {9, 14}, read handling, two-byte bits and Default 0 are the same.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_unacknowledged_state_alarm_sum(CalculationContext context,
                                                                                     CDDObject* item) {
    VariableBuilder v(*this, context, item);
    AlarmSum(DynamicValue(v,
                          TX("Unacknowledged State Alarm Sum  |de|Unquittierter Summenalarm  "
                             "|fr|Alarme groupée non acquittée  |it|Allarme cumulativo non confermato  "
                             "|es|Alarma agrupada sin confirmar"),
                          TX("The alarm sum of the unacknowledged alarm state.  "
                             "|de|Summenalarm für Alarmstatus UNQUITTIERT.  "
                             "|fr|Alarme groupée pour l'état d'alarme NON ACQUITTE.  "
                             "|it|Allarme cumulativo per stato di allarme NON CONFERMATO.  "
                             "|es|Alarma agrupada para el status IGNORADO.")));
    return v.Done();
}

// The same AlarmSum chain as the two sums before it. Any change to the bit entries in AlarmSum
// reaches all four alarm sums at once.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_unreported_state_alarm_sum(CalculationContext context,
                                                                                 CDDObject* item) {
    VariableBuilder v(*this, context, item);
    AlarmSum(DynamicValue(v,
                          TX("Unreported State Alarm Sum  |de|Ungemeldeter Summenalarm  "
                             "|fr|Alarme groupée non signalée  |it|Allarme cumulativo non segnalato  "
                             "|es|Alarma agrupada no declarada"),
                          TX("The alarm sum of the unreported alarm state.  "
                             "|de|Summenalarm für Alarmstatus UNGEMELDET.  "
                             "|fr|Alarme groupée pour l'état d'alarme NON SIGNALE.  "
                             "|it|Allarme cumulativo per stato di allarme NON SEGNALATO  "
                             "|es|Alarma agrupada para el status de alarma NO DECLARADA.")));
    return v.Done();
}

// The last of the four alarm sums. It takes the two entries, 0 for no alarm and 32768 for
// parameter modification, from the shared AlarmSum helper.
CDDObject* CAttributeCalculation::CalcAttributes_trans1_disabled_state_alarm_sum(CalculationContext context,
                                                                               CDDObject* item) {
    VariableBuilder v(*this, context, item);
    AlarmSum(DynamicValue(v,
                          TX("Disabled State Alarm Sum  |de|Deaktivierter Summenalarm  "
                             "|fr|Alarme groupée désactivée  |it|Allarme cumulativo disattivato  "
                             "|es|Alarma agrupada desactivada"),
                          TX("The alarm sum of the disabled alarm state.  "
                             "|de|Summenalarm für Alarmstatus DEAKTIVIERT.  "
                             "|fr|Somme d'alarme pour l'état d'alarme DESACTIVE  "
                             "|it|Allarme cumulativo per stato di allarme DISATTIVATO.  "
                             "|es|Alarma agrupada para el status de alarma DESACTIVADA.")));
    return v.Done();
}
