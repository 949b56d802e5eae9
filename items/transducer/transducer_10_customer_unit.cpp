// The customer unit: the unit of the measured value in the customer-unit level/ullage
// modes, one of 32 unit codes.
#include "core/attribute_calculation.h"
#include "items/kit/access_groups.h"
#include "items/kit/text.h"
#include "items/kit/variable.h"

// Writable with a user code in the customer-unit modes only; every edit and read is copied
// to the linearisation tool's customer unit.
CDDObject* CAttributeCalculation::CalcAttributes_parCustomerUnit(CalculationContext context, CDDObject* item) {
    VariableBuilder v(*this, context, item);
    v.Label(TX("customer unit|de|Kundeneinheit|fr|Unite utilisat.|es|Kundeneinheit|it|Unità di misura|nl|klanteenheid"))
        .Class({14})
        .HandlingIf([](const Conditions& c) { return UserAccess(c) && OneOf(c, ID_parLevelUllageMode, {0, 2}); },
                    {kWrite, kRead}, {kRead})
        .Enumerated(2, 0)
        .Default(1342)
        .Enumerator(1342, "%")
        .Enumerator(1038, "l")
        .Enumerator(1041, "hl")
        .Enumerator(1034, "m3")
        .Enumerator(1035, "dm3")
        .Enumerator(1036, "cm3")
        .Enumerator(1043, "ft3")
        .Enumerator(1048, "usgal")
        .Enumerator(1049, "i gal")
        .Enumerator(1088, "kg")
        .Enumerator(1092, "t")
        .Enumerator(1094, "lb")
        .Enumerator(1095, "ton")
        .Enumerator(1010, "m")
        .Enumerator(1018, "ft")
        .Enumerator(1013, "mm")
        .Enumerator(1019, "inch")
        .Enumerator(1351, "l/s")
        .Enumerator(1352, "l/min")
        .Enumerator(1353, "l/h")
        .Enumerator(1347, "m3/s")
        .Enumerator(1348, "m3/min")
        .Enumerator(1349, "m3/h")
        .Enumerator(1356, "Ft3/s")
        .Enumerator(1362, "gal/s")
        .Enumerator(1363, "gal/m")
        .Enumerator(1364, "gal/hr")
        .Enumerator(1366, "mgal/d")
        .Enumerator(1367, "igal/s")
        .Enumerator(1368, "igal/m")
        .Enumerator(1369, "igal/h")
        .Enumerator(1997, " ")
        .PostEditActions({ID_m_CustomerUnit_CopyLocalToDevice})
        .PostReadActions({ID_m_CustomerUnit_CopyLocalToDevice});
    return v.Done();
}
