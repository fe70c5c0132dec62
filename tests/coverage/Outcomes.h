#pragma once
// The outcomes the instrumented condition evaluator (CoveredFormula.cpp)
// reports: each comparison node, and each keyed case of a select, with the
// outcome of its test, in the order evaluated, while a trace is kept.
#include <utility>
#include <vector>

#include "core/Formula.h"

namespace coverage {

using Outcome = std::pair<const dtm::FormulaNode*, bool>;

// The outcomes noted since the last take, while tracing is on.
void setTracing(bool on);
std::vector<Outcome> takeOutcomes();

// Called by the evaluator: notes the outcome and passes it on.
bool note(const dtm::FormulaNode* node, bool outcome);

}  // namespace coverage
