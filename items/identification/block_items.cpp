// The three blocks that only the identification read commands address.
#include "core/attribute_calculation.h"
#include "items/kit/structures.h"

CDDObject* CAttributeCalculation::CalcAttributes_id_physical_block(CalculationContext, CDDObject* item) {
    // The second argument is 0, 1 and 2 for the physical, transducer and function blocks, while
    // the last two arguments are 1 and 0 for all three.
    return BuildBlock(item, 0, 1, 0);
}

CDDObject* CAttributeCalculation::CalcAttributes_id_transducer_block(CalculationContext, CDDObject* item) {
    return BuildBlock(item, 1, 1, 0);
}

CDDObject* CAttributeCalculation::CalcAttributes_id_function_block(CalculationContext, CDDObject* item) {
    return BuildBlock(item, 2, 1, 0);
}
