// The reset helpers, seen through the item's operation log, and string concatenation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shared_helpers.h"
#include "objectmodel_test_util.h"

namespace {

using Lines = std::vector<std::string>;

// The expected log of a class reset, in call order; each entry clears one class index (b:0). Of
// the 19 indices, the nine not listed here are the ones ExpectClassReset requires to stay set.
const Lines kClassReset = {
    "class.putClassInfo l:2 b:0",  "class.putClassInfo l:15 b:0", "class.putClassInfo l:14 b:0",
    "class.putClassInfo l:9 b:0",  "class.putClassInfo l:10 b:0", "class.putClassInfo l:11 b:0",
    "class.putClassInfo l:16 b:0", "class.putClassInfo l:13 b:0", "class.putClassInfo l:18 b:0",
    "class.putClassInfo l:12 b:0",
};

// All 19 flags set, then reset: ten calls in the fixed order, and the indices 0, 1, 3 to 8
// and 17 stay as they were.
template <typename Item, typename Reset>
void ExpectClassReset(Item& item, Reset reset) {
    // Every flag is set before logging is switched on, so the set-up writes stay out of the log
    // and the comparison sees only the reset's own calls.
    for (int i = 0; i < kDDClassCount; ++i) item.getClass()->putClassInfo(i, true);
    item.log().enable(true);
    // The reset gets the item's class object, so one check serves both ResetVariableClass and
    // ResetMethodClass.
    reset(item.getClass());
    EXPECT_EQ(Describe(item.log()), kClassReset);
    // setIndices lists the set indices in ascending order: 19 set minus the 10 cleared leaves
    // these nine.
    EXPECT_EQ(item.getClass()->setIndices(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 17}));
}

TEST(SharedHelpers, ResetVariableClassAndResetMethodClass) {
    CDDVariable variable(CDDDefinition(700, "parValue", DD_KIND_VARIABLE));
    ExpectClassReset(variable, ResetVariableClass);
    CDDMethod method(CDDDefinition(1300, "method_reset", DD_KIND_METHOD));
    ExpectClassReset(method, ResetMethodClass);

    // A builder's own classes follow the reset.
    variable.getClass()->putClassInfo(9, true);
    // The last record is the write of 14 with b:1, so logging is still on after the reset. The set
    // list grows from nine indices to eleven, with 9 and 14 in their sorted places.
    variable.getClass()->putClassInfo(14, true);
    EXPECT_EQ(Describe(variable.log().records().back()), "class.putClassInfo l:14 b:1");
    EXPECT_EQ(variable.getClass()->setIndices(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 14, 17}));
}

TEST(SharedHelpers, ResetVariableHandlingClearsWriteThenRead) {
    CDDVariable variable(CDDDefinition(700, "parValue", DD_KIND_VARIABLE));
    variable.putHandling(0, true);
    variable.putHandling(1, true);
    variable.log().enable(true);
    // Both bits were set beforehand, so a skipped call would show as true below; the log also
    // requires bit 0 to be cleared before bit 1, one putHandling call each.
    ResetVariableHandling(&variable);
    EXPECT_EQ(Describe(variable.log()), (Lines{"putHandling l:0 b:0", "putHandling l:1 b:0"}));
    EXPECT_FALSE(variable.getHandling(0));
    EXPECT_FALSE(variable.getHandling(1));
}

// The three forms give the same bytes and leave both operands as they were.
TEST(SharedHelpers, ConcatenationInAllThreeForms) {
    // A long operand made only of a byte above 0x7F, so length and high bytes must survive every
    // form.
    const std::string longText(300, '\xA0');
    struct Case {
        std::string left;
        std::string right;
    } cases[] = {
        {"", ""},
        {"", "right"},
        {"left", ""},
        {":   0,  0 : ", "illegal object ID"},
        {"Level  |de|", "F\xFCllstand\n"},
        {longText, longText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left + "+" + c.right);
        const std::string expected = c.left + c.right;
        // Both operands are built once, before any addition, so the checks after the three
        // additions show whether an addition changed either of them.
        const CStrPP left(c.left.c_str());
        const CStrPP right(c.right.c_str());
        // The forms checked, in turn: object + object, object + C string, and C string + object;
        // each must match the std::string concatenation.
        EXPECT_EQ((left + right).str(), expected);
        EXPECT_EQ((left + c.right.c_str()).str(), expected);
        EXPECT_EQ((c.left.c_str() + right).str(), expected);
        EXPECT_EQ(left.str(), c.left);
        EXPECT_EQ(right.str(), c.right);
    }
    const CStrPP key("Key");
    // A null C string on either side counts as empty, so only "Key" remains.
    EXPECT_EQ((key + static_cast<const char*>(nullptr)).str(), "Key");
    EXPECT_EQ((static_cast<const char*>(nullptr) + key).str(), "Key");
    // This is evaluated left to right: "a" + key uses the C-string-left form, and every later +
    // has a CStrPP on its left.
    EXPECT_EQ(("a" + key + "b" + CStrPP("c")).str(), "aKeybc");
}

}  // namespace
