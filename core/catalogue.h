// The item catalogue as a constant table: one row per item, ascending id (row id-1).
#pragma once

#include <cstdint>

#include "core/item_ids.h"
#include "objectmodel/definition.h"

enum class Validity : std::uint8_t { None, Valid, Invalid, Conditional };

struct CatalogueRow {
    std::int32_t id;
    const char* identifier;
    std::int32_t kind;       // object kind code
    std::int32_t typeCode;   // variables: the prototype's type code
    std::uint32_t classMask; // variables: bit i set means class index i is set
    Validity validity;
};

namespace catalogue_detail {
inline constexpr std::int32_t KIND_VARIABLE = DD_KIND_VARIABLE;
inline constexpr std::int32_t KIND_COMMAND = DD_KIND_COMMAND;
inline constexpr std::int32_t KIND_MENU = DD_KIND_MENU;
inline constexpr std::int32_t KIND_METHOD = DD_KIND_METHOD;
inline constexpr std::int32_t KIND_BLOCK = DD_KIND_BLOCK;
inline constexpr std::int32_t KIND_ITEM_ARRAY = DD_KIND_ITEM_ARRAY;
inline constexpr std::int32_t KIND_COLLECTION = DD_KIND_COLLECTION;
inline constexpr std::int32_t KIND_REFRESH = DD_KIND_REFRESH;
inline constexpr std::int32_t KIND_UNIT = DD_KIND_UNIT;
inline constexpr Validity VALIDITY_VALID = Validity::Valid;
inline constexpr Validity VALIDITY_INVALID = Validity::Invalid;
inline constexpr Validity VALIDITY_CONDITIONAL = Validity::Conditional;
inline constexpr Validity VALIDITY_NONE = Validity::None;
}  // namespace catalogue_detail

inline constexpr CatalogueRow kCatalogue[kItemCount] = {
#define DD_ROW(kind, id, name, type, mask, validity) \
    {id, #name, catalogue_detail::KIND_##kind, type, mask, catalogue_detail::VALIDITY_##validity},
#include "core/catalogue_rows.h"
#undef DD_ROW
};

// The row of item `id` (1 to 1341).
constexpr const CatalogueRow& CatalogueEntry(std::int32_t id) { return kCatalogue[id - 1]; }
constexpr bool IsItemId(std::int32_t id) { return id >= 1 && id <= kItemCount; }
constexpr std::int32_t ItemKind(std::int32_t id) { return IsItemId(id) ? kCatalogue[id - 1].kind : DD_KIND_NONE; }

// Rows stand at index id-1: checked once at compile time.
constexpr bool CatalogueIsDense() {
    for (std::int32_t i = 0; i < kItemCount; ++i)
        if (kCatalogue[i].id != i + 1) return false;
    return true;
}
static_assert(CatalogueIsDense(), "catalogue rows must stand in ascending id without gaps");
