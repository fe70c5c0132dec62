#pragma once
// Menus: label and access, the transfer actions, and the entries in order;
// an entry with a condition is listed only while the condition holds (its
// lookups made when the entry is reached).
#include <cstdint>
#include <initializer_list>

#include "ZVXPBE15StdLibCOM/DDEnums.h"

namespace dtm {

enum class MenuLabelForm : uint8_t {
    AccessThenLabel,  // access, then "" and the label
    LabelThenAccess,  // "" and the label, then access
    OnceEmpty,        // "" once, then access
};

struct MenuEntryRow {
    const char* item;
    bool qualified = false;
    const char* condition = nullptr;  // a condition formula (core/Formula.h)
};

struct MenuRow {
    int32_t id;
    const char* name;
    MenuLabelForm labelForm = MenuLabelForm::AccessThenLabel;
    const char* label = "";
    enumDDAccessType access = eDDAccessOffline;
    std::initializer_list<const char*> preReadActions = {};
    std::initializer_list<const char*> postReadActions = {};
    std::initializer_list<const char*> preWriteActions = {};
    std::initializer_list<const char*> postWriteActions = {};
    std::initializer_list<MenuEntryRow> entries = {};
};

}  // namespace dtm
