#pragma once
// The parameter menus.
#include "core/CalculationView.h"

namespace dtm {

void addMenuItems(ItemRegistry& registry);

}  // namespace dtm
