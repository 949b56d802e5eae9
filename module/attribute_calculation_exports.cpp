// The exports that hand out the attribute-calculation object and the category table.
#include <cstdint>
#include <new>

#include "core/attribute_calculation.h"
#include "module/export.h"

// A new, independent calculation object; null when no memory can be had. The caller
// destroys it through its virtual destructor.
DTM_EXPORT IAttributeCalculation* GetAttributeCalculation() {
    return new (std::nothrow) CAttributeCalculation();
}

// The category table in place, and its length 1342.
DTM_EXPORT void GetAttributeCalcDataCategory(const std::uint16_t** table, std::int32_t* count) {
    *table = DataCategoryTable.data();
    *count = kTableSize;
}
