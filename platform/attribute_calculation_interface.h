// The interface through which the host drives the attribute-calculation object.
// Operations stand in the order of their positions (0 is the destructor).
#pragma once

#include "platform/host_interfaces.h"

// The number after each operation is its position. Declaration order is that position, so adding,
// removing or moving one declaration shifts every later operation. All twenty-six numbered
// operations are pure virtual, so an implementation must define each of them.
class IAttributeCalculation {
public:
    virtual ~IAttributeCalculation() = default;                                        // 0
    // Receives the host interface declared in host_interfaces.h, through which
    // CreateMethodBuiltins, GetRepository and ReportError are reached.
    virtual void Initialize(IAttributeCalculationHost* host) = 0;                      // 1
    virtual bool IsReady() = 0;                                                        // 2
    virtual void Detach() = 0;                                                         // 3
    virtual void CreateDefinitions() = 0;                                              // 4
    // The eighteen attribute entries behave alike: they dispatch on the item id.
    virtual CDDObject* CalculateAttributes(CalculationContext context, CDDObject* item) = 0;          // 5
    // Positions 6 to 13 follow the same shape as 5: a context and an item in, a CDDObject pointer
    // out.
    virtual CDDObject* CalculateVariableAttributes(CalculationContext context, CDDObject* item) = 0;  // 6
    virtual CDDObject* CalculateCommandAttributes(CalculationContext context, CDDObject* item) = 0;   // 7
    virtual CDDObject* CalculateMenuAttributes(CalculationContext context, CDDObject* item) = 0;      // 8
    virtual CDDObject* CalculateEditDisplayAttributes(CalculationContext context, CDDObject* item) = 0;  // 9
    virtual CDDObject* CalculateMethodAttributes(CalculationContext context, CDDObject* item) = 0;    // 10
    virtual CDDObject* CalculateRefreshAttributes(CalculationContext context, CDDObject* item) = 0;   // 11
    virtual CDDObject* CalculateUnitAttributes(CalculationContext context, CDDObject* item) = 0;      // 12
    virtual CDDObject* CalculateWriteAsOneAttributes(CalculationContext context, CDDObject* item) = 0;  // 13
    // The three validity checks at 14, 16 and 23 answer a bool and take the specific CDDMenu,
    // CDDMethod or CDDVariable, unlike the attribute entries between them.
    virtual bool CalculateMenuValidity(CalculationContext context, CDDMenu* menu) = 0;                // 14
    virtual CDDObject* CalculateArrayAttributes(CalculationContext context, CDDObject* item) = 0;     // 15
    virtual bool CalculateMethodValidity(CalculationContext context, CDDMethod* method) = 0;          // 16
    // This is the only operation answering an int. Its context and methodArgument have the same
    // types as the parameters of IMethodBuiltins::BeginMethod, the services object for one method
    // run.
    virtual int ExecuteMethod(CalculationContext context, CDDMethod* method, int methodArgument,
                              bool ignoreAbort) = 0;                                                  // 17
    // Positions 18 to 22 go back to the attribute shape after the method entries, so the attribute
    // operations do not form one contiguous run.
    virtual CDDObject* CalculateCollectionAttributes(CalculationContext context, CDDObject* item) = 0;  // 18
    virtual CDDObject* CalculateItemArrayAttributes(CalculationContext context, CDDObject* item) = 0;   // 19
    virtual CDDObject* CalculateConnectionAttributes(CalculationContext context, CDDObject* item) = 0;  // 20
    virtual CDDObject* CalculateBlockAttributes(CalculationContext context, CDDObject* item) = 0;       // 21
    virtual CDDObject* CalculateRecordAttributes(CalculationContext context, CDDObject* item) = 0;      // 22
    virtual bool CalculateVariableValidity(CalculationContext context, CDDVariable* variable) = 0;    // 23
    virtual CDDObject* CalculateVariableListAttributes(CalculationContext context, CDDObject* item) = 0;  // 24
    virtual CDDObject* CalculateResponseCodesAttributes(CalculationContext context, CDDObject* item) = 0;  // 25
    // Position 26 is the last one, so a new operation belongs below it to leave all existing
    // positions unchanged.
    virtual CDDObject* CalculateResponseAttributes(CalculationContext context, CDDObject* item) = 0;   // 26
};
