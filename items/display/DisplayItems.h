#pragma once
// The display, peak-hold, measurand, easy-setup and lock-status items.
#include "core/CalculationView.h"

namespace dtm {

void addDisplayItems(ItemRegistry& registry);

}  // namespace dtm
