#pragma once
// The rows of the linearisation table model, its methods and editor, and the
// 64 table points.
#include <span>

#include "items/ItemFamilies.h"

namespace dtm {

// The X and Y values of the 32 table points (1200 to 1263) and the two axis
// value variables that carry the same ranges (1193, 1194).
extern const std::span<const VariableRow> kPointVariables;

// The working variables of the table: lock-code copies, unit user values,
// modified counter, status and progress, tank list, mode and selection
// copies, table and channel identifiers, the local tank description.
extern const std::span<const VariableRow> kModelVariables;

// The table read and write methods with their abort methods, the
// post-download write and the pre-upload read.
extern const std::span<const MethodRow> kTableMethods;

// The tank-description copies, the point edit methods and the table-modified
// methods.
extern const std::span<const MethodRow> kEditMethods;

// The collection tree through which the table editor finds the table.
extern const std::span<const CollectionRow> kLinearisationCollections;

// The X and Y point arrays.
extern const std::span<const ItemArrayRow> kPointArrays;

// The table editor's menu.
extern const std::span<const MenuRow> kLinearisationMenus;

}  // namespace dtm
