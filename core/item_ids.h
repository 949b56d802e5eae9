// Item ids by identifier: ID_<identifier> is the fixed id of that item.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kItemCount = 1341;
inline constexpr std::int32_t kTableSize = kItemCount + 1;  // entry 0 is never used

enum ItemId : std::int32_t {
#define DD_ROW(kind, id, name, type, mask, validity) ID_##name = id,
#include "core/catalogue_rows.h"
#undef DD_ROW
};
