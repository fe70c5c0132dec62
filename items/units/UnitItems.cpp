// The device-data and unit items into the registry.
#include "items/units/UnitItems.h"

#include "items/units/UnitTables.h"

namespace dtm {

void addUnitItems(ItemRegistry& registry) {
    addVariables(kDeviceDataVariables, registry);
    addVariables(kUserUnitVariables, registry);
    addVariables(kUnitVariables, registry);
}

}  // namespace dtm
