#pragma once
// The linearisation table model, methods, editor and points.
#include "core/CalculationView.h"

namespace dtm {

void addLinearisationItems(ItemRegistry& registry);

}  // namespace dtm
