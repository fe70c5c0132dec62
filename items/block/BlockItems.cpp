// Subsystem 5 into the registry.
#include "items/block/BlockItems.h"

#include "items/ItemFamilies.h"

namespace dtm {

void addBlockItems(ItemRegistry&) {}

}  // namespace dtm
