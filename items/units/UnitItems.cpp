// Subsystem 9 into the registry.
#include "items/units/UnitItems.h"

#include "items/ItemFamilies.h"

namespace dtm {

void addUnitItems(ItemRegistry&) {}

}  // namespace dtm
