#include "module/Items.h"

#include "items/ItemFamilies.h"
#include "items/setup/SetupItems.h"

namespace dtm {

const ItemRegistry& items() {
    static const ItemRegistry registry = [] {
        ItemRegistry r;
        addBlock(r);
        addCommands(r);
        addSetupItems(r);
        return r;
    }();
    return registry;
}

}  // namespace dtm
