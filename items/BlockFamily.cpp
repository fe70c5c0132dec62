// The block's attribute callback: its type, number and kind.
#include "items/ItemFamilies.h"

namespace dtm {

namespace {

CDDObject* blockCallback(CalculationView&, int32_t, CDDObject* object, const void*) {
    CTempObjectList list;
    auto* block = static_cast<CDDBlock*>(object);
    block->putType(eDDBlockTypePhysical);
    block->putNumber(1);
    block->putBlockKind(eDDBlockKindPhysical);
    block->putAttributesAvailable(true);
    return block;
}

}  // namespace

void addBlock(ItemRegistry& registry) { registry.addCallback(item::physical_block.id, {&blockCallback, nullptr}); }

}  // namespace dtm
