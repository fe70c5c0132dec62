#pragma once
// The object-model class of each kind of item: the catalogue build makes its
// objects of that class, and a request checks that the object the shell
// passes is one, before a callback treats it as such.
#include <type_traits>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"

namespace dtm {

// Calls visit(std::type_identity<Class>{}) with the class of the kind; false
// for a kind that has none.
template <typename Visit>
bool visitClassOf(enumDDObjectKind kind, Visit&& visit) {
    switch (kind) {
        case eDDVariable: return visit(std::type_identity<CDDVariable>{});
        case eDDCommand: return visit(std::type_identity<CDDCommand>{});
        case eDDMenu: return visit(std::type_identity<CDDMenu>{});
        case eDDEditDisplay: return visit(std::type_identity<CDDEditDisplay>{});
        case eDDMethod: return visit(std::type_identity<CDDMethod>{});
        case eDDRefresh: return visit(std::type_identity<CDDRefresh>{});
        case eDDUnit: return visit(std::type_identity<CDDUnit>{});
        case eDDWriteAsOne: return visit(std::type_identity<CDDWriteAsOne>{});
        case eDDArray: return visit(std::type_identity<CDDArray>{});
        case eDDCollection: return visit(std::type_identity<CDDCollection>{});
        case eDDItemArray: return visit(std::type_identity<CDDItemArray>{});
        case eDDConnection: return visit(std::type_identity<CDDConnection>{});
        case eDDBlock: return visit(std::type_identity<CDDBlock>{});
        case eDDRecord: return visit(std::type_identity<CDDRecord>{});
        case eDDVariableList: return visit(std::type_identity<CDDVariableList>{});
        case eDDResponseCodes: return visit(std::type_identity<CDDResponseCodes>{});
    }
    return false;
}

// Whether the object is of the class of the kind.
inline bool isOfKind(const CDDObject& object, enumDDObjectKind kind) {
    return visitClassOf(kind, [&](auto type) {
        return dynamic_cast<const typename decltype(type)::type*>(&object) != nullptr;
    });
}

}  // namespace dtm
