#include "transactions/TransactionSets.h"

#include <memory>

#include "transactions/command_table.h"

namespace dtm {

void registerTransactionSets(const CalculationView& calc) {
    for (const CommandRow& command : kCommands) {
        const CDDTransactionRef reference(0, calc.definitionOf(command.item));
        CDDDefinitionSet request;
        CDDDefinitionSet reply;
        CDDDefinitionSet& filled = command.operation == eDDOperationWrite ? request : reply;
        for (VariableId variable : command.dataItems) filled.Insert(calc.definitionOf(variable));
        // The host as it is now: after an exit (even one the shell makes
        // meanwhile) the module calls the shell no more.
        if (!calc.host()) return;
        if (CItemCatalog* catalog = calc.host()->getCatalog()) catalog->putTransactionRequestSet(reference, request);
        if (!calc.host()) return;
        if (CItemCatalog* catalog = calc.host()->getCatalog()) catalog->putTransactionReplySet(reference, reply);
    }
}

}  // namespace dtm
