#pragma once
// The edit-limit variables, unit and refresh relations.
#include "core/CalculationView.h"

namespace dtm {

void addRelationItems(ItemRegistry& registry);

}  // namespace dtm
