// Subsystem 10 into the registry.
#include "items/display/DisplayItems.h"

#include "items/ItemFamilies.h"

namespace dtm {

void addDisplayItems(ItemRegistry&) {}

}  // namespace dtm
