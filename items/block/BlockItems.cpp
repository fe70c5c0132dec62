// Items 181 to 261 into the registry.
#include "items/block/BlockItems.h"

#include "items/block/BlockTables.h"

namespace dtm {

void addBlockItems(ItemRegistry& registry) {
    addVariables(kBlockObjectVariables, registry);
    addVariables(kBlockVariables, registry);
}

}  // namespace dtm
