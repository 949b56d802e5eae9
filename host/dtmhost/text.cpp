#include "host/dtmhost/text.h"

#include <cerrno>
#include <cstring>

#include "host/dtmhost/errors.h"

namespace dtmhost {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

iconv_t Open(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw HostError(std::string("iconv cannot convert from ") + from + " to " + to + ": " + std::strerror(errno));
    return cd;
}

// Converts `in` through `cd`; at an input byte the conversion cannot take, `onInvalid` is
// called with its offset and answers whether to skip it (after it appended a stand-in) or
// to give up.
template <typename OnInvalid>
std::string Convert(iconv_t cd, std::string_view in, OnInvalid onInvalid) {
    std::string out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // initial state
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[1024];
    while (srcLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (rc != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: a byte that has no character here.
        onInvalid(out, static_cast<std::size_t>(src - in.data()));
        ++src;
        --srcLeft;
    }
    return out;
}

}  // namespace

TextConverter::TextConverter() : toUtf8_(Open("UTF-8", "WINDOWS-1252")), toCp1252_(Open("WINDOWS-1252", "UTF-8")) {}

TextConverter::~TextConverter() {
    iconv_close(toUtf8_);
    iconv_close(toCp1252_);
}

std::string TextConverter::utf8(std::string_view cp1252) const {
    return Convert(toUtf8_, cp1252, [](std::string& out, std::size_t) { out += kReplacement; });
}

std::string TextConverter::cp1252(std::string_view utf8) const {
    return Convert(toCp1252_, utf8, [&](std::string&, std::size_t offset) {
        throw UsageError("the text \"" + std::string(utf8) + "\" has a character at byte " + std::to_string(offset) +
                         " that Windows-1252 cannot hold");
    });
}

}  // namespace dtmhost
