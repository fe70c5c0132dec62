#pragma once
// Finding items of the catalogue by id and by name.
#include <cstdint>
#include <span>
#include <string_view>

#include "core/catalog_table.h"

namespace dtm {

// The row of an item id, or null for an id outside 1 to 1546.
const CatalogRow* findItem(int32_t id);
// The row of an item name, or null for a name the catalogue does not have.
const CatalogRow* findItem(std::string_view name);
// The kind of an item id; false for an id outside 1 to 1546.
bool hasKind(int32_t id, enumDDObjectKind kind);

// Position of a value among the values of a list, -1 when it is not listed.
// Tables that key their cases on list positions map a looked-up code with it.
int32_t positionInList(int32_t value, std::span<const int32_t> list);

}  // namespace dtm
