#pragma once
// The item families, each putting its members' callbacks into the table.
#include <array>

#include "core/AttributeCalculation.h"

namespace dtm {

using CallbackTable = std::array<AttributeCallback, CAttributeCalculation::kTableSize>;

// The physical block, whose object the identification reads address.
inline constexpr int32_t kPhysicalBlockId = 47;

// Every command.
void addCommandCallbacks(CallbackTable& table);
// The physical block.
void addBlockCallbacks(CallbackTable& table);

}  // namespace dtm
