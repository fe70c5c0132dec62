#pragma once
// The validity of variables, menus and methods.
#include <cstdint>

#include "core/CalculationView.h"

namespace dtm {

// The validity of a variable, menu or method id (the caller has checked the
// kind): constant true unless the item has a condition over other items,
// evaluated against the shell's current values at each call.
bool evaluateValidity(const CalculationView& calc, int32_t context, int32_t id);

}  // namespace dtm
