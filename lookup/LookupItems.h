#pragma once
// The slot and index lookup arrays.
#include "core/CalculationView.h"

namespace dtm {

void addLookupItems(ItemRegistry& registry);

}  // namespace dtm
