// A calculation object on a recording host with its definitions created, and the
// operation log of an item object as readable lines: "putLabel \"\"", "type.putSize 2",
// "type.putDefaultValue 1.0". Numbers show their type: 1 an int, 1L a long, 1.0 a double,
// 1f a float; texts are quoted.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <memory>
#include <string>
#include <vector>

#include "core/attribute_calculation.h"
#include "host/recording_host.h"
#include "tests/support/module_fixture.h"

inline CalculationContext ItemContext() { return reinterpret_cast<CalculationContext>(0xc0de); }

inline std::string Show(const CDDCommonVariant& v) {
    using T = CDDCommonVariant::Type;
    char text[64];
    switch (v.getType()) {
        case T::Int:
            return std::to_string(v.getInt());
        case T::Long:
            return std::to_string(v.getLong()) + "L";
        case T::Double: {
            std::snprintf(text, sizeof text, "%g", v.getDouble());
            std::string s(text);
            if (s.find_first_of(".e") == std::string::npos) s += ".0";
            return s;
        }
        case T::Float:
            std::snprintf(text, sizeof text, "%gf", v.getDouble());
            return text;
        case T::Bool:
            return v.getBool() ? "true" : "false";
        case T::CharString:
        case T::String:
            return std::string("\"").append(v.getString().view()).append("\"");
        case T::Empty:
            return "<empty>";
        default:
            return "<other>";
    }
}

inline std::string Show(const OpRecord& r) {
    std::string s = r.op;
    for (const auto& a : r.args) s.append(" ").append(Show(a));
    return s;
}

inline std::vector<std::string> Ops(const CDDObject& item) {
    std::vector<std::string> out;
    for (const auto& r : item.log().records()) out.push_back(Show(r));
    return out;
}

// The records whose operation is `op`, shown.
inline std::vector<std::string> OpsNamed(const CDDObject& item, const std::string& op) {
    std::vector<std::string> out;
    for (const auto& r : item.log().records())
        if (r.op == op) out.push_back(Show(r));
    return out;
}

inline std::string Quoted(const char* text) { return std::string("\"").append(text).append("\""); }

class ItemsFixture : public ModuleFixture {
protected:
    // The object of item `id` after its builder ran through the attribute dispatch.
    std::unique_ptr<CDDObject> Built(std::int32_t id) {
        auto object = Object(id);
        EXPECT_EQ(calc->CalculateAttributes(ItemContext(), object.get()), object.get());
        return object;
    }
    // Runs method `id` through the execute switch, as the host would, and answers its result.
    int ExecuteItemMethod(std::int32_t id, bool ignoreAbort, int methodArgument) {
        auto method = Object(id);
        host.resetCalls();
        return calc->ExecuteMethod(ItemContext(), static_cast<CDDMethod*>(method.get()), methodArgument, ignoreAbort);
    }
    // The builtins calls of the last run with their typed arguments, shown; the operations
    // named in `leftOut` left out.
    std::vector<std::string> RunCalls(std::initializer_list<std::string_view> leftOut = {"BeginMethod"}) const {
        std::vector<std::string> out;
        for (const auto& c : host.runs().back().calls) {
            if (std::find(leftOut.begin(), leftOut.end(), c.op) != leftOut.end()) continue;
            std::string line = c.op;
            for (const auto& a : c.args) line.append(" ").append(Show(a));
            out.push_back(line);
        }
        return out;
    }
    template <typename Item>
    std::unique_ptr<Item> BuiltAs(std::int32_t id) {
        return std::unique_ptr<Item>(static_cast<Item*>(Built(id).release()));
    }
};
