#pragma once
// What the instrumented copies of the module's evaluators report while a
// trace is kept, in the order evaluated:
// - the condition evaluator (CoveredFormula.cpp): each comparison node, and
//   each keyed case of a select, with the outcome of its test;
// - the variable family (CoveredVariableFamily.cpp): each table chosen by
//   value (a unit range table, a nested table's cases, a main-line rule, an
//   enumerator select's cases, a margin rule's pairs) with the row, case,
//   order entry or pair it took, -1 for its other way.
#include <utility>
#include <vector>

#include "core/Formula.h"

namespace coverage {

using Outcome = std::pair<const dtm::FormulaNode*, bool>;
using Choice = std::pair<const void*, int>;

// The outcomes and choices noted since the last take, while tracing is on.
void setTracing(bool on);
std::vector<Outcome> takeOutcomes();
std::vector<Choice> takeChoices();

// Called by the evaluator: notes the outcome and passes it on.
bool note(const dtm::FormulaNode* node, bool outcome);
// Called by the variable family: notes the table's choice.
void noteChoice(const void* table, int choice);

}  // namespace coverage
