// The host's interfaces as the module calls them. The operations stand in the order of
// their positions; positions the module never calls are reserved operations, so that the
// order of the operations is the host's.
#pragma once

#include <cstdint>

#include "objectmodel/objectmodel.h"

// Opaque handle that the host passes with every calculation; the module never looks into it.
struct CalculationContextTag;
using CalculationContext = CalculationContextTag*;

// These forward declarations let IAttributeCalculationHost name IMethodBuiltins and
// IHostRepository as return types before their definitions below.
class IMethodBuiltins;
class IHostRepository;
class IErrorReport;

// Each reserved slot is a virtual function with an empty body, so it takes one position without
// forcing implementations to override it. The position is pasted into the name so every slot is
// distinct; DD_RESERVED(3) declares Reserved3. The macro is undefined at the end of the header.
#define DD_RESERVED(n) virtual void Reserved##n() {}

class IErrorReport {
public:
    virtual ~IErrorReport() = default;                                             // 0
    // Reserving positions 1 to 5 puts Show at 6, and Show is the only operation an implementation
    // must define.
    DD_RESERVED(1) DD_RESERVED(2) DD_RESERVED(3) DD_RESERVED(4) DD_RESERVED(5)
    virtual void Show() = 0;                                                       // 6
};

class IAttributeCalculationHost {
public:
    virtual ~IAttributeCalculationHost() = default;                                // 0
    // Takes the opaque context, so the services object is asked for per calculation context.
    virtual IMethodBuiltins* CreateMethodBuiltins(CalculationContext context) = 0; // 1
    virtual IHostRepository* GetRepository() = 0;                                  // 2
    // Reserving 3 to 5 keeps ReportError at position 6.
    DD_RESERVED(3) DD_RESERVED(4) DD_RESERVED(5)
    // The report carries the one error text; the module calls Show on it at once.
    virtual IErrorReport* ReportError(const CStrPP& text) = 0;                     // 6
};

class IHostRepository {
public:
    virtual ~IHostRepository() = default;                                          // 0
    // Reserving 1 to 4 puts AddItem at 5, where the ownership comment below starts.
    DD_RESERVED(1) DD_RESERVED(2) DD_RESERVED(3) DD_RESERVED(4)
    // What 5 to 8 receive stays the caller's: the host copies what it keeps.
    virtual bool AddItem(CDDObject* item) = 0;                                     // 5
    virtual bool SetRequestItems(CDDTransactionRef* reference, CDDDefinitionSet* set) = 0;  // 6
    virtual bool SetReplyItems(CDDTransactionRef* reference, CDDDefinitionSet* set) = 0;    // 7
    virtual bool SetVariableDependencies(const CDDDefinition* variable, CDDDefinitionSet* set) = 0;  // 8
    // These three lines hold eleven slots, 9 to 19, so GetBlock lands at 20.
    DD_RESERVED(9) DD_RESERVED(10) DD_RESERVED(11) DD_RESERVED(12) DD_RESERVED(13)
    DD_RESERVED(14) DD_RESERVED(15) DD_RESERVED(16) DD_RESERVED(17) DD_RESERVED(18)
    DD_RESERVED(19)
    // Results of 20 to 22 and 73 are new objects that belong to the caller.
    virtual CDDBlock* GetBlock(CalculationContext context, const CDDDefinition* block) = 0;  // 20
    virtual CDDCollection* GetCollection(CalculationContext context, const CDDDefinition* collection) = 0;  // 21
    // memberName is taken by value, so each call copies the CStrPP.
    virtual CDDObject* GetCollectionMember(CalculationContext context, CDDCollection* collection,
                                           CStrPP memberName) = 0;                 // 22
    // These ten lines of five hold fifty slots, 23 to 72. That places GetVariableValue at 73, as
    // its number says; one DD_RESERVED more or less here moves it.
    DD_RESERVED(23) DD_RESERVED(24) DD_RESERVED(25) DD_RESERVED(26) DD_RESERVED(27)
    DD_RESERVED(28) DD_RESERVED(29) DD_RESERVED(30) DD_RESERVED(31) DD_RESERVED(32)
    DD_RESERVED(33) DD_RESERVED(34) DD_RESERVED(35) DD_RESERVED(36) DD_RESERVED(37)
    DD_RESERVED(38) DD_RESERVED(39) DD_RESERVED(40) DD_RESERVED(41) DD_RESERVED(42)
    DD_RESERVED(43) DD_RESERVED(44) DD_RESERVED(45) DD_RESERVED(46) DD_RESERVED(47)
    DD_RESERVED(48) DD_RESERVED(49) DD_RESERVED(50) DD_RESERVED(51) DD_RESERVED(52)
    DD_RESERVED(53) DD_RESERVED(54) DD_RESERVED(55) DD_RESERVED(56) DD_RESERVED(57)
    DD_RESERVED(58) DD_RESERVED(59) DD_RESERVED(60) DD_RESERVED(61) DD_RESERVED(62)
    DD_RESERVED(63) DD_RESERVED(64) DD_RESERVED(65) DD_RESERVED(66) DD_RESERVED(67)
    DD_RESERVED(68) DD_RESERVED(69) DD_RESERVED(70) DD_RESERVED(71) DD_RESERVED(72)
    virtual CDDCommonVariant* GetVariableValue(CalculationContext context, const CDDDefinition* variable) = 0;  // 73
};

// The services of one method run; items are named by identifier.
class IMethodBuiltins {
public:
    virtual ~IMethodBuiltins() = default;                                          // 0
    // Receives the host and the calculation context again, together with the method definition and
    // its int argument.
    virtual void BeginMethod(CalculationContext context, IAttributeCalculationHost* host,
                             const CDDDefinition* method, int methodArgument) = 0; // 1
    // Reserving 2 and 3 places SetLocals at 4, with GetResult and SetResult right after it.
    DD_RESERVED(2) DD_RESERVED(3)
    // The collection stays the host's to free.
    virtual void SetLocals(CVBCollection* locals) = 0;                             // 4
    virtual int GetResult() = 0;                                                   // 5
    virtual void SetResult(int result) = 0;                                        // 6
    virtual bool IsAbortPending() = 0;                                             // 7
    // Twenty slots, 8 to 27, put ProcessAbort at 28.
    DD_RESERVED(8) DD_RESERVED(9) DD_RESERVED(10) DD_RESERVED(11) DD_RESERVED(12)
    DD_RESERVED(13) DD_RESERVED(14) DD_RESERVED(15) DD_RESERVED(16) DD_RESERVED(17)
    DD_RESERVED(18) DD_RESERVED(19) DD_RESERVED(20) DD_RESERVED(21) DD_RESERVED(22)
    DD_RESERVED(23) DD_RESERVED(24) DD_RESERVED(25) DD_RESERVED(26) DD_RESERVED(27)
    virtual void ProcessAbort(int code) = 0;                                       // 28
    virtual int Acknowledge(const CStrPP& text, int flags) = 0;                    // 29
    virtual bool AddAbortMethod(const CStrPP& method) = 0;                         // 30
    // Eleven slots, 31 to 41, put DisplayMessage at 42.
    DD_RESERVED(31) DD_RESERVED(32) DD_RESERVED(33) DD_RESERVED(34) DD_RESERVED(35)
    DD_RESERVED(36) DD_RESERVED(37) DD_RESERVED(38) DD_RESERVED(39) DD_RESERVED(40)
    DD_RESERVED(41)
    virtual void DisplayMessage(const CStrPP& text, int flags) = 0;                // 42
    DD_RESERVED(43) DD_RESERVED(44) DD_RESERVED(45) DD_RESERVED(46) DD_RESERVED(47)
    DD_RESERVED(48) DD_RESERVED(49) DD_RESERVED(50) DD_RESERVED(51)
    virtual bool PutFloatValue(const CStrPP& variable, float value) = 0;           // 52
    DD_RESERVED(53) DD_RESERVED(54) DD_RESERVED(55)
    virtual float GetFloatValue(const CStrPP& variable) = 0;                       // 56
    DD_RESERVED(57)
    virtual int PromptVariableValue(const CStrPP& prompt, int flags, const CStrPP& variable) = 0;  // 58
    DD_RESERVED(59) DD_RESERVED(60) DD_RESERVED(61)
    // Fills buffer with at most length characters; the caller reserves length + 1.
    virtual int GetStringValue(char* buffer, int length) = 0;                      // 62
    DD_RESERVED(63) DD_RESERVED(64) DD_RESERVED(65) DD_RESERVED(66) DD_RESERVED(67)
    DD_RESERVED(68)
    virtual bool PutIntValue(const CStrPP& variable, int value) = 0;               // 69
    DD_RESERVED(70) DD_RESERVED(71) DD_RESERVED(72)
    virtual std::int32_t GetIntValue(const CStrPP& variable) = 0;                  // 73
    // Answers a CStrPP by value, so the text belongs to the caller.
    virtual CStrPP ValueToText(int value) = 0;                                     // 74
    virtual bool PutLongValue(const CStrPP& variable, std::int32_t value) = 0;     // 75
    DD_RESERVED(76) DD_RESERVED(77) DD_RESERVED(78)
    virtual std::int32_t GetLongValue(const CStrPP& variable) = 0;                 // 79
    virtual void AbortMethod() = 0;                                                // 80
    DD_RESERVED(81) DD_RESERVED(82) DD_RESERVED(83) DD_RESERVED(84)
    virtual void CommitValues() = 0;                                               // 85
    // Nine slots, 86 to 94, put GetVariableId at 95, which begins the unbroken run up to 99.
    DD_RESERVED(86) DD_RESERVED(87) DD_RESERVED(88) DD_RESERVED(89) DD_RESERVED(90)
    DD_RESERVED(91) DD_RESERVED(92) DD_RESERVED(93) DD_RESERVED(94)
    virtual std::int32_t GetVariableId(const CStrPP& variable) = 0;                // 95
    virtual bool AssignVariable(const CStrPP& destination, const CStrPP& source) = 0;  // 96
    virtual void SendReadCommand(const CStrPP& command) = 0;                       // 97
    virtual void SendWriteCommand(const CStrPP& command) = 0;                      // 98
    // The value stays the caller's.
    virtual bool PutArrayElement(const CStrPP& itemArray, int index, CDDCommonVariant* value) = 0;  // 99
};

#undef DD_RESERVED
