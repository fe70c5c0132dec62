#include "validity/Validity.h"

#include <optional>
#include <vector>

#include "core/Formula.h"
#include "validity/validity_table.h"

namespace dtm {

namespace {

const std::vector<std::optional<Formula>>& conditionsById() {
    static const std::vector<std::optional<Formula>> table = [] {
        std::vector<std::optional<Formula>> byId(static_cast<std::size_t>(kItemCount) + 1);
        for (const ValidityRow& row : kValidityConditions)
            byId[static_cast<std::size_t>(row.item.id)] = Formula::compile(row.condition.text());
        return byId;
    }();
    return table;
}

}  // namespace

bool evaluateValidity(const CalculationView& calc, int32_t context, int32_t id) {
    if (id < 1 || id > kItemCount) return false;
    const std::optional<Formula>& condition = conditionsById()[static_cast<std::size_t>(id)];
    if (!condition) return true;
    CTempObjectList list;
    return condition->evaluate([&](int32_t item) { return lookupValue(calc, context, item, list); });
}

}  // namespace dtm
