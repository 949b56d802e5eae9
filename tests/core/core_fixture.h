// The module fixture, with objects whose definition carries an arbitrary id.
#pragma once

#include <memory>

#include "tests/support/module_fixture.h"

inline CalculationContext TestContext() { return reinterpret_cast<CalculationContext>(0x5eed); }

class CoreFixture : public ModuleFixture {
protected:
    // An object of the given class whose definition carries an arbitrary id.
    template <typename Item>
    static std::unique_ptr<Item> ObjectWithId(std::int32_t id, const char* name = "stranger") {
        return std::make_unique<Item>(CDDDefinition(id, CStrPP(name), DD_KIND_VARIABLE));
    }
};
