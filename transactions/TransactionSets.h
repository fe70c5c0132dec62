#pragma once
// Registration of every command's request and reply sets with the shell's
// catalogue, from the command table.
#include <cstdint>

#include "core/CalculationView.h"

namespace dtm {

// For each command in ascending id: a transaction reference to transaction 0
// and two sets, the request set (a write command's data items) and the reply
// set (a read command's), each registered after its own getCatalog.
void registerTransactionSets(const CalculationView& calc);

}  // namespace dtm
