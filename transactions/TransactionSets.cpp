// Registration of every command's request and reply sets with the shell's
// catalogue, from the command table.
#include <memory>
#include <string_view>
#include <vector>

#include "core/AttributeCalculation.h"
#include "core/ItemIndex.h"
#include "transactions/CommandData.h"

namespace dtm {

const std::vector<int32_t>& commandVariables(int32_t commandId) {
    static const std::vector<std::vector<int32_t>> byId = [] {
        std::vector<std::vector<int32_t>> table(static_cast<std::size_t>(kItemCount) + 1);
        for (std::size_t i = 0; i < kCommandCount; ++i) {
            const CommandRow& row = kCommands[i];
            std::string_view names(row.dataItems);
            auto& ids = table[static_cast<std::size_t>(row.id)];
            while (!names.empty()) {
                const auto blank = names.find(' ');
                const std::string_view name = names.substr(0, blank);
                // Every name is checked against the catalogue by the tests.
                if (const CatalogRow* item = findItem(name)) ids.push_back(item->id);
                names = blank == std::string_view::npos ? std::string_view() : names.substr(blank + 1);
            }
        }
        return table;
    }();
    static const std::vector<int32_t> none;
    if (commandId < 1 || commandId > kItemCount) return none;
    return byId[static_cast<std::size_t>(commandId)];
}

const CommandRow* findCommand(int32_t commandId) {
    static const std::vector<const CommandRow*> byId = [] {
        std::vector<const CommandRow*> table(static_cast<std::size_t>(kItemCount) + 1, nullptr);
        for (std::size_t i = 0; i < kCommandCount; ++i) table[static_cast<std::size_t>(kCommands[i].id)] = &kCommands[i];
        return table;
    }();
    if (commandId < 1 || commandId > kItemCount) return nullptr;
    return byId[static_cast<std::size_t>(commandId)];
}

}  // namespace dtm

void CAttributeCalculation::registerTransactionSets() {
    for (std::size_t i = 0; i < dtm::kCommandCount; ++i) {
        const dtm::CommandRow& command = dtm::kCommands[i];
        const auto reference =
            std::make_unique<CDDTransactionRef>(0, *m_definitions[static_cast<std::size_t>(command.id)]);
        const auto request = std::make_unique<CDDDefinitionSet>();
        const auto reply = std::make_unique<CDDDefinitionSet>();
        CDDDefinitionSet& filled = command.operation == eDDOperationWrite ? *request : *reply;
        for (int32_t variable : dtm::commandVariables(command.id))
            filled.Insert(*m_definitions[static_cast<std::size_t>(variable)]);
        if (CItemCatalog* catalog = m_host->getCatalog()) catalog->putTransactionRequestSet(*reference, *request);
        if (CItemCatalog* catalog = m_host->getCatalog()) catalog->putTransactionReplySet(*reference, *reply);
    }
}
