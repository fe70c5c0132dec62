#pragma once
// What the item data chooses by value, read from the rows the families
// interpret: every condition (variable rows, menu entries, the validity
// table) with the item it belongs to, and every other choice by value
// (main-line format orders, enumerator selects, unit range tables keyed on a
// unit variable, nested range tables, the point margin rule) as the values
// it compares a variable with; and the few values the method bodies' branches
// compare with that no row does.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/CalculationView.h"

namespace coverage {

struct ConditionUse {
    int32_t item;       // the item whose request evaluates it
    std::string where;  // "validity", "write handling", "enumerator 3", "menu entry 2", ...
    dtm::Condition condition;
};

// A value for each of some variables (by id), that one choice needs at once.
using Assignment = std::map<int32_t, int64_t>;

// Values that only work together, and a condition that must hold with them
// (the margin rule's guard), if any.
struct Together {
    Assignment values;
    dtm::Condition when = {};
};

// A table chosen by value as one item uses it: the table as the variable
// family's hook names it (a unit range table, a nested table's cases, a
// main-line rule, an enumerator select's cases, a margin rule), and the key
// of each of its rows, cases, order entries or pairs by position. Each
// position is to be taken, and the table's other way (-1).
struct TableUse {
    int32_t item;
    std::string where;  // "range by FlowUnit under LSFLowUnit 2", ...
    const void* table;
    std::vector<int64_t> keys;
};

struct ItemData {
    std::vector<ConditionUse> conditions;
    std::vector<TableUse> tables;
    // Per variable, the values a table or a method body compares it with
    // (each key), and the values that take each table's other way (a code no
    // list holds, a position without a row, one beside each key).
    std::map<int32_t, std::set<int64_t>> tableValues;
    // Values that only work together: each nested table's selector key with
    // each unit code of that case's table (and codes without a row); the
    // margin rule's reference pairs (under each selector key and one that no
    // key takes) ascending, descending and equal, under its guard.
    std::vector<Together> together;
    // The variables whose current values rows pass on unchanged (range
    // bounds given as another item's value).
    std::set<int32_t> passedOn;
};

// Reads the rows behind every callback of the registry (each kind has one
// family interpreter, whose row type the kind names) and the validity
// table. Throws std::logic_error when two interpreters share a kind, or when
// an item's nested table gives two cases one unit table (the hook could not
// tell its rows apart).
ItemData readItemData(const dtm::ItemRegistry& registry);

// A comparison of a condition: a comparison node, or a keyed case of a
// select (its 'other' case tests nothing), with the variable it reads, the
// constant and the text ("StatusLocking == 3", "[LevelType: 2 -> ...]").
struct Comparison {
    const dtm::FormulaNode* node;
    int32_t variable;
    int64_t value;
    std::string text;
};
std::vector<Comparison> comparisonsOf(const dtm::Condition& condition);

}  // namespace coverage
