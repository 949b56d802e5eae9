// CDDCommonVariant: a typed value of the object model.
// It remembers the type it was built from, so the int 1, the 32-bit long 1 and the double
// 1.0 stay distinguishable. The global comparison operators compare numbers by value
// across all numeric types; a text never equals a number; nothing crashes on an empty or
// mismatched value.
#pragma once

#include "objectmodel/api.h"

#include <cstdint>
#include <string>

#include "objectmodel/strpp.h"

// The description's 32-bit "long" as a distinct type, so that a value built from a long
// can be told from one built from an int.
struct DDLong {
    std::int32_t value;
    constexpr explicit DDLong(std::int32_t v) : value(v) {}
    constexpr operator std::int32_t() const { return value; }
};

class DD_API CDDCommonVariant {
public:
    enum class Type { Empty, Int, Long, LongArray, Float, Double, Bool, CharString, String };

    CDDCommonVariant() = default;
    CDDCommonVariant(int v) : type_(Type::Int) { num_.i = v; }
    CDDCommonVariant(DDLong v) : type_(Type::Long) { num_.i = v.value; }
    CDDCommonVariant(const std::int32_t* array) : type_(Type::LongArray) { num_.array = array; }
    CDDCommonVariant(float v) : type_(Type::Float) { num_.f = v; }
    CDDCommonVariant(double v) : type_(Type::Double) { num_.d = v; }
    CDDCommonVariant(bool v) : type_(Type::Bool) { num_.b = v; }
    CDDCommonVariant(const char* text) : type_(Type::CharString), text_(text ? text : "") {}
    CDDCommonVariant(const CStrPP& text) : type_(Type::String), text_(text) {}
    CDDCommonVariant(const CDDCommonVariant&) = default;
    CDDCommonVariant(CDDCommonVariant&&) noexcept = default;
    virtual ~CDDCommonVariant();

    CDDCommonVariant& operator=(const CDDCommonVariant&) = default;
    CDDCommonVariant& operator=(CDDCommonVariant&&) noexcept = default;

    Type getType() const { return type_; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isNumber() const;
    bool isText() const { return type_ == Type::CharString || type_ == Type::String; }

    // Readers convert between the numeric types (truncating towards zero); a text or an
    // empty value reads as 0, a number as text reads as the empty string.
    int getInt() const;
    std::int32_t getLong() const;
    double getDouble() const;
    float getFloat() const { return static_cast<float>(getDouble()); }
    bool getBool() const;
    const char* getCharString() const;
    CStrPP getString() const;
    const std::int32_t* getLongArray() const;

private:
    Type type_ = Type::Empty;
    union {
        std::int32_t i;
        float f;
        double d;
        bool b;
        const std::int32_t* array;
    } num_{};
    CStrPP text_;
};

DD_API bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b);
DD_API bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b);
DD_API bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b);
DD_API bool operator<=(const CDDCommonVariant& a, const CDDCommonVariant& b);
DD_API bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b);
// The product of two numbers: a double when either is floating point, else an int
// (a long when either is a long); empty when either operand is not a number.
DD_API CDDCommonVariant operator*(const CDDCommonVariant& a, const CDDCommonVariant& b);
