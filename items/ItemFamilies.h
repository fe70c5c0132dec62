#pragma once
// The item families, each putting its members' callbacks into the table.
#include <array>

#include "core/AttributeCalculation.h"

namespace dtm {

using CallbackTable = std::array<AttributeCallback, CAttributeCalculation::kTableSize>;

// Every command and the physical block.
void addCommandCallbacks(CallbackTable& table);

}  // namespace dtm
