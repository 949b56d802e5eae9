// The information object as the host sees it: numbers, texts byte for byte, root-menu and
// standard-item names by code, the empty key list, the module's paths.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "module/module_information.h"

namespace {

// Takes ownership of a fresh GetInformation object, which the unique_ptr deletes when the test
// ends; a null answer is reported as a test failure.
std::unique_ptr<IModuleInformation> NewInformation() {
    std::unique_ptr<IModuleInformation> information(GetInformation());
    EXPECT_NE(information, nullptr);
    return information;
}

// Copies the view's bytes into a std::string. The getters return CStrPP temporaries, so the copy
// has to outlive them, and the comparison stays exact for every byte.
std::string Bytes(const CStrPP& text) { return std::string(text.view()); }

TEST(ModuleInformationTest, AnswersTheNumbersOfTheModule) {
    struct Case {
        const char* operation;
        // A pointer to member lets one table drive all eight numeric getters. The operation name
        // is streamed on failure so that a failing row can be identified.
        int (IModuleInformation::*get)();
        int expected;
    };
    const Case cases[] = {
        {"GetKindCode", &IModuleInformation::GetKindCode, 1},
        {"GetManufacturerId", &IModuleInformation::GetManufacturerId, 17},
        {"GetImageId", &IModuleInformation::GetImageId, 101},
        {"GetLogoBitmapId", &IModuleInformation::GetLogoBitmapId, 103},
        {"GetIdentNumber", &IModuleInformation::GetIdentNumber, 5420},
        {"GetIconId", &IModuleInformation::GetIconId, 102},
        {"GetDeviceBitmapId", &IModuleInformation::GetDeviceBitmapId, 104},
        {"GetTypeCode", &IModuleInformation::GetTypeCode, 21},
    };
    auto information = NewInformation();
    // The .* call invokes the getter this row selects on the one information object.
    for (const auto& c : cases) EXPECT_EQ(((*information).*c.get)(), c.expected) << c.operation;
}

TEST(ModuleInformationTest, AnswersItsTextsByteForByte) {
    struct Case {
        const char* operation;
        // The same table approach, for the getters that return CStrPP by value.
        CStrPP (IModuleInformation::*get)();
        std::string expected;
    };
    // GetKeyList must be empty, which matches KnowsNoKeyValue below.
    const Case cases[] = {
        {"GetManufacturerName", &IModuleInformation::GetManufacturerName, "Veltrix+Onmark"},
        {"GetDeviceName", &IModuleInformation::GetDeviceName, "Echovane M / KLT4x / PA / V4.xx"},
        {"GetDeviceCategory", &IModuleInformation::GetDeviceCategory, "Level (Radar)"},
        {"GetHelpFileName", &IModuleInformation::GetHelpFileName, "VNX11_152D_0401.html"},
        {"GetKeyList", &IModuleInformation::GetKeyList, ""},
        {"GetVersionLabel", &IModuleInformation::GetVersionLabel, "Version:"},
        {"GetGeneratorVersion", &IModuleInformation::GetGeneratorVersion, "1.5.155.350"},
        {"GetVersion", &IModuleInformation::GetVersion, "1.0.1"},
        {"GetTechnicalDescription", &IModuleInformation::GetTechnicalDescription, "1:17;5420,2,1"},
        {"GetGenerationDate", &IModuleInformation::GetGenerationDate, "Tue Oct 11 16:58:14 2016"},
    };
    auto information = NewInformation();
    for (const auto& c : cases) EXPECT_EQ(Bytes(((*information).*c.get)()), c.expected) << c.operation;
}

// Codes with names lie in two ranges, 0 to 16 and 10000 to 10008. The table also probes the gaps,
// the neighbours of both ranges, and INT_MIN and INT_MAX; every code without a name must answer an
// empty string. Codes 14 and 10007 both give the same menu name.
TEST(ModuleInformationTest, NamesRootMenusByCode) {
    const std::pair<int, const char*> cases[] = {
        {INT_MIN, ""},
        {-1, ""},
        {0, "ReadFromDevice"},
        {1, "WriteToDevice"},
        {2, "DTM_online_root_menu"},
        {3, ""},
        {4, "DTM_offline_root_menu"},
        {5, ""},
        {6, "DTM_observe_menu"},
        {7, ""},
        {8, "DTM_Simulation_menu"},
        {9, "DTM_diagnosis_menu"},
        {10, ""},
        {11, ""},
        {12, ""},
        {13, ""},
        {14, "DTM_trend_menu"},
        {15, "__VNX__CommunicationMenu"},
        {16, ""},
        {10000, ""},
        {10001, ""},
        {10002, ""},
        {10003, "DTM_reset"},
        {10004, "DTM_write_locking"},
        {10005, ""},
        {10006, ""},
        {10007, "DTM_trend_menu"},
        {10008, ""},
        {INT_MAX, ""},
    };
    auto information = NewInformation();
    for (const auto& [code, expected] : cases) EXPECT_EQ(Bytes(information->GetMenuName(code)), expected) << code;
}

// Only codes 0 to 2 have names; -1 and 3 bracket them and must answer empty.
TEST(ModuleInformationTest, NamesStandardItemsByCode) {
    const std::pair<int, const char*> cases[] = {
        {-1, ""}, {0, "__VNX__CommunicationMenu"}, {1, "__VNX__BusAddress"}, {2, "phys_tag_desc"}, {3, ""},
    };
    auto information = NewInformation();
    for (const auto& [code, expected] : cases) EXPECT_EQ(Bytes(information->GetStandardItemName(code)), expected) << code;
}

TEST(ModuleInformationTest, KnowsNoKeyValue) {
    auto information = NewInformation();
    // The key list is empty, so every key gives an empty value. This includes the empty key and
    // texts that appear elsewhere, such as DLLPATH and the version label.
    for (const char* key : {"", "DLLPATH", "Description", "Version:"}) {
        EXPECT_EQ(Bytes(information->GetKeyValue(CStrPP(key))), "") << key;
    }
}

TEST(ModuleInformationTest, HandsOutCopiesOfTheModulePaths) {
    auto information = NewInformation();
    // A non-zero length shows the module's path globals were filled before any information object
    // is asked for them.
    EXPECT_NE(ModulePath.Length(), 0);
    EXPECT_EQ(Bytes(information->GetModulePath()), Bytes(ModulePath));
    EXPECT_EQ(Bytes(information->GetModulePathWithoutExtension()), Bytes(ModulePathWithoutExtension));
}

// Each call must give a distinct object. After the first one is deleted, the second must still
// answer its texts, menu names and path, so deleting one object cannot affect another.
TEST(ModuleInformationTest, ObjectsAreIndependent) {
    auto first = NewInformation();
    auto second = NewInformation();
    ASSERT_NE(first.get(), second.get());
    EXPECT_EQ(Bytes(first->GetDeviceName()), Bytes(second->GetDeviceName()));
    first.reset();
    EXPECT_EQ(Bytes(second->GetDeviceName()), "Echovane M / KLT4x / PA / V4.xx");
    EXPECT_EQ(Bytes(second->GetMenuName(14)), "DTM_trend_menu");
    EXPECT_EQ(Bytes(second->GetModulePath()), Bytes(ModulePath));
}

}  // namespace
