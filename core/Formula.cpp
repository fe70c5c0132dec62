#include "core/Formula.h"

#include <cctype>
#include <stdexcept>

#include "core/ItemIndex.h"

namespace dtm {

class Formula::Parser {
public:
    Parser(std::string_view text, Formula& out) : m_text(text), m_out(out) {}

    int32_t parseAll() {
        const int32_t root = parseOr();
        skipBlanks();
        if (m_pos != m_text.size()) fail("unexpected text");
        return root;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument(what + " at position " + std::to_string(m_pos) + " in \"" +
                                    std::string(m_text) + "\"");
    }

    void skipBlanks() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
    }

    bool accept(std::string_view token) {
        skipBlanks();
        if (m_text.substr(m_pos, token.size()) != token) return false;
        m_pos += token.size();
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) fail("expected '" + std::string(token) + "'");
    }

    std::string_view word() {
        skipBlanks();
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() &&
               (std::isalnum(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '_'))
            ++m_pos;
        return m_text.substr(start, m_pos - start);
    }

    bool peekKeyword(std::string_view keyword) {
        skipBlanks();
        const std::size_t save = m_pos;
        const bool match = word() == keyword;
        m_pos = save;
        return match;
    }

    int32_t integer() {
        skipBlanks();
        const std::size_t start = m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '-') ++m_pos;
        const std::size_t digits = m_pos;
        int64_t value = 0;
        while (m_pos < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_pos]))) {
            value = value * 10 + (m_text[m_pos] - '0');
            if (value > (int64_t{1} << 32)) fail("integer out of range");
            ++m_pos;
        }
        if (m_pos == digits) fail("expected an integer");
        if (m_text[start] == '-') value = -value;
        if (value < INT32_MIN || value > INT32_MAX) fail("integer out of range");
        return static_cast<int32_t>(value);
    }

    int32_t variable() {
        const std::string_view name = word();
        if (name.empty()) fail("expected an item name");
        const CatalogRow* row = findItem(name);
        if (!row) fail("unknown item '" + std::string(name) + "'");
        if (row->kind != eDDVariable) fail("'" + std::string(name) + "' is not a variable");
        return row->id;
    }

    int32_t add(Node node) {
        m_out.m_nodes.push_back(std::move(node));
        return static_cast<int32_t>(m_out.m_nodes.size() - 1);
    }

    int32_t parseOr() {
        int32_t left = parseAnd();
        while (accept("||")) left = add(Node{Kind::Or, false, 0, 0, left, parseAnd(), {}});
        return left;
    }

    int32_t parseAnd() {
        int32_t left = parsePrimary();
        while (accept("&&")) left = add(Node{Kind::And, false, 0, 0, left, parsePrimary(), {}});
        return left;
    }

    int32_t parsePrimary() {
        if (accept("(")) {
            const int32_t inner = parseOr();
            expect(")");
            return inner;
        }
        if (accept("[")) return parseSelect();
        if (peekKeyword("true")) {
            word();
            return add(Node{Kind::Constant, true, 0, 0, -1, -1, {}});
        }
        if (peekKeyword("false")) {
            word();
            return add(Node{Kind::Constant, false, 0, 0, -1, -1, {}});
        }
        const int32_t item = variable();
        Kind kind;
        if (accept("=="))
            kind = Kind::Equal;
        else if (accept("!="))
            kind = Kind::NotEqual;
        else if (accept(">"))
            kind = Kind::Greater;
        else
            fail("expected ==, != or >");
        return add(Node{kind, false, item, integer(), -1, -1, {}});
    }

    int32_t parseSelect() {
        Node select{Kind::Select, false, variable(), 0, -1, -1, {}};
        expect(":");
        bool sawOther = false;
        do {
            if (sawOther) fail("a case after 'other'");
            Case c{false, 0, -1};
            if (peekKeyword("other")) {
                word();
                c.other = sawOther = true;
            } else {
                c.value = integer();
            }
            expect("->");
            c.node = parseOr();
            select.cases.push_back(c);
        } while (accept(";"));
        expect("]");
        return add(std::move(select));
    }

    std::string_view m_text;
    Formula& m_out;
    std::size_t m_pos = 0;
};

Formula Formula::compile(std::string_view text) {
    Formula f;
    Parser parser(text, f);
    f.m_root = parser.parseAll();
    return f;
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
