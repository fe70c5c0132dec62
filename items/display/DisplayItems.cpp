// Into the registry: the display, peak-hold, measurand,
// easy-setup and lock-status items (ids 681 to 780). Their commands come from
// the command table.
#include "items/display/DisplayItems.h"

#include "items/display/DisplayTables.h"

namespace dtm {

void addDisplayItems(ItemRegistry& registry) {
    addVariables(display::kLockVariables, registry);
    addVariables(display::kEasySetupVariables, registry);
    addVariables(display::kMeasurementVariables, registry);
    addVariables(display::kDisplayVariables, registry);
}

}  // namespace dtm
