#pragma once
// The block standard parameters and bus items.
#include "core/CalculationView.h"

namespace dtm {

void addStandardItems(ItemRegistry& registry);

}  // namespace dtm
