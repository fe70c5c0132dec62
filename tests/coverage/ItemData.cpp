#include "coverage/ItemData.h"

#include <algorithm>
#include <stdexcept>

#include "core/Catalog.h"
#include "items/ItemFamilies.h"
#include "validity/validity_table.h"

namespace coverage {

namespace {

void addAround(std::set<int64_t>& values, int64_t key) {
    values.insert(key - 1);
    values.insert(key);
    values.insert(key + 1);
}

// A unit range table keyed on `unit`: the code of each position with a row,
// the first listed code without one, and a code the list does not hold.
void addUnitTable(ItemData& data, int32_t unit, const dtm::UnitRangeTable& table) {
    std::set<int64_t>& values = data.tableValues[unit];
    int64_t highest = 0;
    for (std::size_t i = 0; i < table.units.size(); ++i) {
        const int64_t code = table.units[i].value;
        highest = std::max(highest, code);
        if (i <= table.rows.size()) values.insert(code);
    }
    values.insert(highest + 1);
}

void readVariable(ItemData& data, const dtm::VariableRow& row) {
    const int32_t id = row.item.id;
    if (row.writeCondition) data.conditions.push_back({id, "write handling", row.writeCondition});
    std::size_t index = 0;
    for (const dtm::EnumeratorRow& e : row.enumerators) {
        if (e.condition) data.conditions.push_back({id, "enumerator " + std::to_string(index), e.condition});
        ++index;
    }
    index = 0;
    for (const dtm::ActionListRow& list : row.actions)
        for (const dtm::ActionGroup& group : list.groups) {
            if (group.when) data.conditions.push_back({id, "edit-action group " + std::to_string(index), group.when});
            ++index;
        }
    if (row.formats == dtm::FormatForm::Mainline) {
        std::set<int64_t>& values = data.tableValues[row.mainline.item.id];
        for (const int32_t decimals : row.mainline.order) values.insert(decimals);
        const auto [lowest, highest] = std::minmax_element(std::begin(row.mainline.order), std::end(row.mainline.order));
        values.insert(int64_t{*lowest} - 1);
        values.insert(int64_t{*highest} + 1);
    }
    if (const dtm::EnumeratorSelect& select = row.enumeratorSelect; select.selector)
        for (const dtm::EnumeratorCase& c : select.cases) addAround(data.tableValues[select.selector.id], c.key);
    const dtm::Range& range = row.range;
    switch (range.form) {
        case dtm::RangeForm::UnitTable: addUnitTable(data, range.unit.id, *range.table); break;
        case dtm::RangeForm::Nested:
            for (const dtm::NestedRangeCase& c : range.cases) {
                addAround(data.tableValues[range.selector.id], c.key);
                addUnitTable(data, range.unit.id, *c.table);
            }
            break;
        case dtm::RangeForm::Margin: {
            const dtm::MarginRule& rule = *range.margin;
            if (rule.guard) data.conditions.push_back({id, "range guard", rule.guard});
            // The default pair (under a selector value that no key takes),
            // then each keyed pair, each ascending and descending.
            auto both = [&](Assignment base, int32_t lower, int32_t upper) {
                for (const auto& [low, high] : {std::pair<int64_t, int64_t>{0, 1}, {1, 0}}) {
                    Assignment a = base;
                    a[lower] = low;
                    a[upper] = high;
                    data.together.push_back(a);
                }
            };
            both({}, rule.lower.id, rule.upper.id);
            if (rule.selector)
                for (const dtm::MarginPair& pair : rule.pairs) {
                    addAround(data.tableValues[rule.selector.id], pair.key);
                    both({{rule.selector.id, pair.key}}, pair.lower.id, pair.upper.id);
                }
            break;
        }
        case dtm::RangeForm::None:
        case dtm::RangeForm::Bounds: break;
    }
}

void readMenu(ItemData& data, const dtm::MenuRow& row) {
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
    for (int32_t id = 1; id <= dtm::kItemCount; ++id) {
        const dtm::AttributeCallback& callback = registry.callback(id);
        if (!callback) continue;
        const int32_t kind = dtm::catalogRow(id).kind;
        const auto [known, added] = interpreters.emplace(kind, callback.run);
        if (!added && known->second != callback.run)
            throw std::logic_error("two interpreters for the items of one kind (item " + std::to_string(id) + ")");
        if (kind == eDDVariable) readVariable(data, *static_cast<const dtm::VariableRow*>(callback.row));
        if (kind == eDDMenu) readMenu(data, *static_cast<const dtm::MenuRow*>(callback.row));
    }
    for (const dtm::ValidityRow& row : dtm::kValidityConditions)
        data.conditions.push_back({row.item.id, "validity", row.condition});
    for (const MethodComparison& c : kMethodComparisons) addAround(data.tableValues[c.variable.id], c.value);
    return data;
}

std::vector<Comparison> comparisonsOf(const dtm::Condition& condition) {
    using Kind = dtm::FormulaNode::Kind;
    const auto name = [](int32_t id) { return std::string(dtm::catalogRow(id).name); };
    const std::span<const dtm::FormulaNode> nodes = condition.nodes();
    std::vector<Comparison> found;
    for (const dtm::FormulaNode& node : nodes) {
        const std::string constant = std::to_string(node.value);
        switch (node.kind) {
            case Kind::Equal: found.push_back({&node, node.item, node.value, name(node.item) + " == " + constant}); break;
            case Kind::NotEqual:
                found.push_back({&node, node.item, node.value, name(node.item) + " != " + constant});
                break;
            case Kind::Greater: found.push_back({&node, node.item, node.value, name(node.item) + " > " + constant}); break;
            case Kind::Select:
                for (int16_t c = node.left; c >= 0; c = nodes[static_cast<std::size_t>(c)].right) {
                    const dtm::FormulaNode& option = nodes[static_cast<std::size_t>(c)];
                    if (!option.flag)
                        found.push_back({&option, node.item, option.value,
                                         "[" + name(node.item) + ": " + std::to_string(option.value) + " -> ...]"});
                }
                break;
            default: break;
        }
    }
    return found;
}

}  // namespace coverage
