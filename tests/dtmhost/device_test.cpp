// The simulated device that dtmhost runs methods against, driven through the builtins a
// method uses: read commands fill the reply variables, write commands take the request
// variables, masks keep only their bits.
#include <gtest/gtest.h>

#include "host/dtmhost/device.h"
#include "tests/dtmhost/dtmhost_process.h"

namespace dtmhost {
namespace {

class SimulatedDeviceTest : public ::testing::Test {
protected:
    SimulatedDeviceTest() : library(dtmhost_test::DtmhostModule()), session(library) { session.StartValues(); }

    std::int32_t Id(const char* identifier) { return session.Variable(identifier).definition().getID(); }
    // One command sent as a method sends it.
    void Send(const char* op, const char* command) {
        IMethodBuiltins* builtins = session.host().CreateMethodBuiltins(session.context());
        if (std::string(op) == "read")
            builtins->SendReadCommand(CStrPP(command));
        else
            builtins->SendWriteCommand(CStrPP(command));
        delete builtins;
    }
    CDDCommonVariant Value(const char* identifier) { return session.host().values().get(Id(identifier)); }

    ModuleLibrary library;
    Session session;
};

TEST_F(SimulatedDeviceTest, ReadCommandCopiesTheDeviceIntoItsReplyVariables) {
    SimulatedDevice device(session);
    device.Set(Id("__VNX__phys_profile_rev"), CDDCommonVariant(768));
    device.Set(Id("__VNX__dummy__32bit"), CDDCommonVariant(5));
    session.host().setValue(Id("__VNX__ident_number"), CDDCommonVariant(1));
    Send("read", "read__VNX__profile_rev");
    EXPECT_EQ(Value("__VNX__phys_profile_rev").getType(), CDDCommonVariant::Type::Int);
    EXPECT_EQ(Value("__VNX__phys_profile_rev").getInt(), 768);
    EXPECT_EQ(Value("__VNX__dummy__32bit").getInt(), 5);
    // A variable no data item carries keeps its value; a read sets nothing on the device.
    EXPECT_EQ(Value("__VNX__ident_number").getInt(), 1);
    EXPECT_TRUE(device.Written().empty());
}

TEST_F(SimulatedDeviceTest, MaskedReplyItemsTakeOnlyTheirBitsOfTheByte) {
    SimulatedDevice device(session);
    device.Set(Id("func1_AI_out_status_quality"), CDDCommonVariant(0xFF));  // mask 0xFC
    device.Set(Id("func1_AI_out_status_limit"), CDDCommonVariant(0xFE));    // mask 0x03
    device.Set(Id("func1_AI_out_value"), CDDCommonVariant(12.5));           // mask 0: whole
    Send("read", "read_func1_AI_out");
    EXPECT_EQ(Value("func1_AI_out_status_quality").getInt(), 0xFC);
    EXPECT_EQ(Value("func1_AI_out_status_limit").getInt(), 0x02);
    EXPECT_EQ(Value("func1_AI_out_value").getDouble(), 12.5);
}

TEST_F(SimulatedDeviceTest, WriteCommandCopiesItsRequestVariablesToTheDevice) {
    SimulatedDevice device(session);
    session.host().setValue(Id("phys_tag_desc"), CDDCommonVariant(CStrPP("TANK 7")));
    Send("write", "write_phys_tag_desc");
    const auto written = device.Written();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written.begin()->first, Id("phys_tag_desc"));
    EXPECT_EQ(std::string(written.begin()->second.getCharString()), "TANK 7");
    // What was written reads back.
    session.host().setValue(Id("phys_tag_desc"), CDDCommonVariant(CStrPP("changed")));
    Send("read", "read_phys_tag_desc");
    EXPECT_EQ(std::string(Value("phys_tag_desc").getCharString()), "TANK 7");
}

TEST_F(SimulatedDeviceTest, UnknownCommandAndNoDeviceLeaveEverythingAlone) {
    {
        SimulatedDevice device(session);
        Send("read", "no_such_command");
        Send("write", "__VNX__phys_profile_rev");  // a variable, not a command
        EXPECT_TRUE(device.Written().empty());
    }
    // Without a device the builtins only record the command.
    session.host().setValue(Id("__VNX__phys_profile_rev"), CDDCommonVariant(3));
    Send("read", "read__VNX__profile_rev");
    EXPECT_EQ(Value("__VNX__phys_profile_rev").getInt(), 3);
}

}  // namespace
}  // namespace dtmhost
