// Subsystem 15 into the registry.
#include "lookup/LookupItems.h"

#include "items/ItemFamilies.h"

namespace dtm {

void addLookupItems(ItemRegistry&) {}

}  // namespace dtm
