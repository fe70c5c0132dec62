#pragma once
// The rows of the display, peak-hold, measurand, easy-setup and lock-status
// items (ids 681 to 780).
#include <span>

#include "items/ItemFamilies.h"

namespace dtm {

namespace display {

// The write-unlock rule: writable while the device is unlocked (3) or
// service-unlocked (4).
inline constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;
// The service-level write rule: writable only while service-unlocked.
inline constexpr Condition kServiceUnlocked = "StatusLocking == 4"_when;

// Lock state, configuration counter, message, download selection and the
// memory-module and SIL lock items.
extern const std::span<const VariableRow> kLockVariables;

// Configuration type, easy-setup units, measured values and adjustment values.
extern const std::span<const VariableRow> kEasySetupVariables;

// Span, turn-down, input inversion, tank-content range values, measurands,
// linearisation table states, tank dimensions and gravity.
extern const std::span<const VariableRow> kMeasurementVariables;

// Main-line format switch, peak-hold steps, saving cycle and totaliser values.
extern const std::span<const VariableRow> kDisplayVariables;

}  // namespace display

}  // namespace dtm
