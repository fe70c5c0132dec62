#pragma once
// The device-data and unit items.
#include "core/CalculationView.h"

namespace dtm {

void addUnitItems(ItemRegistry& registry);

}  // namespace dtm
