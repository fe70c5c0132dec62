// Subsystem 12 into the registry.
#include "relations/RelationItems.h"

#include "items/ItemFamilies.h"

namespace dtm {

void addRelationItems(ItemRegistry&) {}

}  // namespace dtm
