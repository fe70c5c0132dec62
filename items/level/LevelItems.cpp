// Subsystem 8 into the registry.
#include "items/level/LevelItems.h"

#include "items/ItemFamilies.h"

namespace dtm {

void addLevelItems(ItemRegistry&) {}

}  // namespace dtm
