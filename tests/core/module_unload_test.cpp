// A host keeps its copies of the module's objects after it has unloaded the module.
#include <gtest/gtest.h>

#include <memory>

#include "host/recording_host.h"
#include "platform/attribute_calculation_interface.h"
#include "tests/support/shared_library.h"

TEST(ModuleUnload, HostCopiesOutliveTheModule) {
    auto host = std::make_unique<RecordingHost>();
    test_support::SharedLibrary module(test_support::BuiltFile(MODULE_PATH));
    ASSERT_TRUE(module.loaded()) << module.error();
    auto* create = module.Export<IAttributeCalculation*()>("GetAttributeCalculation");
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
    ASSERT_TRUE(module.Unload());
    EXPECT_TRUE(command->getAttributesAvailable());
    std::unique_ptr<CDDObject> copy(variable->Clone());
    command.reset();
    variable.reset();
    block.reset();
    copy.reset();
    host.reset();  // every copy the repository kept is destroyed after the unload
}
