// The block standard parameters and bus items into the registry.
#include "items/standard/StandardItems.h"

#include "items/standard/StandardTables.h"

namespace dtm {

void addStandardItems(ItemRegistry& registry) {
    addVariables(kStandardVariables, registry);
    addMethods(kStandardMethods, registry);
}

}  // namespace dtm
