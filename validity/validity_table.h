#pragma once
// Validity conditions that depend on other items' current values. Every
// variable, menu and method not listed here is valid unconditionally.
// The formulas are conditions (core/Formula.h), compiled with the module:
// each item occurrence one fresh lookup of the item's current value, && and ||
// short-circuit, && binds more tightly than ||, parentheses group, a select
// reads its item once and tests its cases in order.
#include <cstddef>
#include <span>

#include "core/Catalog.h"
#include "core/Formula.h"

namespace dtm {

struct ValidityRow {
    ItemId item;
    Condition condition;
};

// Ascending id.
extern const std::span<const ValidityRow> kValidityConditions;

// The condition of an item id, null for an item valid unconditionally (and
// for an id outside 1 to 1546): one index into the rows, no search.
const Condition* validityCondition(int32_t id);

// Rows in ascending id, each a variable, menu or method with its condition.
constexpr bool checkValidityRows(std::span<const ValidityRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int32_t id = rows[i].item.id;
        if (!(hasKind(id, eDDVariable) || hasKind(id, eDDMenu) || hasKind(id, eDDMethod))) return false;
        if (!rows[i].condition) return false;
        if (i > 0 && !(rows[i - 1].item.id < rows[i].item.id)) return false;
    }
    return true;
}

}  // namespace dtm
