// Subsystem 11 into the registry.
#include "items/standard/StandardItems.h"

#include "items/ItemFamilies.h"

namespace dtm {

void addStandardItems(ItemRegistry&) {}

}  // namespace dtm
