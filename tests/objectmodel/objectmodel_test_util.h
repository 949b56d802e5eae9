// Helpers of the object-model tests: typed text of values and log records, and a part
// that counts its constructions and destructions.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "objectmodel/objectmodel.h"

// A value as "<type>:<value>", so that the int 1 ("i:1"), the long 1 ("l:1") and the
// double 1.0 ("d:1") read differently.
inline std::string Typed(const CDDCommonVariant& v) {
    using T = CDDCommonVariant::Type;
    char number[64];
    switch (v.getType()) {
        case T::Empty: return "-";
        case T::Int: return "i:" + std::to_string(v.getInt());
        case T::Long: return "l:" + std::to_string(v.getLong());
        case T::Float: std::snprintf(number, sizeof number, "f:%g", v.getDouble()); return number;
        case T::Double: std::snprintf(number, sizeof number, "d:%g", v.getDouble()); return number;
        case T::Bool: return v.getBool() ? "b:1" : "b:0";
        case T::CharString: return std::string("c:").append(v.getString().str());
        case T::String: return std::string("s:").append(v.getString().str());
        case T::LongArray: return "a";
    }
    return "?";
}

// A record as "op typed-arg typed-arg ...".
inline std::string Describe(const OpRecord& record) {
    std::string text = record.op;
    for (const auto& arg : record.args) text.append(" ").append(Typed(arg));
    return text;
}

inline std::vector<std::string> Describe(const OpLog& log) {
    std::vector<std::string> out;
    for (const auto& record : log.records()) out.push_back(Describe(record));
    return out;
}

// Counts the live objects of a tracked kind and the ones destroyed.
struct Tracker {
    int live = 0;
    int destroyed = 0;
};

// A library class that reports its construction and destruction to a tracker. Deriving
// with `override` on the destructor also proves that the base destructor is virtual.
template <typename Base>
class Tracked : public Base {
public:
    template <typename... Args>
    explicit Tracked(Tracker& tracker, Args&&... args) : Base(std::forward<Args>(args)...), tracker_(tracker) {
        ++tracker_.live;
    }
    ~Tracked() override {
        --tracker_.live;
        ++tracker_.destroyed;
    }

private:
    Tracker& tracker_;
};
