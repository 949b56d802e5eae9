#include "host/dtmhost/text.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "host/dtmhost/errors.h"

namespace dtmhost {

namespace {

constexpr UINT kCp1252 = 1252;
constexpr wchar_t kReplacement = 0xFFFD;

// Windows maps the five bytes that Windows-1252 leaves undefined to the control characters
// of the same number; here they have no character, in both directions.
bool Undefined(unsigned code) { return code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D; }

std::wstring Widen(UINT codePage, DWORD flags, std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
    if (length == 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, flags, text.data(), size, wide.data(), length);
    return wide;
}

std::string Narrow(UINT codePage, std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

// The length of the UTF-8 sequence that `lead` starts; 1 for a byte that starts none, so
// that the conversion of that byte alone fails.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

TextConverter::TextConverter() = default;
TextConverter::~TextConverter() = default;

std::string TextConverter::utf8(std::string_view cp1252) const {
    // One UTF-16 unit per byte.
    std::wstring wide = Widen(kCp1252, 0, cp1252);
    for (std::size_t i = 0; i < cp1252.size() && i < wide.size(); ++i) {
        if (Undefined(static_cast<unsigned char>(cp1252[i]))) wide[i] = kReplacement;
    }
    return Narrow(CP_UTF8, wide);
}

std::string TextConverter::cp1252(std::string_view utf8) const {
    std::string out;
    // Character by character, so that a failure names the byte where the character starts.
    for (std::size_t offset = 0; offset < utf8.size();) {
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(utf8[offset])), utf8.size() - offset);
        const std::wstring character = Widen(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.substr(offset, length));
        char byte = 0;
        BOOL lost = FALSE;
        const bool converted = character.size() == 1 && !Undefined(character[0]) &&
                               WideCharToMultiByte(kCp1252, WC_NO_BEST_FIT_CHARS, character.data(), 1, &byte, 1,
                                                   nullptr, &lost) == 1 &&
                               !lost;
        if (!converted) {
            throw UsageError("the text \"" + std::string(utf8) + "\" has a character at byte " + std::to_string(offset) +
                             " that Windows-1252 cannot hold");
        }
        out += byte;
        offset += length;
    }
    return out;
}

std::wstring Utf16(std::string_view utf8) { return Widen(CP_UTF8, 0, utf8); }

std::string Utf8(std::wstring_view utf16) { return Narrow(CP_UTF8, utf16); }

}  // namespace dtmhost
