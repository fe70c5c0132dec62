#pragma once
// The level, operating-mode and alarm-handling items.
#include "core/CalculationView.h"

namespace dtm {

void addLevelItems(ItemRegistry& registry);

}  // namespace dtm
