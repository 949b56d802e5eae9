// Conditions on current values of other variables. Every comparison fetches its own value
// from the host (GetRepository, then GetVariableValue with the caller's context) and keeps
// it in the caller's temporary list until the caller returns; nothing is cached. Combine
// comparisons with && and || for the description's left-to-right short-circuit.
#pragma once

#include <cstdint>

#include "core/attribute_calculation.h"
#include "core/temp_object_list.h"

class Conditions {
public:
    Conditions(const CAttributeCalculation& calc, CalculationContext context, CTempObjectList& list)
        : calc_(calc), context_(context), list_(list) {}

    // The current value of variable `id`, fetched anew and kept in the list.
    const CDDCommonVariant& Value(std::int32_t id) const {
        return *list_.Add(calc_.host()->GetRepository()->GetVariableValue(context_, calc_.DefinitionEntry(id)));
    }

    bool Equal(std::int32_t id, int k) const { const CDDCommonVariant c(k); return Value(id) == c; }
    bool NotEqual(std::int32_t id, int k) const { const CDDCommonVariant c(k); return Value(id) != c; }
    bool Less(std::int32_t id, int k) const { const CDDCommonVariant c(k); return Value(id) < c; }
    bool Greater(std::int32_t id, int k) const { const CDDCommonVariant c(k); return Value(id) > c; }
    // value >= k, evaluated as k <= value with the constant on the left.
    bool AtLeast(std::int32_t id, int k) const { const CDDCommonVariant c(k); return c <= Value(id); }

    // SELECT: one fetch, copied into a local value that the cases compare with ==.
    class Selector {
    public:
        explicit Selector(const CDDCommonVariant& value) { copy_ = value; }
        bool Is(int k) const { const CDDCommonVariant c(k); return copy_ == c; }
        const CDDCommonVariant& value() const { return copy_; }

    private:
        CDDCommonVariant copy_;
    };
    Selector Select(std::int32_t id) const { return Selector(Value(id)); }

    CalculationContext context() const { return context_; }

private:
    const CAttributeCalculation& calc_;
    CalculationContext context_;
    CTempObjectList& list_;
};

// A validity function's frame: its own temporary list and the conditions on it.
class ValidityFrame : public Conditions {
public:
    ValidityFrame(const CAttributeCalculation& calc, CalculationContext context)
        : Conditions(calc, context, list_) {}

private:
    CTempObjectList list_;
};
