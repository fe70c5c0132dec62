#pragma once
// Relations and groupings: refresh relations (the variables the shell reads
// again when one of the changed variables changes), unit relations (a unit
// variable and the variables that follow it), collections (items under
// keys) and item arrays (items under indexes). None of them reads a value.
// Lists keep their order and their repeats.
#include <cstdint>
#include <initializer_list>

#include "core/Catalog.h"

namespace dtm {

struct RefreshRow {
    RefreshId item;
    std::initializer_list<VariableId> reread;
    std::initializer_list<VariableId> changed;
};

struct UnitRelationRow {
    UnitId item;
    VariableId unit;
    std::initializer_list<VariableId> dependents;
};

struct CollectionMember {
    const char* key;
    ItemId item;
    const char* description = "";
    const char* help = "";
};

struct CollectionRow {
    CollectionId item;
    const char* label = nullptr;  // null: the label is set once, to the empty text
    std::initializer_list<CollectionMember> members = {};
};

struct ItemArrayElement {
    int32_t index;
    ItemId item;
};

struct ItemArrayRow {
    ItemArrayId item;
    std::initializer_list<ItemArrayElement> elements = {};
};

}  // namespace dtm
