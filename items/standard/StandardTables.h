#pragma once
// The rows of the block standard parameters and bus items (ids 781 to 894;
// the record commands 936 to 973 are rows of the command table).
#include <span>

#include "items/ItemFamilies.h"

namespace dtm {

// The 41 variables: standard parameters of the three blocks, analog-input
// channel, filter time, fail-safe and alarm parameters, physical-block
// identification, description and cyclic-value items, the table operation
// code and the two PA unit codes.
extern const std::span<const VariableRow> kStandardVariables;

// post_edit_PaPbTagDesc (828).
extern const std::span<const MethodRow> kStandardMethods;

}  // namespace dtm
