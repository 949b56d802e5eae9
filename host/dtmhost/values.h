// Values on the command line and in JSON: the literals of --set, --device and --prompt,
// their typing by a variable's type code, and the typed JSON form of a value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/dtmhost/text.h"
#include "objectmodel/common_variant.h"

namespace dtmhost {

using Json = nlohmann::ordered_json;

// A literal as written: an integer, a number with a point or an exponent, or a text in
// double quotes (taken as it stands between the quotes, without escapes).
struct Literal {
    enum class Kind { Integer, Number, Text };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    double number = 0.0;
    std::string text;  // Windows-1252
};

// Throws UsageError for anything else; a text is converted to Windows-1252.
Literal ParseLiteral(std::string_view written, const TextConverter& converter);

// An assignment VAR=VALUE split at its first '='; throws UsageError without '=' or name.
struct Assignment {
    std::string variable;
    Literal value;
};
Assignment ParseAssignment(std::string_view written, const TextConverter& converter);

// The literal as a value of the variable's type: text for a string (code 7), a double for
// a floating-point number (code 0, an integer literal included), an int for every other
// code (unsigned values up to 2^32 - 1 keep their 32 bits). Throws HostError when the
// literal does not fit the type.
CDDCommonVariant TypedValue(const Literal& literal, std::int32_t typeCode, std::string_view variable);

// A literal without a variable to type it by (a prompt answer): int, double or text.
CDDCommonVariant UntypedValue(const Literal& literal);

// The value a variable without a default starts with: the empty text, 0.0 or 0.
CDDCommonVariant ZeroValue(std::int32_t typeCode);

// {"int":17}, {"long":17}, {"double":1.0}, {"float":1.5}, {"bool":true}, {"string":"..."};
// null for the empty value; a long array as {"long_array":null} (its length is unknown).
Json ValueJson(const CDDCommonVariant& value, const TextConverter& converter);

// JSON for a person: indented by two, with every object or array whose one-line form fits
// the line kept on one line ({"int": 17}).
std::string PrettyJson(const Json& json);

}  // namespace dtmhost
