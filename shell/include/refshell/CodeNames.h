#pragma once
// The names of the object model's codes, as ddshell shows them: each the
// identifier of the code's enumerator in DDEnums.h without its prefix, its
// first letter in lower case (eDDBitEnumerated is "bitEnumerated",
// eDDHandlingWrite "write"). A code the object model does not name has no
// name (null).
#include <cstdint>

#include <nlohmann/json.hpp>

#include "ZVXPBE15StdLibCOM/DDEnums.h"

namespace refshell {

using json = nlohmann::ordered_json;

const char* kindName(int32_t kind);            // enumDDObjectKind
const char* typeName(int32_t type);            // enumDDVariableType
const char* handlingName(int32_t handling);    // enumDDVariableHandlingType
const char* operationName(int32_t operation);  // enumDDCommandOperationType
const char* accessName(int32_t access);        // enumDDAccessType
const char* blockKindName(int32_t kind);       // enumDDBlockKind
const char* blockTypeName(int32_t type);       // enumDDBlockType

// {"code": N, "name": "..."}: a code with its name, or null for none.
json codeJson(int32_t code, const char* name);

}  // namespace refshell
