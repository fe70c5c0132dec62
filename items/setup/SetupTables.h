#pragma once
// The rows of the bus-configuration, identification, page-visibility and
// setup items (ids 1 to 180).
#include <cstddef>

#include "items/MenuFamily.h"
#include "items/MethodFamily.h"
#include "items/RefreshFamily.h"
#include "items/VariableFamily.h"

namespace dtm {

// Ids 1 to 129: bus configuration, identification, page visibility, easy
// set-up, simulation, linearisation and transducer set-up.
extern const VariableRow kSetupVariables[];
extern const std::size_t kSetupVariableCount;

// Ids 130 to 180: physical-block set-up and revisions, sensor data,
// resettable extremes, print activation and display settings.
extern const VariableRow kDeviceSetupVariables[];
extern const std::size_t kDeviceSetupVariableCount;

// The display-update and unit-list selector methods (ids 54 to 76).
extern const MethodRow kSetupMethods[];
extern const std::size_t kSetupMethodCount;

// The channel set-up menu (30).
extern const MenuRow kSetupMenus[];
extern const std::size_t kSetupMenuCount;

// The refresh relations of the unit-list selectors (68, 71, 74, 77).
extern const RefreshRow kSetupRefreshRelations[];
extern const std::size_t kSetupRefreshRelationCount;

}  // namespace dtm
