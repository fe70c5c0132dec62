// The variable family, compiled again with a hook that notes which row, case,
// order entry or pair each table chosen by value took. Linked into the
// coverage program in place of the module's copy (this object defines every
// function of items/VariableFamily.cpp, so the linker takes none from the
// module's library).
#include "coverage/Outcomes.h"

#define DTM_TABLE_CHOICE(table, choice) (::coverage::noteChoice((table), (choice)))
#include "items/VariableFamily.cpp"  // NOLINT(bugprone-suspicious-include)
