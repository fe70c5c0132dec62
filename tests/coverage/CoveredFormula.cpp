// The trace of Outcomes.h, and the condition evaluator compiled again with a
// hook that notes the outcome of every comparison and keyed case. Linked
// into the coverage program in place of the module's copy (this object
// defines every function of core/Formula.cpp, so the linker takes none from
// the module's library).
#include "coverage/Outcomes.h"

namespace coverage {

namespace {

bool tracing = false;
std::vector<Outcome> outcomes;
std::vector<Choice> choices;

}  // namespace

void setTracing(bool on) { tracing = on; }

std::vector<Outcome> takeOutcomes() { return std::exchange(outcomes, {}); }

std::vector<Choice> takeChoices() { return std::exchange(choices, {}); }

bool note(const dtm::FormulaNode* node, bool outcome) {
    if (tracing) outcomes.emplace_back(node, outcome);
    return outcome;
}

void noteChoice(const void* table, int choice) {
    if (tracing) choices.emplace_back(table, choice);
}

}  // namespace coverage

#define DTM_FORMULA_OUTCOME(node, outcome) (::coverage::note(&(node), (outcome)))
#include "core/Formula.cpp"  // NOLINT(bugprone-suspicious-include)
