// The physical block item and the twelve members of its block-header record (relative
// index 0): what the block is, which description and profile it follows, and how its
// parameters are laid out. Read-only device parameters with constant attributes.
#include "core/attribute_calculation.h"
#include "items/identification/shared_texts.h"
#include "items/kit/structures.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

using namespace shared_texts;

// The physical block item ignores its calculation context, since the parameter is unnamed, and
// hands the item to BuildBlock with three constant arguments. Its result therefore depends only on
// the item and on what BuildBlock does with those fixed values. The twelve header members below
// are separate calculations, each of which builds one variable on its own.
CDDObject* CAttributeCalculation::CalcAttributes_physical_block(CalculationContext, CDDObject* item) {
    return BuildBlock(item, 0, 1, 0);
}

// Reserved profile slot kept so the header keeps its layout. It is a one-byte unsigned, read-only
// class 14 parameter with no default and no enumerators, so any raw byte the device reports is
// shown as a plain number.
CDDObject* CAttributeCalculation::CalcAttributes_phys_blk_reserve(CalculationContext context, CDDObject* item) {
    // Every member in this file uses the same pattern: build a VariableBuilder over this
    // calculator, the context and the item, chain its setters, then return Done(). Done() has to
    // come last because its result is the object handed back to the caller; setters chained after
    // it would not be reflected in the returned object.
    VariableBuilder v(*this, context, item);
    // Each TX text holds the English wording first, then one segment per language introduced by a
    // "|xx|" tag. The same convention holds for every label and help text in these files, so a new
    // translation is added as another tagged segment inside the same string.
    v.Label(TX("Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  "
               "|it|Parametro di profilo riservato  |es|Parámetro de perfil reservado"))
        .Help(TX("Parameter is reserved and contains no relevant data.  |de|Parameter ist reserviert und enthält "
                 "keine relevanten Daten.  |fr|Le paramètre est réservé et ne contient pas de données "
                 "importantes.  |it|Questo parametro è riservato e non contiene dati di rilievo  |es|El parámetro "
                 "está reservado y no contiene datos relevantes."))
        .Class({14})
        .Unsigned(1)
        .Handling({kRead});
    return v.Done();
}

// Block Object offers exactly one enumerator, value 1, named as the physical block, and is
// read-only. A one-byte enumeration with a single entry means that a reported value of 1 shows the
// physical-block text, while any other value has no named entry in this list.
CDDObject* CAttributeCalculation::CalcAttributes_phys_blk_object(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque"))
        .Help(TX("Type of related block.  |de|Typ des entsprechenden Blocks.  |fr|Type du bloc correspondant.  "
                 "|it|Tipo del relativo blocco.  |es|Tipo del respectivo bloque"))
        .Class({14})
        .Enumerated(1, 1)
        .Enumerator(1, TX("Physical Block  |de|Physical Block  |fr|Bloc physique  |it|Blocco fisico  "
                          "|es|Bloque físico"))
        .Handling({kRead});
    return v.Done();
}

// Parent Class takes its label and help from shared_texts rather than inline strings. The help
// constant used is the physical-block variant, and the only enumerator, value 1, is the shared
// transmitter text, so this block declares one possible parent class.
CDDObject* CAttributeCalculation::CalcAttributes_phys_blk_parent_class(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX(kParentClassLabel))
        .Help(TX(kPhysicalParentClassHelp))
        .Class({14})
        .Enumerated(1, 1)
        .Enumerator(1, TX(kTransmitter))
        .Handling({kRead});
    return v.Done();
}

// Class lists a single enumerator, 250, which is also the default and carries the shared "not
// used" text. A freshly built variable therefore starts at 250 and shows that text; any other
// class value the device reports has no name in this enumeration.
CDDObject* CAttributeCalculation::CalcAttributes_phys_blk_class(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase"))
        .Help(TX("Class: Defines the physical block class (Device type).  |de|Klasse: Bestimmt die Klasse des "
                 "Physical Blocks, (Gerätetyp).  |fr|Catégorie : définit la catégorie principale du bloc "
                 "physique (type   d'appareil).  |it|Classe: determina la classe del blocco fisico (tipo di "
                 "dispositivo).  |es|Clase: define la clase del bloque físico, (tipo de aparato)"))
        .Class({14})
        .Enumerated(1, 0)
        .Default(250)
        .Enumerator(250, TX(kNotUsed))
        .Handling({kRead});
    return v.Done();
}

// DD Reference is held as one four-byte unsigned, although its help text describes four
// components. The code declares no split into fields, so the parts are not individually readable
// or nameable through this item; whoever needs them must decode the single number elsewhere.
CDDObject* CAttributeCalculation::CalcAttributes_phys_blk_dd_reference(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD"))
        .Help(TX("The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and "
                 "the Revision of the Device Description.  |de|Die DD-Referenz setzt sich aus dem Herstellercode, "
                 "dem Gerätetyp,   der Geräterevisionsnummer und der Device-Description-Revisionsnummer   "
                 "zusammen.  |fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro "
                 "de révision de l'appareil et du numéro de révision de la   description de l'appareil.  |it|È "
                 "composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione del "
                 "dispositivo e dal numero di revisione della   Device-Description.  |es|La referencia DD consta "
                 "del código de fabricante, el modelo de aparato,   el número de revisión del aparato y el número "
                 "de revisión de la descripció    n del aparato"))
        .Class({14})
        .Unsigned(4)
        .Handling({kRead});
    return v.Done();
}

// DD Revision is a two-byte unsigned, read-only. It has no enumerators or default, so the host
// shows the raw number the device reports. The help text stresses that it is distinct from the
// device revision, which is not a member of this header record.
CDDObject* CAttributeCalculation::CalcAttributes_phys_blk_dd_rev(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD "))
        .Help(TX("Revision of the Device Description (e.g. modified menu structure,   this is not the Device "
                 "Revision). There is only one DD Revision per   Device Type and per Device Revision in a Host.  "
                 "|de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die "
                 "Geräte-Revision). Pro Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist immer "
                 "nur eine Revision der Gerätebeschreibung   (DD-Revision) im Host möglich.  |fr|Révision de la "
                 "description de l'appareil (par ex. structure de menu   différente, ce n'est pas la révision de "
                 "l'appareil). Une seule révision   de la description d'appareil (révision DD) est possible dans "
                 "un hôte   par type d'appareil et révision d'appareil.  |it|Revisione della Device Description "
                 "(p.es. una modificata struttura   del menu, non si tratta della versione del dispositivo). "
                 "Nell'host   è disponibile una sola DD per ogni tipo di dispositivo (Device Type)   e per ogni "
                 "sua versione (Device Revision).   |es|Revisión DD: Revisión de la descripción del aparato (p.ej. "
                 "estructura   de menú modificada, ésta no es la revisión del aparato). Hay una   sola revisión "
                 "DD posible por tipo de aparato y por revisión de aparato   en un host."))
        .Class({14})
        .Unsigned(2)
        .Handling({kRead});
    return v.Done();
}

// Profile is a two-byte enumeration with four named codes. The second Enumerated argument, 0x4082,
// equals the Simple Class B code, which is the largest code listed. These enumerator strings are
// passed directly rather than through TX, and their English segment is the first part before any
// "|xx|" tag.
CDDObject* CAttributeCalculation::CalcAttributes_phys_blk_profile(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil"))
        .Help(TX("Class and term of the profile associated with the block.  |de|Klasse und Bezeichnung des zum "
                 "Block gehörenden Profils.  |fr|Catégorie et désignation du profil associé au bloc.  |it|Classe "
                 "e denominazione del profilo appartenente al blocco.  |es|Clase y denominación del perfil "
                 "asociado al bloque."))
        .Class({14})
        .Enumerated(2, 0x4082)
        .Enumerator(0x4001, "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  "
                            "|it|PROFIBUS PA, Compact Class A  |es|PROFIBUS PA, Compact Class A")
        .Enumerator(0x4002, "PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  "
                            "|it|PROFIBUS PA, Compact Class B  |es|PROFIBUS PA, Compact Class B")
        .Enumerator(0x4081, "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  "
                            "|it|PROFIBUS PA, Simple ClassA  |es|PROFIBUS PA, Simple Class A")
        .Enumerator(0x4082, "PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  "
                            "|it|PROFIBUS PA, Simple Class B  |es|PROFIBUS PA, Simple Class B")
        .Handling({kRead});
    return v.Done();
}

// Profile Revision shares its label and help with other blocks via shared_texts. Its enumerators
// are not listed here but come from ProfileRevisions, so adding a revision there changes every
// variable that calls the helper.
CDDObject* CAttributeCalculation::CalcAttributes_phys_blk_profile_rev(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Label, help, class, two-byte enumeration and the default of 768 are set before
    // ProfileRevisions runs, so the helper adds its enumerators to an already typed variable.
    v.Label(TX(kProfileRevisionLabel)).Help(TX(kProfileRevisionHelp)).Class({14}).Enumerated(2, 0).Default(768);
    // Handling is chained onto whatever ProfileRevisions returns, so that helper has to hand back
    // the builder or a reference that supports Handling. Without the read flag here this member
    // would differ from the other eleven header members, which are all read-only.
    ProfileRevisions(v).Handling({kRead});
    return v.Done();
}

// Execution Time is a one-byte unsigned, read-only, reserved for future use according to its help.
// It has no default, so the value shown is whatever the device reports.
CDDObject* CAttributeCalculation::CalcAttributes_phys_blk_execution_time(CalculationContext context,
                                                                       CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  "
               "|es|Periodo de ejecución"))
        .Help(TX("Parameter is reserved for future use and contains no relevant data.  |de|Parameter ist "
                 "reserviert für künftige Anwendungen und enthält keine   relevanten Daten.  |fr|Ce paramètre est "
                 "réservé aux applications futures et ne contient   pas de données importantes.   |it|Questo "
                 "parametro è riservato per future applicazioni e non contiene   dati di rilievo.  "
                 "|es|Parámetro reservado para usos futuros; no contiene datos relevantes."))
        .Class({14})
        .Unsigned(1)
        .Handling({kRead});
    return v.Done();
}

// No. of Parameters is a two-byte unsigned, so counts up to 65535 fit. According to the help text
// it includes optional parameters that are not implemented, so it can exceed the number of items
// the device actually serves.
CDDObject* CAttributeCalculation::CalcAttributes_phys_blk_num_parameters(CalculationContext context,
                                                                       CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
               "|es|Cantidad de parámetros"))
        .Help(TX("Number of used indices (parameters) of a block including the non-implemented   optional "
                 "parameters.  |de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl "
                 "schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein.  |fr|Nombre "
                 "d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres "
                 "implémentés en option.  |it|Numero degli indici usati di un blocco (parametro blocco). Questo   "
                 "numero contiene i parametri opzionali non implementati di un blocco.  |es|Cantidad de índices "
                 "utilizados de un bloque, incluidos los parámetros   opcionales no implementados."))
        .Class({14})
        .Unsigned(2)
        .Handling({kRead});
    return v.Done();
}

// Index of View_1 is a two-byte unsigned giving where view list 1 sits. It is a plain number
// rather than an enumeration, so no index is named or range-checked by this item.
CDDObject* CAttributeCalculation::CalcAttributes_phys_blk_index_view_1(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  "
               "|it|Indice di visualizzazione_1  |es|Índice de View_1"))
        .Help(TX("The index of the View 1.  |de|Index View_1: Index der Anzeigeliste 1.  |fr|Index de la liste "
                 "d'affichage 1.  |it|Indice della lista di visualizzazione 1  |es|Indice de View_1: El índice "
                 "del listado 1."))
        .Class({14})
        .Unsigned(2)
        .Handling({kRead});
    return v.Done();
}

// Number of View Lists is a single unsigned byte, so at most 255 lists can be reported. It is
// read-only like the rest of the header record and carries no default.
CDDObject* CAttributeCalculation::CalcAttributes_phys_blk_num_view_lists(CalculationContext context,
                                                                       CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  "
               "|it|Numero liste di visualizzazione  |es|Número de listados de visualización"))
        .Help(TX("Number of view lists defined in a block.  |de|Anzahl der Anzeigelisten die in einem Block "
                 "definiert sind.  |fr|Nombre de listes d'affichage définies dans un bloc.  |it|Numero delle "
                 "liste di visualizzazione che sono definite in un blocco.  |es|Número de listados de "
                 "visualización definidos en un bloque."))
        .Class({14})
        .Unsigned(1)
        .Handling({kRead});
    return v.Done();
}
