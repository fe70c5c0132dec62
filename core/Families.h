#pragma once
// Where the item families meet the calculation object: every family puts the
// callbacks of its members into the callback table, and every method with a
// compiled body is found here by its id.
#include <array>

#include "core/AttributeCalculation.h"

namespace dtm {

void addFamilyCallbacks(std::array<AttributeCallback, CAttributeCalculation::kTableSize>& table);

// Whether a method id has a compiled body.
bool hasMethodBody(int32_t id);
// Runs the compiled body of a method id (which has one) and returns its result.
int runMethodBody(int32_t id, CAttributeCalculation& calc, int32_t context, CDDObject* object, int startArgument,
                  bool continueOnCommandFailure, CCalculationHost* host);

// The validity of a variable, menu or method id (the caller has checked the
// kind): constant true unless the item has a condition over other items.
bool evaluateValidity(const CAttributeCalculation& calc, int32_t context, int32_t id);

}  // namespace dtm
