// Subsystem 7 into the registry.
#include "items/scaling/ScalingItems.h"

#include "items/ItemFamilies.h"

namespace dtm {

void addScalingItems(ItemRegistry&) {}

}  // namespace dtm
