/*
 * Clears the class and handling flags of variables and methods before a builder sets its own, and
 * joins strings by copying the left operand and appending the right one.
 */
#include "core/shared_helpers.h"

namespace {
// Both class resets walk this one list, so variables and methods clear the same indices in the
// same order.
constexpr std::int32_t kResetOrder[] = {2, 15, 14, 9, 10, 11, 16, 13, 18, 12};
}

void ResetVariableClass(CDDVariableClass* variableClass) {
    for (auto index : kResetOrder) variableClass->putClassInfo(index, false);
}

void ResetMethodClass(CDDMethodClass* methodClass) {
    for (auto index : kResetOrder) methodClass->putClassInfo(index, false);
}

void ResetVariableHandling(CDDVariable* variable) {
    variable->putHandling(0, false);
    variable->putHandling(1, false);
}

// Each overload starts from a copy of the left side, so neither operand changes; the char* forms
// let a literal stand on either side.
CStrPP operator+(const CStrPP& left, const CStrPP& right) {
    CStrPP result(left);
    result.AddStr(right);
    return result;
}

CStrPP operator+(const CStrPP& left, const char* right) {
    CStrPP result(left);
    result.AddStr(right);
    return result;
}

CStrPP operator+(const char* left, const CStrPP& right) {
    CStrPP result(left);
    result.AddStr(right);
    return result;
}
