// A calculation object attached to a recording host, with its definitions created.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/attribute_calculation.h"
#include "host/recording_host.h"

inline CalculationContext TestContext() { return reinterpret_cast<CalculationContext>(0x5eed); }

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        calc = std::make_unique<CAttributeCalculation>();
        calc->Initialize(&host);
        calc->CreateDefinitions();
        host.resetCalls();
    }
    // A new object of the item's class on the host's copy of its definition.
    std::unique_ptr<CDDObject> Object(std::int32_t id) {
        return std::unique_ptr<CDDObject>(NewBareItemObject(*calc->DefinitionEntry(id)));
    }
    // An object of the given class whose definition carries an arbitrary id.
    template <typename Item>
    static std::unique_ptr<Item> ObjectWithId(std::int32_t id, const char* name = "stranger") {
        return std::make_unique<Item>(CDDDefinition(id, CStrPP(name), DD_KIND_VARIABLE));
    }

    RecordingHost host;
    std::unique_ptr<CAttributeCalculation> calc;
};
