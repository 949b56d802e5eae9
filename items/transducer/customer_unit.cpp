// The customer unit: the unit of the measured value in the customer-unit level/ullage
// modes, one of 32 unit codes.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/customer_units.h"
#include "items/kit/variable.h"

// Writable with a user code in the customer-unit modes only; every edit and read is copied
// to the linearisation tool's customer unit.
CDDObject* CAttributeCalculation::CalcAttributes_parCustomerUnit(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("customer unit|de|Kundeneinheit|fr|Unite utilisat.|es|Kundeneinheit|it|Unità di misura|nl|klanteenheid"))
        .Class({14})
        .HandlingIf([](const Conditions& c) { return UserAccess(c) && OneOf(c, ID_parLevelUllageMode, {0, 2}); },
                    {kWrite, kRead}, {kRead});
    CustomerUnitType(v)
        .PostEditActions({ID_m_CustomerUnit_CopyLocalToDevice})
        .PostReadActions({ID_m_CustomerUnit_CopyLocalToDevice});
    return v.Done();
}
