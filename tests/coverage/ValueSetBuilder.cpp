#include "coverage/ValueSetBuilder.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "core/Catalog.h"
#include "coverage/DeviceSets.h"
#include "coverage/Outcomes.h"

namespace coverage {

namespace {

// Combinations tried per condition at most (the largest condition of the
// item data has a few ten thousand).
constexpr std::size_t kMostCombinations = 2'000'000;

// No value at all: a condition's last resort (a comparison with no value is
// false, whatever it compares).
constexpr int64_t kAbsent = INT64_MIN;

golden::Json numberJson(int64_t value) { return value == kAbsent ? golden::Json() : golden::Json(value); }

std::string nameOf(int32_t id) { return std::string(dtm::catalogRow(id).name); }

class Builder {
public:
    explicit Builder(golden::GoldenRequests& requests) : m_requests(requests) {}

    // Whether the variable can hold the value; its value as held.
    const CDDCommonVariant* held(int32_t variable, int64_t value) {
        const auto key = std::make_pair(variable, value);
        auto found = m_held.find(key);
        if (found == m_held.end()) {
            std::optional<CDDCommonVariant> typed;
            try {
                typed = m_requests.typed(nameOf(variable), numberJson(value));
            } catch (const std::invalid_argument&) {
            }
            found = m_held.emplace(key, typed).first;
        }
        return found->second ? &*found->second : nullptr;
    }

    // Every combination of values of the condition's variables (each
    // constant it compares a variable with, one on each side, no value),
    // those `fixed` gives held to its values, in order, until `visit`
    // answers false.
    void combinations(const ConditionUse& use, const Assignment& fixed,
                      const std::function<bool(const Assignment&, const std::map<int32_t, const CDDCommonVariant*>&)>& visit) {
        std::map<int32_t, std::vector<int64_t>> candidates;
        for (const Comparison& c : comparisonsOf(use.condition)) {
            if (const auto given = fixed.find(c.variable); given != fixed.end()) {
                candidates[c.variable] = {given->second};
                continue;
            }
            for (const int64_t v : {c.value - 1, c.value, c.value + 1})
                if (held(c.variable, v)) candidates[c.variable].push_back(v);
        }
        std::vector<int32_t> variables;
        std::vector<std::vector<int64_t>> values;
        std::size_t count = 1;
        for (auto& [variable, list] : candidates) {
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
            if (!fixed.count(variable)) list.push_back(kAbsent);
            variables.push_back(variable);
            values.push_back(list);
            count *= list.size();
        }
        if (count > kMostCombinations)
            throw std::logic_error("too many combinations for " + nameOf(use.item) + "'s " + use.where);
        std::vector<std::size_t> digits(variables.size(), 0);
        std::map<int32_t, const CDDCommonVariant*> lookup;
        for (std::size_t n = 0; n < count; ++n) {
            Assignment assignment;
            for (std::size_t k = 0; k < variables.size(); ++k) {
                assignment[variables[k]] = values[k][digits[k]];
                lookup[variables[k]] = held(variables[k], values[k][digits[k]]);
            }
            if (!visit(assignment, lookup)) return;
            for (std::size_t k = 0; k < digits.size(); ++k) {  // the next combination
                if (++digits[k] < values[k].size()) break;
                digits[k] = 0;
            }
        }
    }

    // Values of the condition's variables for each outcome of each of its
    // comparisons; the comparisons no combination decides go to `unreachable`.
    void requirementsOf(const ConditionUse& use, std::vector<Assignment>& out, std::vector<std::string>& unreachable) {
        const std::vector<Comparison> comparisons = comparisonsOf(use.condition);
        std::set<std::pair<const dtm::FormulaNode*, bool>> wanted;
        for (const Comparison& c : comparisons) {
            wanted.insert({c.node, true});
            wanted.insert({c.node, false});
        }
        combinations(use, {}, [&](const Assignment& assignment, const auto& lookup) {
            setTracing(true);
            evaluate(use.condition, lookup);
            setTracing(false);
            bool useful = false;
            for (const Outcome& outcome : takeOutcomes()) useful = wanted.erase(outcome) > 0 || useful;
            if (useful) out.push_back(assignment);
            return !wanted.empty();
        });
        for (const Comparison& c : comparisons)
            for (const bool outcome : {true, false})
                if (wanted.count({c.node, outcome}))
                    unreachable.push_back(nameOf(use.item) + " " + use.where + ": " + c.text + " never " +
                                          (outcome ? "true" : "false") + " in \"" + use.condition.text() + "\"");
    }

    // Values that go together, with values of the variables of their
    // condition (the first combination under which it holds) when it has
    // one; nothing when they cannot be held or the condition cannot hold
    // with them (noted in `unreachable`).
    std::optional<Assignment> together(const Together& t, std::vector<std::string>& unreachable) {
        for (const auto& [variable, value] : t.values)
            if (!held(variable, value)) return std::nullopt;
        if (!t.when) return t.values;
        std::optional<Assignment> found;
        const ConditionUse use{0, "condition of values together", t.when};
        combinations(use, t.values, [&](const Assignment& assignment, const auto& lookup) {
            if (evaluate(t.when, lookup)) found = assignment;
            return !found;
        });
        if (!found) {
            unreachable.push_back("\"" + std::string(t.when.text()) + "\" never holds with the values it goes with");
            return std::nullopt;
        }
        found->insert(t.values.begin(), t.values.end());
        return found;
    }

    // A distinct value for each variable: 1001, 1002, ... by id, the next
    // one it can hold (a variable that holds none of the next hundred is
    // left out, in `unreachable`).
    Assignment distinct(const std::set<int32_t>& variables, std::vector<std::string>& unreachable) {
        Assignment values;
        int64_t next = 1001;
        for (const int32_t variable : variables) {
            int64_t value = next;
            while (value < next + 100 && !held(variable, value)) ++value;
            if (value == next + 100) {
                unreachable.push_back(nameOf(variable) + " holds no value passed on");
                continue;
            }
            values[variable] = value;
            next = value + 1;
        }
        return values;
    }

private:
    static bool evaluate(const dtm::Condition& condition, const std::map<int32_t, const CDDCommonVariant*>& lookup) {
        return dtm::evaluate(condition, [&](int32_t id) -> const CDDCommonVariant* {
            const auto it = lookup.find(id);
            return it == lookup.end() ? nullptr : it->second;
        });
    }

    golden::GoldenRequests& m_requests;
    std::map<std::pair<int32_t, int64_t>, std::optional<CDDCommonVariant>> m_held;
};

}  // namespace

BuiltSets buildValueSets(const ItemData& data, golden::GoldenRequests& requests) {
    Builder builder(requests);
    BuiltSets built;
    std::vector<Assignment> requirements;
    // Each distinct condition once.
    std::set<const dtm::FormulaNode*> seen;
    for (const ConditionUse& use : data.conditions)
        if (seen.insert(use.condition.nodes().data()).second)
            builder.requirementsOf(use, requirements, built.unreachable);
    for (const Together& together : data.together)
        if (const std::optional<Assignment> values = builder.together(together, built.unreachable))
            requirements.push_back(*values);
    // The values passed on unchanged, each distinct: a bound taken from
    // another item than its row names shows.
    requirements.push_back(builder.distinct(data.passedOn, built.unreachable));
    // Every compared value and its neighbours, every table's values.
    std::map<int32_t, std::set<int64_t>> single = data.tableValues;
    for (const ConditionUse& use : data.conditions)
        for (const Comparison& c : comparisonsOf(use.condition))
            for (const int64_t v : {c.value - 1, c.value, c.value + 1}) single[c.variable].insert(v);
    for (const auto& [variable, values] : single)
        for (const int64_t value : values)
            if (builder.held(variable, value)) requirements.push_back({{variable, value}});

    // First fit.
    std::vector<Assignment> packed;
    for (const Assignment& requirement : requirements) {
        auto fits = [&](const Assignment& set) {
            for (const auto& [variable, value] : requirement) {
                const auto it = set.find(variable);
                if (it != set.end() && it->second != value) return false;
            }
            return true;
        };
        auto target = std::find_if(packed.begin(), packed.end(), fits);
        if (target == packed.end()) target = packed.insert(packed.end(), Assignment{});
        target->insert(requirement.begin(), requirement.end());
    }

    built.sets.push_back({.number = 0, .name = "base"});
    for (const Assignment& assignment : packed) {
        golden::ValueSet set;
        set.number = static_cast<int>(built.sets.size());
        set.name = "derived";
        for (const auto& [variable, value] : assignment) set.values[nameOf(variable)] = numberJson(value);
        built.sets.push_back(std::move(set));
    }
    const std::vector<golden::ValueSet> derived = built.sets;  // the base set and the derived ones
    const int next = static_cast<int>(built.sets.size());
    built.sets.push_back({.number = next, .name = "no values", .noValues = true});
    built.sets.push_back({.number = next + 1, .name = "every command failing", .failCommands = true, .runsOnly = true});
    built.sets.push_back({.number = next + 2,
                          .name = "every command failing, continued",
                          .failCommands = true,
                          .continueOnFailure = true,
                          .runsOnly = true});
    for (golden::ValueSet& set : deviceSets(derived, next + 3, requests)) built.sets.push_back(std::move(set));
    return built;
}

}  // namespace coverage
