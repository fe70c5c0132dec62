// The download and upload lists, lock methods and service items into the registry.
#include "transfer/TransferItems.h"

#include "transfer/TransferTables.h"

namespace dtm {

void addTransferItems(ItemRegistry& registry) {
    addMenus(kTransferMenus, registry);
    addMethods(kTransferMethods, registry);
    addVariables(kTransferVariables, registry);
    addRefreshRelations(kTransferRefreshRelations, registry);
    addCollections(kTransferCollections, registry);
}

}  // namespace dtm
