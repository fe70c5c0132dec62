#pragma once
// Menus: label and access, the transfer actions, and the entries in order;
// an entry with a condition is listed only while the condition holds (its
// lookups made when the entry is reached).
#include <cstdint>
#include <initializer_list>

#include "ZVXPBE15StdLibCOM/DDEnums.h"
#include "core/Catalog.h"
#include "core/Formula.h"

namespace dtm {

enum class MenuLabelForm : uint8_t {
    Twice,        // "" and the label, then the access
    OnceEmpty,    // "" once, then the access
    AccessFirst,  // the access, then "" and the label
};

struct MenuEntryRow {
    ItemId item;
    bool qualified = false;
    Condition condition = {};
};

struct MenuRow {
    MenuId item;
    MenuLabelForm labelForm = MenuLabelForm::Twice;
    const char* label = "";
    enumDDAccessType access = eDDAccessOffline;
    std::initializer_list<MethodId> preReadActions = {};
    std::initializer_list<MethodId> postReadActions = {};
    std::initializer_list<MethodId> preWriteActions = {};
    std::initializer_list<MethodId> postWriteActions = {};
    std::initializer_list<MenuEntryRow> entries = {};
};

}  // namespace dtm
