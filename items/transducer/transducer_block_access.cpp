// The module's side of the device's write lock: the code-entry field, whose edits the
// post-edit methods copy into the unlock parameter, and the access level and locking state
// that the access-level methods derive from that parameter.
#include "core/attribute_calculation.h"
#include "core/device_constants.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// A code can be entered unless the device holds the hard-lock code.
CDDObject* CAttributeCalculation::CalcAttributes_preOperationCode(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("unlock parameter|de|Freigabecode|fr|code operation|es|Freigabecode"
            "|it|Modo operativo|nl|startcode"))
        .Class({12})
        .HandlingIf([](const Conditions& c) { return c.NotEqual(ID_parOperationCode, kAccessHardLockCode); },
                    {kWrite, kRead}, {kRead})
        .Unsigned(2, 0)
        .DisplayFormat("5u")
        .EditFormat("5u")
        .Min(0)
        .Max(kAccessServiceCode)
        .Default(kAccessCustomerCode)
        .Initial(kAccessCustomerCode)
        .PostEditActions({ID_preOperationCodeModified, ID_preOperationCodeModified_online});
    return v.Done();
}

// Seven levels; no level 1. The customer level is the default.
CDDObject* CAttributeCalculation::CalcAttributes_parShowAccess(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Access rights|de|Zugriff|fr|Droits d'accès"))
        .Class({12})
        .Handling({kRead})
        .Enumerated(1, 0)
        .Default(4)
        .Initial(4)
        .Enumerator(0, TX("Locked|de|Verriegelt|fr|Verrouillé"))
        .Enumerator(2, TX("Service (View only)|de|Service (nur Ansicht)|fr|Service (Consultation)"))
        .Enumerator(3, TX("Service|de|Service|fr|Service"))
        .Enumerator(4, TX("Customer|de|Kunde|fr|Client"))
        .Enumerator(5, TX("WHG|de|WHG|fr|WHG"))
        .Enumerator(6, TX("Debug unlock|de|Debug unlock|fr|Debug unlock"))
        .Enumerator(7, TX("Hard lock|de|Hard lock|fr|Hard lock"));
    return v.Done();
}

// On (0) or off (1); its handling is left as the host's object carries it.
CDDObject* CAttributeCalculation::CalcAttributes_parWriteLocking(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("write locking  |de|Schreibschutz"))
        .Help(TX("Storage location for a password used by the host software to check   if the "
            "device parameters are accessible.  "
            "|de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur "
            "Überprüfung der Zugriffsrechte.  "
            "|fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte "
            "pour vérifier les droits d'accès.  "
            "|it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   per "
            "il controllo dei diritti di accesso.  "
            "|es|Posición de memoria para una contraseña destinada al host; sirve   para "
            "verificar los derechos de acceso. "))
        .Class({12})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, "On|de|Ein|fr|On")
        .Enumerator(1, "Off|de|Aus|fr|Off");
    return v.Done();
}
