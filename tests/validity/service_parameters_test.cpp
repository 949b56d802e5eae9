/*
 * Checks three groups of service items against the stored operation code and PrintActivate, with
 * the code stored once as an int and once as a long. Each table row gives one expected Answer per
 * group. Codes and CodesThenPrint build the expected fetch lists from a count of code fetches, the
 * second adding one PrintActivate fetch after them.
 */
#include "tests/validity/validity_fixture.h"

namespace {

std::vector<std::string> Codes(int n) { return Fetches({{"parOperationCode", n}}); }
// n code fetches followed by one PrintActivate fetch, for rows where the code alone does not
// decide.
std::vector<std::string> CodesThenPrint(int n) { return Fetches({{"parOperationCode", n}, {"PrintActivate", 1}}); }

// One row: the values to store and the answer each of the three groups must give for them.
struct ServiceCase {
    int code;
    int printActivate;
    Answer echo;      // the 19 echo-processing parameters
    Answer service;   // the 55 service values
    Answer codeOnly;  // parLowPassFilter and parDeviceNameNotEditable
};

// Codes: 52918 hard lock, 52917 WHG, 30952 service view-only, 41736 service,
// 21746 debug unlock, 8461 customer.
const ServiceCase kCases[] = {
    {52918, 0, {true, Codes(1)}, {true, Codes(1)}, {true, Codes(1)}},
    {52918, -1, {true, Codes(1)}, {true, Codes(1)}, {true, Codes(1)}},
    {52917, 0, {true, Codes(2)}, {false, CodesThenPrint(4)}, {false, Codes(4)}},
    {52917, 1, {true, Codes(2)}, {true, CodesThenPrint(4)}, {false, Codes(4)}},
    {30952, 0, {true, Codes(3)}, {true, Codes(2)}, {true, Codes(2)}},
    {41736, 0, {true, Codes(4)}, {true, Codes(3)}, {true, Codes(3)}},
    {21746, 0, {true, Codes(5)}, {true, Codes(4)}, {true, Codes(4)}},
    {21746, -1, {true, Codes(5)}, {true, Codes(4)}, {true, Codes(4)}},
    {8461, 0, {false, CodesThenPrint(5)}, {false, CodesThenPrint(4)}, {false, Codes(4)}},
    {8461, -1, {false, CodesThenPrint(5)}, {false, CodesThenPrint(4)}, {false, Codes(4)}},
    {8461, 1, {true, CodesThenPrint(5)}, {true, CodesThenPrint(4)}, {false, Codes(4)}},
    {8461, 127, {true, CodesThenPrint(5)}, {true, CodesThenPrint(4)}, {false, Codes(4)}},
    {8461, -128, {false, CodesThenPrint(5)}, {false, CodesThenPrint(4)}, {false, Codes(4)}},
    {0, 0, {false, CodesThenPrint(5)}, {false, CodesThenPrint(4)}, {false, Codes(4)}},
    {0, 1, {true, CodesThenPrint(5)}, {true, CodesThenPrint(4)}, {false, Codes(4)}},
    {52919, 0, {false, CodesThenPrint(5)}, {false, CodesThenPrint(4)}, {false, Codes(4)}},
    {65535, 1, {true, CodesThenPrint(5)}, {true, CodesThenPrint(4)}, {false, Codes(4)}},
};

}  // namespace

// Every member of a group gives the group's answer after the same fetches; the code is
// stored as an int and as a long, PrintActivate as a signed int.
TEST_F(ValidityTest, ServiceParametersByAccessCodeAndPrintActivate) {
    // The long pass repeats every row with the code wrapped in DDLong; the expected answers stay
    // the same.
    for (bool asLong : {false, true}) {
        for (const auto& c : kCases) {
            Set(ID_parOperationCode, asLong ? CDDCommonVariant(DDLong(c.code)) : CDDCommonVariant(c.code));
            Set(ID_PrintActivate, c.printActivate);
            const std::string values = " with code " + std::to_string(c.code) + (asLong ? " (long)" : "") +
                                       ", PrintActivate " + std::to_string(c.printActivate);
            // For code 8461, PrintActivate 1 and 127 make the echo and service groups valid, while
            // 0, -1 and -128 do not. The code-only group stays invalid whatever PrintActivate
            // holds.
            for (std::int32_t id : kEchoServiceParameters) EXPECT_EQ(Ask(id), c.echo) << Name(id) << values;
            for (std::int32_t id : kServiceValues) EXPECT_EQ(Ask(id), c.service) << Name(id) << values;
            for (std::int32_t id : kServiceCodeOnly) EXPECT_EQ(Ask(id), c.codeOnly) << Name(id) << values;
        }
    }
}
