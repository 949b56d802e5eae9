// Conversion between the module's Windows-1252 texts and the UTF-8 of the terminal and of
// JSON: through iconv on Linux (text.cpp), through the Windows API on Windows
// (text_windows.cpp).
#pragma once

#if !defined(_WIN32)
#include <iconv.h>
#endif

#include <string>
#include <string_view>

namespace dtmhost {

class TextConverter {
public:
    TextConverter();
    ~TextConverter();
    TextConverter(const TextConverter&) = delete;
    TextConverter& operator=(const TextConverter&) = delete;

    // Windows-1252 bytes as UTF-8. The five bytes that Windows-1252 leaves undefined become
    // U+FFFD, so the result is always valid UTF-8.
    std::string utf8(std::string_view cp1252) const;
    // UTF-8 text as Windows-1252 bytes; throws UsageError for malformed UTF-8 or a
    // character that Windows-1252 cannot hold.
    std::string cp1252(std::string_view utf8) const;

private:
#if !defined(_WIN32)
    iconv_t toUtf8_;
    iconv_t toCp1252_;
#endif
};

#if defined(_WIN32)
// UTF-8 and the UTF-16 of the Windows API; malformed UTF-8 becomes U+FFFD.
std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);
#endif

}  // namespace dtmhost
