// The block's attribute callback: its type, number and kind.
#include "core/AttributeCalculation.h"
#include "items/ItemFamilies.h"

namespace dtm {

namespace {

CDDObject* blockCallback(CAttributeCalculation&, int32_t, CDDObject* object, const void*) {
    CTempObjectList list;
    auto* block = static_cast<CDDBlock*>(object);
    block->putType(eDDBlockTypePhysical);
    block->putNumber(1);
    block->putBlockKind(eDDBlockKindPhysical);
    block->putAttributesAvailable(true);
    return block;
}

}  // namespace

void addBlockCallbacks(CallbackTable& table) { table[kPhysicalBlockId] = {&blockCallback, nullptr}; }

}  // namespace dtm
