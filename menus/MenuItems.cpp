// The parameter menus into the registry.
#include "menus/MenuItems.h"

#include "menus/MenuTables.h"

namespace dtm {

// Adds dummy_menu as a variable first, then registers the seven menu tables, entry menus first;
// each table is a span declared in MenuTables.h.
void addMenuItems(ItemRegistry& registry) {
    addVariables(kPlaceholderVariables, registry);
    addMenus(kEntryMenus, registry);
    addMenus(kOperatingMenus, registry);
    addMenus(kSettingsMenus, registry);
    addMenus(kDiagnosticsMenus, registry);
    addMenus(kPhysicalBlockMenus, registry);
    addMenus(kTransducerBlockMenus, registry);
    addMenus(kAnalogInputBlockMenus, registry);
}

}  // namespace dtm
