// The read-only device name, the refresh relations, the display switches, and the local
// device-type items with the header and diagnosis menus.
#include "core/attribute_calculation.h"
#include "items/kit/menu.h"
#include "items/kit/structures.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

namespace {

// A switch that carries only its validity: a local signed integer without label.
CDDObject* BuildDisplaySwitch(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item) {
    // NoLabel still puts the empty string. No values and no handling are put, so the result is
    // class 12 with a 2-byte signed type and the generic %d formats.
    VariableBuilder v(calc, context, item);
    v.NoLabel().Class({12}).Signed(2);
    return v.Done();
}

// A local read-only choice of one enumerator (value 0) that names the device.
CDDObject* BuildDeviceTypeLocal(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                                const char* label, const char* name) {
    VariableBuilder v(calc, context, item);
    // Enumerated(1, 0) matches the single enumerator of value 0, whose description is the device
    // name and whose help is the empty default. Handling is read only.
    v.Label(label).Class({12}).Enumerated(1, 0).Enumerator(0, name).Handling({kRead});
    return v.Done();
}

}  // namespace

// ---- device name, never editable here ----

CDDObject* CAttributeCalculation::CalcAttributes_parDeviceNameNotEditable(CalculationContext context,
                                                                        CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Handling comes before the type here, following the item's order; this works because Handling
    // writes the variable itself and not Type(). The string default goes in directly, since only
    // negative numbers use the working value.
    v.Label("Device Name").Class({14}).Handling({kRead}).String(16).Default("ECHOVANE M");
    return v.Done();
}

// ---- refresh relations: the variables to read again, then their triggers ----

CDDObject* CAttributeCalculation::CalcAttributes_DistUnitRel_refresh(CalculationContext, CDDObject* item) {
    // The re-read set comes first and the trigger set second. A change of ID_parDistanceUnit alone
    // re-reads every variable listed, in the order given.
    return BuildRefresh(*this, item,
                        {ID_parMeasuredValue,
                         ID_parCustomerUnit,
                         ID_parAbsMaxMessDist,
                         ID_parEditRangeMaxSampleDist,
                         ID_parEmptyCalibration,
                         ID_parFullCalibration,
                         ID_parCylinderVessel,
                         ID_parPresMapRange,
                         ID_parLevelWithinSafetyDistance,
                         ID_parMeasuredDistance,
                         ID_parInputLevelManual,
                         ID_parInputLevelHalfAutomatic,
                         ID_parSuppressionDistance,
                         ID_parOffsetOfMeasuredDistance,
                         ID_parBlockingDistance,
                         ID_parSimulationValueLevel,
                         ID_MEASLEV_LOWER_LIMIT,
                         ID_MEASLEV_UPPER_LIMIT,
                         ID_MEASDIS_LOWER_LIMIT,
                         ID_MEASDIS_UPPER_LIMIT,
                         ID_parMeasuredLevel,
                         ID_parRangeTankBottomDetection,
                         ID_parInnovationFiltConstMax,
                         ID_parMergingEchoDist,
                         ID_parJumpDelaySlope,
                         ID_parNoJumpWindowWith,
                         ID_parMergingWindow,
                         ID_parFilterBreite,
                         ID_parMappingWidth,
                         ID_parFACWidth,
                         ID_parHystereseWidth,
                         ID_parEchoLostRampUp,
                         ID_parEchoLostRampDown,
                         ID_parUnfilteredDistanceRaw,
                         ID_parZeroDistance,
                         ID_parFefDistanceNear,
                         ID_parFefDistanceFar,
                         ID_parLevelSpeed,
                         ID_parTempCoefficient,
                         ID_parMinLevelBottomDetection,
                         ID_parSonicSpeed},
                        {ID_parDistanceUnit});
}

CDDObject* CAttributeCalculation::CalcAttributes_PrintActivate(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Default(0) is an int literal and so stays an int variant. kWrite is set before kRead, the
    // order in which the flags are listed.
    v.Label("PrintActivate").Class({12}).Signed(1).Default(0).Handling({kWrite, kRead});
    return v.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_parWeightMode_refresh(CalculationContext, CDDObject* item) {
    // ID_parWeightMode is in both sets, so the trigger is itself read again after it changes.
    return BuildRefresh(*this, item,
                        {ID_parMappingAdder, ID_parMappingWidth, ID_parMappingAverage, ID_parFacAdder, ID_parFACWidth,
                         ID_parWeightMode, ID_parCustomerMappingValid},
                        {ID_parWeightMode});
}

CDDObject* CAttributeCalculation::CalcAttributes_debug_parameter_refresh(CalculationContext, CDDObject* item) {
    // A change of either index re-reads the single value ID_parDaaRdWrValue.
    return BuildRefresh(*this, item, {ID_parDaaRdWrValue}, {ID_parDaaIndex1, ID_parDaaIndex2});
}

CDDObject* CAttributeCalculation::CalcAttributes_parMamFilterLength_refresh(CalculationContext, CDDObject* item) {
    return BuildRefresh(*this, item, {ID_parMamFilterBorder}, {ID_parMamFilterLength});
}

CDDObject* CAttributeCalculation::CalcAttributes_parSensorTableIndex_refresh(CalculationContext, CDDObject* item) {
    return BuildRefresh(*this, item, {ID_parSensorTableValue}, {ID_parSensorTableIndex});
}

CDDObject* CAttributeCalculation::CalcAttributes_parProcessCondition_refresh(CalculationContext, CDDObject* item) {
    // One trigger, ID_parProcessCondition, re-reads all seventeen listed variables.
    return BuildRefresh(*this, item,
                        {ID_parDishBottomDetection, ID_parFirstEchoFactor, ID_parMappingAdder, ID_parMappingWidth,
                         ID_parFacAdder, ID_parHkStatCountPos, ID_parHkStatCountNeg, ID_parFilterBreite,
                         ID_parMamFilterLength, ID_parMamFilterBorder, ID_parOutputDamping, ID_parLowPassFilter,
                         ID_parOperationCode, ID_parOutputOnAlarm, ID_parReactionLostEcho,
                         ID_parLevelWithinSafetyDistance, ID_parFefThreshold},
                        {ID_parProcessCondition});
}

CDDObject* CAttributeCalculation::CalcAttributes_parDielectricConstant_refresh(CalculationContext, CDDObject* item) {
    return BuildRefresh(*this, item,
                        {ID_parFacAdder, ID_parFACWidth, ID_parMappingAdder, ID_parMappingWidth, ID_parMappingAverage,
                         ID_parCustomerMappingValid},
                        {ID_parDielectricConstant});
}

CDDObject* CAttributeCalculation::CalcAttributes_Level_Ullage_parLinearisation_refresh(CalculationContext,
                                                                                     CDDObject* item) {
    // Changing the level/ullage mode re-reads both the linearisation and the customer unit.
    return BuildRefresh(*this, item, {ID_parLinearisation, ID_parCustomerUnit}, {ID_parLevelUllageMode});
}

CDDObject* CAttributeCalculation::CalcAttributes_DU_CU_unit_refresh(CalculationContext, CDDObject* item) {
    // The customer unit is re-read whenever the distance unit changes.
    return BuildRefresh(*this, item, {ID_parCustomerUnit}, {ID_parDistanceUnit});
}

// ---- device type, C1 timeout, header and diagnosis menus ----

CDDObject* CAttributeCalculation::CalcAttributes_metaDeviceType_local(CalculationContext context, CDDObject* item) {
    // TX converts the multi-language label to Windows-1252 at compile time, where ä becomes one
    // byte. The enumerator name is plain ASCII and is passed without TX.
    return BuildDeviceTypeLocal(
        *this, context, item,
        TX("|en|Device Type|de|Gerätetyp|fr|Type d'instrument|it|Tipo di dispositivo|es|Tipo de instrumento"),
        "Echovane M");
}

CDDObject* CAttributeCalculation::CalcAttributes__VNXGSD_C1_Timeout(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // No handling call is made here, unlike the read-only device-type items.
    v.Label("C1_Timeout").Class({12}).Signed(2).Default(0);
    return v.Done();
}

// Uses the same builder as the device type, with its own label (è becomes one byte through TX) and
// its own name.
CDDObject* CAttributeCalculation::CalcAttributes_device_type_local(CalculationContext context, CDDObject* item) {
    return BuildDeviceTypeLocal(*this, context, item, TX("|en|Model|de|Modell|fr|Modèle|it|Modello|es|Modelo"),
                                "KLT 4x");
}

CDDObject* CAttributeCalculation::CalcAttributes_HEADER_menu(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // Access comes before the label and the entries, which are listed in the order shown.
    m.Access(kOffline)
        .Label("Header and more")
        .Entries({ID_metaDeviceType_local, ID_device_type_local, ID_PrintActivate});
    return m.Done();
}

CDDObject* CAttributeCalculation::CalcAttributes_DTM_DIAGNOSIS_MENU(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    // The diagnosis menu has one entry, ID_parActualError, under a two-language label.
    m.Access(kOffline).Label(TX("|en|Instrument health status|de|Gerätestatus")).Entries({ID_parActualError});
    return m.Done();
}

// ---- display switches: their validity is their content ----

#define DISPLAY_SWITCH(name)                                                                                  \
    CDDObject* CAttributeCalculation::CalcAttributes_##name(CalculationContext context, CDDObject* item) {    \
        return BuildDisplaySwitch(*this, context, item);                                                      \
    }
// Each line defines one CalcAttributes_ method that forwards to BuildDisplaySwitch, so all twelve
// switches get identical attributes. The macro is undefined after the last use.
DISPLAY_SWITCH(parDVPBasicSetup3_2)
DISPLAY_SWITCH(parDVPLinearisation2_3)
DISPLAY_SWITCH(parDVPBasicSetup3_6)
DISPLAY_SWITCH(parDVPBasicSetup3_3)
DISPLAY_SWITCH(parDVPLinearisation2_4)
DISPLAY_SWITCH(parDVPLinearisation3)
DISPLAY_SWITCH(parDVPBasicSetup3_4)
DISPLAY_SWITCH(parDVPLinearisation2_1)
DISPLAY_SWITCH(parDVPBasicSetup3_5)
DISPLAY_SWITCH(parDVPBasicSetup3_1)
DISPLAY_SWITCH(parDVPLinearisation2_2)
DISPLAY_SWITCH(parDVPBasicSetup3_7)
#undef DISPLAY_SWITCH

CDDObject* CAttributeCalculation::CalcAttributes_parDisplayHidden(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    // Unlike a display switch, this item has a label, a 1-byte size and write-then-read handling.
    v.Label("LOCAL").Class({12}).Signed(1).Handling({kWrite, kRead});
    return v.Done();
}
