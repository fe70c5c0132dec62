#pragma once
// The rows of the level, operating-mode and alarm-handling items (ids 469 to
// 574).
#include <span>

#include "items/ItemFamilies.h"

namespace dtm {

// The level and tank-content values, the level adjustment points, the
// densities, the linearisation bounds and the volume and percent units.
extern const std::span<const VariableRow> kLevelVariables;

// The trend, operating hours, operating mode, zero adjustment, simulation,
// alarm acknowledgement and timing, software lock, reset input and switch
// status.
extern const std::span<const VariableRow> kModeVariables;

// The current and the last alarm code.
extern const std::span<const VariableRow> kAlarmCodeVariables;

}  // namespace dtm
