// The identification check's own copies of identity values read from the device's blocks:
// the physical block's header fields, revision counter, tag, software revision and serial
// number, a transducer block's header fields and the transducer and function blocks'
// revision counters. Constant attributes; only the tag copy is editable.
#include "core/attribute_calculation.h"
#include "items/identification/shared_texts.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

using namespace shared_texts;

namespace {

// A block's static revision counter as read from the device (and its stored copy).
CDDObject* BuildRevisionCounterCopy(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                                    const char* label) {
    // This builder is shared by the online counter copies of the physical, transducer and function
    // blocks and by the physical block's stored copy. Only the label passed in differs between
    // them.
    VariableBuilder v(calc, context, item);
    // The counter is Unsigned(2) with a default of 0. Its handling is read only, with no write
    // entry, so unlike the tag copy it cannot be edited.
    v.Label(label).Help(TX(kStaticRevisionHelp)).Class({12}).Unsigned(2).Default(0).Handling({kRead});
    return v.Done();
}

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_id_phys_blk_parent_class(CalculationContext context,
                                                                        CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The enumerators cover 1 to 3, and the first of them comes from a shared text. Handling is
    // read only.
    v.Label(TX(kParentClassLabel))
        .Help(TX(kPhysicalParentClassHelp))
        .Class({12})
        .Enumerated(1, 3)
        .Enumerator(1, TX(kTransmitter))
        .Enumerator(2, TX("Actuator  |de|Stellungsregler  |fr|Actionneur  |it|Attuatore  |es|Actuador"))
        .Enumerator(3, TX("Binary I/O  |de|Binäre Ein-/Ausgabe  |fr|Entrée/sortie binaire  "
                          "|it|Ingresso / uscita digitale  |es|Entrada/Salida binaria"))
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_id_phys_blk_profile_rev(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Default(768) is set before ProfileRevisions adds its entries. The builder that
    // ProfileRevisions returns is then used to add the read-only handling.
    v.Label(TX(kProfileRevisionLabel)).Help(TX(kProfileRevisionHelp)).Class({12}).Enumerated(2, 0).Default(768);
    ProfileRevisions(v).Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_id_phys_software_rev(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The value is a string of up to 16 characters with a fixed default. Two post-read actions are
    // attached: the stored one and its _online counterpart.
    v.Label(TX(kSoftwareRevisionLabel))
        .Help(TX("This revision corresponds to the software or firmware that is embedded   in the Field Device.  "
                 "|de|Software Revision: Revisionsstand der Software oder Firmware, die   im Feldgerät vorhanden "
                 "ist.  |fr|Date de révision du logiciel ou Firmware intégré à l'appareil de terrain.  "
                 "|it|Versione del software o del firmware presente nell'apparecchio di campo.  "
                 "|es|Estado de la revisión del software o del firmware integrado en el   aparato de campo. "))
        .Class({12})
        .String(16)
        .Default("01.04.00")
        .Handling({kRead})
        .PostReadActions({ID_PostReadId_phys_software_rev, ID_PostReadId_phys_software_rev_online});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_id_phys_st_rev_online(CalculationContext context, CDDObject* item) {
    // This online copy takes the shared static-revision label, whereas the stored physical copy
    // below is given the plain label PB.
    return BuildRevisionCounterCopy(*this, context, item, TX(kStaticRevisionLabel));
}

CDDObject* CAttributeCalculation::CalcAttributes_id_phys_st_rev(CalculationContext context, CDDObject* item) {
    // Because the stored copy uses the same helper as the online copies, the two share type,
    // default and read-only handling and differ only in their label.
    return BuildRevisionCounterCopy(*this, context, item, "PB");
}

CDDObject* CAttributeCalculation::CalcAttributes_id_phys_tag_desc(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // This is the only copy here with both read and write handling. ID_method_sync_tag2 is listed
    // as its post-edit action.
    v.Label(TX(kTagLabel))
        .Help(TX(kTagHelp))
        .Class({12})
        .String(32)
        .Handling({kRead, kWrite})
        .PostEditActions({ID_method_sync_tag2});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_id_phys_serial_num(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The serial number is a read-only string of up to 16 characters, like the software revision.
    v.Label(TX("Serial Number  |de|Seriennummer  |fr|Numéro de série  |it|Numero di serie  |es|Número de serie"))
        .Help(TX(kSerialNumberHelp))
        .Class({12})
        .String(16)
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_id_trans_blk_parent_class(CalculationContext context,
                                                                         CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The enumerators cover 1 to 4 and 7, so the values 5 and 6 have no text.
    v.Label(TX(kParentClassLabel))
        .Help(TX("Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.).  "
                 "|de|Hauptklasse: Bestimmt die Hauptklasse des Transducer Blocks, (Druck,   Temperatur, Durchfluß "
                 "usw.).  |fr|Catégorie principale : définit la catégorie principale du bloc transmetteur   "
                 "(pression, température, débit, etc.).  |it|Classe principale: determina la classe principale del "
                 "blocco trasduttore   (pressione, temperatura, portata etc.)  |es|Clase principal: define la clase "
                 "principal del bloque transductor,   (presión, temperatura, caudal etc.)"))
        .Class({12})
        .Enumerated(1, 7)
        .Enumerator(1, TX("Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión"))
        .Enumerator(2, TX("Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura"))
        .Enumerator(3, TX("Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal"))
        .Enumerator(4, TX("Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel"))
        .Enumerator(7, TX("Analyser  |de|Analysentechnik  |fr|Technique d'analyse  |it|Tecnica di analisi  "
                          "|es|Analizadores"))
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_id_trans_blk_class(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Default(252) is one of the listed enumerators. The list jumps from 2 straight to 250, so the
    // values in between have no text.
    v.Label(TX("Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase"))
        .Help(TX("Class: Defines the transducer block class (Differential, Absolute, Gage).  |de|Klasse: Bestimmt "
                 "die Klasse des Transducer Blocks (Differenzdruck,   Absolutdruck, Überdruck).  |fr|Catégorie : "
                 "définit la catégorie principale du bloc transmetteur   (pression différentielle, pression "
                 "absolue, pression).  |it|Classe: determina la classe del blocco trasduttore (pressione "
                 "differenziale,   pressione assoluta, sovrapressione).  |es|Clase: define la clase del bloque "
                 "transductor (presión diferencial,   presión absoluta, sobrepresión)"))
        .Class({12})
        .Enumerated(1, 0)
        .Default(252)
        .Enumerator(1, TX("Hydrostatic Level Meter  |de|Hydrostatische Füllstandsmessung  |fr|Mesure de débit "
                          "hydrostatique  |it|Misurazione di portata idrostatica  |es|Medición hidróstatica de "
                          "nivel"))
        .Enumerator(2, TX("Echo Level  |de|Echopegel  |fr|Niveau d'écho  |it|Livello eco  |es|Nivel de eco"))
        .Enumerator(250, TX(kNotUsed))
        .Enumerator(251, TX(kNone))
        .Enumerator(252, TX(kUnknown))
        .Enumerator(253, TX(kSpecial))
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_id_trans_st_rev_online(CalculationContext context, CDDObject* item) {
    // This is identical to the physical and function block online copies. No stored transducer
    // copy is built in this file.
    return BuildRevisionCounterCopy(*this, context, item, TX(kStaticRevisionLabel));
}

CDDObject* CAttributeCalculation::CalcAttributes_id_func_st_rev_online(CalculationContext context, CDDObject* item) {
    // The function block's online counter is built by the same helper, with the same shared label.
    return BuildRevisionCounterCopy(*this, context, item, TX(kStaticRevisionLabel));
}
