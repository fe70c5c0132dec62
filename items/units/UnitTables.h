#pragma once
// The rows of the device-data and unit items (ids 575 to 680 and 895 to
// 935).
#include <span>

#include "items/ItemFamilies.h"

namespace dtm {

// Device identification, alarm reaction, tank maximum, simulation values and
// the totaliser strings (575 to 649).
extern const std::span<const VariableRow> kDeviceDataVariables;

// The user units' scale factors and texts (mass, volume, flow, totaliser,
// height, level and tank-content units).
extern const std::span<const VariableRow> kUserUnitVariables;

// The level and flow types, the unit-list selectors and the unit variables
// whose lists they choose, the height, mass and per-type totaliser units,
// the linear limits and the virtual density and volume unit.
extern const std::span<const VariableRow> kUnitVariables;

}  // namespace dtm
