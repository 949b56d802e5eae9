// The analog-input block item and its header parameters: the block header record
// (relative index 0), the static revision, the tag, the strategy and the alert key.
// None of these builders asks the host for a value.
#include "core/attribute_calculation.h"
#include "items/kit/structures.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// Label, help and class 14 of every header parameter.
VariableBuilder& Parameter(VariableBuilder& v, const char* label, const char* help) {
    // Returns the builder it was given, so each caller goes on with the type, any default and
    // enumerators, and the handling. Every parameter built through this helper carries class 14
    // alone, whereas the alarm record fields carry 9 and 14. Changing this list changes all of
    // them together.
    return v.Label(label).Help(help).Class({14});
}

}  // namespace

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_blk_dd_reference(CalculationContext context,
                                                                          CDDObject* item) {
    // A fresh builder for each call, bound to this calculator, the context and the item. In this
    // file the chain runs Parameter, then the type, then any default and enumerators, then
    // Handling; only the tag adds a step after Handling.
    VariableBuilder v(*this, context, item);
    // Read only, and Unsigned(4) is the largest unsigned argument in this file. Its help describes
    // the value as four parts: manufacturer code, device type, device revision and description
    // revision.
    Parameter(v, TX("DD Reference  |de|DD-Referenz  |fr|Référence DD  |it|Referenza DD  |es|Referencia DD"),
              TX("The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and "
                 "the Revision of the Device Description.  |de|Die DD-Referenz besteht aus dem Herstellercode, dem "
                 "Gerätetyp,   der Geräterevision und der Revision der Gerätebeschreibung.  |fr|La référence DD se "
                 "compose du code fabricant, du type d'appareil,   de la révision de l'appareil et de la révision de "
                 "la description d'appareil.  |it|La referenza DD è composta dal codice del costruttore, dal tipo di "
                 "apparecchio,   dalla revisione dell'apparecchio e dalla revisione della descrizione "
                 "dell'apparecchio.  |es|La referencia DD se compone del código del fabricante, del tipo de aparato,"
                 "   de la revisión del aparato y de la revisión de la descripción del aparato."))
        .Unsigned(4)
        .Handling({kRead});
    // Done is a separate statement because Parameter and the rest of the chain return a reference
    // to v, not the finished object. Every builder-based method in this file ends this way.
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_blk_dd_rev(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Unsigned(2) and read only, the same type and handling as the parameter count and the view
    // index below.
    Parameter(v, TX("DD Revision  |de|DD-Revision  |fr|Révision DD  |it|Revisione DD  |es|Revisión DD "),
              TX("Revision of the Device Description (e.g. modified menu structure,   this is not the Device "
                 "Revision). There is only one DD Revision per   Device Type and per Device Revision in a Host.  "
                 "|de|Revision der Gerätebeschreibung (z.B. geänderte Menüstruktur,   nicht die Geräterevision). Je "
                 "Gerätetyp und Geräterevision gibt es   in einem Host nur eine DD-Revision.  |fr|Révision de la "
                 "description d'appareil (p.ex. structure de menu modifiée,   il ne s'agit pas de la révision de "
                 "l'appareil). Il n'existe qu'une révision DD   par type d'appareil et par révision d'appareil dans "
                 "un hôte.  |it|Revisione della descrizione dell'apparecchio (p.es. struttura dei menu modificata,   "
                 "non la revisione dell'apparecchio). In un host esiste una sola revisione DD   per tipo e per "
                 "revisione dell'apparecchio.  |es|Revisión de la descripción del aparato (p.ej. estructura de menús "
                 "modificada,   no es la revisión del aparato). En un host sólo hay una revisión DD   por tipo y por "
                 "revisión del aparato."))
        .Unsigned(2)
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_blk_profile(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Four enumerators with fixed labels, for the compact and simple classes A and B. The second
    // argument of Enumerated, 16514, equals the last enumerator's value, Simple Class B. Unlike
    // the profile revision below, no Default is set. The field is read only, so the list only
    // labels the value that is read.
    Parameter(v, TX("Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil"),
              TX("Class and term of the profile associated with the block.  |de|Klasse und Bezeichnung des dem "
                 "Block zugeordneten Profils.  |fr|Classe et désignation du profil associé au bloc.  |it|Classe e "
                 "denominazione del profilo associato al blocco.  |es|Clase y denominación del perfil asociado al "
                 "bloque."))
        .Enumerated(2, 16514)
        .Enumerator(16385, "PROFIBUS PA, Compact Class A  |fr|PROFIBUS PA, Compact Classe A  |it|PROFIBUS PA, "
                           "Compact Class A  |es|PROFIBUS PA, Compact Class A")
        .Enumerator(16386, "PROFIBUS PA, Compact Class B  |fr|PROFIBUS PA, Compact Classe B  |it|PROFIBUS PA, "
                           "Compact Class B  |es|PROFIBUS PA, Compact Class B")
        .Enumerator(16513, "PROFIBUS PA, Simple Class A  |fr|PROFIBUS PA, Simple Classe A  |it|PROFIBUS PA, Simple "
                           "ClassA  |es|PROFIBUS PA, Simple Class A")
        .Enumerator(16514, "PROFIBUS PA, Simple Class B  |fr|PROFIBUS PA, Simple Classe B  |it|PROFIBUS PA, Simple "
                           "Class B  |es|PROFIBUS PA, Simple Class B")
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_blk_profile_rev(CalculationContext context,
                                                                         CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Eleven enumerators: 602 through 611 label 2.90 through 2.99, one value per hundredth, so 605
    // reads 2.93. 768 reads 3.0, and Default(768) selects that entry.
    Parameter(v, TX("Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  |es|Versión "
                    "del perfil"),
              TX("Revision number of the profile relating to the block.  |de|Revisionsnummer des dem Block "
                 "zugeordneten Profils.  |fr|Numéro de révision du profil associé au bloc.  |it|Numero di revisione "
                 "del profilo associato al blocco.  |es|Número de revisión del perfil asociado al bloque."))
        .Enumerated(2, 0)
        .Default(768)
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
        .Enumerator(768, "3.0")
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_blk_execution_time(CalculationContext context,
                                                                            CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // One of two reserved parameters in this file, the other being the reserved profile parameter
    // further down. Both are Unsigned(1) and read only.
    Parameter(v, TX("Execution Time  |de|Ausführungszeit  |fr|Temps d'exécution  |it|Tempo di esecuzione  "
                    "|es|Periodo de ejecución"),
              TX("Parameter is reserved for future use and contains no relevant data.  |de|Parameter ist für "
                 "zukünftige Verwendung reserviert und enthält keine relevanten Daten.  |fr|Paramètre réservé à une "
                 "utilisation future, ne contient pas de données significatives.  |it|Parametro riservato per usi "
                 "futuri, non contiene dati rilevanti.  |es|Parámetro reservado para uso futuro, no contiene datos "
                 "relevantes."))
        .Unsigned(1)
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_blk_num_parameters(CalculationContext context,
                                                                            CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Unsigned(2) and read only. Its help counts the non-implemented optional parameters as well.
    Parameter(v, TX("No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri  "
                    "|es|Cantidad de parámetros"),
              TX("Number of used indices (parameters) of a block including the non-implemented   optional "
                 "parameters.  |de|Anzahl der belegten Indizes (Parameter) eines Blocks einschließlich der nicht   "
                 "implementierten optionalen Parameter.  |fr|Nombre d'indices (paramètres) utilisés d'un bloc, y "
                 "compris les   paramètres optionnels non implémentés.  |it|Numero degli indici (parametri) usati "
                 "di un blocco, compresi i parametri   opzionali non implementati.  |es|Cantidad de índices "
                 "(parámetros) usados de un bloque, incluidos los parámetros   opcionales no implementados."))
        .Unsigned(2)
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_blk_index_view_1(CalculationContext context,
                                                                          CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Unsigned(2) and read only, like the parameter count above.
    Parameter(v, TX("Index of View_1  |de|Index of View_1  |fr|Index de visualisation_1  |it|Indice di "
                    "visualizzazione_1  |es|Índice de View_1"),
              TX("The index of the View 1.  |de|Der Index der View 1.  |fr|L'index de la visualisation 1.  "
                 "|it|L'indice della visualizzazione 1.  |es|El índice de View 1."))
        .Unsigned(2)
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_blk_num_view_lists(CalculationContext context,
                                                                            CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Unsigned(1) and read only.
    Parameter(v, TX("Number of View Lists  |de|Anzahl Anzeigelisten  |fr|Nombre de listes d'affichage  |it|Numero "
                    "liste di visualizzazione  |es|Número de listados de visualización"),
              TX("Number of view lists defined in a block.  |de|Anzahl der in einem Block definierten "
                 "Anzeigelisten.  |fr|Nombre de listes d'affichage définies dans un bloc.  |it|Numero delle liste di "
                 "visualizzazione definite in un blocco.  |es|Cantidad de listados de visualización definidos en un "
                 "bloque."))
        .Unsigned(1)
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_st_rev(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Read only with Default(0). This matches its help: the device changes this number on each
    // write to a static parameter, so the field has no write handling.
    Parameter(v, TX("Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione "
                    "statica  |es|Revisión estática n°"),
              TX("The revision level of the static data associated with the block.   The Static Revision No. is "
                 "changed by the device each time data are   written to the static parameter.  |de|Der "
                 "Revisionsstand der dem Block zugeordneten statischen Daten.   Die statische Rev.-Nr. wird vom Gerät "
                 "bei jedem Schreiben   eines statischen Parameters geändert.  |fr|Le niveau de révision des données "
                 "statiques associées au bloc.   Le n° de révision statique est modifié par l'appareil à chaque   "
                 "écriture d'un paramètre statique.  |it|Il livello di revisione dei dati statici associati al "
                 "blocco.   Il n° di revisione statica viene modificato dall'apparecchio ad ogni   scrittura di un "
                 "parametro statico.  |es|El nivel de revisión de los datos estáticos asociados al bloque.   El n° de "
                 "revisión estática es modificado por el aparato cada vez que   se escribe un parámetro estático."))
        .Unsigned(2)
        .Default(0)
        .Handling({kRead});
    return v.Done();
}

// Editing the tag runs the synchronisation of the physical block's tag.
CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_tag_desc(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // String(32), and one of only three parameters in this file with write handling, together with
    // strategy and alert key. PostEditActions follows Handling and names ID_method_sync_tag2; it
    // is the only post-edit action in this file.
    Parameter(v, TX("TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG"),
              TX("Text; can be used in any way. A recommended use is as a unique label   for a field device in the "
                 "plant.  |de|Text; frei verwendbar. Empfohlen wird die Verwendung als eindeutige   Bezeichnung eines "
                 "Feldgeräts in der Anlage.  |fr|Texte libre. Il est recommandé de l'utiliser comme désignation "
                 "unique   d'un appareil de terrain dans l'installation.  |it|Testo libero. Si raccomanda di usarlo "
                 "come denominazione univoca   di un apparecchio da campo nell'impianto.  |es|Texto libre. Se "
                 "recomienda usarlo como denominación unívoca   de un aparato de campo en la planta."))
        .String(32)
        .Handling({kRead, kWrite})
        .PostEditActions({ID_method_sync_tag2});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_strategy(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Read and write, Unsigned(2), Default(0). No post-edit action is attached by this chain,
    // unlike the tag.
    Parameter(v, TX("Strategy  |de|Strategie  |fr|Stratégie  |it|Strategia  |es|Estrategia"),
              TX("The strategy field can be used to help group blocks. These data are   not checked or processed by "
                 "the block.  |de|Das Feld Strategie kann zur Gruppierung von Blöcken dienen. Diese Daten   werden "
                 "vom Block weder geprüft noch verarbeitet.  |fr|Le champ stratégie peut servir à grouper des blocs. "
                 "Ces données   ne sont ni vérifiées ni traitées par le bloc.  |it|Il campo strategia può servire a "
                 "raggruppare i blocchi. Questi dati   non vengono né controllati né elaborati dal blocco.  |es|El "
                 "campo estrategia puede servir para agrupar bloques. Estos datos   no son comprobados ni procesados "
                 "por el bloque."))
        .Unsigned(2)
        .Default(0)
        .Handling({kRead, kWrite});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_alert_key(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Read and write, Unsigned(1), Default(0). No range call appears in this chain; the 0 - 255
    // appears only in the help text.
    Parameter(v, TX("Alert Key  |de|Alarmschlüssel  |fr|Clé d'alarme  |it|Chiave di allarme  |es|Clave de alarma"),
              TX("The alert parameter (0 - 255) has a user-assigned value which may   be used in sorting alarms or "
                 "events generated by a block.  |de|Der Alarmparameter (0 - 255) enthält einen vom Anwender "
                 "vergebenen Wert, der   zum Sortieren der von einem Block erzeugten Alarme oder Ereignisse dienen "
                 "kann.  |fr|Le paramètre d'alarme (0 - 255) contient une valeur attribuée par l'utilisateur,   qui "
                 "peut servir à trier les alarmes ou événements générés par un bloc.  |it|Il parametro di allarme (0 "
                 "- 255) contiene un valore assegnato dall'utente,   utilizzabile per ordinare allarmi o eventi "
                 "generati da un blocco.  |es|El parámetro de alarma (0 - 255) contiene un valor asignado por el "
                 "usuario,   que puede servir para ordenar alarmas o eventos generados por un bloque."))
        .Unsigned(1)
        .Default(0)
        .Handling({kRead, kWrite});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_function_block_1(CalculationContext, CDDObject* item) {
    // The block item itself. It ignores the context, whose parameter is left unnamed, and it is
    // the only member in this file that builds nothing through VariableBuilder. BuildBlock's
    // result for the item with the arguments 2, 1 and 0 is returned directly.
    return BuildBlock(item, 2, 1, 0);
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_blk_reserve(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Unsigned(1) and read only, like execution time; its help marks it as reserved.
    Parameter(v, TX("Reserved Profile Parameter  |de|Reservierter Profilparameter  |fr|Paramètre de profil réservé  "
                    "|it|Parametro di profilo riservato  |es|Parámetro de perfil reservado"),
              TX("Parameter is reserved and contains no relevant data.  |de|Parameter ist reserviert und enthält "
                 "keine relevanten Daten.  |fr|Paramètre réservé, ne contient pas de données significatives.  "
                 "|it|Parametro riservato, non contiene dati rilevanti.  |es|Parámetro reservado, no contiene datos "
                 "relevantes."))
        .Unsigned(1)
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_blk_object(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Offers a single enumerator, 2, labelled Function Block, and the second argument of
    // Enumerated is also 2.
    Parameter(v, TX("Block Object  |de|Blockobjekt  |fr|Objet bloc  |it|Oggetto blocco  |es|Objeto bloque"),
              TX("Type of related block.  |de|Typ des zugehörigen Blocks.  |fr|Type du bloc associé.  |it|Tipo del "
                 "blocco associato.  |es|Tipo del bloque asociado."))
        .Enumerated(1, 2)
        .Enumerator(2, TX("Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |es|Bloque "
                          "de función"))
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_blk_parent_class(CalculationContext context,
                                                                          CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Like Class below, it has one enumerator with value 1 and a second Enumerated argument of 1;
    // here the enumerator is labelled Input.
    Parameter(v, TX("Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase "
                    "principal"),
              TX("Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  "
                 "|de|Hauptklasse: Legt die Hauptklasse des Funktionsblocks fest (Eingang, Ausgang,   Regelung "
                 "usw.).  |fr|Catégorie principale : définit la catégorie principale du bloc fonctionnel (entrée, "
                 "sortie,   régulation etc.).  |it|Classe principale: definisce la classe principale del blocco "
                 "funzionale (ingresso, uscita,   regolazione ecc.).  |es|Clase principal: define la clase principal "
                 "del bloque de función (entrada, salida,   control etc.)."))
        .Enumerated(1, 1)
        .Enumerator(1, TX("Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"))
        .Handling({kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_func1_AI_blk_class(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The last header parameter: one enumerator, 1, labelled Analog Input, and read only like
    // Parent Class and Block Object.
    Parameter(v, TX("Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase"),
              TX("Class: Defines the function block class (Analog Input, Discrete Input etc.).  |de|Klasse: Legt die "
                 "Klasse des Funktionsblocks fest (Analogeingang, Digitaleingang usw.).  |fr|Catégorie : définit la "
                 "catégorie du bloc fonctionnel (entrée analogique, entrée TOR etc.).  |it|Classe: definisce la "
                 "classe del blocco funzionale (ingresso analogico, ingresso digitale ecc.).  |es|Clase: define la "
                 "clase del bloque de función (entrada analógica, entrada digital etc.)."))
        .Enumerated(1, 1)
        .Enumerator(1, TX("Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  "
                          "|es|Entrada analógica"))
        .Handling({kRead});
    return v.Done();
}
