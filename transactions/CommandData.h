#pragma once
// The command table resolved to item ids, shared by the transaction sets and
// the command callbacks.
#include <cstdint>
#include <vector>

#include "transactions/command_table.h"

namespace dtm {

// The variable ids of a command's data items, in order, repeats kept; empty
// for an id that is not a command.
const std::vector<int32_t>& commandVariables(int32_t commandId);
// The command's row, or null.
const CommandRow* findCommand(int32_t commandId);

}  // namespace dtm
