#pragma once
// Every item of the description: the attribute callback of each item and the
// body of each method, put into a table from the item folders' constant rows.
#include "core/CalculationView.h"

namespace dtm {

// Fills the table afresh (it is cleared first). Allocates nothing.
void fillItems(ItemRegistry& registry) noexcept;

}  // namespace dtm
