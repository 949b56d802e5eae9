// Conversion between the module's Windows-1252 texts and the UTF-8 of the terminal and of
// JSON, through iconv.
#pragma once

#include <iconv.h>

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
    iconv_t toUtf8_;
    iconv_t toCp1252_;
};

}  // namespace dtmhost
