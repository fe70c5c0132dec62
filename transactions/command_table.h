#pragma once
// The commands of the device description: the device parameter each command
// addresses, by block slot (0 physical block, 1 analog-input block, 2
// transducer block) and parameter index within that slot, except the four
// identification reads, which address the physical block object with an index
// relative to it; and the variables the command's one transaction (number 0)
// transfers, in data-item order, repeats kept. A read command carries them in
// its reply list, a write command in its request list; the other list is
// empty. This table is the single source of both the transaction sets
// registered with the catalogue and the data items of the command objects.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "ZVXPBE15StdLibCOM/DDEnums.h"
#include "core/Catalog.h"

namespace dtm {

struct CommandRow {
    CommandId item;
    enumDDCommandOperationType operation;
    // 0 physical, 1 analog input, 2 transducer block; -1: the physical block
    // object, the index relative to it.
    int32_t slot;
    int32_t index;
    std::initializer_list<VariableId> dataItems;
};

// Ascending id, all 567 commands.
extern const std::span<const CommandRow> kCommands;

// The command's row, or null for an id that is not a command.
const CommandRow* findCommand(int32_t commandId);

// Every command once, in ascending id, each with its data items; a read
// command's name begins with "read_", a write command's with "write_".
constexpr bool checkCommandRows(std::span<const CommandRow> rows) {
    int32_t commands = 0;
    for (const CatalogRow& row : kCatalog) commands += row.kind == eDDCommand;
    if (static_cast<int32_t>(rows.size()) != commands) return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CommandRow& row = rows[i];
        if (i > 0 && !(rows[i - 1].item.id < row.item.id)) return false;
        if (row.dataItems.size() == 0) return false;
        if (!hasKind(row.item.id, eDDCommand)) return false;
        const std::string_view name = catalogRow(row.item.id).name;
        const std::string_view prefix = row.operation == eDDOperationRead ? "read_" : "write_";
        if (name.substr(0, prefix.size()) != prefix) return false;
    }
    return true;
}

}  // namespace dtm
