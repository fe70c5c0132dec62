#pragma once
// The block-object, mode, alarm-summary and analog-output items.
#include "core/CalculationView.h"

namespace dtm {

void addBlockItems(ItemRegistry& registry);

}  // namespace dtm
