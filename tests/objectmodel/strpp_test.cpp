// CStrPP keeps bytes exactly and compares them byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "objectmodel/strpp.h"

namespace {

std::string Bytes(const CStrPP& s) { return std::string(s.ptr(), static_cast<std::size_t>(s.Length())); }

// Texts as the item code hands them over: language bars with blanks or non-breaking
// spaces (0xA0) before them, trailing blanks, line feeds, bytes of another code page.
TEST(CStrPP, KeepsEveryByteThroughConstructionCopyAndAssignment) {
    const char* texts[] = {
        "",
        "Ignore  |de|Ignorieren  |fr|Ignorer  |it|Ignora  |es|Ignorar",
        "Level\xA0\xA0|de|F\xFCllstand\xA0\xA0\xA0\xA0|fr|Niveau",
        "trailing blanks   ",
        "first line\nsecond line\n",
        "s\xA2lido<4mm",
        "\x01\x7F\x80\xFF",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string expected(text);
        CStrPP built(text);
        EXPECT_EQ(Bytes(built), expected);
        EXPECT_EQ(built.Length(), static_cast<int>(expected.size()));
        EXPECT_STREQ(static_cast<const char*>(built), text);

        CStrPP copy(built);
        CStrPP assigned;
        assigned = text;
        CStrPP assignedFromString("previous, longer content");
        CStrPP& base = assignedFromString;  // the assignments are virtual
        base = built;
        EXPECT_EQ(Bytes(copy), expected);
        EXPECT_EQ(Bytes(assigned), expected);
        EXPECT_EQ(Bytes(assignedFromString), expected);
    }
}

TEST(CStrPP, HasNoLengthLimit) {
    // A help text of 10305 bytes with line feeds and every non-zero byte value.
    std::string text;
    for (int i = 0; text.size() < 10305; ++i) text += static_cast<char>(1 + i % 255);
    text[5000] = '\n';
    CStrPP s(text.c_str());
    ASSERT_EQ(s.Length(), 10305);
    EXPECT_EQ(Bytes(s), text);

    s.AddStr(s);  // appending itself doubles it
    EXPECT_EQ(s.Length(), 2 * 10305);
    EXPECT_EQ(Bytes(s), text + text);
}

TEST(CStrPP, SelfAssignmentKeepsTheBytes) {
    CStrPP s("a\xA0 b");
    CStrPP& same = s;
    s = same;
    EXPECT_EQ(Bytes(s), "a\xA0 b");
    s = s.ptr();
    EXPECT_EQ(Bytes(s), "a\xA0 b");
}

TEST(CStrPP, EmbeddedZeroBytesAreKeptAndCompared) {
    CStrPP a("ab\0cd", 5);
    CStrPP b("ab\0ce", 5);
    EXPECT_EQ(a.Length(), 5);
    EXPECT_FALSE(a == b);
    EXPECT_LT(a.strCompare(b), 0);
    EXPECT_FALSE(a == CStrPP("ab"));
}

// strCompare and == agree, byte for byte, case-sensitive, bytes above 0x7F as unsigned.
TEST(CStrPP, ComparesByteForByte) {
    struct Case {
        const char* left;
        const char* right;
        int sign;
    } cases[] = {
        {"", "", 0},
        {"Key", "Key", 0},
        {"key", "Key", 1},       // case counts
        {"Key", "Key2", -1},     // a key that begins another one is not equal to it
        {"Key2", "Key", 1},
        {"", "a", -1},
        {"a\xA0", "a ", 1},      // 0xA0 is not a blank and sorts above ASCII
        {"\xFF", "\x01", 1},
        {"A  |de|B", "A |de|B", -1},  // blanks before a bar count
    };
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " <> " + c.right);
        CStrPP left(c.left);
        EXPECT_EQ(sign(left.strCompare(c.right)), c.sign);
        EXPECT_EQ(sign(left.strCompare(CStrPP(c.right))), c.sign);
        EXPECT_EQ(left == CStrPP(c.right), c.sign == 0);
        EXPECT_EQ(left == c.right, c.sign == 0);
    }
    EXPECT_EQ(CStrPP("").strCompare(static_cast<const char*>(nullptr)), 0);
}

TEST(CStrPP, FindLastAndLeftAreDefinedWhenNothingIsFound) {
    struct Case {
        const char* text;
        const char* needle;
        int position;
        const char* left;  // Left(position)
    } cases[] = {
        {"/opt/dir.v2/module.so", ".", 18, "/opt/dir.v2/module"},
        {"/opt/dir.v2/module", ".", 8, "/opt/dir"},  // the last "." counts, even in a directory
        {"module", ".", -1, ""},
        {"", ".", -1, ""},
        {"ab.cd.ab", "ab", 6, "ab.cd."},
        {"abc", "", -1, ""},
        {"abc", "abcd", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.needle);
        CStrPP text(c.text);
        int position = text.FindLast(c.needle);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(Bytes(text.Left(position)), c.left);
        EXPECT_EQ(Bytes(text), c.text);  // neither operation changes the string
    }
    CStrPP text("abc");
    EXPECT_EQ(text.FindLast(nullptr), -1);
    EXPECT_EQ(Bytes(text.Left(0)), "");
    EXPECT_EQ(Bytes(text.Left(-100)), "");
    EXPECT_EQ(Bytes(text.Left(2)), "ab");
    EXPECT_EQ(Bytes(text.Left(3)), "abc");
    EXPECT_EQ(Bytes(text.Left(1000)), "abc");
}

}  // namespace
