// The two transfer root menus: their entries under the current values they test, and the
// host reads those tests cost.
#include <algorithm>
#include <string>

#include "core/device_constants.h"
#include "items/kit/text.h"
#include "tests/device_methods/device_methods_fixture.h"

namespace {

// Builds the transfer menus and counts host reads of a variable by its exact GetVariableValue
// line.
class TransferMenus : public DeviceMethodsFixture {
protected:
    // Returns the entries' definition ids in menu order, duplicates kept, and expects each entry
    // to have no qualifications.
    std::vector<std::int32_t> EntriesOf(std::int32_t menu) {
        auto m = BuiltAs<CDDMenu>(menu);
        std::vector<std::int32_t> ids;
        for (const auto& e : m->menuItems()->items()) {
            ids.push_back(e.getDefinition().getID());
            EXPECT_TRUE(e.getQualifications().empty());
        }
        return ids;
    }
    // Counts only whole lines naming this variable, so reads of other variables are left out.
    int Reads(std::int32_t variable) const {
        const std::string text = "GetVariableValue " + std::string(calc->Definition(variable).getName().view());
        const Lines calls = host.callTexts();
        return static_cast<int>(std::count(calls.begin(), calls.end(), text));
    }
};

TEST_F(TransferMenus, LabelsAccessAndActionLists) {
    auto write = BuiltAs<CDDMenu>(ID_WriteToDevice);
    // The label is put twice, first empty, then the text.
    EXPECT_EQ(OpsNamed(*write, "putLabel"), (Lines{"putLabel \"\"", "putLabel \"WriteToDevice\""}));
    EXPECT_EQ(OpsNamed(*write, "putAccess"), Lines{"putAccess 0L"});
    EXPECT_EQ(OpsNamed(*write, "setPreWriteActions"), Lines{"setPreWriteActions \"WriteToDevicePreWriteActions\""});
    EXPECT_EQ(OpsNamed(*write, "setPostWriteActions"), Lines{"setPostWriteActions \"WriteToDevicePostWriteActions\""});
    EXPECT_TRUE(OpsNamed(*write, "putHelp").empty());
    // putAttributesAvailable is the last record of the build.
    EXPECT_EQ(write->log().records().back().op, "putAttributesAvailable");

    auto read = BuiltAs<CDDMenu>(ID_ReadFromDevice);
    EXPECT_EQ(OpsNamed(*read, "putLabel"),
              (Lines{"putLabel \"\"",
                     "putLabel " + Quoted(TX("&Upload Menu  |de|&Uploadmenü  |fr|Menu &Upload  |it|Menu Cari&ca  "
                                             "|es|&Menú Cargar"))}));
    EXPECT_EQ(OpsNamed(*read, "putAccess"), Lines{"putAccess 0L"});
    EXPECT_EQ(OpsNamed(*read, "setPreReadActions"), Lines{"setPreReadActions \"ReadFromDevicePreReadActions\""});
    EXPECT_EQ(OpsNamed(*read, "setPostReadActions"), Lines{"setPostReadActions \"ReadFromDevicePostReadActions\""});
    EXPECT_TRUE(OpsNamed(*read, "putHelp").empty());
}

TEST_F(TransferMenus, WriteToDeviceLeavesOutDecimalsSeparatorAndRampByCondition) {
    struct Case {
        int format;
        int reaction;
        std::size_t count;
    };
    // Format 0 keeps two entries, parNoOfDecimals and parSeparationCharacter, and reaction 2 keeps
    // the ramp entry: {0, 2} gives all 56, {0, 0} drops the ramp to 55, {1, 2} drops two to 54,
    // {1, 0} drops three to 53.
    const Case cases[] = {{0, 2, 56}, {0, 0, 55}, {0, 1, 55}, {1, 2, 54}, {1, 0, 53}, {1, 1, 53}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + " " + std::to_string(c.reaction));
        Set(ID_parFormatDisplay_ft, c.format);
        Set(ID_parReactionLostEcho, c.reaction);
        // Cleared after the Set calls, so the log holds only the build's calls.
        host.resetCalls();
        const auto entries = EntriesOf(ID_WriteToDevice);
        EXPECT_EQ(entries.size(), c.count);
        const bool decimal = c.format == 0, ramp = c.reaction == 2;
        // Positions as they stand with every entry present, shifted by the entries left out.
        EXPECT_EQ(entries.front(), ID_parLevelUllageMode);
        // When parNoOfDecimals is left out, parTankShape moves up into index 12.
        EXPECT_EQ(entries[12], decimal ? ID_parNoOfDecimals : ID_parTankShape);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), ID_parRampInPercentPerMin), ramp ? 1 : 0);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), ID_parSeparationCharacter), decimal ? 1 : 0);
        // Each entry left out before index 29 moves the position down one: format 0 with reaction
        // 0 finds the separator at 28, format 1 with reaction 0 finds parClearLastError at 27.
        EXPECT_EQ(entries[29 - !decimal - !ramp], decimal ? ID_parSeparationCharacter : ID_parClearLastError);
        EXPECT_EQ(entries.back(), ID_func1_AI_pv_upper_range_value);
        // The build reads parFormatDisplay_ft twice and parReactionLostEcho once, each read after
        // its own GetRepository.
        EXPECT_EQ(host.callTexts(),
                  (Lines{"GetRepository", "GetVariableValue parFormatDisplay_ft", "GetRepository",
                         "GetVariableValue parReactionLostEcho", "GetRepository",
                         "GetVariableValue parFormatDisplay_ft"}));
    }
}

TEST_F(TransferMenus, ReadFromDeviceShowsServiceEntriesForServiceLevelCodes) {
    struct Case {
        int code;
        std::size_t count;
        int codeReads;
    };
    // Customer, 0 and an unknown code give 94 entries, the WHG code 95, the four service-level
    // codes 172; the reads of parOperationCode range from 2 to 9 by code.
    const Case cases[] = {{kAccessCustomerCode, 94, 9}, {0, 94, 9},   {12345, 94, 9},
                          {kAccessWhgCode, 95, 6},      {kAccessHardLockCode, 172, 2},
                          {kAccessServiceViewOnlyCode, 172, 5}, {kAccessServiceCode, 172, 7},
                          {kAccessDebugUnlockCode, 172, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Set(ID_parOperationCode, c.code);
        host.resetCalls();
        const auto entries = EntriesOf(ID_ReadFromDevice);
        EXPECT_EQ(entries.size(), c.count);
        EXPECT_EQ(Reads(ID_parOperationCode), c.codeReads);
        // Each value read of the build is of parOperationCode.
        EXPECT_EQ(host.count("GetVariableValue"), c.codeReads);
        EXPECT_EQ((std::vector<std::int32_t>(entries.begin(), entries.begin() + 4)),
                  (std::vector<std::int32_t>{ID_parOperationCode, ID_parDistanceUnit, ID_parCustomerUnit,
                                             ID_parTemperatureUnit}));
        // Only the 94-entry menu holds parEditRangeMaxSampleDist at index 4; the 95- and 172-entry
        // menus hold parAbsMaxMessDist there.
        EXPECT_EQ(entries[4], c.count == 94 ? ID_parEditRangeMaxSampleDist : ID_parAbsMaxMessDist);
        EXPECT_EQ(entries.back(), ID_parActualError);
        // The entries that stand twice are built twice.
        const int service = c.count == 172 ? 1 : 0;
        EXPECT_EQ(std::count(entries.begin(), entries.end(), ID_parCustomerUnit), 2);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), ID_parLinearisation), 2);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), ID_parLevelUllageMode), 2);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), ID_parActualError), 2);
        EXPECT_EQ(std::count(entries.begin(), entries.end(), ID_parWeightMode), 2 * service);
        if (service) {
            // Positions checked only in the 172-entry layout.
            EXPECT_EQ(entries[66], ID_parDetectionWindow);
            EXPECT_EQ(entries[142], ID_parDaaRdWrValue);
            EXPECT_EQ(entries[143], ID_phys_device_man_id);
        }
    }
}

}  // namespace
