#pragma once
// The rows of the edit-limit variables and of the unit and refresh relations
// (ids 974 to 1169).
#include <span>

#include "items/ItemFamilies.h"

namespace dtm {

// Ids 974 to 1035: the lower and upper edit limits, one pair per bounded
// variable or calculation.
extern const std::span<const VariableRow> kEditLimitVariables;

// The 16 unit relations: each unit variable with the variables that follow it
// (ids 1036 to 1053 but 1041 and 1043).
extern const std::span<const UnitRelationRow> kUnitRelations;

// The two totaliser relations that make the shell read a totaliser unit again
// when one of its per-kind units changes (1041, 1043).
extern const std::span<const RefreshRow> kTotaliserUnitRefreshRelations;

// The refresh relations of the level, scale, pressure, density, simulation
// and display variables (ids 1054 to 1111).
extern const std::span<const RefreshRow> kRefreshRelations;

// The refresh relations of the lock, switch, configuration and unit variables
// (ids 1112 to 1169).
extern const std::span<const RefreshRow> kConfigurationRefreshRelations;

}  // namespace dtm
