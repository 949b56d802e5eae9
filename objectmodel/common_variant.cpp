/*
 * Implements the readers and comparison operators of CDDCommonVariant. Each reader switches on the
 * stored type and falls back to 0, false or an empty text for any other type, so a mismatched read
 * still returns a value. Every comparison operator calls one compare function, which maps a pair
 * to Less, Equal, Greater or Unordered. The operators only test that result, so for an Unordered
 * pair (NaN, text against number, differing kinds) ==, <, <= and > are all false and != is true.
 */
#include "objectmodel/common_variant.h"

#include <cmath>
#include <limits>

namespace {

// A double narrowed to a 32-bit integer: truncated towards zero, saturated at the ends
// of the range, NaN as 0 (never undefined behaviour).
std::int32_t narrow(double v) {
    // NaN has no integer counterpart and casting it is undefined, so it reads as 0.
    if (std::isnan(v)) return 0;
    // The bounds are tested before the cast because casting an out-of-range double is undefined:
    // 3e9 gives 2147483647 and -3e9 gives -2147483648.
    if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    // In range the cast truncates towards zero, so 2.9 gives 2 and -2.9 gives -2.
    return static_cast<std::int32_t>(v);
}

enum class Order { Less, Equal, Greater, Unordered };

Order compare(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    using T = CDDCommonVariant::Type;
    // Every numeric type, Bool included, is compared as a double, so the int 1, the long 1, 1.0
    // and true are all Equal.
    if (a.isNumber() && b.isNumber()) {
        double x = a.getDouble(), y = b.getDouble();
        if (x < y) return Order::Less;
        if (x > y) return Order::Greater;
        if (x == y) return Order::Equal;
        // Only a NaN operand reaches this line, because any other pair of doubles passes one of
        // the three tests.
        return Order::Unordered;  // NaN
    }
    // CharString and String values compare with each other by the contents of their text.
    if (a.isText() && b.isText()) {
        int c = a.getString().strCompare(b.getString());
        return c < 0 ? Order::Less : (c > 0 ? Order::Greater : Order::Equal);
    }
    if (a.getType() == T::Empty && b.getType() == T::Empty) return Order::Equal;
    // Long arrays are Equal only when they are the same pointer. Their contents are not compared,
    // and they have no order.
    if (a.getType() == T::LongArray && b.getType() == T::LongArray &&
        a.getLongArray() == b.getLongArray())
        return Order::Equal;
    // Any other pair, such as text against a number or an empty value against a number, is
    // Unordered.
    return Order::Unordered;
}

}  // namespace

bool CDDCommonVariant::isNumber() const {
    switch (type_) {
        case Type::Int:
        case Type::Long:
        case Type::Float:
        case Type::Double:
        case Type::Bool:
            return true;
        default:
            return false;
    }
}

double CDDCommonVariant::getDouble() const {
    switch (type_) {
        case Type::Int:
        case Type::Long:
            // Int and Long share the 32-bit member, so both are read the same way.
            return num_.i;
        case Type::Float:
            return num_.f;
        case Type::Double:
            return num_.d;
        case Type::Bool:
            return num_.b ? 1.0 : 0.0;
        default:
            return 0.0;
    }
}

int CDDCommonVariant::getInt() const {
    switch (type_) {
        case Type::Int:
        case Type::Long:
            return num_.i;
        case Type::Bool:
            return num_.b ? 1 : 0;
        case Type::Float:
        case Type::Double:
            // Floating values go through narrow, so 1e10 reads as 2147483647 and NaN reads as 0.
            return narrow(getDouble());
        default:
            return 0;
    }
}

std::int32_t CDDCommonVariant::getLong() const { return getInt(); }

bool CDDCommonVariant::getBool() const {
    if (type_ == Type::Bool) return num_.b;
    // Any non-zero number reads true. NaN is unequal to 0.0, so it also reads true.
    if (isNumber()) return getDouble() != 0.0;
    return false;
}

// A non-text value gives a pointer to an empty literal, never null.
const char* CDDCommonVariant::getCharString() const { return isText() ? text_.ptr() : ""; }

CStrPP CDDCommonVariant::getString() const { return isText() ? text_ : CStrPP(); }

const std::int32_t* CDDCommonVariant::getLongArray() const {
    return type_ == Type::LongArray ? num_.array : nullptr;
}

bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    return compare(a, b) == Order::Equal;
}
bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b) { return !(a == b); }
bool operator<(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    return compare(a, b) == Order::Less;
}
bool operator<=(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    Order o = compare(a, b);
    return o == Order::Less || o == Order::Equal;
}
bool operator>(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    return compare(a, b) == Order::Greater;
}

CDDCommonVariant operator*(const CDDCommonVariant& a, const CDDCommonVariant& b) {
    using T = CDDCommonVariant::Type;
    // A text, empty or long-array operand gives an empty variant instead of a number.
    if (!a.isNumber() || !b.isNumber()) return CDDCommonVariant();
    auto floating = [](T t) { return t == T::Float || t == T::Double; };
    if (floating(a.getType()) || floating(b.getType())) return CDDCommonVariant(a.getDouble() * b.getDouble());
    // Integer product wraps like the 32-bit arithmetic of the original platform.
    auto product = static_cast<std::uint32_t>(static_cast<std::int64_t>(a.getInt()) * b.getInt());
    auto wrapped = static_cast<std::int32_t>(product);
    // A Bool operand counts as an int here, so true times a long gives a long and true times true
    // gives the int 1.
    if (a.getType() == T::Long || b.getType() == T::Long) return CDDCommonVariant(DDLong(wrapped));
    return CDDCommonVariant(static_cast<int>(wrapped));
}
