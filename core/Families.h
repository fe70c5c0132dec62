#pragma once
// Where the item families meet the calculation object: every family puts the
// callbacks of its members into the callback table, and every method with a
// compiled body is found here by its id.
#include <array>

#include "core/AttributeCalculation.h"

namespace dtm {

void addFamilyCallbacks(std::array<AttributeCallback, CAttributeCalculation::kTableSize>& table);

// The compiled body of a method id; null when the id has none.
MethodBody methodBody(int32_t id);

// The validity of a variable, menu or method id (the caller has checked the
// kind): constant true unless the item has a condition over other items.
bool evaluateValidity(const CAttributeCalculation& calc, int32_t context, int32_t id);

}  // namespace dtm
