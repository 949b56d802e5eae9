// The user's settings for the handling of communication errors: the Ignore/Check choice of
// each error class, the display switch, the two delays, the summary setting with its saved
// copy, and the offline menus that present them.
#include "core/attribute_calculation.h"
#include "items/kit/menu.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// The error classes differ only in their label.
CDDObject* BuildErrorClass(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                           const char* label) {
    // The builder wraps this calculation, the context and the item; the chain below fills in its
    // attributes, and Done returns the finished object to the caller.
    VariableBuilder v(calc, context, item);
    // Every error class gets the same class 12, one byte and the two enumerators Ignore (0) and
    // Check (1). The second argument of Enumerated is 1, the value of Check. No Default is set.
    v.Label(label)
        .Help("")
        .Class({12})
        .Enumerated(1, 1)
        .Enumerator(0, TX("Ignore  |de|Ignorieren  |fr|Ignorer  |it|Ignora  |es|Ignorar"))
        .Enumerator(1, TX("Check  |de|Prüfen  |fr|Contrôler  |it|Verifica  |es|Comprobar"));
    // Done must come last, after every attribute call in the chain.
    return v.Done();
}

// The four summary values, shared by the setting and its saved copy.
VariableBuilder& SettingEnumerators(VariableBuilder& v) {
    // The function returns the same builder it was given, so callers keep chaining on it. Label or
    // NoLabel is therefore set before this call, and Class and the edit actions after it. Both the
    // setting and its saved copy use one byte with 3 as the second Enumerated argument, which is
    // the value of "user specific". Adding or renumbering a value here changes both items at once.
    return v.Enumerated(1, 3)
        .Enumerator(0, TX("Ignore all Errors  |de|Alle Fehler ignorieren  |fr|Ignorer toutes les erreurs  "
                          "|it|Ignora tutti gli errori  |es|Ignorar todos los errores"))
        .Enumerator(1, TX("Check all Errors  |de|Alle Fehler prüfen  |fr|Vérifier toutes les erreurs  "
                          "|it|Controlla tutti gli errori  |es|Comprobar todos los errores"))
        .Enumerator(2, TX("Default Handling  |de|Standardbehandlung  |fr|Traitement standard  "
                          "|it|Trattamento standard  |es|Tratamiento estándar"))
        .Enumerator(3, TX("user specific  |de|benutzerspezifisch  |fr|Spécifique à l'utilisateur  "
                          "|it|Personalizzato  |es|Personalizado"));
}

// The label of the setting (CalcAttributes_CommErrorSetting) and the title of the offline dialog
// share this text, so the two always read alike.
constexpr char kErrorHandling[] =
    "Error Handling  |de|Fehlerbehandlung  |fr|Traitement des erreurs  |it|Trattamento errore  "
    "|es|Tratamiento de errores";

}  // namespace

// Each use pastes the name into a CalcAttributes_ method of CAttributeCalculation. The label
// passes through TX before it reaches BuildErrorClass. A new class needs its own line here, and it
// must also be added to one of the pages at the end of the file, or no page shows it.
#define ERROR_CLASS(name, label)                                                                       \
    CDDObject* CAttributeCalculation::CalcAttributes_##name(CalculationContext context, CDDObject* item) { \
        return BuildErrorClass(*this, context, item, TX(label));                                       \
    }

// There are 26 classes. In each label the first segment is the text used when no language segment
// applies, and each "|xx|" starts the text for that language. These labels carry no |de| segment.
// The pages below split the classes 7 (Application), 11 (Access), 6 (Resource) and 2 (Other), so
// each class appears on exactly one page.
ERROR_CLASS(CommError_0000_009F, "Error Reserved  |fr|Error Reserved (erreur réservée)  |it|Error Reserved (Riservato per errori)  |es|Error Reserved (Error reservado)")
ERROR_CLASS(CommError_00A0_00A0, "Read Error  |fr|Read Error (erreur de lecture)  |it|Read Error (Errore di lettura)  |es|Error de lectura")
ERROR_CLASS(CommError_00A1_00A1, "Write Error  |fr|Write Error (erreur d'écriture)  |it|Write Error (Errore di scrittura)  |es|Write Error (Error de escritura)")
ERROR_CLASS(CommError_00A2_00A2, "Module Failure  |fr|Erreur de module  |it|Module Failure (Errore nel modulo)  |es|Fallo del módulo")
ERROR_CLASS(CommError_00A3_00A7, "Application Reserved  |fr|Application réservée  |it|Application Reserved (Applicazione riservata)  |es|Aplicación reservada")
ERROR_CLASS(CommError_00A8_00A8, "Version Conflict  |fr|Conflit de version  |it|Version Conflict (Versione incompatibile)  |es|Conflicto versión")
ERROR_CLASS(CommError_00A9_00A9, "Feature Not Supported  |fr|Fonction non supportée  |it|Feature Not Supported (Funzione non supportata)  |es|Función no asistida:")
ERROR_CLASS(CommError_00AA_00AF, "Application User Specific  |fr|Application spécifique à l'utilisateur  |it|Application User Specific (Applicazione personalizzata)  |es|Aplicación específica usuario")
ERROR_CLASS(CommError_00B0_00B0, "Invalid Index  |fr|Indice invalide  |it|Invalid Index (Indice non valido)  |es|Invalid Index (Indice no válido)")
ERROR_CLASS(CommError_00B1_00B1, "Write Length Error  |fr|Write Length Error (Erreur de longueur d'écriture)  |it|Errore di lunghezza di scrittura  |es|Write Length Error (Error longitud de escritura)")
ERROR_CLASS(CommError_00B2_00B2, "Invalid Slot  |fr|Slot non valide  |it|Invalid Slot (Slot non valido)  |es|Slot no válido")
ERROR_CLASS(CommError_00B3_00B3, "Type Conflict  |fr|Conflit de type  |it|Conflitto di tipo  |es|Conflicto de tipo")
ERROR_CLASS(CommError_00B4_00B4, "Invalid Area  |fr|Zone invalide  |it|Area non valida  |es|Área no válida")
ERROR_CLASS(CommError_00B5_00B5, "State Conflict  |fr|Conflit d'état  |it|State Conflict  |es|Conflicto estado")
ERROR_CLASS(CommError_00B6_00B6, "Access Denied  |fr|Accès refusé  |it|Access Denied (Accesso non consentito)  |es|Acceso denegado")
ERROR_CLASS(CommError_00B7_00B7, "Invalid Range  |fr|Plage non valide  |it|Invalid Range  |es|Rango no válido")
ERROR_CLASS(CommError_00B8_00B8, "Invalid Parameter  |fr|Paramètre non valide  |it|Invalid Parameter (Parametro non valido)  |es|Parámetro no válido")
ERROR_CLASS(CommError_00B9_00B9, "Invalid Type  |fr|Type non valide  |it|Invalid Type  |es|Tipo no válido")
ERROR_CLASS(CommError_00BA_00BF, "Access User Specific  |fr|Accès spécifique à l'utilisateur  |it|Access User Specific (Accesso personalizzato)  |es|Acceso específico usuario")
ERROR_CLASS(CommError_00C0_00C0, "Read Constrain Conflict  |fr|Read Constrain Conflict  |it|Read Constrain Conflict  |es|Conflicto forzado lectura")
ERROR_CLASS(CommError_00C1_00C1, "Write Constrain Conflict  |fr|Conflit contraintes d'écriture  |it|Conflitto di scrittura  |es|Write Constrain Confllict (Conflicto forzado escritura)")
ERROR_CLASS(CommError_00C2_00C2, "Resource Busy  |fr|Ressource occupée  |it|Resource Busy  |es|Recurso ocupado")
ERROR_CLASS(CommError_00C3_00C3, "Resource Unavailable  |fr|Ressource non disponible  |it|Resource Unavailable (Risorsa non disponibile)  |es|Recurso inaccesible")
ERROR_CLASS(CommError_00C4_00C7, "Resource Reserved  |fr|Ressource réservée  |it|Resource Reserved  |es|Recurso reservado")
ERROR_CLASS(CommError_00C8_00CF, "Resource User Specific  |fr|Ressource spécifique à l'utilisateur  |it|Resource User Specific (Risorsa personalizzata)  |es|Recurso específico usuario")
ERROR_CLASS(CommError_00D0_00FF, "User Specific  |fr|Spécifique à l'utilisateur  |it|User Specific (Personalizzato)  |es|Personalizado")

#undef ERROR_CLASS

CDDObject* CAttributeCalculation::CalcAttributes_CommError_ShowIgnoredErrors(CalculationContext context,
                                                                           CDDObject* item) {
    // This is a plain enumerated switch. Unlike the error classes, it sets a Default of 1, so a
    // new description shows ignored errors.
    VariableBuilder v(*this, context, item);
    v.Label(TX("Ignored Errors  |de|Ignorierte Fehler  |fr|Erreurs ignorées  |it|Errori ignorati  "
               "|es|Errores ignorados"))
        .Help(TX("Parameter defines whether ignored errors are displayed.  "
                 "|de|Parameter bestimmt, ob ignorierte Fehler angezeigt werden.  "
                 "|fr|Le paramètre définit l'affichage de l'erreur ignorée.  "
                 "|it|Questo parametro stabilisce se gli errori ignorati vengono visualizzati.  "
                 "|es|El parámetro determina si se visualizarán los errores ignorados "))
        .Class({12})
        .Enumerated(1, 0)  // the item's constant, although it has two enumerators
        .Default(1)
        .Enumerator(0, TX("don't show  |de|nicht anzeigen  |fr|Ne pas afficher  |it|Non visualizzare  "
                          "|es|no visualizar"))
        .Enumerator(1, TX("show  |de|anzeigen  |fr|Afficher  |it|Visualizza  |es|visualizar"));
    // The result is the item's object, filled in by the chain above.
    return v.Done();
}

// This is a 4-byte unsigned value in ms with a Default of 0. A read delay of 0 therefore applies
// until the user edits it.
CDDObject* CAttributeCalculation::CalcAttributes_CommError_Delay_Read(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Delay Read  |de|Lese-Verzögerung  |fr|Retard de lecture  |it|Delay Read (Ritardo di lettura)  "
               "|es|Retardo de lectura"))
        .Help(TX("Delay after every Read Command  |de|Verzögerung nach jedem Lesebefehl.  "
                 "|fr|Retard après chaque commande de lecture.  "
                 "|it|Delay after every Read Command (Ritardo dopo ogni ordine di lettura).  "
                 "|es|Retardo tras cada comando de lectura."))
        .Class({12})
        .Unsigned(4)
        .Default(0)
        .Unit("ms");
    // It has the same shape as the write delay below. Only the texts differ.
    return v.Done();
}

// This is the write counterpart of the read delay: unsigned, 4 bytes, Default 0, in ms.
CDDObject* CAttributeCalculation::CalcAttributes_CommError_Delay_Write(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Delay Write  |de|Schreib-Verzögerung  |fr|Retard d'écriture  "
               "|it|Delay Write (Ritardo di scrittura)  |es|Retardo de escritura"))
        .Help(TX("Delay after every Write Command  |de|Verzögerung nach jedem Schreibbefehl.  "
                 "|fr|Retard après chaque commande d'écriture.  "
                 "|it|Delay after every Write Command (Ritardo dopo ogni ordine di scrittura).  "
                 "|es|Retardo tras cada comando de escritura"))
        .Class({12})
        .Unsigned(4)
        .Default(0)
        .Unit("ms");
    // Both delays also appear on the General page and in the delay menu.
    return v.Done();
}

// This is the only item in the file with edit actions. ID_pre_edit_CommErrorSetting runs before an
// edit, and ID_post_edit_CommErrorSetting runs after it.
CDDObject* CAttributeCalculation::CalcAttributes_CommErrorSetting(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // The label has to be set before SettingEnumerators. That call continues the chain on this
    // same builder and hands it back for Class and the actions.
    v.Label(TX(kErrorHandling));
    SettingEnumerators(v)
        .Class({12})
        .PreEditActions({ID_pre_edit_CommErrorSetting})
        .PostEditActions({ID_post_edit_CommErrorSetting});
    return v.Done();
}

// This is the saved copy of the setting. It has the same four values but no label and no edit
// actions, and it appears on none of the menus or pages in this file.
CDDObject* CAttributeCalculation::CalcAttributes_CommErrorSettingSav(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.NoLabel();
    // Class is chained on the builder that SettingEnumerators returns, which is the builder
    // created above.
    SettingEnumerators(v).Class({12});
    return v.Done();
}

// ---- the offline menus ----

CDDObject* CAttributeCalculation::CalcAttributes_Menu_CommError(CalculationContext context, CDDObject* item) {
    // The menu lists every error class from ID_CommError_0000_009F to ID_CommError_00D0_00FF, the
    // first and last ERROR_CLASS above, under a one-space label. Access is offline only.
    MenuBuilder m(*this, context, item);
    m.Access(kOffline).Label(" ").EntryRange(ID_CommError_0000_009F, ID_CommError_00D0_00FF);
    return m.Done();
}

// The two delay items, in read-then-write order, form an offline menu with a one-space label.
CDDObject* CAttributeCalculation::CalcAttributes_Menu_CommError_Delay(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOffline).Label(" ").Entries({ID_CommError_Delay_Read, ID_CommError_Delay_Write});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_OfflineDialog_CommErrorHandling(CalculationContext context,
                                                                               CDDObject* item) {
    // The dialog shows these five pages in this order. General holds the setting, the delays and
    // the display switch. The other four hold the error classes.
    MenuBuilder m(*this, context, item);
    m.Access(kOffline)
        .Label(TX(kErrorHandling))
        .Entries({ID_Page_CommError_General, ID_Page_CommError_Application, ID_Page_CommError_Access,
                  ID_Page_CommError_Resource, ID_Page_CommError_Other});
    return m.Done();
}

// General contains no error class. It holds the summary setting, both delays and the switch for
// ignored errors.
CDDObject* CAttributeCalculation::CalcAttributes_Page_CommError_General(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOffline)
        .Label(TX("General  |de|Allgemein  |fr|Général  |it|Generale  |es|General"))
        .Entries({ID_CommErrorSetting, ID_CommError_Delay_Read, ID_CommError_Delay_Write,
                  ID_CommError_ShowIgnoredErrors});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_CommError_Application(CalculationContext context,
                                                                          CDDObject* item) {
    // The range runs from Read Error to Application User Specific. Those are the first and last of
    // the seven application classes in the ERROR_CLASS list.
    MenuBuilder m(*this, context, item);
    m.Access(kOffline)
        .Label(TX("Application  |de|Anwendung  |fr|Application  |it|Applicazione  |es|Aplicación"))
        .EntryRange(ID_CommError_00A0_00A0, ID_CommError_00AA_00AF);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_CommError_Access(CalculationContext context, CDDObject* item) {
    // The range runs from Invalid Index to Access User Specific, which covers 11 classes.
    MenuBuilder m(*this, context, item);
    m.Access(kOffline)
        .Label(TX("Access  |de|Zugriff  |fr|Accès  |it|Accesso  |es|Acceso"))
        .EntryRange(ID_CommError_00B0_00B0, ID_CommError_00BA_00BF);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_CommError_Resource(CalculationContext context,
                                                                       CDDObject* item) {
    // The range runs from Read Constrain Conflict to Resource User Specific, which covers 6
    // classes.
    MenuBuilder m(*this, context, item);
    m.Access(kOffline)
        .Label(TX("Resource  |de|Ressource  |fr|Ressources  |it|Risorsa  |es|Recurso"))
        .EntryRange(ID_CommError_00C0_00C0, ID_CommError_00C8_00CF);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Page_CommError_Other(CalculationContext context, CDDObject* item) {
    // The two classes that belong to no range are listed by name: Error Reserved, first in the
    // list, and User Specific, last in the list.
    MenuBuilder m(*this, context, item);
    m.Access(kOffline)
        .Label(TX("Other  |de|Sonstige  |fr|Divers  |it|Altre  |es|Otros"))
        .Entries({ID_CommError_0000_009F, ID_CommError_00D0_00FF});
    return m.Done();
}
