// The refresh and unit relations of the menu range: which values the host reads again
// after the unlock code, the table number, the linearisation or the output unit changes.
#include "core/attribute_calculation.h"
#include "items/kit/structures.h"

// The shown access level follows the unlock code.
CDDObject* CAttributeCalculation::CalcAttributes_parOperationCode_parOperationMode(CalculationContext,
                                                                                 CDDObject* item) {
    return BuildRefresh(*this, item, {ID_parShowAccess}, {ID_parOperationCode});
}

CDDObject* CAttributeCalculation::CalcAttributes_parTableNumber_parInputLevelManual(CalculationContext,
                                                                                  CDDObject* item) {
    return BuildRefresh(*this, item, {ID_parInputLevelManual, ID_parInputVolume}, {ID_parTableNumber});
}

// The PROFIBUS output value is shown in the analog-input block's output unit.
CDDObject* CAttributeCalculation::CalcAttributes_parPAAIOutValue_func1(CalculationContext, CDDObject* item) {
    return BuildUnitRelation(*this, item, ID_func1_AI_out_unit, {ID_parPAAIOutValue});
}

CDDObject* CAttributeCalculation::CalcAttributes_parLinearisation_4vars(CalculationContext, CDDObject* item) {
    return BuildRefresh(*this, item,
                        {ID_parTableNumber, ID_parInputLevelManual, ID_parInputVolume, ID_parInputLevelHalfAutomatic},
                        {ID_parLinearisation});
}
