// The physical block's identification and device-management parameters: manufacturer,
// product designation, serial number, certification, write locking, the factory-reset
// command, descriptor and message texts, installation date, local operation, ident number
// choice and the hardware write protection. Constant attributes.
#include "core/attribute_calculation.h"
#include "items/identification/manufacturers.h"
#include "items/identification/shared_texts.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// WRITE_LOCKING of the PA profile: 0 locks every write, this value enables writing.
constexpr int kWritingEnabled = 2457;

// The Off text is shared by write locking and by hardware write protection. The two members map it
// to different raw values: kWritingEnabled for write locking, 0 for the jumper.
constexpr char kOff[] = "Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off";
// The On text is likewise shared. Write locking maps it to 0, which the constant above says locks
// every write, while hardware write protection maps it to 1. Same text, opposite raw values, so
// changing either constant or mapping affects only the member that uses it.
constexpr char kOn[] = "On  |de|Ein  |fr|Activé  |it|Attivato";

}  // namespace

// The identification check's manufacturer layout, as a device parameter (class 14) whose
// largest enumeration index is the list's largest code.
CDDObject* CAttributeCalculation::CalcAttributes_phys_device_man_id(CalculationContext context, CDDObject* item) {
    // Manufacturer ID is built entirely by BuildManufacturerVariable, passing class 14 to match
    // the other device parameters and 253 as the largest enumeration index. Any new manufacturer
    // code above 253 would need that argument raised to be covered.
    return BuildManufacturerVariable(*this, context, item, 14, 253);
}

// Product designation is a read-only 16-character string whose default is a fixed model name.
// Because it is read-only, a host cannot overwrite that text through this item; only the device's
// reported value can differ from it.
CDDObject* CAttributeCalculation::CalcAttributes_phys_device_id(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Product designation  |de|Produktname  |fr|Nom de l'appareil  |it|Nome prodotto  "
               "|es|Nombre del aparato"))
        .Help(TX("References the type of Field Device, usually an advertised model   number, that is unique to a "
                 "single manufacturer.  |de|Typ des Feldgerätes, üblicherweise eine bekannte Typenbezeichnung,   "
                 "die von einem Hersteller allein verwendet wird.  |fr|Type de l'appareil de terrain, "
                 "généralement une désignation de type   connue, utilisée par un seul fabricant.  |it|Indica il "
                 "tipo di apparecchio di campo, si tratta di solito di una   denominazione tipologica conosciuta, "
                 "che viene utilizzata solamente   da un costruttore.  |es|Tipo del aparato de campo, generalmente "
                 "un identificador de tipo   conocido que se utiliza por un sólo fabricante."))
        .Class({14})
        .String(16)
        .Default("ECHOVANE M")
        .Handling({kRead});
    return v.Done();
}

// Device Serial Num is a read-only 16-character string that reuses the shared serial-number help.
// Unlike product designation and certification it sets no default, so nothing is shown until a
// value is supplied.
CDDObject* CAttributeCalculation::CalcAttributes_phys_device_ser_num(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Device Serial Num  |de|Geräte-Seriennummer  |fr|Numéro de série de l'appareil  "
               "|it|Numero di serie dell'apparecchio  |es|Número de serie del aparato"))
        .Help(TX(shared_texts::kSerialNumberHelp))
        .Class({14})
        .String(16)
        .Handling({kRead});
    return v.Done();
}

// Device Certification is a read-only 32-character string with a fixed default text. Its length is
// twice that of the product designation, which the default needs.
CDDObject* CAttributeCalculation::CalcAttributes_phys_device_certification(CalculationContext context,
                                                                         CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Device Certification  |de|Zertifikation Gerät  |fr|Certification appareil  "
               "|it|Certificato apparecchio  |es|Certificación del aparato"))
        .Help(TX("Certification of the device.  |de|Zertifikation des Gerätes.  |fr|Certification de "
                 "l'appareil.  |it|Certificato dell'apparecchio  |es|Certificación del aparato."))
        .Class({14})
        .String(32)
        .Default("CE,NE21, Exmarking see plate")
        .Handling({kRead});
    return v.Done();
}

// Write locking is a two-byte, read/write enumeration with two values. The default is
// kWritingEnabled, so a new variable starts in the unlocked state and its display reads Off.
// Example: a host writes 0, the enumeration shows On, and per the profile constant every write is
// then locked. Any value other than these two has no name here.
CDDObject* CAttributeCalculation::CalcAttributes_phys_write_locking(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("write locking  |de|Schreibschutz"))
        .Help(TX("Storage location for a password used by the host software to check   if the device parameters "
                 "are accessible.  |de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur "
                 "Überprüfung der Zugriffsrechte.  |fr|Emplacement de mémoire pour le mot de passe utilisé par le "
                 "logiciel   hôte pour vérifier les droits d'accès.  |it|Luogo di memoria per una parola "
                 "d'ordine per l'uso in un host, serve   per il controllo dei diritti di accesso.  |es|Posición "
                 "de memoria para una contraseña destinada al host; sirve   para verificar los derechos de "
                 "acceso. "))
        .Class({14})
        .Enumerated(2, 0)
        .Default(kWritingEnabled)
        .Enumerator(kWritingEnabled, TX(kOff))
        .Enumerator(0, TX(kOn))
        .Handling({kRead, kWrite});
    return v.Done();
}

// Factory Reset is a signed two-byte, read/write variable with no enumerators and no default. The
// item therefore names no specific reset commands, and the host can enter any number that fits the
// signed 16-bit range, which is -32768 to 32767.
CDDObject* CAttributeCalculation::CalcAttributes_phys_factory_reset(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Factory Reset  |de|Rücksetzen in Auslieferzustand  |fr|Remise à l'état de livraison  "
               "|it|Reset allo stato d fornitura  |es|Reposición al estado original de suministro"))
        .Help(TX("Command for setting device for default value.  |de|Befehl, um das Geräte auf seine "
                 "Werkseinstellungen zurückzusetzen.  |fr|Commande permettant de remettre l'appareil aux valeurs "
                 "réglées en usine.  |it|Comando per portare l'apparecchio nella sua configurazione di fabbrica.  "
                 "|es|Comando para reponer el aparato a la configuración ajustada de fábrica. "))
        .Class({14})
        .Signed(2)
        .Handling({kRead, kWrite});
    return v.Done();
}

// Descriptor is a read/write 32-character free text whose default is an empty string, so the field
// starts blank until the user or device fills it.
CDDObject* CAttributeCalculation::CalcAttributes_phys_descriptor(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Descriptor  |de|Beschreibung  |fr|Description  |it|Descrizione  |es|Descripción"))
        .Help(TX("Text that is associated with the Field Device. This text can be used   by the user in any way. "
                 "There is no specific recommended use.  |de|Freier Text gespeichert im Feldgerät. Die Verwendung "
                 "ist frei. Es   gibt keine Anwendungsempfehlung.  |fr|Texte mémorisé dans l'appareil de terrain. "
                 "L'utilisation est libre.   Aucune utilisation n'est conseillée.  |it|Testo libero memorizzato "
                 "nell'apparecchio di campo. L'uso è facoltativo.   Non esistono raccomandazioni al riguardo.  "
                 "|es|Texto libre guardado en el aparato de campo. Su uso es libre. No   hay recomendaciones "
                 "acerca de su empleo. "))
        .Class({14})
        .String(32)
        .Default("")
        .Handling({kRead, kWrite});
    return v.Done();
}

// Message has the same shape as Descriptor: a read/write 32-character string with an empty default
// and nearly identical help. The two are kept as separate items so each maps to its own device
// parameter.
CDDObject* CAttributeCalculation::CalcAttributes_phys_message(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Message  |de|Nachricht  |fr|Message  |it|Messaggio  |es|Mensaje"))
        .Help(TX("Text that is associated with the Field Device. This text can be used   by the user in any way. "
                 "There is no recommended use.  |de|Freier Text gespeichert im Feldgerät. Die Verwendung ist "
                 "frei. Es   gibt keine Anwendungsempfehlung.  |fr|Texte mémorisé dans l'appareil de terrain. "
                 "L'utilisation est libre.   Aucune utilisation n'est conseillée.  |it|Testo libero memorizzato "
                 "nell'apparecchio di campo. L'uso è facoltativo.   Non esistono raccomandazioni al riguardo.  "
                 "|es|Texto libre guardado en el aparato de campo. Su uso es libre. No   hay recomendaciones "
                 "acerca de su empleo. "))
        .Class({14})
        .String(32)
        .Default("")
        .Handling({kRead, kWrite});
    return v.Done();
}

// Installation Date is stored as a read/write 16-character string with a fixed default text, not
// as a date type. Any text up to that length is accepted by the type, and this item does not
// enforce a date format.
CDDObject* CAttributeCalculation::CalcAttributes_phys_install_date(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Installation Date  |de|Einbaudatum  |fr|Date d'installation  |it|Data di installazione  "
               "|es|Fecha de montaje"))
        .Help(TX("Date, on which the device was installed.  |de|Datum, an dem das Gerät eingebaut wurde.  "
                 "|fr|Date d'installation de l'appareil  |it|Data in cui l'apparecchio è stato installato.  "
                 "|es|Fecha en que fue montado el aparato."))
        .Class({14})
        .String(16)
        .Default("01.10.1998")
        .Handling({kRead, kWrite});
    return v.Done();
}

// Local Operation is a one-byte, read/write enumeration: 0 is Disabled and 1 is Enabled, with 1 as
// the default. A new variable therefore starts with local operation enabled.
CDDObject* CAttributeCalculation::CalcAttributes_phys_local_operation_enable(CalculationContext context,
                                                                           CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("Local Operation  |de|Lokale Bedienung  |fr|Commande locale  |it|Comando locale  "
               "|es|Manejo local"))
        .Help(TX("If communication fails for a time greater 30 sec, local operation   will be enabled "
                 "automatically.  |de|Lokale Bedienung wird automatisch eingeschaltet, wenn nach mehr als   30 "
                 "Sek. keine Kommunikation aufgebaut werden kann.  |fr|La commande locale est activée "
                 "automatiquement si aucune communication   ne peut être établie dans un délai supérieur à 30 "
                 "secondes.  |it|Il comando locale viene acceso automaticamente se, trascorsi più   di 30 secondi, "
                 "non può essere instaurata alcuna comunicazione.  |es|El manejo local se habilita "
                 "automáticamente cuando la comunicación   falla por un periodo mayor de 30 segundos. "))
        .Class({14})
        .Enumerated(1, 0)
        .Default(1)
        .Enumerator(0, TX("Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"))
        .Enumerator(1, TX("Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"))
        .Handling({kRead, kWrite});
    return v.Done();
}

// Ident Number selection is a one-byte, read/write enumeration. 0 selects the profile-specific
// number and is the default, and 1 selects the manufacturer-specific one. The item stores only
// which number is chosen, not the ident number itself.
CDDObject* CAttributeCalculation::CalcAttributes_phys_ident_number(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("PROFIBUS Ident Number  |fr|Numéro d'indentification PROFIBUS  |it|Numero di identificazione "
               "PROFIBUS  |es|Nº de identificación PROFIBUS"))
        .Help(TX("Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO. There are "
                 "profile specific Ident_Numbers. A device may   have a profile specific one and the manufacturer "
                 "specific one. The   user is able to chose one of both using this parameters.  |de|Jedes "
                 "PROFIBUS-DP /EN50170/ Gerät muss eine, von der PNO zugewiesene,   Ident_Nummer haben. Es gibt "
                 "profil-spezifische Ident Nummern. Ein   Gerät kann eine Profil-spezifische oder eine "
                 "Hersteller-spezifische   haben.Der Benutzer kann eine davon auswählen.  |fr|Un des numéros "
                 "d'identification de la PTO doit être affecté à chaque   appareil PROFIBUS-DP /EN50170/. Il "
                 "existe des numéros d'identification   spécifiques à un profil. Un appareil peut avoir un numéro "
                 "spécifique   au profil ou au constructeur. L'utilisateur peut choisir l'un des deux.  |it|Tutti "
                 "i dispositivi PROFIBUS-DP /EN50170/ devono essere dotati di   un numero di identificazione "
                 "assegnatogli dal PTO (Organizzazione   utenti PROFIBUS). Esistono numeri di identificazione "
                 "specifici per   il profilo. Un dispositivo può essere dotato di un numero specifico   di profilo "
                 "o di un numero specifico del costruttore. L'utente puó   scegliere tra i due  |es|Todo aparato "
                 "PROFIBUS-DP /EN50170/ tiene que poseer un código de   identificación asignado por la PNO. "
                 "Existen códigos específicos del   perfil. Un aparato puede poseer un código de identificación "
                 "específico   del perfil o del fabricante. El usuario puede elegir uno de ambos."))
        .Class({14})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(0, TX("Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  |it|Specifico del "
                          "profilo  |es|Específico del perfil"))
        .Enumerator(1, TX("Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  "
                          "|it|Specifico del costruttore  |es|Específico del fabricante"))
        .Handling({kRead, kWrite});
    return v.Done();
}

// HW Write Protection is read-only because it only reports a jumper position. Its one-byte
// enumeration names 1 as On and 0 as Off, with 0 as the default. Note that the enumerators are
// listed with 1 first, and that this 1-means-On mapping is the reverse of write locking's use of
// the same texts.
CDDObject* CAttributeCalculation::CalcAttributes_phys_hw_write_protection(CalculationContext context,
                                                                        CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("HW Write Protection  |de|Hardware-Schreibschutz  |fr|Protection en écriture matérielle  "
               "|it|Protezione scrittura hardware  |es|Protección contra escritura del hardware"))
        .Help(TX("Indicates the position of a hardware jumper which protects all writeable   parameters of the "
                 "device.  |de|Zeigt die Position eines Hardware-Jumpers, der alle schreibbaren   Parameter des "
                 "Gerätes schützt.  |fr|Donne la position d'un cavalier protégeant les paramètres de l'appareil   "
                 "contre l'écriture  |it|Indica la posizione di un ponte hardware che protegge tutti i parametri   "
                 "scrivibili del dispositivo.  |es|Muestra la posición de un puente de hardware que protege todos "
                 "los   parámetros del aparato contra escritura."))
        .Class({14})
        .Enumerated(1, 0)
        .Default(0)
        .Enumerator(1, TX(kOn))
        .Enumerator(0, TX(kOff))
        .Handling({kRead});
    return v.Done();
}
