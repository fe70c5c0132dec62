/*
 * Evaluates an id's table condition against the calculation view; ids without a condition fall
 * back to isItemId.
 */
#include "validity/Validity.h"

#include "validity/validity_table.h"

namespace dtm {

bool evaluateValidity(const CalculationView& calc, int32_t context, int32_t id) {
    const Condition* condition = validityCondition(id);
    if (!condition) return isItemId(id);
    CTempObjectList list;
    return holds(*condition, calc, context, list);
}

}  // namespace dtm
