#pragma once
// The download and upload lists, lock methods and service items.
#include "core/CalculationView.h"

namespace dtm {

void addTransferItems(ItemRegistry& registry);

}  // namespace dtm
