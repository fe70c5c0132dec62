// The condition evaluator: lookups in written order, short-circuit, selects
// read once, missing values compare false.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Formula.h"
#include "core/ItemIndex.h"

namespace {

using dtm::operator""_when;

// A condition, the values present by item name, the expected result, and the item names that must
// be looked up, in order.
struct Case {
    dtm::Condition formula;
    std::map<std::string, int> values;
    bool expected;
    std::vector<std::string> lookups;
};

// Resolves each looked-up ID to its item name and records the name, including repeats. It answers
// with the stored integer, or with a null pointer when no value is given.
class Evaluation {
public:
    explicit Evaluation(const std::map<std::string, int>& values) : m_values(values) {}
    bool run(const dtm::Condition& f) {
        return dtm::evaluate(f, [this](int32_t id) -> const CDDCommonVariant* {
            const std::string name(dtm::findItem(id)->name);
            m_lookups.push_back(name);
            const auto it = m_values.find(name);
            // A null pointer means the value is missing, which makes any comparison on it false.
            if (it == m_values.end()) return nullptr;
            // Each lookup stores a fresh value, even for a name already read.
            m_held.emplace_back(it->second);
            return &m_held.back();
        });
    }
    // Left public so that the test can compare the recorded lookup order directly.
    std::vector<std::string> m_lookups;

private:
    std::map<std::string, int> m_values;
    std::vector<CDDCommonVariant> m_held = std::vector<CDDCommonVariant>();
};

TEST(Formula, EvaluatesInWrittenOrderWithShortCircuit) {
    // The lookup lists carry the rules: "&&" stops after a false left side, "||" stops after a
    // true one, and a select reads its item once, even when several cases are tested.
    const Case cases[] = {
        {"OperatingMode == 1 && ConfigurationType == 0"_when, {{"OperatingMode", 0}}, false, {"OperatingMode"}},
        {"OperatingMode == 1 && ConfigurationType == 0"_when,
         {{"OperatingMode", 1}, {"ConfigurationType", 0}}, true, {"OperatingMode", "ConfigurationType"}},
        {"LevelType == 0 || LevelType == 2"_when, {{"LevelType", 0}}, true, {"LevelType"}},
        {"LevelType == 0 || LevelType == 2"_when, {{"LevelType", 7}}, false, {"LevelType", "LevelType"}},
        {"SWLock == 40693 || PrintActivate > 0"_when, {{"SWLock", 1}, {"PrintActivate", 3}}, true,
         {"SWLock", "PrintActivate"}},
        {"LevelType != 0"_when, {{"LevelType", 9}}, true, {"LevelType"}},
        // Codes by name.
        {"SWLock == ServiceCode || SWLock == UnlockCode"_when, {{"SWLock", 8026}}, true, {"SWLock", "SWLock"}},
        // && binds more tightly than ||.
        {"OperatingMode == 2 || OperatingMode == 1 && LevelType == 1"_when, {{"OperatingMode", 2}}, true,
         {"OperatingMode"}},
        {"(OperatingMode == 2 || OperatingMode == 1) && LevelType == 1"_when,
         {{"OperatingMode", 1}, {"LevelType", 0}}, false, {"OperatingMode", "OperatingMode", "LevelType"}},
        // A select reads its item once; the first matching case decides.
        {"[LevelType: 1 -> MeasurandLinearized == 1; 0 -> MeasurandLinear == 128; other -> false]"_when,
         {{"LevelType", 0}, {"MeasurandLinear", 128}}, true, {"LevelType", "MeasurandLinear"}},
        {"[LevelType: 1 -> MeasurandLinearized == 1; 0 -> MeasurandLinear == 128; other -> false]"_when,
         {{"LevelType", 5}}, false, {"LevelType"}},
        {"[LevelType: 1 -> false; other -> true]"_when, {{"LevelType", 5}}, true, {"LevelType"}},
        {"[LevelType: 1 -> true]"_when, {{"LevelType", 5}}, false, {"LevelType"}},
        // Missing values compare false, also with != and in a select.
        {"LevelType != 0"_when, {}, false, {"LevelType"}},
        {"[LevelType: 0 -> true; other -> false]"_when, {}, false, {"LevelType"}},
        {"true"_when, {}, true, {}},
    };
    for (const Case& c : cases) {
        // The formula's text appears in any failure message.
        SCOPED_TRACE(c.formula.text());
        Evaluation e(c.values);
        EXPECT_EQ(e.run(c.formula), c.expected);
        EXPECT_EQ(e.m_lookups, c.lookups);
    }
}

// The parser that the compiler runs for every condition, run here on texts
// that must not compile.
TEST(Formula, RejectsMalformedText) {
    // Each text breaks one rule: it is empty, lacks a comparison or operand, names an unknown
    // item, has a dangling operator or an open parenthesis, puts "other" before a case, has
    // trailing text, uses a literal beyond the 32-bit int range, or names an unknown code.
    for (const char* bad : {"", "OperatingMode", "OperatingMode == ", "NoSuchItem == 1", "Root == 1",
                            "OperatingMode == 1 &&", "(OperatingMode == 1", "[LevelType: other -> true; 1 -> false]",
                            "OperatingMode == 1 junk", "OperatingMode == 99999999999",
                            "SWLock == NoSuchCode"}) {
        SCOPED_TRACE(bad);
        // Every malformed text must throw std::invalid_argument rather than yield a condition.
        EXPECT_THROW(dtm::parseFormula(bad), std::invalid_argument);
    }
}

}  // namespace
