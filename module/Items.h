#pragma once
// Every item of the description that is built so far: the attribute callback
// of each item and the body of each method, gathered from the subsystems
// once, on first use.
#include "core/CalculationView.h"

namespace dtm {

const ItemRegistry& items();

}  // namespace dtm
