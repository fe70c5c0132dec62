#pragma once
// The bus-configuration, identification, page-visibility and setup items.
#include "core/CalculationView.h"

namespace dtm {

void addSetupItems(ItemRegistry& registry);

}  // namespace dtm
