/*
 * Each method writes one attribute onto the CDDVariable the builder wraps and returns the builder,
 * so calls chain in the item's own order and Done() ends the chain. The type methods (Float,
 * Signed, Unsigned, Enumerated, BitEnumerated, String, TimeStamp) create the type object through
 * NewType, and every call that goes through Type() must come after one of them. Label, help and
 * unit texts are put as the empty string first and then the text. Formats pass through the
 * builder's working text, and negative literals pass through its working value.
 */
#include "items/kit/variable.h"

#include <utility>

// Reserves room for the final size first, then adds each method's definition in the given order.
// An empty initializer list still yields a new, empty list rather than null.
CDDDefinitionList* NewActionList(const CAttributeCalculation& calc, std::initializer_list<std::int32_t> methods) {
    auto* list = new CDDDefinitionList();
    list->Reserve(static_cast<int>(methods.size()));
    for (auto method : methods) list->Add(calc.Definition(method), -1, -1);
    return list;
}

VariableBuilder& VariableBuilder::Label(const char* text) {
    variable_->putLabel(CStrPP(""));
    variable_->putLabel(CStrPP(text));
    return *this;
}

// Puts only the first step of Label, so a variable without a label text still has the empty string
// put once.
VariableBuilder& VariableBuilder::NoLabel() {
    variable_->putLabel(CStrPP(""));
    return *this;
}

VariableBuilder& VariableBuilder::Help(const char* text) {
    variable_->putHelp(CStrPP(""));
    variable_->putHelp(CStrPP(text));
    return *this;
}

// Runs ResetVariableClass before setting the listed indices. A listed index that repeats is set
// again, and an empty list only resets.
VariableBuilder& VariableBuilder::Class(std::initializer_list<enumDDVariableClassType> indices) {
    ResetVariableClass(variable_->getClass());
    for (auto index : indices) variable_->getClass()->putClassInfo(index, true);
    return *this;
}

// Size is put only when positive. Float passes 0, so a floating-point type skips putSize, while
// Signed(2) puts size 2. The generic format becomes both the display and the edit format, so a
// later DisplayFormat or EditFormat call on the same type overwrites it.
VariableBuilder& VariableBuilder::Numeric(enumDDVariableType code, int size, const char* generic, int maxRangeNo) {
    NewType(code);
    if (size > 0) Type()->putSize(size);
    Type()->putScalingFactor(1.0);
    Type()->putDisplayFormat(CStrPP(generic));
    Type()->putEditFormat(CStrPP(generic));
    Type()->putMaxRangeNo(maxRangeNo);
    return *this;
}

// Type codes 0, 2 and 3 pair with the generic formats %G, %d and %u.
VariableBuilder& VariableBuilder::Float(int maxRangeNo) { return Numeric(0, 0, "%G", maxRangeNo); }
VariableBuilder& VariableBuilder::Signed(int size, int maxRangeNo) { return Numeric(2, size, "%d", maxRangeNo); }
VariableBuilder& VariableBuilder::Unsigned(int size, int maxRangeNo) { return Numeric(3, size, "%u", maxRangeNo); }

// The largest index is put exactly as given. For example, Enumerated(1, 0) gives size 1 and
// largest index 0 for a single enumerator of value 0.
VariableBuilder& VariableBuilder::Enumerated(int size, std::int32_t maxEnumIndex) {
    NewType(4);
    Type()->putSize(size);
    Type()->putMaxEnumIndex(maxEnumIndex);
    return *this;
}

VariableBuilder& VariableBuilder::BitEnumerated(int size, std::int32_t maxBitEnumIndex) {
    NewType(5);
    Type()->putSize(size);
    Type()->putMaxBitEnumIndex(maxBitEnumIndex);
    return *this;
}

VariableBuilder& VariableBuilder::String(int size) {
    NewType(7);
    Type()->putSize(size);
    return *this;
}

// Only the type object is created; no size or format is put.
VariableBuilder& VariableBuilder::TimeStamp() {
    NewType(18);
    return *this;
}

// The format is copied into text_ and put from there, the same working text that DisplayFormatBy
// fills from its branches.
VariableBuilder& VariableBuilder::DisplayFormat(const char* format) {
    text_ = format;
    Type()->putDisplayFormat(text_);
    return *this;
}

VariableBuilder& VariableBuilder::EditFormat(const char* format) {
    text_ = format;
    Type()->putEditFormat(text_);
    return *this;
}

// Only a negative literal (viaWorking true) is copied into working_ first. Min(-5) therefore puts
// working_, while Min(5) puts the caller's temporary directly. Range index 0 is the only one
// filled.
VariableBuilder& VariableBuilder::PutMin(const CDDCommonVariant& value, bool viaWorking) {
    Type()->putMinValues(0, Through(value, viaWorking));
    return *this;
}

VariableBuilder& VariableBuilder::PutMax(const CDDCommonVariant& value, bool viaWorking) {
    Type()->putMaxValues(0, Through(value, viaWorking));
    return *this;
}

VariableBuilder& VariableBuilder::PutDefault(const CDDCommonVariant& value, bool viaWorking) {
    Type()->putDefaultValue(Through(value, viaWorking));
    return *this;
}

VariableBuilder& VariableBuilder::PutInitial(const CDDCommonVariant& value, bool viaWorking) {
    Type()->putInitialValue(Through(value, viaWorking));
    return *this;
}

VariableBuilder& VariableBuilder::ReserveEnumerators(int count) {
    Type()->getEnumeratorSet()->Reserve(count);
    return *this;
}

// Each call appends one entry, so enumerators are stored in call order and a repeated value is
// appended again.
VariableBuilder& VariableBuilder::Enumerator(std::int32_t value, const char* description, const char* help) {
    CDDEnumerator entry;
    entry.putValue(value);
    entry.putDescription(CStrPP(description));
    entry.putHelp(CStrPP(help));
    Type()->getEnumeratorSet()->Add(std::move(entry));
    return *this;
}

VariableBuilder& VariableBuilder::BitEnumerator(std::int32_t mask, const char* description, const char* help) {
    CDDBitEnumerator entry(mask);
    entry.putDescription(CStrPP(description));
    entry.putHelp(CStrPP(help));
    // A bit enumerator takes a method, so each one gets a new empty CDDDefinition registered in
    // list_, the builder's temporary list.
    entry.putMethod(*list_.Add(new CDDDefinition()));  // an empty method, kept until the builder returns
    Type()->getBitEnumeratorSet()->Add(std::move(entry));
    return *this;
}

VariableBuilder& VariableBuilder::DedicatedValue(int value, const char* description, const char* help) {
    CDDDedicatedValue entry{CDDCommonVariant(value)};
    entry.putDescription(CStrPP(description));
    entry.putHelp(CStrPP(help));
    Type()->getDedicatedValues()->Add(std::move(entry));
    return *this;
}

VariableBuilder& VariableBuilder::Handling(std::initializer_list<enumDDVariableHandlingType> flags) {
    ResetVariableHandling(variable_);
    for (auto flag : flags) variable_->putHandling(flag, true);
    return *this;
}

VariableBuilder& VariableBuilder::Unit(const char* text) {
    variable_->putConstantUnit(CStrPP(""));
    variable_->putConstantUnit(CStrPP(text));
    return *this;
}

// Each call builds a new list from the given methods and passes it to the variable's setter.
VariableBuilder& VariableBuilder::PreEditActions(std::initializer_list<std::int32_t> methods) {
    variable_->setPreEditActions(NewActionList(calc_, methods));
    return *this;
}

VariableBuilder& VariableBuilder::PostEditActions(std::initializer_list<std::int32_t> methods) {
    variable_->setPostEditActions(NewActionList(calc_, methods));
    return *this;
}

VariableBuilder& VariableBuilder::PostReadActions(std::initializer_list<std::int32_t> methods) {
    variable_->setPostReadActions(NewActionList(calc_, methods));
    return *this;
}

VariableBuilder& VariableBuilder::PostWriteActions(std::initializer_list<std::int32_t> methods) {
    variable_->setPostWriteActions(NewActionList(calc_, methods));
    return *this;
}

// The availability flag is the last thing put. The builder's working value, text and list remain
// until the builder leaves scope.
CDDObject* VariableBuilder::Done() {
    variable_->putAttributesAvailable(true);
    return variable_;
}
