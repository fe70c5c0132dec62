// The scaling, calibration, pressure-unit and flow items into the registry.
#include "items/scaling/ScalingItems.h"

#include "items/scaling/ScalingTables.h"

namespace dtm {

void addScalingItems(ItemRegistry& registry) {
    addVariables(kScalingVariables, registry);
    addVariables(kFlowVariables, registry);
}

}  // namespace dtm
