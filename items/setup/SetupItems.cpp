// Items 1 to 180 into the registry.
#include "items/setup/SetupItems.h"

#include "items/setup/SetupTables.h"

namespace dtm {

void addSetupItems(ItemRegistry& registry) {
    // Both variable tables go in before methods, menus and refresh relations, with ids 1 to 129
    // ahead of 130 to 180.
    addVariables(kSetupVariables, registry);
    addVariables(kDeviceSetupVariables, registry);
    addMethods(kSetupMethods, registry);
    addMenus(kSetupMenus, registry);
    addRefreshRelations(kSetupRefreshRelations, registry);
}

}  // namespace dtm
