// Subsystem 14 into the registry.
#include "transfer/TransferItems.h"

#include "items/ItemFamilies.h"

namespace dtm {

void addTransferItems(ItemRegistry&) {}

}  // namespace dtm
