#pragma once
// The diagnosis, sensor-limit and limit-alarm items.
#include "core/CalculationView.h"

namespace dtm {

void addDiagnosisItems(ItemRegistry& registry);

}  // namespace dtm
