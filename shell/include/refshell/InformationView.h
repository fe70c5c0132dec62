#pragma once
// The JSON view of the module's information object: every answer it gives.
#include "refshell/ObjectViews.h"
#include "refshell/ReferenceShell.h"

namespace refshell {

// One field per answer, named after it; a menu or special item the answer
// names as a reference to it (by name, in the shell's catalogue); the
// module's texts in UTF-8, its paths as bytes. getKeyValue holds the value
// of every key getKeyList lists, and of the empty key.
json informationJson(const ReferenceShell& shell, CModuleInformationBase& information);

}  // namespace refshell
