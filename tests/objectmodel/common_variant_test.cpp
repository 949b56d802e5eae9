// CDDCommonVariant: typed construction, readers, comparisons across types, product.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "objectmodel/objectmodel.h"
#include "objectmodel_test_util.h"

namespace {

using T = CDDCommonVariant::Type;
// The 32-bit limits used for the saturation, wrapping and lowest-long cases below.
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// The description's long is 32 bits wherever the library takes or gives one.
static_assert(std::is_same_v<decltype(CDDCommonVariant().getLong()), std::int32_t>);
// Each of these fails to compile if the library's return type is anything other than a 32-bit
// signed integer, such as a 64-bit long.
static_assert(std::is_same_v<decltype(CDDDefinition().getID()), std::int32_t>);
static_assert(std::is_same_v<decltype(CDDEnumerator().getValue()), std::int32_t>);
static_assert(std::is_same_v<decltype(CDDBitEnumerator().getMask()), std::int32_t>);
static_assert(std::is_same_v<decltype(CDDIndex(0).getIndex()), std::int32_t>);
static_assert(std::is_same_v<decltype(CDDSlot(0).getSlot()), std::int32_t>);

// The literal 0x80000000 is an unsigned 2147483648, one past the largest 32-bit signed value;
// stored as a 32-bit long it becomes -2147483648, and the variant then orders it below 0.
TEST(CDDCommonVariant, TheMask0x80000000ArrivesAsTheLowestLong) {
    EXPECT_EQ(CDDBitEnumerator(0x80000000).getMask(), kMin32);
    CDDDataItem item;
    item.putMask(0x80000000);
    EXPECT_EQ(item.getMask(), kMin32);
    CDDCommonVariant value(DDLong(0x80000000));
    EXPECT_EQ(value.getType(), T::Long);
    EXPECT_EQ(value.getLong(), kMin32);
    EXPECT_TRUE(value < CDDCommonVariant(0));
}

// Each constructor leaves its own type, and every reader answers on every type.
TEST(CDDCommonVariant, RemembersItsTypeAndReadsAcrossTypes) {
    // Static so the pointer outlives every case; the variant keeps the pointer itself, since
    // getLongArray returns that very address below.
    static const std::int32_t array[] = {7, 8};
    // Text types read as 0, 0.0 and false numerically, and numbers and arrays read as an empty
    // text; a null char pointer still gives a CharString that reads as empty.
    struct Case {
        CDDCommonVariant value;
        // The unsigned 16-bit 52918 becomes Int 52918, not the negative value a signed 16-bit
        // reading of the same bits would give.
        T type;
        // 3.4e+38 lies far above 2147483647, so reading it as int must saturate to kMax32 rather
        // than overflow, and -3.4e+38f saturates to kMin32.
        int asInt;
        double asDouble;
        bool asBool;
        const char* asText;
    } cases[] = {
        {CDDCommonVariant(), T::Empty, 0, 0.0, false, ""},
        {CDDCommonVariant(1), T::Int, 1, 1.0, true, ""},
        {CDDCommonVariant(DDLong(1)), T::Long, 1, 1.0, true, ""},
        {CDDCommonVariant(1.0), T::Double, 1, 1.0, true, ""},
        {CDDCommonVariant(1.0f), T::Float, 1, 1.0, true, ""},
        {CDDCommonVariant(true), T::Bool, 1, 1.0, true, ""},
        {CDDCommonVariant(false), T::Bool, 0, 0.0, false, ""},
        {CDDCommonVariant("1"), T::CharString, 0, 0.0, false, "1"},
        {CDDCommonVariant(CStrPP("1")), T::String, 0, 0.0, false, "1"},
        {CDDCommonVariant(static_cast<const char*>(nullptr)), T::CharString, 0, 0.0, false, ""},
        {CDDCommonVariant(array), T::LongArray, 0, 0.0, false, ""},
        // Unsigned and signed short types widen to int by value.
        {CDDCommonVariant(static_cast<std::uint16_t>(52918)), T::Int, 52918, 52918.0, true, ""},
        {CDDCommonVariant(static_cast<std::int8_t>(-1)), T::Int, -1, -1.0, true, ""},
        // A floating value read as int truncates towards zero and saturates.
        {CDDCommonVariant(2.9), T::Double, 2, 2.9, true, ""},
        {CDDCommonVariant(-2.9), T::Double, -2, -2.9, true, ""},
        {CDDCommonVariant(3.4e+38), T::Double, kMax32, 3.4e+38, true, ""},
        {CDDCommonVariant(-3.4e+38f), T::Float, kMin32, static_cast<double>(-3.4e+38f), true, ""},
        {CDDCommonVariant(0.25), T::Double, 0, 0.25, true, ""},
    };
    // getInt and getLong are checked against one number because every expected value fits in 32
    // bits.
    for (const auto& c : cases) {
        SCOPED_TRACE(Typed(c.value));
        EXPECT_EQ(c.value.getType(), c.type);
        EXPECT_EQ(c.value.getInt(), c.asInt);
        EXPECT_EQ(c.value.getLong(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.getDouble(), c.asDouble);
        EXPECT_EQ(c.value.getBool(), c.asBool);
        // Both text readers, the char pointer and the string, must agree for every type.
        EXPECT_STREQ(c.value.getCharString(), c.asText);
        EXPECT_EQ(c.value.getString().str(), c.asText);
    }
    EXPECT_EQ(CDDCommonVariant(array).getLongArray(), array);
    // A non-array value gives a null array pointer rather than pointing at its number.
    EXPECT_EQ(CDDCommonVariant(7).getLongArray(), nullptr);

    // Not a number: reading it as an integer gives 0 and nothing undefined.
    EXPECT_EQ(CDDCommonVariant(std::nan("")).getInt(), 0);
    // The float NaN behaves as the double one.
    EXPECT_EQ(CDDCommonVariant(std::nanf("")).getLong(), 0);
}

// Assignment replaces the stored type as well as the value: int, then double, then a char-pointer
// text read back as "c:".
TEST(CDDCommonVariant, AssignmentAndCopyTakeTypeAndValue) {
    CDDCommonVariant working;
    working = CDDCommonVariant(1);
    EXPECT_EQ(Typed(working), "i:1");
    working = CDDCommonVariant(-99999.0);
    // Typed prints doubles with %g, so -99999.0 shows as "d:-99999".
    EXPECT_EQ(Typed(working), "d:-99999");
    working = "";
    EXPECT_EQ(Typed(working), "c:");

    // The CStrPP is changed after the variant is built from it; the copy still reads the first
    // text, so the variant does not point into the CStrPP.
    CStrPP text("label\xA0");
    CDDCommonVariant fromString(text);
    text = "changed";
    CDDCommonVariant copy(fromString);
    EXPECT_EQ(Typed(copy), "s:label\xA0");  // the value keeps its own bytes
}

// Unordered is the case where ==, <, <= and > are all false and != is true, as for NaN or a text
// against a number.
enum class Rel { Less, Equal, Greater, Unordered };

// Every operator, both ways round, for one pair whose relation is known.
void ExpectRelation(const CDDCommonVariant& a, const CDDCommonVariant& b, Rel rel) {
    EXPECT_EQ(a == b, rel == Rel::Equal);
    EXPECT_EQ(a != b, rel != Rel::Equal);
    EXPECT_EQ(a < b, rel == Rel::Less);
    EXPECT_EQ(a <= b, rel == Rel::Less || rel == Rel::Equal);
    EXPECT_EQ(a > b, rel == Rel::Greater);
    EXPECT_EQ(b == a, rel == Rel::Equal);
    EXPECT_EQ(b != a, rel != Rel::Equal);
    EXPECT_EQ(b < a, rel == Rel::Greater);
    EXPECT_EQ(b <= a, rel == Rel::Greater || rel == Rel::Equal);
    EXPECT_EQ(b > a, rel == Rel::Less);
}

TEST(CDDCommonVariant, ComparesNumbersByValueAcrossTypesAndNothingElse) {
    // Two arrays with equal contents at different addresses: the same array equals itself, but the
    // other one is unordered against it, so arrays compare by address.
    static const std::int32_t array[] = {1};
    static const std::int32_t other[] = {1};
    // The float 0.1 widens to 0.100000001490116..., a little above the double 0.1, hence Greater;
    // and "Abc" sorts before "abc" because the byte 'A' (0x41) is below 'a' (0x61).
    struct Case {
        CDDCommonVariant a;
        CDDCommonVariant b;
        Rel rel;
    } cases[] = {
        // numbers of any type, by value
        {CDDCommonVariant(1), CDDCommonVariant(1.0), Rel::Equal},
        {CDDCommonVariant(1), CDDCommonVariant(DDLong(1)), Rel::Equal},
        {CDDCommonVariant(1), CDDCommonVariant(1.0f), Rel::Equal},
        {CDDCommonVariant(1), CDDCommonVariant(true), Rel::Equal},
        {CDDCommonVariant(0), CDDCommonVariant(false), Rel::Equal},
        {CDDCommonVariant(0.5f), CDDCommonVariant(0.5), Rel::Equal},
        {CDDCommonVariant(static_cast<std::uint16_t>(52918)), CDDCommonVariant(52918), Rel::Equal},
        {CDDCommonVariant(static_cast<std::uint16_t>(52918)), CDDCommonVariant(DDLong(52918)), Rel::Equal},
        {CDDCommonVariant(static_cast<std::int8_t>(-1)), CDDCommonVariant(0), Rel::Less},
        {CDDCommonVariant(static_cast<std::uint8_t>(255)), CDDCommonVariant(0), Rel::Greater},
        {CDDCommonVariant(2), CDDCommonVariant(2.5), Rel::Less},
        {CDDCommonVariant(3), CDDCommonVariant(2.5f), Rel::Greater},
        {CDDCommonVariant(DDLong(kMin32)), CDDCommonVariant(-2147483648.0), Rel::Equal},
        {CDDCommonVariant(DDLong(kMax32)), CDDCommonVariant(DDLong(kMin32)), Rel::Greater},
        {CDDCommonVariant(-99999.0), CDDCommonVariant(0), Rel::Less},
        {CDDCommonVariant(0.1f), CDDCommonVariant(0.1), Rel::Greater},  // the float 0.1 is not the double 0.1
        // texts, byte for byte, whatever string type
        {CDDCommonVariant("abc"), CDDCommonVariant(CStrPP("abc")), Rel::Equal},
        {CDDCommonVariant("abc"), CDDCommonVariant("abd"), Rel::Less},
        {CDDCommonVariant("Abc"), CDDCommonVariant("abc"), Rel::Less},
        {CDDCommonVariant(""), CDDCommonVariant(CStrPP()), Rel::Equal},
        // a text never equals a number, not even its own digits
        {CDDCommonVariant("1"), CDDCommonVariant(1), Rel::Unordered},
        {CDDCommonVariant(""), CDDCommonVariant(0), Rel::Unordered},
        {CDDCommonVariant(CStrPP("0")), CDDCommonVariant(0.0), Rel::Unordered},
        // empty and mismatched values answer without crashing
        {CDDCommonVariant(), CDDCommonVariant(), Rel::Equal},
        {CDDCommonVariant(), CDDCommonVariant(0), Rel::Unordered},
        {CDDCommonVariant(), CDDCommonVariant(""), Rel::Unordered},
        {CDDCommonVariant(std::nan("")), CDDCommonVariant(std::nan("")), Rel::Unordered},
        {CDDCommonVariant(std::nan("")), CDDCommonVariant(0), Rel::Unordered},
        {CDDCommonVariant(array), CDDCommonVariant(array), Rel::Equal},
        {CDDCommonVariant(array), CDDCommonVariant(other), Rel::Unordered},
        {CDDCommonVariant(array), CDDCommonVariant(1), Rel::Unordered},
    };
    // Typed of both operands labels a failing case by type and value, for example "c:1 vs i:1".
    for (const auto& c : cases) {
        SCOPED_TRACE(Typed(c.a) + " vs " + Typed(c.b));
        ExpectRelation(c.a, c.b, c.rel);
    }
}

// The result type of a product: floating when either factor is, else long when either is
// long, else int; empty when a factor is not a number. Integer products wrap at 32 bits.
TEST(CDDCommonVariant, ProductTypes) {
    static const std::int32_t array[] = {3};
    // Worked cases: 65536 × 65536 is 2^32 and wraps to 0 as an int; the lowest long times -1 is
    // 2^31, which wraps back to -2147483648; float factors give a double, so 0.5f × 0.5f reads
    // "d:0.25"; and a bool factor counts as int, giving "i:9".
    struct Case {
        CDDCommonVariant a;
        CDDCommonVariant b;
        const char* product;
    } cases[] = {
        {CDDCommonVariant(6), CDDCommonVariant(7), "i:42"},
        {CDDCommonVariant(6), CDDCommonVariant(DDLong(7)), "l:42"},
        {CDDCommonVariant(DDLong(6)), CDDCommonVariant(7), "l:42"},
        {CDDCommonVariant(-1.0), CDDCommonVariant(5), "d:-5"},
        {CDDCommonVariant(-1.0), CDDCommonVariant(DDLong(5)), "d:-5"},
        {CDDCommonVariant(2.5f), CDDCommonVariant(2), "d:5"},
        {CDDCommonVariant(0.5f), CDDCommonVariant(0.5f), "d:0.25"},
        {CDDCommonVariant(1000), CDDCommonVariant(0.001), "d:1"},
        {CDDCommonVariant(true), CDDCommonVariant(9), "i:9"},
        {CDDCommonVariant(65536), CDDCommonVariant(65536), "i:0"},
        {CDDCommonVariant(DDLong(kMin32)), CDDCommonVariant(-1), "l:-2147483648"},
        {CDDCommonVariant("2"), CDDCommonVariant(3), "-"},
        {CDDCommonVariant(3), CDDCommonVariant(CStrPP("2")), "-"},
        {CDDCommonVariant(), CDDCommonVariant(3), "-"},
        {CDDCommonVariant(), CDDCommonVariant(), "-"},
        {CDDCommonVariant(array), CDDCommonVariant(3), "-"},
    };
    // Each product is also taken with the factors swapped, so the result type must not depend on
    // operand order.
    for (const auto& c : cases) {
        SCOPED_TRACE(Typed(c.a) + " * " + Typed(c.b));
        EXPECT_EQ(Typed(c.a * c.b), c.product);
        EXPECT_EQ(Typed(c.b * c.a), c.product);
    }
}

}  // namespace
