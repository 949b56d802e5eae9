// A host keeps its copies of the module's objects after it has unloaded the module.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>

#include "host/recording_host.h"
#include "platform/attribute_calculation_interface.h"

TEST(ModuleUnload, HostCopiesOutliveTheModule) {
    auto host = std::make_unique<RecordingHost>();
    void* module = dlopen(MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto create = reinterpret_cast<IAttributeCalculation* (*)()>(dlsym(module, "GetAttributeCalculation"));
    ASSERT_NE(create, nullptr);
    std::unique_ptr<CDDObject> command, variable, block;
    {
        std::unique_ptr<IAttributeCalculation> calc(create());
        calc->Initialize(host.get());
        calc->CreateDefinitions();
        // Objects the host holds, filled by the module's builders.
        command.reset(host->repository().item("read__VNX__profile_rev")->Clone());
        variable.reset(host->repository().item("_VNXGSD_ChannelSetup01")->Clone());
        block.reset(host->repository().item("physical_block")->Clone());
        calc->CalculateAttributes(nullptr, command.get());
        calc->CalculateAttributes(nullptr, variable.get());
        calc->CalculateAttributes(nullptr, block.get());
        calc->Detach();
    }
    ASSERT_EQ(dlclose(module), 0);
    EXPECT_TRUE(command->getAttributesAvailable());
    std::unique_ptr<CDDObject> copy(variable->Clone());
    command.reset();
    variable.reset();
    block.reset();
    copy.reset();
    host.reset();  // every copy the repository kept is destroyed after the unload
}
