// Helpers shared by all item code: clearing the class and handling flags before a builder
// sets its own, and concatenation of strings.
#pragma once

#include "objectmodel/objectmodel.h"

// Clears the class indices 2, 15, 14, 9, 10, 11, 16, 13, 18, 12, in this order.
void ResetVariableClass(CDDVariableClass* variableClass);
void ResetMethodClass(CDDMethodClass* methodClass);
// Clears write (0), then read (1).
void ResetVariableHandling(CDDVariable* variable);

// A new string: a copy of the left operand with the right one appended.
CStrPP operator+(const CStrPP& left, const CStrPP& right);
CStrPP operator+(const CStrPP& left, const char* right);
CStrPP operator+(const char* left, const CStrPP& right);
