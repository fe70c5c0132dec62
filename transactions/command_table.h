#pragma once
// The commands of the device description with the variables their one
// transaction (number 0) transfers, in data-item order, repeats kept. A read
// command carries them in its reply list, a write command in its request
// list; the other list is empty. This table is the single source of both the
// transaction sets registered with the catalogue and the data items of the
// command objects.
#include <cstddef>
#include <cstdint>

#include "ZVXPBE15StdLibCOM/DDEnums.h"

namespace dtm {

struct CommandRow {
    int32_t id;
    const char* name;
    enumDDCommandOperationType operation;
    const char* dataItems;  // variable names separated by single blanks
};

// Ascending id, all 567 commands.
extern const CommandRow kCommands[];
extern const std::size_t kCommandCount;

}  // namespace dtm
