// Display switches of the setup dialogs: for the settings made in the step before, the
// valid switch tells which variant of the next step applies.
#include "items/kit/conditions.h"

namespace {

// ---- basic setup, step 3: medium property, process condition, tank shape ----

// The answers of one switch, in the order the condition reaches them.
struct BasicSetupAnswers {
    bool solids;              // medium "solid<4mm" (2) or "solid>4mm" (3), no conveyor belt
    bool conveyorBelt;        // process condition "conveyor belt" (7)
    bool domeCeiling;         // tank shape 0
    bool horizontalCylinder;  // tank shape 20
    bool bypass;              // tank shape 2
    bool stillingWell;        // tank shape 3
    bool flatCeiling;         // tank shape 4
    bool sphere;              // tank shape 5
    bool noCeiling;           // tank shape 6
};

//                                         solids belt   dome   cyl    bypass well   flat   sphere none
constexpr BasicSetupAnswers kBasicSetup3_1{false, false, true,  false, false, false, false, false, false};
constexpr BasicSetupAnswers kBasicSetup3_2{false, false, false, true,  false, false, false, true,  false};
constexpr BasicSetupAnswers kBasicSetup3_3{false, false, false, false, true,  true,  false, false, false};
constexpr BasicSetupAnswers kBasicSetup3_4{false, false, false, false, false, false, true,  false, false};
constexpr BasicSetupAnswers kBasicSetup3_5{false, false, false, false, false, false, false, false, true};
constexpr BasicSetupAnswers kBasicSetup3_6{true,  false, false, false, false, false, false, false, false};
constexpr BasicSetupAnswers kBasicSetup3_7{false, true,  false, false, false, false, false, false, false};

// A medium outside 0 to 3, or a tank shape outside the seven cases, leaves the answer true.
bool BasicSetupStep3(const CAttributeCalculation& calc, CalculationContext context, const BasicSetupAnswers& a) {
    ValidityFrame f(calc, context);
    bool result = true;
    if ((f.Equal(ID_parDielectricConstant, 2) || f.Equal(ID_parDielectricConstant, 3)) &&
        f.NotEqual(ID_parProcessCondition, 7)) {
        result = a.solids;
    } else if (f.Equal(ID_parProcessCondition, 7)) {
        result = a.conveyorBelt;
    } else if ((f.Equal(ID_parDielectricConstant, 0) || f.Equal(ID_parDielectricConstant, 1)) &&
               f.NotEqual(ID_parProcessCondition, 7)) {
        const Conditions::Selector tankShape = f.Select(ID_parTankShape);
        if (tankShape.Is(0))
            result = a.domeCeiling;
        else if (tankShape.Is(20))
            result = a.horizontalCylinder;
        else if (tankShape.Is(2))
            result = a.bypass;
        else if (tankShape.Is(3))
            result = a.stillingWell;
        else if (tankShape.Is(4))
            result = a.flatCeiling;
        else if (tankShape.Is(5))
            result = a.sphere;
        else if (tankShape.Is(6))
            result = a.noCeiling;
    }
    return result;
}

// ---- linearisation, steps 2 and 3: level/ullage mode, linearisation ----

struct LinearisationAnswers {
    bool linear;          // 0
    bool horizontalCylinder;  // 20
    bool tableOn;         // 1
    bool manual;          // 240
    bool semiAutomatic;   // 241
    bool clearTable;      // 242
    bool distanceUnits;   // a mode other than "level CU" (0) and "ullage CU" (2)
};

//                                               linear cyl    on     manual semi   clear  distance
constexpr LinearisationAnswers kLinearisation2_1{true,  false, false, false, false, true,  true};
constexpr LinearisationAnswers kLinearisation2_2{false, false, true,  true,  false, false, false};
constexpr LinearisationAnswers kLinearisation2_3{false, false, false, false, true,  false, false};
constexpr LinearisationAnswers kLinearisation2_4{false, true,  false, false, false, false, false};
constexpr LinearisationAnswers kLinearisation3  {false, false, true,  true,  true,  true,  false};

// A linearisation outside the six cases leaves the answer true.
bool LinearisationStep(const CAttributeCalculation& calc, CalculationContext context, const LinearisationAnswers& a) {
    ValidityFrame f(calc, context);
    bool result = true;
    if (f.Equal(ID_parLevelUllageMode, 0) || f.Equal(ID_parLevelUllageMode, 2)) {
        const Conditions::Selector linearisation = f.Select(ID_parLinearisation);
        if (linearisation.Is(0))
            result = a.linear;
        else if (linearisation.Is(20))
            result = a.horizontalCylinder;
        else if (linearisation.Is(1))
            result = a.tableOn;
        else if (linearisation.Is(240))
            result = a.manual;
        else if (linearisation.Is(241))
            result = a.semiAutomatic;
        else if (linearisation.Is(242))
            result = a.clearTable;
    } else {
        result = a.distanceUnits;
    }
    return result;
}

}  // namespace

bool CAttributeCalculation::CalcValidity_parDVPBasicSetup3_1(CalculationContext context, CDDObject*) {
    return BasicSetupStep3(*this, context, kBasicSetup3_1);
}
bool CAttributeCalculation::CalcValidity_parDVPBasicSetup3_2(CalculationContext context, CDDObject*) {
    return BasicSetupStep3(*this, context, kBasicSetup3_2);
}
bool CAttributeCalculation::CalcValidity_parDVPBasicSetup3_3(CalculationContext context, CDDObject*) {
    return BasicSetupStep3(*this, context, kBasicSetup3_3);
}
bool CAttributeCalculation::CalcValidity_parDVPBasicSetup3_4(CalculationContext context, CDDObject*) {
    return BasicSetupStep3(*this, context, kBasicSetup3_4);
}
bool CAttributeCalculation::CalcValidity_parDVPBasicSetup3_5(CalculationContext context, CDDObject*) {
    return BasicSetupStep3(*this, context, kBasicSetup3_5);
}
bool CAttributeCalculation::CalcValidity_parDVPBasicSetup3_6(CalculationContext context, CDDObject*) {
    return BasicSetupStep3(*this, context, kBasicSetup3_6);
}
bool CAttributeCalculation::CalcValidity_parDVPBasicSetup3_7(CalculationContext context, CDDObject*) {
    return BasicSetupStep3(*this, context, kBasicSetup3_7);
}

bool CAttributeCalculation::CalcValidity_parDVPLinearisation2_1(CalculationContext context, CDDObject*) {
    return LinearisationStep(*this, context, kLinearisation2_1);
}
bool CAttributeCalculation::CalcValidity_parDVPLinearisation2_2(CalculationContext context, CDDObject*) {
    return LinearisationStep(*this, context, kLinearisation2_2);
}
bool CAttributeCalculation::CalcValidity_parDVPLinearisation2_3(CalculationContext context, CDDObject*) {
    return LinearisationStep(*this, context, kLinearisation2_3);
}
bool CAttributeCalculation::CalcValidity_parDVPLinearisation2_4(CalculationContext context, CDDObject*) {
    return LinearisationStep(*this, context, kLinearisation2_4);
}
bool CAttributeCalculation::CalcValidity_parDVPLinearisation3(CalculationContext context, CDDObject*) {
    return LinearisationStep(*this, context, kLinearisation3);
}
