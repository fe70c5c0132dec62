#pragma once
// Finding items of the catalogue by name, when the module is compiled and at
// run time.
#include <cstdint>
#include <string_view>

#include "core/Catalog.h"

namespace dtm {

namespace detail {
// Item ids in the order of their names (generated from the catalogue).
inline constexpr int16_t kIdsByName[kItemCount] = {
#include "core/catalog_by_name.inc"
};

constexpr bool idsAreSortedByName() {
    for (int32_t i = 1; i < kItemCount; ++i)
        if (!(kCatalog[kIdsByName[i - 1] - 1].name < kCatalog[kIdsByName[i] - 1].name)) return false;
    return true;
}
static_assert(idsAreSortedByName(), "the name index is stale: rebuild it from the catalogue");
}  // namespace detail

// The id of an item name, 0 for a name the catalogue does not have.
constexpr int32_t itemIdOf(std::string_view name) {
    int32_t low = 0, high = kItemCount;
    while (low < high) {
        const int32_t middle = low + (high - low) / 2;
        const CatalogRow& row = kCatalog[detail::kIdsByName[middle] - 1];
        if (row.name < name)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == kItemCount) return 0;
    const CatalogRow& row = kCatalog[detail::kIdsByName[low] - 1];
    return row.name == name ? row.id : 0;
}

// The row of an item name, or null for a name the catalogue does not have.
constexpr const CatalogRow* findItem(std::string_view name) {
    const int32_t id = itemIdOf(name);
    return id ? &catalogRow(id) : nullptr;
}

}  // namespace dtm
