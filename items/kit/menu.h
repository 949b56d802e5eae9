// The menu rule. A builder opens a MenuBuilder on its object, writes access, label, help,
// action lists and entries in the menu's own order and ends with Done():
//
//     MenuBuilder m(*this, context, item);
//     m.Access(kOffline).Label(TX("General  |de|...")).Entries({ID_a, ID_b});
//     return m.Done();
//
// The entry list is handed to the menu once, when the first entries are added (or at
// Done() for a menu without entries); each entry gets its qualifier before it is added and
// is deleted right after. Action lists must come before the entry list.
#pragma once

#include <cassert>
#include <cstdint>
#include <initializer_list>

#include "core/attribute_calculation.h"
#include "core/temp_object_list.h"
#include "items/kit/codes.h"
#include "items/kit/conditions.h"
#include "items/kit/variable.h"

class MenuBuilder {
public:
    MenuBuilder(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item)
        : calc_(calc), menu_(static_cast<CDDMenu*>(item)), conditions_(calc, context, list_) {}
    MenuBuilder(const MenuBuilder&) = delete;
    MenuBuilder& operator=(const MenuBuilder&) = delete;

    // Put exactly once, anywhere among the steps.
    MenuBuilder& Access(enumDDAccessType access);
    // The empty string, then the text (an empty text gives the empty string twice).
    MenuBuilder& Label(const char* text);
    // A menu without a label: the empty string, once.
    MenuBuilder& NoLabel();
    MenuBuilder& Help(const char* text);

    // Action lists, before the entries; the pre list before the post list.
    MenuBuilder& PreReadActions(std::initializer_list<std::int32_t> methods);
    MenuBuilder& PostReadActions(std::initializer_list<std::int32_t> methods);
    MenuBuilder& PreWriteActions(std::initializer_list<std::int32_t> methods);
    MenuBuilder& PostWriteActions(std::initializer_list<std::int32_t> methods);

    // Entries in order, without a qualifier.
    MenuBuilder& Entries(std::initializer_list<std::int32_t> items);
    // Entries from `first` to `last`, in id order, without a qualifier.
    MenuBuilder& EntryRange(std::int32_t first, std::int32_t last);
    // One entry, with a qualifier unless kNoQualifier; a conditional entry is one call
    // inside its branch, at its place in the order.
    MenuBuilder& Entry(std::int32_t item, enumDDMenuItemQualificationType qualifier = kNoQualifier);

    const Conditions& conditions() const { return conditions_; }

    // Attaches the entry list if no entry did, then putAttributesAvailable(true).
    CDDObject* Done();

private:
    void OpenEntries();

    const CAttributeCalculation& calc_;
    CDDMenu* menu_;
    bool accessPut_ = false;
    bool entriesOpen_ = false;
    CTempObjectList list_;
    Conditions conditions_;
};
