// A calculation object attached to a recording host, with its definitions created: the
// state a host is in when it starts asking for attributes, validity and method runs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/attribute_calculation.h"
#include "host/recording_host.h"

class ModuleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        calc = std::make_unique<CAttributeCalculation>();
        calc->Initialize(&host);
        calc->CreateDefinitions();
        host.resetCalls();
    }
    // A new object of the item's class on its definition, as the host would hand it in,
    // with its operation log on.
    std::unique_ptr<CDDObject> Object(std::int32_t id) {
        std::unique_ptr<CDDObject> object(NewBareItemObject(*calc->DefinitionEntry(id)));
        object->log().enable(true);
        return object;
    }

    RecordingHost host;
    std::unique_ptr<CAttributeCalculation> calc;
};
