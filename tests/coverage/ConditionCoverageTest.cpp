// Condition coverage of the golden answers. In process, on the module's
// static libraries with an instrumented copy of the condition evaluator:
// - the value sets of tests/golden/value-sets.jsonl are those the item data
//   gives (ValueSetBuilder); with DTM_GOLDEN_UPDATE=1 they are written;
// - the requests of the golden test, made under those sets, take every
//   comparison of every condition of the item data (each use of a condition
//   by an item apart) both ways: true and false, each keyed case of a select
//   matched and passed over.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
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
        EXPECT_EQ(kept[i].name, built.sets[i].name);
    }
}

TEST_F(ConditionCoverage, EveryComparisonTakesBothOutcomes) {
    const std::vector<golden::ValueSet> sets = golden::readValueSets(kValueSets);
    golden::GoldenRequests requests(m_calculation, m_shell);
    requests.setViews(false);  // the requests alone
    for (const golden::ValueSet& set : sets) requests.apply(set);  // every type asked before the trace

    // Every comparison of every use, none taken yet: bit 1 true, bit 2 false.
    struct Use {
        const coverage::ConditionUse* use;
        std::string text;
    };
    std::map<std::pair<int32_t, const dtm::FormulaNode*>, Use> comparisons;
    std::map<std::pair<int32_t, const dtm::FormulaNode*>, int> taken;
    for (const coverage::ConditionUse& use : m_data.conditions)
        for (const coverage::Comparison& c : coverage::comparisonsOf(use.condition)) {
            comparisons[{use.item, c.node}] = {&use, c.text};
            taken[{use.item, c.node}] = 0;
        }

    coverage::takeOutcomes();
    coverage::setTracing(true);
    std::size_t stray = 0;
    for (const golden::ValueSet& set : sets)
        requests.answer(set, [&](const std::string&, const CDDObject& item, const golden::Json&) {
            const int32_t id = item.getcDefinition()->getID();
            for (const auto& [node, outcome] : coverage::takeOutcomes()) {
                const auto found = taken.find({id, node});
                if (found == taken.end()) {
                    ++stray;  // a condition evaluated for an item the data does not give it to
                    continue;
                }
                found->second |= outcome ? 1 : 2;
            }
        });
    coverage::setTracing(false);

    std::size_t both = 0, one = 0, never = 0;
    std::string missing;
    for (const auto& [key, bits] : taken) {
        if (bits == 3) {
            ++both;
            continue;
        }
        (bits == 0 ? never : one) += 1;
        const Use& use = comparisons[key];
        missing += "  " + std::string(dtm::catalogRow(key.first).name) + " " + use.use->where + ": " + use.text +
                   (bits == 0 ? " never reached" : bits == 1 ? " never false" : " never true") + " in \"" +
                   use.use->condition.text() + "\"\n";
    }
    std::set<const dtm::FormulaNode*> distinct;
    for (const auto& [key, use] : comparisons) distinct.insert(key.second);
    std::printf("condition coverage over %zu value sets: %zu comparisons (%zu distinct nodes) in %zu condition "
                "uses; both outcomes %zu, one outcome only %zu, never reached %zu\n",
                sets.size(), taken.size(), distinct.size(), m_data.conditions.size(), both, one, never);
    EXPECT_EQ(both, taken.size()) << "comparisons not taken both ways:\n" << missing;
    EXPECT_EQ(stray, 0u) << "outcomes of conditions the item data does not give the item";
}

}  // namespace
