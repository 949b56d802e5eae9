#include "tests/validity/validity_fixture.h"

// Exactly one tab of each pair is valid for a given code; both tabs fetch the code until the
// first match among service (41736), debug unlock (21746) and customer (8461).
TEST_F(ValidityTest, ProfileTabOrItsReadOnlyTwinByAccessCode) {
    struct Case {
        int code;
        bool editable;
        int fetches;
    } cases[] = {
        {41736, true, 1}, {21746, true, 2}, {8461, true, 3},  {52918, false, 3}, {52917, false, 3},
        {30952, false, 3}, {0, false, 3},   {8460, false, 3}, {65535, false, 3},
    };
    for (const auto& c : cases) {
        Set(ID_parOperationCode, c.code);
        const auto fetched = Fetches({{"parOperationCode", c.fetches}});
        for (const auto& [editable, twin] : kProfileTabPairs) {
            EXPECT_EQ(Ask(editable), (Answer{c.editable, fetched})) << Name(editable) << " with code " << c.code;
            EXPECT_EQ(Ask(twin), (Answer{!c.editable, fetched})) << Name(twin) << " with code " << c.code;
        }
    }
}
