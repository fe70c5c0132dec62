// Command attribute callbacks: the address of the device parameter (slot and
// index, or the physical block object and a relative index), the operation,
// and transaction 0 whose data items name the variables the command
// transfers. Every command's row lives in the command table, which also
// gives the transaction sets registered with the catalogue.
#include <memory>

#include "items/ItemFamilies.h"
#include "transactions/command_table.h"

namespace dtm {

namespace {

void addDataItems(const CalculationView& calc, const CommandRow& row, CDDDataItemList* list) {
    for (VariableId variable : row.dataItems) {
        CDDDataItem item;
        item.putKind(eDDDataItemVariable);
        item.getReference()->putDefinition(calc.definitionOf(variable));
        item.putMask(0);
        list->Add(item, -1, -1);
    }
}

CDDObject* commandCallback(CalculationView& calc, int32_t context, CDDObject* object, const void* data) {
    const auto& row = *static_cast<const CommandRow*>(data);
    auto* command = static_cast<CDDCommand*>(object);
    CTempObjectList list;
    if (row.slot >= 0) {
        command->setSlot(new CDDSlot(row.slot));
    } else {
        // The identification reads address the physical block object that
        // the shell's catalogue holds, with an index relative to it.
        CItemCatalog* catalog = calc.host()->getCatalog();
        const CDDDefinition* block = calc.definition(item::physical_block.id);
        CDDObject* blockObject = catalog && block ? list.adopt(catalog->getItemObject(context, *block)) : nullptr;
        if (const auto* physicalBlock = dynamic_cast<const CDDBlock*>(blockObject))
            command->putBlock(*physicalBlock);
    }
    command->setIndex(new CDDIndex(row.index));
    command->putOperation(row.operation);
    command->setTransactionSet(new CDDTransactionSet);
    CDDTransaction transaction(0);
    transaction.setRequest(new CDDDataItemList);
    if (row.operation == eDDOperationWrite) {
        addDataItems(calc, row, transaction.getRequest());
        transaction.setReply(new CDDDataItemList);
    } else {
        transaction.setReply(new CDDDataItemList);
        addDataItems(calc, row, transaction.getReply());
    }
    command->getTransactionSet()->Insert(transaction);
    command->putAttributesAvailable(true);
    return command;
}

}  // namespace

void addCommands(ItemRegistry& registry) {
    for (const CommandRow& row : kCommands) registry.addCallback(row.item.id, {&commandCallback, &row});
}

}  // namespace dtm
