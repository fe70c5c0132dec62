// Subsystem 16 to 19 into the registry.
#include "linearisation/LinearisationItems.h"

#include "items/ItemFamilies.h"

namespace dtm {

void addLinearisationItems(ItemRegistry&) {}

}  // namespace dtm
