// The tops of the menu tree: the maintenance and specialist main menus and tables, the
// offline and online roots, and the write-locking and reset menus that the host opens by code.
#include "core/attribute_calculation.h"
#include "items/kit/menu.h"
#include "items/kit/text.h"
#include "items/menus/access_tests.h"
#include "items/menus/labels.h"

using namespace menu_tree;

CDDObject* CAttributeCalculation::CalcAttributes_Menu_Main_Maintenance(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOffline).Label(MainMenuLabel()).Entries({ID_Menu_S_Device, ID_Menu_S_View});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Table_Main_Maintenance(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOffline).Label("Echovane M").Entries({ID_VO_S_Matrix, ID_Tab_s_PA_Profil});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_Menu_Main_Specialist(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOffline).Label(MainMenuLabel()).Entries({ID_Menu_S_Device, ID_Menu_S_View});
    return m.Done();
}

// The writable profile tabs under the customer, service and debug codes, else the
// read-only twin; each choice makes its own tests.
CDDObject* CAttributeCalculation::CalcAttributes_Table_Main_Specialist(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    const Conditions& c = m.conditions();
    m.Access(kOffline).Label("KLT 4X").Entry(ID_VO_S_Matrix);
    if (CodeIsOneOf(c, {kAccessServiceCode, kAccessDebugUnlockCode, kAccessCustomerCode})) m.Entry(ID_Tab_s_PA_Profil);
    if (!CodeIsOneOf(c, {kAccessServiceCode, kAccessDebugUnlockCode, kAccessCustomerCode}))
        m.Entry(ID_Tab_s_PA_Profil_RO);
    return m.Done();
}

// Both profile roots are listed; their validity decides which one the host shows.
CDDObject* CAttributeCalculation::CalcAttributes_DTM_offline_root_menu(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOffline)
        .Label("Offline")
        .Entries({ID_VO_S_Matrix_offline, ID_Tab_s_PA_Profil_offline, ID_Tab_s_PA_Profil_RO_offline});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_DTM_online_root_menu(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOnline)
        .Label("Online")
        .Entries({ID_VO_S_Matrix_online, ID_Tab_s_PA_Profil_online, ID_Tab_s_PA_Profil_RO_online});
    return m.Done();
}

// The unlock parameter is read-only from the WHG code upwards; the write lock always is.
CDDObject* CAttributeCalculation::CalcAttributes_DTM_write_locking(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOnline).Label(WriteLockingLabel()).Entry(ID_parShowAccess);
    m.Entry(ID_parOperationCode, CodeLocksUnlockEntry(m.conditions()) ? kReadOnly : kNoQualifier);
    m.Entry(ID_parWriteLocking, kReadOnly);
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_DTM_reset(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOnline).Label(ResetLabel()).Entry(ID_parReset);
    return m.Done();
}
