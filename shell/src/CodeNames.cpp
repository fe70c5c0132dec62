/*
 * Maps the module's numeric codes to short English names, returning null for any code without one.
 * The codes cover item kinds, variable types, variable handling, command operations, menu and
 * method access, and block kind and type. codeJson pairs a code with such a name, so the output
 * keeps the raw number even when no name is known.
 */
#include "refshell/CodeNames.h"

namespace refshell {

const char* kindName(int32_t kind) {
    switch (kind) {
        case eDDVariable: return "variable";
        case eDDCommand: return "command";
        case eDDMenu: return "menu";
        case eDDEditDisplay: return "editDisplay";
        case eDDMethod: return "method";
        case eDDRefresh: return "refresh";
        case eDDUnit: return "unit";
        case eDDWriteAsOne: return "writeAsOne";
        case eDDArray: return "array";
        case eDDCollection: return "collection";
        case eDDItemArray: return "itemArray";
        case eDDConnection: return "connection";
        case eDDBlock: return "block";
        case eDDRecord: return "record";
        case eDDVariableList: return "variableList";
        case eDDResponseCodes: return "responseCodes";
    }
    // A kind code that no case names falls out of the switch to null, which kindJson and codeJson
    // turn into a JSON null rather than a guessed name.
    return nullptr;
}

const char* typeName(int32_t type) {
    switch (type) {
        case eDDFloat: return "float";
        case eDDDouble: return "double";
        case eDDInteger: return "integer";
        case eDDUnsigned: return "unsigned";
        case eDDEnumerated: return "enumerated";
        case eDDBitEnumerated: return "bitEnumerated";
        case eDDIndex: return "index";
        case eDDString: return "string";
    }
    return nullptr;
}

const char* handlingName(int32_t handling) {
    switch (handling) {
        case eDDHandlingWrite: return "write";
        case eDDHandlingRead: return "read";
    }
    return nullptr;
}

const char* operationName(int32_t operation) {
    switch (operation) {
        case eDDOperationRead: return "read";
        case eDDOperationWrite: return "write";
    }
    return nullptr;
}

const char* accessName(int32_t access) {
    switch (access) {
        case eDDAccessOnline: return "online";
        case eDDAccessOffline: return "offline";
    }
    return nullptr;
}

// Only the physical block kind has a name; every other value yields null.
const char* blockKindName(int32_t kind) { return kind == eDDBlockKindPhysical ? "physical" : nullptr; }

const char* blockTypeName(int32_t type) { return type == eDDBlockTypePhysical ? "physical" : nullptr; }

// The code always stands beside its name, so codeJson(c, nullptr) still gives {"code": c, "name":
// null} and an unnamed code is not lost.
json codeJson(int32_t code, const char* name) { return {{"code", code}, {"name", name ? json(name) : json(nullptr)}}; }

}  // namespace refshell
