/*
 * Turns command-line text into values and values into JSON. ParseAssignment splits VAR=VALUE and
 * hands the right side to ParseLiteral, which sorts it into quoted text, integer or number.
 * TypedValue (or UntypedValue for a prompt answer) then makes a CDDCommonVariant fit for a
 * variable's type code. Texts are held as Windows-1252 inside and cross to the UTF-8 of the
 * terminal and JSON through TextConverter. ValueJson gives a value its typed JSON form, and
 * PrettyJson lays out any JSON with two-space indents, keeping on one line every part that fits in
 * 100 columns.
 */
#include "host/dtmhost/values.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "host/dtmhost/errors.h"

namespace dtmhost {

namespace {

// Codes 0, 3 and 7 are the only ones told apart. Every other code is a signed 32-bit integer.
constexpr std::int32_t kTypeFloat = 0;
constexpr std::int32_t kTypeUnsigned = 3;
constexpr std::int32_t kTypeString = 7;

bool IsIntegerText(std::string_view s) {
    // At most one sign followed by at least one digit: "-12" and "+7" pass; "+", "1.0" and ""
    // fail.
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A float printed with the fewest digits that read back as the same float, as a double:
// 1.1f shows as 1.1, not 1.100000023841858.
double ShortestDouble(float value) {
    // A non-finite value is widened unchanged. Otherwise 1.1f prints as "1.1", which reads back as
    // the double 1.1 rather than 1.100000023841858.
    if (!std::isfinite(value)) return value;
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return value;
    double out = value;
    // out starts as the widened float, so a failed read leaves that value in place.
    std::from_chars(buffer, end, out);
    return out;
}

}  // namespace

Literal ParseLiteral(std::string_view written, const TextConverter& converter) {
    Literal literal;
    // Quoted text is tried first: "\"a\"" is the text a. A lone quote is shorter than two and ends
    // in the error below.
    if (written.size() >= 2 && written.front() == '"' && written.back() == '"') {
        literal.kind = Literal::Kind::Text;
        // cp1252 throws UsageError for a character that Windows-1252 cannot hold.
        literal.text = converter.cp1252(written.substr(1, written.size() - 2));
        return literal;
    }
    std::string_view digits = written;
    // from_chars takes no leading '+', so it is stripped for parsing, while IsIntegerText checks
    // the text as written: "+17" parses as 17.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (IsIntegerText(written)) {
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), literal.integer);
        // An integer beyond the 64-bit range, such as 99999999999999999999, gives
        // result_out_of_range and ends here.
        if (ec != std::errc() || end != digits.data() + digits.size())
            throw UsageError("the integer " + std::string(written) + " is out of range");
        literal.kind = Literal::Kind::Integer;
        return literal;
    }
    // A number needs a point or an exponent and no other characters than signs, digits, points and
    // e: "1e5" is 100000, "abc" fails, and "1+2e" passes this test but stops early in from_chars.
    const bool looksNumeric = written.find_first_of(".eE") != std::string_view::npos &&
                              written.find_first_not_of("+-.0123456789eE") == std::string_view::npos;
    if (looksNumeric) {
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), literal.number);
        if (ec == std::errc() && end == digits.data() + digits.size() && std::isfinite(literal.number)) {
            literal.kind = Literal::Kind::Number;
            return literal;
        }
    }
    throw UsageError("\"" + std::string(written) +
                     "\" is no value: write an integer, a number with a point or exponent, or a text in double quotes");
}

Assignment ParseAssignment(std::string_view written, const TextConverter& converter) {
    // The text is split at the first '=', so in x="a=b" the value is the quoted text a=b. "=5" has
    // no name, and "x=" fails in ParseLiteral.
    const auto eq = written.find('=');
    if (eq == std::string_view::npos || eq == 0)
        throw UsageError("\"" + std::string(written) + "\" is no assignment: write VAR=VALUE");
    return {std::string(written.substr(0, eq)), ParseLiteral(written.substr(eq + 1), converter)};
}

CDDCommonVariant TypedValue(const Literal& literal, std::int32_t typeCode, std::string_view variable) {
    const std::string name(variable);
    // A string variable accepts only a quoted text, and a numeric variable rejects one.
    if (typeCode == kTypeString) {
        if (literal.kind != Literal::Kind::Text)
            throw HostError(name + " holds a text: give its value in double quotes");
        return CDDCommonVariant(CStrPP(std::string_view(literal.text)));
    }
    if (literal.kind == Literal::Kind::Text)
        throw HostError(name + " holds a number (type code " + std::to_string(typeCode) + "), not a text");
    // A floating-point variable also takes an integer literal: 3 becomes 3.0.
    if (typeCode == kTypeFloat)
        return CDDCommonVariant(literal.kind == Literal::Kind::Number ? literal.number
                                                                     : static_cast<double>(literal.integer));
    // For an integer code a number literal is refused, even "2.0".
    if (literal.kind != Literal::Kind::Integer)
        throw HostError(name + " holds an integer (type code " + std::to_string(typeCode) + ")");
    // The lower bound is the signed 32-bit minimum for every integer code; only code 3 raises the
    // upper bound, to 4294967295.
    const std::int64_t low = std::numeric_limits<std::int32_t>::min();
    const std::int64_t high = typeCode == kTypeUnsigned ? std::int64_t{std::numeric_limits<std::uint32_t>::max()}
                                                        : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    if (literal.integer < low || literal.integer > high)
        throw HostError("the value " + std::to_string(literal.integer) + " does not fit " + name +
                        " (32 bits)");
    // Passing through uint32 keeps the 32 bits: 4294967295 is stored as the int with all bits set
    // (-1), and -5 stays -5.
    return CDDCommonVariant(static_cast<int>(static_cast<std::uint32_t>(literal.integer)));
}

CDDCommonVariant UntypedValue(const Literal& literal) {
    switch (literal.kind) {
        case Literal::Kind::Text:
            return CDDCommonVariant(CStrPP(std::string_view(literal.text)));
        case Literal::Kind::Number:
            return CDDCommonVariant(literal.number);
        case Literal::Kind::Integer:
            break;
    }
    // Unlike TypedValue there is no unsigned case, and the failure is a UsageError because no
    // variable is involved.
    if (literal.integer < std::numeric_limits<std::int32_t>::min() ||
        literal.integer > std::numeric_limits<std::int32_t>::max())
        throw UsageError("the value " + std::to_string(literal.integer) + " does not fit 32 bits");
    return CDDCommonVariant(static_cast<int>(literal.integer));
}

CDDCommonVariant ZeroValue(std::int32_t typeCode) {
    // Every code other than 0 and 7 starts at int 0.
    if (typeCode == kTypeString) return CDDCommonVariant(CStrPP());
    if (typeCode == kTypeFloat) return CDDCommonVariant(0.0);
    return CDDCommonVariant(0);
}

Json ValueJson(const CDDCommonVariant& value, const TextConverter& converter) {
    using T = CDDCommonVariant::Type;
    switch (value.getType()) {
        case T::Empty:
            return nullptr;
        case T::Int:
            return {{"int", value.getInt()}};
        case T::Long:
            return {{"long", value.getLong()}};
        case T::LongArray:
            return {{"long_array", nullptr}};
        case T::Float:
            return {{"float", ShortestDouble(value.getFloat())}};
        case T::Double:
            return {{"double", value.getDouble()}};
        case T::Bool:
            return {{"bool", value.getBool()}};
        case T::CharString:
        case T::String:
            // Module texts are Windows-1252 and are converted, so the JSON string is valid UTF-8.
            return {{"string", converter.utf8(value.getString().view())}};
    }
    // Reached only for a type value outside the cases listed in the switch.
    return nullptr;
}

namespace {

constexpr std::size_t kLineWidth = 100;

// Compact form with non-ASCII kept as is; invalid UTF-8 is replaced instead of throwing.
std::string Scalar(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Key(const std::string& key) { return Scalar(Json(key)); }

// The one-line form with a blank after each colon and comma.
std::string OneLine(const Json& json) {
    // The compact dump puts no blank after separators, so structures are rebuilt here: {"int":17}
    // becomes {"int": 17}. ordered_json keeps the order of insertion.
    if (!json.is_structured()) return Scalar(json);
    std::string out(1, json.is_object() ? '{' : '[');
    bool first = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!first) out += ", ";
        first = false;
        if (json.is_object()) out += Key(it.key()) + ": ";
        out += OneLine(*it);
    }
    out += json.is_object() ? '}' : ']';
    return out;
}

void Write(const Json& json, std::size_t indent, std::size_t used, std::string& out) {
    std::string line = OneLine(json);
    // indent is the nesting column and used is the length of the key already on the line. At
    // indent 2 after "\"values\": " (10 characters), the value stays on one line when its one-line
    // form has at most 88 characters. Empty containers always stay as {} or [].
    if (!json.is_structured() || json.empty() || indent + used + line.size() <= kLineWidth) {
        out += line;
        return;
    }
    const std::string inner(indent + 2, ' ');
    out += json.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        std::size_t prefix = 0;
        if (json.is_object()) {
            const std::string key = Key(it.key()) + ": ";
            out += key;
            prefix = key.size();
        }
        // Each member is laid out anew, so inner parts that fit stay on one line even when their
        // parent breaks.
        Write(*it, indent + 2, prefix, out);
    }
    out += '\n';
    out += std::string(indent, ' ');
    out += json.is_object() ? '}' : ']';
}

}  // namespace

std::string PrettyJson(const Json& json) {
    std::string out;
    // The result ends without a newline.
    Write(json, 0, 0, out);
    return out;
}

}  // namespace dtmhost
