// The linearisation table: the level (X) and volume (Y) value of each of its 32 points,
// the item arrays over the two columns, and the menu of the whole table.
#include "core/attribute_calculation.h"
#include "items/kit/menu.h"
#include "items/kit/structures.h"
#include "items/kit/variable.h"
#include "items/linearisation/points32.h"
#include "items/linearisation/shared.h"

using linearisation::PointX;
using linearisation::PointY;

namespace {

// A local floating-point value with one range; the level shows with "8.3f".
CDDObject* BuildLevelPoint(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                           const char* label) {
    VariableBuilder v(calc, context, item);
    v.Class({12}).Label(label).Float(0).DisplayFormat("8.3f").EditFormat("8.3f").Max(100000.0).Min(0.0);
    return v.Done();
}

CDDObject* BuildVolumePoint(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                            const char* label) {
    VariableBuilder v(calc, context, item);
    v.Class({12}).Label(label).Float(0).Max(999999.0).Min(-999999.0);
    return v.Done();
}

}  // namespace

#define TABLE_POINT(n)                                                                                           \
    CDDObject* CAttributeCalculation::CalcAttributes_LEInputLevelManual_1_##n(CalculationContext context,        \
                                                                            CDDObject* item) {                   \
        return BuildLevelPoint(*this, context, item, "X-Value " #n);                                             \
    }                                                                                                            \
    CDDObject* CAttributeCalculation::CalcAttributes_LE_InputVolume_1_##n(CalculationContext context,            \
                                                                        CDDObject* item) {                       \
        return BuildVolumePoint(*this, context, item, "Y-Value " #n);                                            \
    }
POINTS32(TABLE_POINT)
#undef TABLE_POINT

// ---- the two columns as item arrays: elements 0 to 31, and 212 to 243 in the "_com" arrays ----

#define LEVEL_ELEMENT(n) ArrayElement{n, PointX(n)},
#define LEVEL_COM_ELEMENT(n) ArrayElement{212 + n, PointX(n)},
#define VOLUME_ELEMENT(n) ArrayElement{n, PointY(n)},
#define VOLUME_COM_ELEMENT(n) ArrayElement{212 + n, PointY(n)},

CDDObject* CAttributeCalculation::CalcAttributes_XValue_00_00(CalculationContext, CDDObject* item) {
    return BuildItemArray(*this, item, "", {POINTS32(LEVEL_ELEMENT)});
}

CDDObject* CAttributeCalculation::CalcAttributes_XValue_00_00_com(CalculationContext, CDDObject* item) {
    return BuildItemArray(*this, item, "", {POINTS32(LEVEL_COM_ELEMENT)});
}

CDDObject* CAttributeCalculation::CalcAttributes_YValue_00_00(CalculationContext, CDDObject* item) {
    return BuildItemArray(*this, item, "", {POINTS32(VOLUME_ELEMENT)});
}

CDDObject* CAttributeCalculation::CalcAttributes_YValue_00_00_com(CalculationContext, CDDObject* item) {
    return BuildItemArray(*this, item, "", {POINTS32(VOLUME_COM_ELEMENT)});
}

#undef LEVEL_ELEMENT
#undef LEVEL_COM_ELEMENT
#undef VOLUME_ELEMENT
#undef VOLUME_COM_ELEMENT

// ---- the table's menu: the unit, the two transfers, then the level column and the volume column ----

CDDObject* CAttributeCalculation::CalcAttributes_LinMenu_00_00(CalculationContext context, CDDObject* item) {
    MenuBuilder m(*this, context, item);
    m.Access(kOffline)
        .Label("LinMenu_00")
        .Entries({ID_parLocalCustomerUnit_StdLin, ID_ReadTableFromDevice_StdLin, ID_WriteTableToDevice_StdLin})
        .EntryRange(PointX(0), PointX(31))
        .EntryRange(PointY(0), PointY(31));
    return m.Done();
}
