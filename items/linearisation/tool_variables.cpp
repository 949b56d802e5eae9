// The external linearisation tool's side: its identity and table-state variables, the
// transfer status and progress, its input values and choices, and the ten collections
// through which it finds the table's menu, methods, columns and variables.
#include "core/attribute_calculation.h"
#include "items/kit/structures.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"
#include "items/linearisation/shared.h"

using linearisation::WriteAccessOpen;

namespace {

// A local unsigned byte whose datum is its label.
CDDObject* BuildIdentityLabel(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                              const char* label) {
    // Each of the six identity methods below differs only in the label it passes here. A change to
    // the class or to the one-byte unsigned type here therefore changes all six identity variables
    // at once.
    VariableBuilder v(calc, context, item);
    v.Label(label).Class({12}).Unsigned(1);
    return v.Done();
}

// The table display type: "Standard" unless the tool says otherwise.
CDDObject* BuildTableDisplayType(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item) {
    // Both TableDisplayType methods share this builder, so their choices and their default cannot
    // drift apart.
    VariableBuilder v(calc, context, item);
    // The second argument of Enumerated matches the highest enumerator value in each use in this
    // file. Here 2 covers the three enumerators 0 to 2.
    v.NoLabel().Class({12}).Enumerated(1, 2);
    // Default(1) selects Standard. Undefined takes value 0, which is also the layout of the
    // device-kind variable below.
    v.Enumerator(0, "Undefined").Enumerator(1, "Standard").Enumerator(2, "DipTable").Default(1);
    return v.Done();
}

// An input value of the tool, writable behind the write access.
CDDObject* BuildToolInput(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                          const char* label) {
    // Shared by the X and Y inputs of the tool, so their range, formats and access rule always
    // agree.
    VariableBuilder v(calc, context, item);
    // The range is symmetric, plus or minus 99999.9, with five-wide, three-decimal formats. The
    // table's own points differ: X runs from 0 to 100000 and Y from -999999 to 999999.
    v.Label(label).Class({12}).Float(0).DisplayFormat("5.3f").EditFormat("5.3f").Max(99999.9).Min(-99999.9);
    // The input is read-write while WriteAccessOpen holds for the current conditions, otherwise
    // read-only. The same predicate guards the unit-to-bus confirm variables and, together with a
    // mode test, the customer-unit buffer.
    v.HandlingIf(WriteAccessOpen, {kWrite, kRead}, {kRead});
    return v.Done();
}

}  // namespace

// ---- identity of device, table and channel ----

CDDObject* CAttributeCalculation::CalcAttributes_RudDeviceType(CalculationContext context, CDDObject* item) {
    // The tool reaches this fixed label through the DD_RudDeviceType key of the variables
    // collection below.
    return BuildIdentityLabel(*this, context, item, "ECHOVANE M");
}

CDDObject* CAttributeCalculation::CalcAttributes_RudDeviceVersion(CalculationContext context, CDDObject* item) {
    // Published to the tool as DD_RudDeviceVersion.
    return BuildIdentityLabel(*this, context, item, "01.04.00");
}

CDDObject* CAttributeCalculation::CalcAttributes_RudDeviceNameShort(CalculationContext context, CDDObject* item) {
    // Published as DD_RudDeviceNameShort.
    return BuildIdentityLabel(*this, context, item, "KLT 4x");
}

CDDObject* CAttributeCalculation::CalcAttributes_RudDeviceNameLong(CalculationContext context, CDDObject* item) {
    // Published as DD_RudDeviceNameLong.
    return BuildIdentityLabel(*this, context, item, "Echovane M");
}

CDDObject* CAttributeCalculation::CalcAttributes_LinTable(CalculationContext context, CDDObject* item) {
    // The label is a single space. The collection publishes this item under DD_RudDeviceTableID.
    return BuildIdentityLabel(*this, context, item, " ");
}

CDDObject* CAttributeCalculation::CalcAttributes_RudChannelID_StdLin(CalculationContext context, CDDObject* item) {
    // The English text comes first, followed by pairs of a language code and a text, all separated
    // by bars. The tool sees this item as DD_RudDeviceChannelID.
    return BuildIdentityLabel(*this, context, item,
                              TX("Linearization Table|de|Linearisierungstabelle|it|Tabelle di linearizzazione"
                                 "|fr|Table de linéarisation|es|Tabla de linearización"));
}

// ---- transfer status and progress, input values and choices ----

CDDObject* CAttributeCalculation::CalcAttributes_StatusCallback_StdLin(CalculationContext context, CDDObject* item) {
    // The tool watches this status of the transfers under the keys DDLin_StatusCB and
    // DDLin_Availability.
    VariableBuilder v(*this, context, item);
    // Enumerated(1, 21) gives room for the enumerators 0 to 21. The transfer methods name values
    // 0, 7 to 10 and 19 to 21 as constants, so renumbering here must be mirrored there.
    v.Label("Status Callback").Class({12}).Enumerated(1, 21);
    v.Enumerator(0, "IDLE")
        .Enumerator(1, "UPLOAD_STARTED")
        .Enumerator(2, "UPLOAD_ENDED")
        .Enumerator(3, "UPLOAD_CANCELED")
        .Enumerator(4, "DOWNLOAD_STARTED")
        .Enumerator(5, "DOWNLOAD_ENDED")
        .Enumerator(6, "DOWNLOAD_CANCELED")
        .Enumerator(7, "ENTRY_READ_TABLE")
        .Enumerator(8, "EXIT_READ_TABLE")
        .Enumerator(9, "ENTRY_WRITE_TABLE")
        .Enumerator(10, "EXIT_WRITE_TABLE")
        .Enumerator(11, "ENTRY_PRE_UPLOAD")
        .Enumerator(12, "EXIT_PRE_UPLOAD")
        .Enumerator(13, "ENTRY_POST_UPLOAD")
        .Enumerator(14, "EXIT_POST_UPLOAD")
        .Enumerator(15, "ENTRY_PRE_DOWNLOAD")
        .Enumerator(16, "EXIT_PRE_DOWNLOAD")
        .Enumerator(17, "ENTRY_POST_DOWNLOAD")
        .Enumerator(18, "EXIT_POST_DOWNLOAD")
        .Enumerator(19, "PRE_ACTIVATE")
        .Enumerator(20, "POST_ACTIVATE")
        .Enumerator(21, "INVALID");
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_ProgressCallback_StdLin(CalculationContext context,
                                                                       CDDObject* item) {
    // The transfer methods set this progress to 0 before and after each read and write, and each
    // abort method sets it to 0 as well.
    VariableBuilder v(*this, context, item);
    // One signed byte, with no range or default set here.
    v.Label("Progress Callback").Class({12}).Signed(1);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_LinTypeX_StdLin(CalculationContext context, CDDObject* item) {
    // Published as DDLin_TypeX. It is editable only while the write access is open, through
    // BuildToolInput.
    return BuildToolInput(*this, context, item,
                          TX("|en|input level|de|Eingabe Füllst.|fr|entrée niveau|it|Dato livello|es|introducir nivel"));
}

CDDObject* CAttributeCalculation::CalcAttributes_LinTypeY_StdLin(CalculationContext context, CDDObject* item) {
    // Published as DDLin_TypeY, with the same range and access rule as the X input.
    return BuildToolInput(
        *this, context, item,
        TX("|en|input volume|de|Eingabe Volumen|fr|entrée volume|it|Dato volume|es|introducir vol."));
}

CDDObject* CAttributeCalculation::CalcAttributes_LinTankList_StdLin(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Five tank shapes take values 0 to 4. Unlike the display type and the device kind, no default
    // is set.
    v.NoLabel().Class({12}).Enumerated(1, 4);
    v.Enumerator(0, "StandardCircularModules")
        .Enumerator(1, "StandardCylinder")
        .Enumerator(2, "StandardCylinder90")
        .Enumerator(3, "StandardRectangularModules")
        .Enumerator(4, "StandardSphere");
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_TableDisplayType_StdLin(CalculationContext context,
                                                                       CDDObject* item) {
    // Same definition as CalcAttributes_TableDisplayType. The variables collection publishes
    // DDLin_TableDisplayType with ID_TableDisplayType.
    return BuildTableDisplayType(*this, context, item);
}

// ---- the collection contract ----

CDDObject* CAttributeCalculation::CalcAttributes_LinearisationMenus(CalculationContext, CDDObject* item) {
    // Each collection maps a name the tool looks up to an item ID, and nullptr gives it no label.
    // Four top-level collections (menus, methods, tables, variables) each hold the single key
    // DDLin_00 and lead down to the _00 level.
    return BuildCollection(*this, item, nullptr, {{"DDLin_00", ID_LinMenu_00}});
}

CDDObject* CAttributeCalculation::CalcAttributes_LinearisationMethods(CalculationContext, CDDObject* item) {
    // Chain: LinearisationMethods, then LinearisationMethods_00, then LinearisationMethods_00_00,
    // which names the two transfer methods.
    return BuildCollection(*this, item, nullptr, {{"DDLin_00", ID_LinearisationMethods_00}});
}

CDDObject* CAttributeCalculation::CalcAttributes_LinearisationTables(CalculationContext, CDDObject* item) {
    // The tables chain has one level fewer than the others: it points straight at
    // LinearisationArray_00, which holds both columns.
    return BuildCollection(*this, item, nullptr, {{"DDLin_00", ID_LinearisationArray_00}});
}

CDDObject* CAttributeCalculation::CalcAttributes_LinearisationVariables(CalculationContext, CDDObject* item) {
    // Leads through LinearisationVariables_00 to the _00_00 collection that lists each variable
    // the tool uses.
    return BuildCollection(*this, item, nullptr, {{"DDLin_00", ID_LinearisationVariables_00}});
}

CDDObject* CAttributeCalculation::CalcAttributes_LinearisationArray_00(CalculationContext, CDDObject* item) {
    // The level and volume arrays holding elements 0 to 31. The _com arrays, with elements 212 to
    // 243, are not listed in any collection here.
    return BuildCollection(*this, item, nullptr,
                           {{"DDLin_XValArr_00", ID_XValue_00_00}, {"DDLin_YValArr_00", ID_YValue_00_00}});
}

CDDObject* CAttributeCalculation::CalcAttributes_LinearisationMethods_00(CalculationContext, CDDObject* item) {
    return BuildCollection(*this, item, nullptr, {{"DDLin_00", ID_LinearisationMethods_00_00}});
}

CDDObject* CAttributeCalculation::CalcAttributes_LinearisationVariables_00(CalculationContext, CDDObject* item) {
    return BuildCollection(*this, item, nullptr, {{"DDLin_00", ID_LinearisationVariables_00_00}});
}

CDDObject* CAttributeCalculation::CalcAttributes_LinMenu_00(CalculationContext, CDDObject* item) {
    // Menus follow the same chain shape as methods: LinearisationMenus, then LinMenu_00, then
    // LinMenu_00_00.
    return BuildCollection(*this, item, nullptr, {{"DDLin_00", ID_LinMenu_00_00}});
}

CDDObject* CAttributeCalculation::CalcAttributes_LinearisationMethods_00_00(CalculationContext, CDDObject* item) {
    // The tool finds the write and read transfers by these keys. Their order here does not need to
    // match the order of the table menu.
    return BuildCollection(*this, item, nullptr,
                           {{"DDLin_WriteTable", ID_WriteTableToDevice_StdLin},
                            {"DDLin_ReadTable", ID_ReadTableFromDevice_StdLin}});
}

CDDObject* CAttributeCalculation::CalcAttributes_LinearisationVariables_00_00(CalculationContext, CDDObject* item) {
    // The only labelled collection. DDLin_ keys lead to the local linearisation variables and DD_
    // keys to identity and device parameters. DDLin_StatusCB and DDLin_Availability both resolve
    // to ID_StatusCallback_StdLin, so one variable answers to both names.
    return BuildCollection(*this, item, "Lin-Variables",
                           {{"DDLin_StatusCB", ID_StatusCallback_StdLin},
                            {"DDLin_Availability", ID_StatusCallback_StdLin},
                            {"DDLin_ProgressCB", ID_ProgressCallback_StdLin},
                            {"DDLin_TypeX", ID_LinTypeX_StdLin},
                            {"DDLin_TypeY", ID_LinTypeY_StdLin},
                            {"DDLin_TankList", ID_LinTankList_StdLin},
                            {"DDLin_OutputUnit", ID_parLocalCustomerUnit_StdLin},
                            {"DDLin_TableDisplayType", ID_TableDisplayType},
                            {"DD_RudDeviceType", ID_RudDeviceType},
                            {"DD_RudDeviceVersion", ID_RudDeviceVersion},
                            {"DD_RudDeviceNameShort", ID_RudDeviceNameShort},
                            {"DD_RudDeviceNameLong", ID_RudDeviceNameLong},
                            {"DD_RudDeviceTableID", ID_LinTable},
                            {"DD_RudDeviceChannelID", ID_RudChannelID_StdLin},
                            {"DDLin_TriggerModified", ID_parLocalTableModified},
                            {"DDLin_InputUnit", ID_parDistanceUnit},
                            {"DD_DeviceState", ID_parActualError},
                            {"DD_Tag", ID_parTagNumber},
                            {"DD_OrderCode", ID_parOrderCode},
                            {"DD_DeviceAddress", ID_parPADeviceBusAddress},
                            {"DD_DeviceSerialNumber", ID_parSerialNumber}});
}

// ---- table state and further local variables ----

CDDObject* CAttributeCalculation::CalcAttributes_parLocalTableModified(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // A two-byte signed counter that starts at 0 and is writable. Both table-modified methods
    // increment it with wraparound, and the tool sees it as DDLin_TriggerModified.
    v.Label("Trigger table modified").Class({12}).Signed(2).Default(0).Handling({kWrite, kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_StatusControl_00(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // One signed byte, labelled, with no range or default.
    v.Label("Status Control").Class({12}).Signed(1);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_LinFeatures_00(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // An unlabelled two-byte signed value with no default.
    v.NoLabel().Class({12}).Signed(2);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_DeviceKind(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.NoLabel().Class({12}).Enumerated(1, 2);
    // Three device kinds, with Level as the default.
    v.Enumerator(0, "Undefined").Enumerator(1, "Level").Enumerator(2, "Pressure").Default(1);
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_TableDisplayType(CalculationContext context, CDDObject* item) {
    return BuildTableDisplayType(*this, context, item);
}

CDDObject* CAttributeCalculation::CalcAttributes_DifferentialUnitMap(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Only two enumerators, valued 45 and 44 rather than counted from 0. The upper argument of
    // Enumerated again equals the largest value.
    v.NoLabel().Class({12}).Enumerated(1, 45).Enumerator(45, "mm").Enumerator(44, "inch");
    return v.Done();
}
