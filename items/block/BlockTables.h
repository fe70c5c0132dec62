#pragma once
// The rows of the block-object, mode, alarm-summary and analog-output items
// (ids 181 to 261).
#include <span>

#include "items/ItemFamilies.h"

namespace dtm {

// Ids 181 to 216: the block-object records of the three blocks.
extern const std::span<const VariableRow> kBlockObjectVariables;

// Ids 217 to 261: the peak-hold reset, the resettable counters, the lowest
// electronics temperature, the block modes, the alarm summaries and the
// analog-input batch, output and scale items.
extern const std::span<const VariableRow> kBlockVariables;

}  // namespace dtm
