// Texts that the identification copies and the physical block's own parameters share,
// in UTF-8; builders put them through TX().
#pragma once

#include <cstdint>

#include "items/kit/variable.h"

namespace shared_texts {

// Most texts hold English first, then German, French, Italian and Spanish parts, each part started
// by a two-letter tag between bars. TX() is applied by the builders, not here.
inline constexpr char kStaticRevisionLabel[] =
    "Static Revision No.  |de|Statische Rev.-Nr.  |fr|N° de révision statique  |it|N° di revisione statica  "
    "|es|Revisión estática n°";

// Shared by all forty revision counters of the identification check through BuildRevisionCounter.
inline constexpr char kStaticRevisionHelp[] =
    "The revision level of the static data associated with the block.   The Static Revision No. is changed by "
    "the device each time data are   written to the static parameter.  |de|Der Revisionsstand von statischen "
    "Daten, die mit dem Block zusammenhängen.   Wird nach jeder Parameteränderung inkrementiert.  |fr|Date de "
    "révision des données statiques associées à un bloc. Est incrémentée   à chaque modification de paramètre.  "
    "|it|Lo stato di revisione di dati statici legati al blocco. Viene incrementato   dopo ogni modifica dei "
    "parametri.  |es|El nivel de revisión de datos estáticos relacionados con el bloque.   Se incrementa cada "
    "vez que se cambian parámetros. ";

inline constexpr char kSoftwareRevisionLabel[] =
    "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  "
    "|es|Revisión de software";

inline constexpr char kParentClassLabel[] =
    "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal";

// Help for the physical block's parent class, in the same tagged form as its label above.
inline constexpr char kPhysicalParentClassHelp[] =
    "Parent Class: Defines the physical block parent class (Transmitter,   Actuator, Controller etc.).  "
    "|de|Hauptklasse: Bestimmt die Hauptklasse des Physical Blocks,(Meßumformer,   Stellgerät, Controller "
    "usw.).  "
    "|fr|Catégorie principale : définit la catégorie principale du bloc physique   (transmetteur, actionneur, "
    "contrôleur, etc.).  |it|Classe principale: determina la classe principale del blocco fisico   (trasduttore "
    "di misura, posizionatore controller etc.)  |es|Clase principal: define la clase principal de bloque físico, "
    "(transductor   de medida, actuador, posicionador, etc.).";

inline constexpr char kTransmitter[] =
    "Transmitter  |de|Meßumformer  |fr|Transmetteur  |it|Trasduttore di misura  |es|Transductor de medida";

// Label and help of the profile revision; ProfileRevisions at the end of this file supplies the
// revision numbers as enumerators.
inline constexpr char kProfileRevisionLabel[] =
    "Profile Revision  |de|Profil-Revision  |fr|Révision de profil  |it|Versione profilo  |es|Versión del perfil";

inline constexpr char kProfileRevisionHelp[] =
    "Revision number of the profile relating to the block.  |de|Revisionsnummer des Blockprofils.  "
    "|fr|Numéro de révision du profil de bloc.  |it|Versione del profilo blocco  "
    "|es|Versión del perfil referido al bloque.";

inline constexpr char kTagLabel[] = "TAG  |fr|Repère de l'appareil  |it|TAG  |es|TAG";

inline constexpr char kTagHelp[] =
    "Text; can be used in any way. A recommended use is as a unique label   for a field device in the plant.  "
    "|de|TAG: Betriebsmittelkennzeichen, das frei verwendet werden kann. Es   wird empfohlen, eine eindeutige "
    "Kennzeichnung für das Feldgerät in   der Anlage zu vergeben.  |fr|Repère d'identification dans "
    "l'installation : nom univoque donné   par l'utilisateur à l'appareil.  |it|Contrassegno dei dispositivi che "
    "può essere usato liberamente. Si   raccomanda di assegnare una denominazione univoca per l'apparecchio   di "
    "campo nell'impianto.  |es|Identificador de los medios de producción que se puede utilizar libremente.   Es "
    "aconsejable asignar un identificador unívoco al aparato de campo   dentro de la instalación. ";

inline constexpr char kSerialNumberHelp[] =
    "Uniquely identifies the Field Device. Therefore, this variable cannot   be modified by the Host.  "
    "|de|Kennzeichnet eindeutig das Feldgerät. Deshalb kann diese Nummer nicht   vom Anwender verändert werden.  "
    "|fr|Identifie clairement l'appareil de terrain. Ce numéro ne peut donc   pas être modifié par "
    "l'utilisateur.  |it|Denomina univocamente l'apparecchio di campo. Questo numero non è   quindi modificabile "
    "dall'utente  |es|Identifica el aparato de forma unívoca. Por tanto, no puede ser modificado   por el "
    "usuario. ";

// Shared enumerator texts: changing one changes every list that takes it.
inline constexpr char kNotUsed[] =
    "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado";
inline constexpr char kNone[] = "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin";
inline constexpr char kUnknown[] = "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido";
inline constexpr char kSpecial[] = "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial";

}  // namespace shared_texts

// The eleven PA profile revisions, major × 256 + minor: "2.90" to "2.99", then "3.0".
inline VariableBuilder& ProfileRevisions(VariableBuilder& v) {
    // Index k holds the text of code 2 × 256 + 90 + k: k = 0 gives 602 for "2.90", and k = 9 gives
    // 611 for "2.99".
    static constexpr const char* kMinor[] = {"2.90", "2.91", "2.92", "2.93", "2.94",
                                             "2.95", "2.96", "2.97", "2.98", "2.99"};
    // The bound 10 must match the size of kMinor; a longer table would leave its tail unused, and
    // a shorter one would be read past its end.
    for (std::int32_t k = 0; k < 10; ++k) v.Enumerator(2 * 256 + 90 + k, kMinor[k]);
    // 3.0 is 3 × 256 = 768, the one revision outside the 2.9x run. Returning the builder lets the
    // caller go on chaining.
    return v.Enumerator(3 * 256, "3.0");
}
