// Condition coverage of the golden answers. In process, on the module's
// static libraries with instrumented copies of the condition evaluator and
// the variable family:
// - the value sets of tests/golden/value-sets.jsonl are those the item data
//   gives (ValueSetBuilder); with DTM_GOLDEN_UPDATE=1 they are written;
// - the requests of the golden test, made under those sets, take every
//   comparison of every condition of the item data (each use of a condition
//   by an item apart) both ways: true and false, each keyed case of a select
//   matched and passed over;
// - and every row of every table chosen by value (each use by an item apart:
//   unit range tables, flat and nested, a nested table's cases, main-line
//   format orders, enumerator selects, the margin rule's pairs), and its
//   other way.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/Catalog.h"
#include "coverage/ItemData.h"
#include "coverage/Outcomes.h"
#include "coverage/ValueSetBuilder.h"
#include "golden/GoldenFiles.h"
#include "module/AttributeCalculation.h"
#include "module/Items.h"

namespace {

namespace fs = std::filesystem;
const fs::path kValueSets = fs::path(DTM_GOLDEN_DIR) / "value-sets.jsonl";

class ConditionCoverage : public ::testing::Test {
protected:
    void SetUp() override {
        golden::start(m_calculation, m_shell);
        auto registry = std::make_unique<dtm::ItemRegistry>();
        dtm::fillItems(*registry);
        m_data = coverage::readItemData(*registry);
    }
    void TearDown() override { m_calculation.exit(); }

    golden::GoldenShell m_shell;
    CAttributeCalculation m_calculation;
    coverage::ItemData m_data;
};

TEST_F(ConditionCoverage, TheValueSetsAreThoseTheItemDataGives) {
    golden::GoldenRequests requests(m_calculation, m_shell);
    const coverage::BuiltSets built = coverage::buildValueSets(m_data, requests);
    for (const std::string& text : built.unreachable) ADD_FAILURE() << "no values decide " << text;
    const char* update = std::getenv("DTM_GOLDEN_UPDATE");
    if (update && std::string(update) == "1") {
        golden::writeValueSets(kValueSets, built.sets);
        std::printf("wrote %s: %zu sets\n", kValueSets.c_str(), built.sets.size());
        return;
    }
    const std::vector<golden::ValueSet> kept = golden::readValueSets(kValueSets);
    EXPECT_EQ(kept.size(), built.sets.size()) << "tools/golden.sh writes the sets the item data gives";
    for (std::size_t i = 0; i < std::min(kept.size(), built.sets.size()); ++i) {
        EXPECT_EQ(kept[i].values, built.sets[i].values) << golden::describe(kept[i]) << " is now "
                                                        << golden::describe(built.sets[i]);
        EXPECT_EQ(kept[i].shellValues, built.sets[i].shellValues) << golden::describe(kept[i]);
        EXPECT_EQ(kept[i].deviceValues, built.sets[i].deviceValues) << golden::describe(kept[i]);
        EXPECT_EQ(kept[i].name, built.sets[i].name);
    }
}

// What the golden requests under every value set took: each comparison's
// outcomes and each table's choices, per item.
struct Trace {
    std::map<std::pair<int32_t, const dtm::FormulaNode*>, int> outcomes;  // bit 1 true, bit 2 false
    std::map<std::pair<int32_t, const void*>, std::set<int>> choices;
    std::size_t sets = 0;
};

Trace traceRequests(CAttributeCalculation& calculation, golden::GoldenShell& shell) {
    const std::vector<golden::ValueSet> sets = golden::readValueSets(kValueSets);
    golden::GoldenRequests requests(calculation, shell);
    requests.setViews(false);  // the requests alone
    for (const golden::ValueSet& set : sets) requests.apply(set);  // every type asked before the trace
    Trace trace;
    trace.sets = sets.size();
    coverage::takeOutcomes();
    coverage::takeChoices();
    coverage::setTracing(true);
    for (const golden::ValueSet& set : sets)
        requests.answer(set, [&](const std::string&, const CDDObject& item, const golden::Json&) {
            const int32_t id = item.getcDefinition()->getID();
            for (const auto& [node, outcome] : coverage::takeOutcomes()) trace.outcomes[{id, node}] |= outcome ? 1 : 2;
            for (const auto& [table, choice] : coverage::takeChoices()) trace.choices[{id, table}].insert(choice);
        });
    coverage::setTracing(false);
    return trace;
}

// Made once for the tests that read it.
const Trace& tracedRequests(CAttributeCalculation& calculation, golden::GoldenShell& shell) {
    static const Trace trace = traceRequests(calculation, shell);
    return trace;
}

TEST_F(ConditionCoverage, EveryComparisonTakesBothOutcomes) {
    const Trace& trace = tracedRequests(m_calculation, m_shell);
    // Every comparison of every use: bit 1 true, bit 2 false.
    struct Use {
        const coverage::ConditionUse* use;
        std::string text;
    };
    std::map<std::pair<int32_t, const dtm::FormulaNode*>, Use> comparisons;
    for (const coverage::ConditionUse& use : m_data.conditions)
        for (const coverage::Comparison& c : coverage::comparisonsOf(use.condition))
            comparisons[{use.item, c.node}] = {&use, c.text};

    std::size_t both = 0, one = 0, never = 0, stray = 0;
    std::string missing;
    for (const auto& [key, use] : comparisons) {
        const auto found = trace.outcomes.find(key);
        const int bits = found == trace.outcomes.end() ? 0 : found->second;
        if (bits == 3) {
            ++both;
            continue;
        }
        (bits == 0 ? never : one) += 1;
        missing += "  " + std::string(dtm::catalogRow(key.first).name) + " " + use.use->where + ": " + use.text +
                   (bits == 0 ? " never reached" : bits == 1 ? " never false" : " never true") + " in \"" +
                   use.use->condition.text() + "\"\n";
    }
    // A condition evaluated for an item the data does not give it to.
    for (const auto& [key, bits] : trace.outcomes) stray += comparisons.count(key) ? 0 : 1;
    std::set<const dtm::FormulaNode*> distinct;
    for (const auto& [key, use] : comparisons) distinct.insert(key.second);
    std::printf("condition coverage over %zu value sets: %zu comparisons (%zu distinct nodes) in %zu condition "
                "uses; both outcomes %zu, one outcome only %zu, never reached %zu\n",
                trace.sets, comparisons.size(), distinct.size(), m_data.conditions.size(), both, one, never);
    EXPECT_EQ(both, comparisons.size()) << "comparisons not taken both ways:\n" << missing;
    EXPECT_EQ(stray, 0u) << "outcomes of conditions the item data does not give the item";
}

TEST_F(ConditionCoverage, EveryRowOfEveryTableChosenByValueIsTaken) {
    const Trace& trace = tracedRequests(m_calculation, m_shell);
    std::size_t rows = 0, taken = 0, others = 0, stray = 0;
    std::string missing;
    std::set<std::pair<int32_t, const void*>> known;
    for (const coverage::TableUse& use : m_data.tables) {
        known.insert({use.item, use.table});
        const auto found = trace.choices.find({use.item, use.table});
        const std::set<int> none;
        const std::set<int>& chosen = found == trace.choices.end() ? none : found->second;
        const std::string where = std::string(dtm::catalogRow(use.item).name) + " " + use.where;
        for (std::size_t i = 0; i < use.keys.size(); ++i) {
            ++rows;
            if (chosen.count(static_cast<int>(i)))
                ++taken;
            else
                missing += "  " + where + ": row " + std::to_string(i) + " (" + std::to_string(use.keys[i]) +
                           ") never taken\n";
        }
        if (chosen.count(-1))
            ++others;
        else
            missing += "  " + where + ": its other way never taken\n";
        for (const int choice : chosen)
            if (choice < -1 || choice >= static_cast<int>(use.keys.size())) ++stray;
    }
    // A table chosen for an item the data does not give it to.
    for (const auto& [key, chosen] : trace.choices) stray += known.count(key) ? 0 : 1;
    std::printf("table coverage over %zu value sets: %zu rows in %zu uses of a table chosen by value; rows taken "
                "%zu, other ways taken %zu\n",
                trace.sets, rows, m_data.tables.size(), taken, others);
    EXPECT_TRUE(missing.empty()) << "rows or other ways of tables never taken:\n" << missing;
    EXPECT_EQ(stray, 0u) << "choices of tables the item data does not give the item";
}

}  // namespace
