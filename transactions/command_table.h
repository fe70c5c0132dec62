#pragma once
// The commands of the device description: the device parameter each command
// addresses, by block slot (0 physical block, 1 analog-input block, 2
// transducer block) and parameter index within that slot, except the four
// identification reads, which address the physical block object with an index
// relative to it; and the variables the command's one transaction (number 0)
// transfers, in data-item order, repeats kept. A read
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
    // 0 physical, 1 analog input, 2 transducer block; -1: the physical block
    // object, the index relative to it.
    int32_t slot;
    int32_t index;
    const char* dataItems;  // variable names separated by single blanks
};

// Ascending id, all 567 commands.
extern const CommandRow kCommands[];
extern const std::size_t kCommandCount;

}  // namespace dtm
