// Items 601 to 869 on the recording host: the current values a host holds, and what the
// builders left on an item object.
#pragma once

#include <string>
#include <vector>

#include "core/device_constants.h"
#include "tests/items/items_fixture.h"

using Lines = std::vector<std::string>;

class TransducerFixture : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        Set(ID_parOperationCode, kAccessCustomerCode);
        Set(ID_parDistanceUnit, 1010);
        Set(ID_parCustomerUnit, 1342);
        Set(ID_parLinearisation, 240);
        Set(ID_parLevelUllageMode, 0);
        Set(ID_parMaxAbs, 0);
        Set(ID_parReadDevice, 0);
        host.setValue(ID_parAbsMaxMessDist, CDDCommonVariant(15.0));
        host.setValue(ID_parEditRangeMaxSampleDist, CDDCommonVariant(20.0));
    }
    void Set(std::int32_t id, int value) { host.setValue(id, CDDCommonVariant(value)); }

    // The variable after its builder ran, with the host's call log of that run alone.
    std::unique_ptr<CDDVariable> Variable(std::int32_t id) {
        host.resetCalls();
        return BuiltAs<CDDVariable>(id);
    }
    // The variables the builder asked the host for, in order.
    Lines Fetched() const {
        Lines out;
        for (const auto& text : host.callTexts())
            if (text.rfind("GetVariableValue ", 0) == 0) out.push_back(text.substr(17));
        return out;
    }
    int FetchedCount(std::int32_t id) const {
        const std::string name(calc->Definition(id).name().view());
        int n = 0;
        for (const auto& f : Fetched()) n += f == name;
        return n;
    }
};

// The handling flags set after the reset, in order: "w" write, "r" read.
inline std::string HandlingSet(const CDDVariable& v) {
    std::string out;
    for (const auto& line : OpsNamed(v, "putHandling")) {
        if (line == "putHandling 0L true") out += "w";
        if (line == "putHandling 1L true") out += "r";
    }
    return out;
}

inline std::string Bound(const std::map<int, CDDCommonVariant>& values) {
    auto it = values.find(0);
    return it == values.end() ? "none" : Show(it->second);
}
inline std::string Min(const CDDVariable& v) { return Bound(v.type()->getMinValues()); }
inline std::string Max(const CDDVariable& v) { return Bound(v.type()->getMaxValues()); }
inline std::string Default(const CDDVariable& v) {
    return v.type()->getDefaultValue() ? Show(*v.type()->getDefaultValue()) : "none";
}
inline std::string Unit(const CDDVariable& v) {
    return v.getConstantUnit() ? std::string(v.getConstantUnit()->view()) : "none";
}
