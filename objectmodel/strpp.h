// CStrPP: the object model's byte string.
// Holds any bytes exactly (line feeds, 0xA0, bytes of any code page); no transcoding,
// no length limit; comparison is byte for byte and case-sensitive.
#pragma once

#include "objectmodel/api.h"

#include <cstddef>
#include <string>
#include <string_view>

class DD_API CStrPP {
public:
    CStrPP() = default;
    CStrPP(const char* text) : bytes_(text ? text : "") {}
    CStrPP(const char* data, std::size_t length) : bytes_(data, length) {}
    explicit CStrPP(std::string_view bytes) : bytes_(bytes) {}
    CStrPP(const CStrPP&) = default;
    CStrPP(CStrPP&&) noexcept = default;
    // Inline, for the many temporary texts; the C-string assignment, defined in the
    // library, anchors the virtual table there.
    virtual ~CStrPP() = default;

    virtual CStrPP& operator=(const char* text);
    virtual CStrPP& operator=(const CStrPP& other) {
        if (this != &other) bytes_ = other.bytes_;
        return *this;
    }
    CStrPP& operator=(CStrPP&& other) noexcept {
        bytes_ = std::move(other.bytes_);
        return *this;
    }

    // The zero-terminated bytes.
    virtual operator const char*() const { return bytes_.c_str(); }
    const char* ptr() const { return bytes_.c_str(); }
    int Length() const { return static_cast<int>(bytes_.size()); }

    void AddStr(const char* text) {
        if (text) bytes_ += text;
    }
    void AddStr(const CStrPP& other) { bytes_ += other.bytes_; }

    // The first `count` bytes; a negative count gives the empty string, a count beyond
    // the end the whole string.
    CStrPP Left(int count) const {
        if (count <= 0) return CStrPP();
        return CStrPP(std::string_view(bytes_).substr(0, static_cast<std::size_t>(count)));
    }

    // Position of the last occurrence of `text`, or -1 when it does not occur
    // (an empty `text` is not found).
    int FindLast(const char* text) const {
        if (!text || !*text) return -1;
        auto pos = bytes_.rfind(text);
        return pos == std::string::npos ? -1 : static_cast<int>(pos);
    }

    // Byte-wise comparison: negative, zero or positive like strcmp.
    int strCompare(const char* text) const { return bytes_.compare(text ? text : ""); }
    int strCompare(const CStrPP& other) const { return bytes_.compare(other.bytes_); }

    std::string_view view() const { return bytes_; }
    const std::string& str() const { return bytes_; }

    friend bool operator==(const CStrPP& a, const CStrPP& b) { return a.bytes_ == b.bytes_; }
    friend bool operator==(const CStrPP& a, const char* b) { return a.bytes_ == (b ? b : ""); }
    friend bool operator<(const CStrPP& a, const CStrPP& b) { return a.bytes_ < b.bytes_; }

private:
    std::string bytes_;
};
