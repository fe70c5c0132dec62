/*
 * Evaluates compiled condition nodes and lists the items a condition reads. Both public functions
 * start at the root, which is the last node because the parser stores children first, and recurse
 * through the `left` and `right` indices. `evaluateNode` calls the lookup once for each comparison
 * it reaches and once for each select. Every comparison outcome and every keyed case test passes
 * through the outcome hook. For example, "A == 1 && B > 2" is stored as [Equal A, Greater B, And 0
 * 1] with root 2, and B is looked up only when A equals 1.
 */
#include "core/Formula.h"

#include <stdexcept>
#include <string>

// The outcome of each comparison, and of each keyed case's test, passes
// through this hook. The module's build leaves it as the outcome alone; the
// condition-coverage test compiles this file again with a hook that counts
// the outcomes per node.
#ifndef DTM_FORMULA_OUTCOME
#define DTM_FORMULA_OUTCOME(node, outcome) (outcome)
#endif

namespace dtm {

// The message takes the form `<what> at position <n> in "<text>"`, with the position counted in
// bytes from the start of the text.
void formulaError(const char* what, std::string_view text, std::size_t position) {
    throw std::invalid_argument(std::string(what) + " at position " + std::to_string(position) + " in \"" +
                                std::string(text) + "\"");
}

namespace {

using Kind = FormulaNode::Kind;

bool evaluateNode(std::span<const FormulaNode> nodes, int16_t index, ValueLookup lookup) {
    const FormulaNode& node = nodes[static_cast<std::size_t>(index)];
    switch (node.kind) {
        case Kind::Constant: return node.flag;
        case Kind::Equal:
        case Kind::NotEqual:
        case Kind::Greater: {
            const CDDCommonVariant constant(static_cast<int>(node.value));
            const CDDCommonVariant* value = lookup(node.item);
            // When the value is missing, the lookup returns null, and every comparison on that
            // item is false.
            if (!value) return DTM_FORMULA_OUTCOME(node, false);
            if (node.kind == Kind::Equal) return DTM_FORMULA_OUTCOME(node, *value == constant);
            if (node.kind == Kind::NotEqual) return DTM_FORMULA_OUTCOME(node, *value != constant);
            return DTM_FORMULA_OUTCOME(node, *value > constant);
        }
        case Kind::And: return evaluateNode(nodes, node.left, lookup) && evaluateNode(nodes, node.right, lookup);
        case Kind::Or: return evaluateNode(nodes, node.left, lookup) || evaluateNode(nodes, node.right, lookup);
        case Kind::Select: {
            // When the lookup gives null, `copy` stays default-constructed, and each keyed case
            // compares its constant against that default value.
            CDDCommonVariant copy;
            if (const CDDCommonVariant* value = lookup(node.item)) copy = *value;
            for (int16_t c = node.left; c >= 0; c = nodes[static_cast<std::size_t>(c)].right) {
                const FormulaNode& option = nodes[static_cast<std::size_t>(c)];
                // An 'other' case is taken without a comparison, so the hook never sees it. The
                // first case that matches decides the result, and the cases after it are not
                // evaluated.
                if (option.flag || DTM_FORMULA_OUTCOME(option, copy == CDDCommonVariant(static_cast<int>(option.value))))
                    return evaluateNode(nodes, option.left, lookup);
            }
            return false;
        }
        // Case nodes are reached only through the loop of their Select, so they have nothing to
        // evaluate on their own.
        case Kind::Case: break;
    }
    return false;
}

void collectItems(std::span<const FormulaNode> nodes, int16_t index, std::vector<int32_t>& items) {
    const FormulaNode& node = nodes[static_cast<std::size_t>(index)];
    switch (node.kind) {
        case Kind::Constant:
        case Kind::Case: break;
        case Kind::And:
        case Kind::Or:
            collectItems(nodes, node.left, items);
            collectItems(nodes, node.right, items);
            break;
        case Kind::Select:
            // The select's own item is listed before the items of its cases. The items of every
            // case are listed, not only those of the case that would be taken.
            items.push_back(node.item);
            for (int16_t c = node.left; c >= 0; c = nodes[static_cast<std::size_t>(c)].right)
                collectItems(nodes, nodes[static_cast<std::size_t>(c)].left, items);
            break;
        case Kind::Equal:
        case Kind::NotEqual:
        // Duplicates are kept, so an item that is compared twice appears twice.
        case Kind::Greater: items.push_back(node.item); break;
    }
}

// Callers must check that the node list is not empty first. The parser caps the count at 0x7fff,
// so the cast cannot overflow.
int16_t rootOf(std::span<const FormulaNode> nodes) { return static_cast<int16_t>(nodes.size() - 1); }

}  // namespace

bool evaluate(const Condition& condition, ValueLookup lookup) {
    const std::span<const FormulaNode> nodes = condition.nodes();
    return !nodes.empty() && evaluateNode(nodes, rootOf(nodes), lookup);
}

std::vector<int32_t> itemsRead(const Condition& condition) {
    std::vector<int32_t> items;
    const std::span<const FormulaNode> nodes = condition.nodes();
    if (!nodes.empty()) collectItems(nodes, rootOf(nodes), items);
    return items;
}

}  // namespace dtm
