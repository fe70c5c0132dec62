#include "core/Formula.h"

#include <string>
#include <stdexcept>


namespace dtm {

void formulaError(const char* what, std::string_view text, std::size_t position) {
    throw std::invalid_argument(std::string(what) + " at position " + std::to_string(position) + " in \"" +
                                std::string(text) + "\"");
}

bool Formula::evaluate(const std::function<const CDDCommonVariant*(int32_t)>& lookup) const {
    return m_root >= 0 && eval(m_root, lookup);
}

bool Formula::eval(int32_t index, const std::function<const CDDCommonVariant*(int32_t)>& lookup) const {
    const Node& node = m_nodes[static_cast<std::size_t>(index)];
    switch (node.kind) {
        case Kind::Constant: return node.constant;
        case Kind::Equal:
        case Kind::NotEqual:
        case Kind::Greater: {
            const CDDCommonVariant constant(static_cast<int>(node.value));
            const CDDCommonVariant* value = lookup(node.item);
            if (!value) return false;
            if (node.kind == Kind::Equal) return *value == constant;
            if (node.kind == Kind::NotEqual) return *value != constant;
            return *value > constant;
        }
        case Kind::And: return eval(node.left, lookup) && eval(node.right, lookup);
        case Kind::Or: return eval(node.left, lookup) || eval(node.right, lookup);
        case Kind::Select: {
            CDDCommonVariant copy;
            if (const CDDCommonVariant* value = lookup(node.item)) copy = *value;
            for (const Case& c : node.cases) {
                if (c.other || copy == CDDCommonVariant(static_cast<int>(c.value))) return eval(c.node, lookup);
            }
            return false;
        }
    }
    return false;
}

std::vector<int32_t> Formula::itemsRead() const {
    std::vector<int32_t> items;
    // Nodes are stored children first; walk from the root in written order.
    std::function<void(int32_t)> walk = [&](int32_t index) {
        const Node& node = m_nodes[static_cast<std::size_t>(index)];
        switch (node.kind) {
            case Kind::Constant: break;
            case Kind::And:
            case Kind::Or:
                walk(node.left);
                walk(node.right);
                break;
            case Kind::Select:
                items.push_back(node.item);
                for (const Case& c : node.cases) walk(c.node);
                break;
            default: items.push_back(node.item);
        }
    };
    if (m_root >= 0) walk(m_root);
    return items;
}

}  // namespace dtm
