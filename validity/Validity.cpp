// Validity of variables, menus and methods: constant true, or a condition
// over other items' current values, asked afresh from the shell at each call.
#include <optional>
#include <vector>

#include "core/Families.h"
#include "core/Formula.h"
#include "validity/validity_table.h"

namespace dtm {

namespace {

const std::vector<std::optional<Formula>>& conditionsById() {
    static const std::vector<std::optional<Formula>> table = [] {
        std::vector<std::optional<Formula>> byId(static_cast<std::size_t>(kItemCount) + 1);
        for (std::size_t i = 0; i < kValidityConditionCount; ++i) {
            const ValidityRow& row = kValidityConditions[i];
            byId[static_cast<std::size_t>(row.id)] = Formula::compile(row.formula);
        }
        return byId;
    }();
    return table;
}

}  // namespace

bool evaluateValidity(const CAttributeCalculation& calc, int32_t context, int32_t id) {
    if (id < 1 || id > kItemCount) return false;
    const std::optional<Formula>& condition = conditionsById()[static_cast<std::size_t>(id)];
    if (!condition) return true;
    CTempObjectList list;
    return condition->evaluate([&](int32_t item) { return calc.lookupValue(context, item, list); });
}

}  // namespace dtm
