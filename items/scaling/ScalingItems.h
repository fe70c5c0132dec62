#pragma once
// The scaling, calibration, pressure-unit and flow items.
#include "core/CalculationView.h"

namespace dtm {

void addScalingItems(ItemRegistry& registry);

}  // namespace dtm
