#pragma once
// The empty item object a shell makes for a definition: of the object-model
// class of the definition's kind.
#include <memory>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"

namespace refshell {

// Null for a kind that this device description does not use.
inline std::unique_ptr<CDDObject> newItemObject(const CDDDefinition& definition) {
    switch (definition.getKind()) {
        case eDDVariable: return std::make_unique<CDDVariable>(definition);
        case eDDCommand: return std::make_unique<CDDCommand>(definition);
        case eDDMenu: return std::make_unique<CDDMenu>(definition);
        case eDDMethod: return std::make_unique<CDDMethod>(definition);
        case eDDRefresh: return std::make_unique<CDDRefresh>(definition);
        case eDDUnit: return std::make_unique<CDDUnit>(definition);
        case eDDCollection: return std::make_unique<CDDCollection>(definition);
        case eDDItemArray: return std::make_unique<CDDItemArray>(definition);
        case eDDBlock: return std::make_unique<CDDBlock>(definition);
        default: return nullptr;
    }
}

}  // namespace refshell
