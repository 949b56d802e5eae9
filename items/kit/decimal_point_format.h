// The display format of the analog-input values: a "g" format for a value beyond
// +-999999999 (the tested variable's current value), an "f" format otherwise, with the
// precision taken from the block's decimal point. The edit format stays the generic "%G".
#pragma once

#include <cstdint>

#include "core/item_ids.h"
#include "items/kit/variable.h"

// Puts the display format chosen for `tested` on the builder's type.
inline VariableBuilder& DecimalPointFormat(VariableBuilder& v, std::int32_t tested) {
    return v.DisplayFormatBy([tested](const Conditions& c, CStrPP& format) {
        const bool wide = c.Greater(tested, 999999999) || c.Less(tested, -999999999);
        static constexpr const char* kWide[] = {".1g", ".2g", ".3g", ".4g", ".5g", ".6g", ".7g", ".8g"};
        static constexpr const char* kPlain[] = {".0f", ".1f", ".2f", ".3f", ".4f", ".5f", ".6f", ".7f"};
        const auto point = c.Select(ID_func1_AI_out_decimal_point);
        for (int digits = 0; digits < 8; ++digits) {
            if (point.Is(digits)) {
                format = wide ? kWide[digits] : kPlain[digits];
                return;
            }
        }
        format = wide ? "8.4g" : "7.4f";
    });
}
