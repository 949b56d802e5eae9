// The variable rule. A builder opens a VariableBuilder on its object, writes the item's
// attributes in the item's own order with one call each, and ends with Done():
//
//     VariableBuilder v(*this, context, item);
//     v.Label(TX("Delay Read  |de|...")).Class({12}).Unsigned(4).Default(0).Unit("ms");
//     return v.Done();
//
// The orders inside one attribute hold by construction: the empty string before a label,
// help or unit text; the class reset before the class flags; the handling reset before
// the handling flags; the type object before anything put on it; for the numeric types
// size, scaling factor 1.0, the generic formats and the number of ranges right after the
// type, so an item's own format always follows the generic one. Values keep the type of
// their literal (int 1 is not double 1.0). Done() puts putAttributesAvailable(true) last;
// the temporary list, then the working text, then the working value are released when the
// builder goes out of scope.
#pragma once

#include <cassert>
#include <cstdint>
#include <initializer_list>

#include "core/attribute_calculation.h"
#include "core/shared_helpers.h"
#include "core/temp_object_list.h"
#include "items/kit/codes.h"
#include "items/kit/conditions.h"


// An action list being built; a conditional entry is added inside its branch.
class ActionList {
public:
    ActionList(const CAttributeCalculation& calc, CDDDefinitionList* list) : calc_(calc), list_(list) {}
    void Add(std::int32_t method) { list_->Add(calc_.Definition(method), -1, -1); }

private:
    const CAttributeCalculation& calc_;
    CDDDefinitionList* list_;
};

// A new action list with the definitions of the methods, in order, each added with -1, -1.
CDDDefinitionList* NewActionList(const CAttributeCalculation& calc, std::initializer_list<std::int32_t> methods);

class VariableBuilder {
public:
    VariableBuilder(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item)
        : calc_(calc), variable_(static_cast<CDDVariable*>(item)), conditions_(calc, context, list_) {}
    VariableBuilder(const VariableBuilder&) = delete;
    VariableBuilder& operator=(const VariableBuilder&) = delete;

    // ---- label, help, class ----
    // The empty string, then the text (an empty text therefore gives the empty string twice).
    VariableBuilder& Label(const char* text);
    // A variable without a label text: the empty string, once.
    VariableBuilder& NoLabel();
    // The empty string, then the text; only on a variable that has help.
    VariableBuilder& Help(const char* text);
    // ResetVariableClass, then each index set, in the given order.
    VariableBuilder& Class(std::initializer_list<enumDDVariableClassType> indices);

    // ---- type: a new type object with the attributes that follow it at once ----
    // Floating point: scaling factor 1.0, "%G", "%G", the number of ranges (-1 or 0).
    VariableBuilder& Float(int maxRangeNo = -1);
    // Signed and unsigned integers: size, scaling factor 1.0, "%d" or "%u" twice, ranges.
    VariableBuilder& Signed(int size, int maxRangeNo = -1);
    VariableBuilder& Unsigned(int size, int maxRangeNo = -1);
    // Enumerations: size, then the largest index exactly as the item gives it.
    VariableBuilder& Enumerated(int size, std::int32_t maxEnumIndex);
    VariableBuilder& BitEnumerated(int size, std::int32_t maxBitEnumIndex);
    VariableBuilder& String(int size);
    VariableBuilder& TimeStamp();

    // The item's own formats (without "%"), put from the working text.
    VariableBuilder& DisplayFormat(const char* format);
    VariableBuilder& EditFormat(const char* format);

    // ---- values, typed by their literal; range index 0 ----
    VariableBuilder& Min(int value) { return PutMin(CDDCommonVariant(value), value < 0); }
    VariableBuilder& Min(double value) { return PutMin(CDDCommonVariant(value), value < 0); }
    VariableBuilder& Max(int value) { return PutMax(CDDCommonVariant(value), value < 0); }
    VariableBuilder& Max(double value) { return PutMax(CDDCommonVariant(value), value < 0); }
    VariableBuilder& Default(int value) { return PutDefault(CDDCommonVariant(value), value < 0); }
    VariableBuilder& Default(double value) { return PutDefault(CDDCommonVariant(value), value < 0); }
    VariableBuilder& Default(const char* value) { return PutDefault(CDDCommonVariant(value), false); }
    VariableBuilder& Initial(int value) { return PutInitial(CDDCommonVariant(value), value < 0); }
    VariableBuilder& Initial(double value) { return PutInitial(CDDCommonVariant(value), value < 0); }
    VariableBuilder& Initial(const char* value) { return PutInitial(CDDCommonVariant(value), false); }

    // ---- entries; help defaults to the empty string ----
    // Room for `count` enumerators that follow, so that a long enumeration is stored at once
    // instead of growing entry by entry; it puts nothing.
    VariableBuilder& ReserveEnumerators(int count);
    VariableBuilder& Enumerator(std::int32_t value, const char* description, const char* help = "");
    VariableBuilder& BitEnumerator(std::int32_t mask, const char* description, const char* help = "");
    VariableBuilder& DedicatedValue(int value, const char* description, const char* help = "");

    // ---- handling ----
    // ResetVariableHandling, then each flag set in the given order (kRead, kWrite).
    VariableBuilder& Handling(std::initializer_list<enumDDVariableHandlingType> flags);
    // ResetVariableHandling, then the condition (asked after the reset) chooses the flags.
    template <typename Condition>
    VariableBuilder& HandlingIf(Condition condition, std::initializer_list<enumDDVariableHandlingType> whenTrue,
                                std::initializer_list<enumDDVariableHandlingType> whenFalse) {
        ResetVariableHandling(variable_);
        for (auto flag : condition(conditions_) ? whenTrue : whenFalse) variable_->putHandling(flag, true);
        return *this;
    }

    // ---- constant unit: the empty string, then the text ----
    VariableBuilder& Unit(const char* text);
    // A computed unit: the empty string, then the text the choice answers (none for null).
    template <typename Choice>
    VariableBuilder& UnitBy(Choice choice) {
        variable_->putConstantUnit(CStrPP(""));
        if (const char* text = choice(conditions_)) variable_->putConstantUnit(CStrPP(text));
        return *this;
    }

    // ---- action lists ----
    VariableBuilder& PreEditActions(std::initializer_list<std::int32_t> methods);
    VariableBuilder& PostEditActions(std::initializer_list<std::int32_t> methods);
    VariableBuilder& PostReadActions(std::initializer_list<std::int32_t> methods);
    VariableBuilder& PostWriteActions(std::initializer_list<std::int32_t> methods);
    // Lists with conditional entries: entries(conditions, list) adds them in order.
    template <typename Entries>
    VariableBuilder& PreEditActionsBy(Entries entries) { return ActionsBy(&CDDVariable::setPreEditActions, entries); }
    template <typename Entries>
    VariableBuilder& PostEditActionsBy(Entries entries) { return ActionsBy(&CDDVariable::setPostEditActions, entries); }
    template <typename Entries>
    VariableBuilder& PostReadActionsBy(Entries entries) { return ActionsBy(&CDDVariable::setPostReadActions, entries); }
    template <typename Entries>
    VariableBuilder& PostWriteActionsBy(Entries entries) { return ActionsBy(&CDDVariable::setPostWriteActions, entries); }

    // ---- computed values (the working value starts as the int 1) and formats ----
    template <typename Branches>
    VariableBuilder& MinBy(Branches branches) {
        working_ = CDDCommonVariant(1);
        branches(conditions_, working_);
        Type()->putMinValues(0, working_);
        return *this;
    }
    template <typename Branches>
    VariableBuilder& MaxBy(Branches branches) {
        working_ = CDDCommonVariant(1);
        branches(conditions_, working_);
        Type()->putMaxValues(0, working_);
        return *this;
    }
    // The working text starts as "%G"; the branches assign the item's format.
    template <typename Branches>
    VariableBuilder& DisplayFormatBy(Branches branches) {
        text_ = "%G";
        branches(conditions_, text_);
        Type()->putDisplayFormat(text_);
        return *this;
    }

    // Current values of other variables, each comparison fetching anew into this builder's list.
    const Conditions& conditions() const { return conditions_; }
    CDDVariable* variable() const { return variable_; }

    // putAttributesAvailable(true); answers the object.
    CDDObject* Done();

private:
    CDDType* Type() const {
        assert(typed_ && "the type object comes before its attributes");
        return variable_->getTypeInfo();
    }
    void NewType(enumDDVariableType code) {
        variable_->setTypeInfo(new CDDType(code));
        typed_ = true;
    }
    template <typename Entries>
    VariableBuilder& ActionsBy(void (CDDVariable::*set)(CDDDefinitionList*), Entries entries) {
        auto* list = new CDDDefinitionList();
        ActionList adder(calc_, list);
        entries(conditions_, adder);
        (variable_->*set)(list);
        return *this;
    }
    VariableBuilder& Numeric(enumDDVariableType code, int size, const char* generic, int maxRangeNo);
    // A negative literal passes through the working value, like a computed one.
    VariableBuilder& PutMin(const CDDCommonVariant& value, bool viaWorking);
    VariableBuilder& PutMax(const CDDCommonVariant& value, bool viaWorking);
    VariableBuilder& PutDefault(const CDDCommonVariant& value, bool viaWorking);
    VariableBuilder& PutInitial(const CDDCommonVariant& value, bool viaWorking);
    const CDDCommonVariant& Through(const CDDCommonVariant& value, bool viaWorking) {
        if (!viaWorking) return value;
        working_ = value;
        return working_;
    }

    const CAttributeCalculation& calc_;
    CDDVariable* variable_;
    bool typed_ = false;
    // The frame, created in this order and released in the reverse one.
    CDDCommonVariant working_;
    CStrPP text_;
    CTempObjectList list_;
    Conditions conditions_;
};
