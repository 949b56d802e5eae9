// The analog-input block's items on the recording host: built objects, their enumerations
// and action lists in short forms, and method runs.
#pragma once

#include <string>
#include <vector>

#include "tests/items/items_fixture.h"

using Lines = std::vector<std::string>;

class AiBlockFixture : public ItemsFixture {
protected:
    static std::vector<std::int32_t> EnumValues(const CDDVariable& v) {
        std::vector<std::int32_t> out;
        for (const auto& e : v.type()->enumerators().entries()) out.push_back(e.getValue());
        return out;
    }
    static std::vector<std::int32_t> PostEditIds(const CDDVariable& v) {
        std::vector<std::int32_t> out;
        if (v.actions().postEdit)
            for (const auto& e : v.actions().postEdit->entries()) out.push_back(e.definition.getID());
        return out;
    }
    // "w" and/or "r" for the handling flags set; "" when none was put.
    static std::string Handling(const CDDVariable& v) {
        if (OpsNamed(v, "putHandling").empty()) return "";
        return std::string(v.getHandling(0) ? "w" : "") + (v.getHandling(1) ? "r" : "");
    }
    static std::string Label(const CDDVariable& v) { return v.getLabel() ? v.getLabel()->str() : "<none>"; }

    // Entries of a built menu: identifier, with "!" for a read-only entry.
    static Lines Entries(const CDDMenu& m) {
        Lines out;
        for (const auto& e : m.menuItems()->items()) {
            std::string s = e.getDefinition().getName().str();
            for (auto q : e.getQualifications()) s += q == 1 ? "!" : "?";
            out.push_back(s);
        }
        return out;
    }

    // Runs method `id` through ExecuteMethod and answers its result.
    int Execute(std::int32_t id, bool ignoreAbort = false) {
        return ExecuteItemMethod(id, ignoreAbort, 0);
    }
    // The builtins calls of the last run with typed arguments, without BeginMethod.
    Lines Calls() const {
        return RunCalls();
    }
};
