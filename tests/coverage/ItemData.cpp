/*
 * Walks the rows behind every registry callback, then the validity table, and collects into one
 * ItemData two things: the conditions each item evaluates, and, for every table chosen by value,
 * the keys it takes along with values that miss every key. readItemData sends each callback's row
 * to readVariable or readMenu according to the item's kind. readVariable then hands the row's
 * range to readRange. readRange uses addUnitTable, keysOf and noKey, and all of these append to
 * the same ItemData. comparisonsOf works apart from the rest: it lists a condition's comparison
 * nodes and keyed select options, with printable text.
 */
#include "coverage/ItemData.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/Catalog.h"
#include "items/ItemFamilies.h"
#include "validity/validity_table.h"

namespace coverage {

namespace {

// Inserts the key and one value on each side, so an equality or ordering test on it can come out
// both ways; for example, 5 gives 4, 5 and 6.
void addAround(std::set<int64_t>& values, int64_t key) {
    values.insert(key - 1);
    values.insert(key);
    values.insert(key + 1);
}

std::string nameOf(int32_t id) { return std::string(dtm::catalogRow(id).name); }

// The codes that take each way of a unit range table: the code of each
// position with a row, then the first listed code without one (if any) and a
// code the list does not hold.
std::vector<int64_t> unitCodes(const dtm::UnitRangeTable& table) {
    std::vector<int64_t> codes;
    int64_t highest = 0;
    for (std::size_t i = 0; i < table.units.size(); ++i) {
        const int64_t code = table.units[i].value;
        highest = std::max(highest, code);
        // The test i <= rows.size() keeps each unit that has a row and also the first unit past
        // the rows; for example, units 3, 5, 7, 9 with two rows give 3, 5 and 7.
        if (i <= table.rows.size()) codes.push_back(code);
    }
    // highest starts at 0, so the added code is one above the largest non-negative code and no
    // unit lists it; with 3, 5, 7, 9 it is 10.
    codes.push_back(highest + 1);
    return codes;
}

// A unit range table keyed on `unit`: its codes, and its use by the item.
void addUnitTable(ItemData& data, int32_t item, int32_t unit, const dtm::UnitRangeTable& table, std::string where) {
    for (const int64_t code : unitCodes(table)) data.tableValues[unit].insert(code);
    std::vector<int64_t> keys;
    for (const dtm::UnitBound& row : table.rows) keys.push_back(row.code);
    // keys holds the row codes by position, while tableValues also gets the codes without a row;
    // the stored pointer lets traced choices be matched back to this table.
    data.tables.push_back({item, std::move(where), &table, std::move(keys)});
}

// The keys of a table chosen by a selector, each with its neighbours, and a
// value that no key takes.
template <typename Cases>
std::vector<int64_t> keysOf(ItemData& data, int32_t selector, const Cases& cases) {
    std::vector<int64_t> keys;
    for (const auto& c : cases) {
        addAround(data.tableValues[selector], c.key);
        keys.push_back(c.key);
    }
    return keys;
}

int64_t noKey(const std::vector<int64_t>& keys) {
    // Returns the smallest non-negative value that no key takes: keys 0, 1, 3 give 2, and empty
    // keys give 0.
    int64_t value = 0;
    while (std::find(keys.begin(), keys.end(), value) != keys.end()) ++value;
    return value;
}

void readRange(ItemData& data, int32_t id, const dtm::Range& range) {
    switch (range.form) {
        case dtm::RangeForm::Bounds:
            // Only bounds given as another item's value are recorded; literal bounds choose
            // nothing.
            for (const dtm::Value* v : {&range.minimum, &range.maximum})
                if (v->kind == dtm::Value::Kind::Item) data.passedOn.insert(v->item.id);
            break;
        case dtm::RangeForm::UnitTable:
            addUnitTable(data, id, range.unit.id, *range.table, "range by " + nameOf(range.unit.id));
            break;
        case dtm::RangeForm::Nested: {
            const int32_t selector = range.selector.id, unit = range.unit.id;
            // The nested table is recorded by its cases array, keyed by the selector, before each
            // case's own unit table is recorded.
            data.tables.push_back({id, "range table by " + nameOf(selector), range.cases.data(),
                                   keysOf(data, selector, range.cases)});
            std::set<const dtm::UnitRangeTable*> tables;
            for (const dtm::NestedRangeCase& c : range.cases) {
                // Each case's unit table becomes its own TableUse, identified by its address, so
                // two cases sharing one table would produce choices that cannot be told apart.
                if (!tables.insert(c.table).second)
                    throw std::logic_error(nameOf(id) + ": two cases of a nested range share a unit table");
                addUnitTable(data, id, unit, *c.table,
                             "range by " + nameOf(unit) + " under " + nameOf(selector) + " " + std::to_string(c.key));
                // The case's key with each code: what the selector and the
                // unit choose only together.
                for (const int64_t code : unitCodes(*c.table))
                    data.together.push_back({{{selector, c.key}, {unit, code}}});
            }
            break;
        }
        case dtm::RangeForm::Margin: {
            const dtm::MarginRule& rule = *range.margin;
            if (rule.guard) data.conditions.push_back({id, "range guard", rule.guard});
            // Each pair (the default one under a selector value that no key
            // takes) ascending, descending and equal, under the guard.
            auto orders = [&](Assignment base, int32_t lower, int32_t upper) {
                // The pairs (0,1), (1,0) and (1,1) set lower below, above and equal to upper; each
                // is stored with the guard as the condition it needs.
                for (const auto& [low, high] : {std::pair<int64_t, int64_t>{0, 1}, {1, 0}, {1, 1}}) {
                    Assignment a = base;
                    a[lower] = low;
                    a[upper] = high;
                    data.together.push_back({a, rule.guard});
                }
            };
            // Without a selector, only the rule's own lower and upper pair is ordered.
            if (!rule.selector) {
                orders({}, rule.lower.id, rule.upper.id);
                break;
            }
            const std::vector<int64_t> keys = keysOf(data, rule.selector.id, rule.pairs);
            data.tables.push_back({id, "margin pair by " + nameOf(rule.selector.id), &rule, keys});
            // The rule's default pair is tried under a selector value that no pair key takes (keys
            // 0 and 1 give 2), and each keyed pair is tried under its own key.
            orders({{rule.selector.id, noKey(keys)}}, rule.lower.id, rule.upper.id);
            for (const dtm::MarginPair& pair : rule.pairs)
                orders({{rule.selector.id, pair.key}}, pair.lower.id, pair.upper.id);
            break;
        }
        case dtm::RangeForm::None: break;
    }
}

void readVariable(ItemData& data, const dtm::VariableRow& row) {
    const int32_t id = row.item.id;
    if (row.writeCondition) data.conditions.push_back({id, "write handling", row.writeCondition});
    // The index counts every enumerator, conditioned or not, so "enumerator 3" is the fourth
    // enumerator of the row.
    std::size_t index = 0;
    for (const dtm::EnumeratorRow& e : row.enumerators) {
        if (e.condition) data.conditions.push_back({id, "enumerator " + std::to_string(index), e.condition});
        ++index;
    }
    // The group index keeps counting across all action lists of the row instead of restarting for
    // each list.
    index = 0;
    for (const dtm::ActionListRow& list : row.actions)
        for (const dtm::ActionGroup& group : list.groups) {
            if (group.when) data.conditions.push_back({id, "edit-action group " + std::to_string(index), group.when});
            ++index;
        }
    if (row.formats == dtm::FormatForm::Mainline) {
        const int32_t decimalsItem = row.mainline.item.id;
        std::set<int64_t>& values = data.tableValues[decimalsItem];
        std::vector<int64_t> keys;
        for (const int32_t decimals : row.mainline.order) {
            values.insert(decimals);
            keys.push_back(decimals);
        }
        // One below the smallest and one above the largest decimals value miss every order entry;
        // both are widened to int64 before the step.
        const auto [lowest, highest] = std::minmax_element(std::begin(row.mainline.order), std::end(row.mainline.order));
        values.insert(int64_t{*lowest} - 1);
        values.insert(int64_t{*highest} + 1);
        data.tables.push_back({id, "main-line format by " + nameOf(decimalsItem), &row.mainline, std::move(keys)});
    }
    if (const dtm::EnumeratorSelect& select = row.enumeratorSelect; select.selector)
        data.tables.push_back({id, "enumerators by " + nameOf(select.selector.id), select.cases.data(),
                               keysOf(data, select.selector.id, select.cases)});
    readRange(data, id, row.range);
}

void readMenu(ItemData& data, const dtm::MenuRow& row) {
    // Every entry is counted, so the index is the entry's position in the menu.
    std::size_t index = 0;
    for (const dtm::MenuEntryRow& entry : row.entries) {
        if (entry.condition)
            data.conditions.push_back({row.item.id, "menu entry " + std::to_string(index), entry.condition});
        ++index;
    }
}

// The method bodies are code, not rows: the values their branches compare a
// variable with beyond those a condition or table compares it with
// (transfer/TransferMethods.cpp, linearisation/EditMethods.cpp and
// TableMethods.cpp), written here as the bodies write them.
struct MethodComparison {
    dtm::VariableId variable;
    int32_t value;
};
// Each constant is given its neighbours by readItemData, so LinearizationTablePreEdit gets 0, 1
// and 2.
constexpr MethodComparison kMethodComparisons[] = {
    {dtm::item::SwitchStatus, 0},               // != 0: the hardware lock is on
    {dtm::item::DatHandling_LOCAL, 0},          // <= 0
    {dtm::item::DatHandling, 0},                // != 0
    {dtm::item::LinearizationTablePreEdit, 1},  // == 1
};

}  // namespace

ItemData readItemData(const dtm::ItemRegistry& registry) {
    ItemData data;
    // One interpreter per kind: the row behind a callback is the row type of
    // the family of its item's kind.
    std::map<int32_t, dtm::AttributeCallback::Run> interpreters;
    // Ids run from 1 to kItemCount inclusive; ids without a callback are skipped.
    for (int32_t id = 1; id <= dtm::kItemCount; ++id) {
        const dtm::AttributeCallback& callback = registry.callback(id);
        if (!callback) continue;
        const int32_t kind = dtm::catalogRow(id).kind;
        // The first callback of a kind fixes that kind's interpreter, and a later item of the same
        // kind with a different run function throws, because the static_casts below rely on one
        // row type per kind.
        const auto [known, added] = interpreters.emplace(kind, callback.run);
        if (!added && known->second != callback.run)
            throw std::logic_error("two interpreters for the items of one kind (item " + std::to_string(id) + ")");
        if (kind == eDDVariable) readVariable(data, *static_cast<const dtm::VariableRow*>(callback.row));
        if (kind == eDDMenu) readMenu(data, *static_cast<const dtm::MenuRow*>(callback.row));
    }
    // Validity conditions come from their own table, not from callbacks, and are tagged
    // "validity".
    for (const dtm::ValidityRow& row : dtm::kValidityConditions)
        data.conditions.push_back({row.item.id, "validity", row.condition});
    for (const MethodComparison& c : kMethodComparisons) addAround(data.tableValues[c.variable.id], c.value);
    return data;
}

std::vector<Comparison> comparisonsOf(const dtm::Condition& condition) {
    using Kind = dtm::FormulaNode::Kind;
    const std::span<const dtm::FormulaNode> nodes = condition.nodes();
    std::vector<Comparison> found;
    for (const dtm::FormulaNode& node : nodes) {
        // Holds the node's own constant; a select instead uses each option's value in its text.
        const std::string constant = std::to_string(node.value);
        switch (node.kind) {
            case Kind::Equal: found.push_back({&node, node.item, node.value, nameOf(node.item) + " == " + constant}); break;
            case Kind::NotEqual:
                found.push_back({&node, node.item, node.value, nameOf(node.item) + " != " + constant});
                break;
            case Kind::Greater: found.push_back({&node, node.item, node.value, nameOf(node.item) + " > " + constant}); break;
            case Kind::Select:
                // The options form a chain: the select's left holds the first option's index, each
                // option's right holds the next, and a negative index ends the chain.
                for (int16_t c = node.left; c >= 0; c = nodes[static_cast<std::size_t>(c)].right) {
                    const dtm::FormulaNode& option = nodes[static_cast<std::size_t>(c)];
                    // Options with flag set add nothing; each kept option is reported as its own
                    // node, with the select's variable, so its noted outcome matches it.
                    if (!option.flag)
                        found.push_back({&option, node.item, option.value,
                                         "[" + nameOf(node.item) + ": " + std::to_string(option.value) + " -> ...]"});
                }
                break;
            default: break;
        }
    }
    return found;
}

}  // namespace coverage
