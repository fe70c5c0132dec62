#include "core/Families.h"
#include "items/ItemFamilies.h"

namespace dtm {

// The item families add their members here as they are built; an item
// without a callback is answered like an unknown id.
void addFamilyCallbacks(CallbackTable& table) {
    addBlockCallbacks(table);
    addCommandCallbacks(table);
}

MethodBody methodBody(int32_t id) {
    (void)id;
    return nullptr;
}

}  // namespace dtm
