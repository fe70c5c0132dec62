#pragma once
// The order in which the variable sets are registered, as runs of variable
// ids: a run {a, b} stands for every variable with an id from a to b in
// ascending id, ids of other kinds skipped; {a, a} is one variable.
#include <cstdint>
#include <span>

namespace dtm {

struct VariableRun {
    int32_t first;
    int32_t last;
};

extern const std::span<const VariableRun> kVariableSetRuns;

}  // namespace dtm
