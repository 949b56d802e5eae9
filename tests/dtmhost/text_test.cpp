// The conversion between the module's Windows-1252 and UTF-8, alike on both platforms:
// every character of the code page both ways, the five bytes it leaves undefined, and the
// texts it cannot hold, refused at the byte where their character starts.
#include <gtest/gtest.h>

#include <string>

#include "host/dtmhost/errors.h"
#include "host/dtmhost/text.h"

namespace dtmhost {
namespace {

bool Undefined(int byte) { return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D; }

TEST(TextConverterTest, EveryCharacterOfTheCodePageBothWays) {
    const TextConverter converter;
    const std::pair<std::string, std::string> samples[] = {
        {"\x80", "\xE2\x82\xAC"},  // euro sign
        {"\x9F", "\xC5\xB8"},      // Y with diaeresis
        {"\xA0", "\xC2\xA0"},      // no-break space
        {"Gr\xFC\xDF" "e", "Gr\xC3\xBC\xC3\x9F" "e"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
    };
    for (const auto& [cp1252, utf8] : samples) {
        EXPECT_EQ(converter.utf8(cp1252), utf8);
        EXPECT_EQ(converter.cp1252(utf8), cp1252);
    }
    for (int byte = 1; byte < 256; ++byte) {
        if (Undefined(byte)) continue;
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(converter.cp1252(converter.utf8(text)), text) << byte;
    }
}

TEST(TextConverterTest, UndefinedBytesBecomeReplacementCharacters) {
    const TextConverter converter;
    for (char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        const char text[] = {'a', byte, 'b', '\0'};
        EXPECT_EQ(converter.utf8(text), "a\xEF\xBF\xBD" "b") << static_cast<int>(static_cast<unsigned char>(byte));
    }
}

TEST(TextConverterTest, TextsTheCodePageCannotHoldAreRefused) {
    const TextConverter converter;
    const std::pair<std::string, std::size_t> cases[] = {
        {"a\xE6\x97\xA5", 1},       // a character outside the code page
        {"ab\xC2\x81", 2},          // the control character of an undefined byte
        {"\xF0\x9F\x98\x80", 0},    // beyond 16 bits
        {"x\xFF", 1},               // no UTF-8
        {"abc\xC3", 3},             // cut short
    };
    for (const auto& [utf8, offset] : cases) {
        try {
            converter.cp1252(utf8);
            ADD_FAILURE() << "accepted " << testing::PrintToString(utf8);
        } catch (const UsageError& e) {
            std::string expected = "character at byte ";
            expected += std::to_string(offset);
            expected += " that Windows-1252 cannot hold";
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace dtmhost
