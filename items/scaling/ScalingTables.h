#pragma once
// The rows of the scaling, calibration, pressure-unit and flow items (ids 344
// to 468).
#include <span>

#include "items/ItemFamilies.h"

namespace dtm {

// Transducer scaling, temperatures, process connection, PA input value,
// calibration, offsets, alarm window, damping, pressure unit, sensor
// pressure, linearisation table line and diagnosis words.
extern const std::span<const VariableRow> kScalingVariables;

// Flow maximum, creep flow, totaliser scales, resets, units and modes, the
// mass and volume flow units and the suppressed flow.
extern const std::span<const VariableRow> kFlowVariables;

}  // namespace dtm
