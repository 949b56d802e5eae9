// The structural items of the device-wide group: the three unit relations, the tag
// collection and the transducer block. None of them asks the host for anything.
#include "core/attribute_calculation.h"
#include "items/kit/structures.h"
#include "items/kit/text.h"

// ---- unit relations: the unit variable and the variables the host re-reads on its change ----

CDDObject* CAttributeCalculation::CalcAttributes_DistUnitRel(CalculationContext, CDDObject* item) {
    return BuildUnitRelation(*this, item, ID_parDistanceUnit,
                             {ID_parAbsMaxMessDist, ID_parEditRangeMaxSampleDist, ID_parEmptyCalibration,
                              ID_parFullCalibration, ID_parCylinderVessel, ID_parPresMapRange,
                              ID_parLevelWithinSafetyDistance, ID_parMeasuredDistance, ID_parInputLevelManual,
                              ID_parInputLevelHalfAutomatic, ID_parSuppressionDistance,
                              ID_parOffsetOfMeasuredDistance, ID_parBlockingDistance, ID_parSimulationValueLevel,
                              ID_MEASLEV_LOWER_LIMIT, ID_MEASLEV_UPPER_LIMIT, ID_MEASDIS_LOWER_LIMIT,
                              ID_MEASDIS_UPPER_LIMIT, ID_parMeasuredLevel});
}

// The upper limit of the measured value comes before its lower limit, as the device lists them.
CDDObject* CAttributeCalculation::CalcAttributes_CustUnitRel(CalculationContext, CDDObject* item) {
    return BuildUnitRelation(*this, item, ID_parCustomerUnit,
                             {ID_parMaxVolume, ID_parMeasuredValue, ID_parInputVolume, ID_MEASVAL_UPPER_LIMIT,
                              ID_MEASVAL_LOWER_LIMIT, ID_MEASLEV_LOWER_LIMIT, ID_MEASLEV_UPPER_LIMIT,
                              ID_ECHQUAL_LOWER_LIMIT, ID_ECHQUAL_UPPER_LIMIT, ID_parSimulationValueVolume});
}

CDDObject* CAttributeCalculation::CalcAttributes_parTempUnitRel(CalculationContext, CDDObject* item) {
    return BuildUnitRelation(*this, item, ID_parTemperatureUnit,
                             {ID_parMeasuredTemperature, ID_parMaxTempLimit, ID_parMaxMeasuredTemperature});
}

// ---- the measuring-point tag, as the member the menu tree looks up by name ----

CDDObject* CAttributeCalculation::CalcAttributes_collectionTag(CalculationContext, CDDObject* item) {
    return BuildCollection(*this, item, nullptr,
                           {{"parTagMPM", ID_phys_tag_desc,
                             TX("tag no.|de|Messstelle|fr|N° Repere|es|Messstelle|it|Tag n°|nl|tag nummer"), ""}});
}

// ---- the transducer block that the block-relative commands name ----

CDDObject* CAttributeCalculation::CalcAttributes_transducer_block_1(CalculationContext, CDDObject* item) {
    return BuildBlock(item, 1, 1, 0);
}
