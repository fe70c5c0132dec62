// Subsystem 13 into the registry.
#include "menus/MenuItems.h"

#include "items/ItemFamilies.h"

namespace dtm {

void addMenuItems(ItemRegistry&) {}

}  // namespace dtm
