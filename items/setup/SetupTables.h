#pragma once
// The rows of the bus-configuration, identification, page-visibility and
// setup items (ids 1 to 180).
#include <span>

#include "items/ItemFamilies.h"

namespace dtm {

// Ids 1 to 129: bus configuration, identification, page visibility, easy
// set-up, simulation, linearisation and transducer set-up.
extern const std::span<const VariableRow> kSetupVariables;

// Ids 130 to 180: physical-block set-up and revisions, sensor data,
// resettable extremes, print activation and display settings.
extern const std::span<const VariableRow> kDeviceSetupVariables;

// The display-update and unit-list selector methods (ids 54 to 76).
extern const std::span<const MethodRow> kSetupMethods;

// The channel set-up menu (30).
extern const std::span<const MenuRow> kSetupMenus;

// The refresh relations of the unit-list selectors (68, 71, 74, 77).
extern const std::span<const RefreshRow> kSetupRefreshRelations;

}  // namespace dtm
