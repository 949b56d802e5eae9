// Texts of the description: written in UTF-8 in the source, held by the library as the
// exact Windows-1252 bytes. TX("...") converts at compile time and rejects (fails to
// compile) any character outside the code page. Write an invisible byte by its code
// point, e.g. "\u00A0" for the non-breaking space 0xA0.
#pragma once

#include <array>
#include <cstddef>

namespace cp1252 {

// The code points of the bytes 0x80 to 0x9F; 0 marks the five unassigned bytes.
inline constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

struct Decoded {
    char32_t code;
    std::size_t length;
};

// Decodes one UTF-8 sequence; throws (and so fails the compile) on malformed input.
// Decode and Encode are constexpr helpers of the consteval Length and Convert: only the
// outermost call may be an immediate function for every compiler, and a throw reached in
// constant evaluation still stops the build.
constexpr Decoded Decode(const char* s, std::size_t i, std::size_t n) {
    auto byte = [&](std::size_t k) -> unsigned { return static_cast<unsigned char>(s[k]); };
    unsigned b = byte(i);
    if (b < 0x80) return {b, 1};
    std::size_t len = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > n) throw "malformed UTF-8 in a text";
    char32_t code = b & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) throw "malformed UTF-8 in a text";
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    return {code, len};
}

constexpr char Encode(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
    for (unsigned k = 0; k < 32; ++k)
        if (kHigh[k] != 0 && kHigh[k] == code) return static_cast<char>(0x80 + k);
    throw "character outside Windows-1252 in a text";
}

// Number of Windows-1252 bytes of a UTF-8 literal of N bytes (its zero included).
template <std::size_t N>
consteval std::size_t Length(const char (&s)[N]) {
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < N; i += Decode(s, i, N - 1).length) ++count;
    return count;
}

template <std::size_t M, std::size_t N>
consteval std::array<char, M + 1> Convert(const char (&s)[N]) {
    std::array<char, M + 1> out{};
    std::size_t o = 0;
    for (std::size_t i = 0; i + 1 < N;) {
        Decoded d = Decode(s, i, N - 1);
        out[o++] = Encode(d.code);
        i += d.length;
    }
    out[o] = '\0';
    return out;
}

}  // namespace cp1252

// A text of the description as a zero-terminated Windows-1252 string with static storage.
#define TX(literal)                                                                              \
    ([]() -> const char* {                                                                       \
        static constexpr auto bytes = ::cp1252::Convert<::cp1252::Length(literal)>(literal);    \
        return bytes.data();                                                                     \
    }())
