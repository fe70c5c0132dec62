#pragma once
// Conditions over other items' current values. A condition is written in a
// table as text and checked when the module is compiled (`Condition`); it is
// compiled to nodes once and evaluated by one evaluator. Each item occurrence
// is one fresh lookup, made when evaluation reaches it; && and || stop as soon
// as the result is known; a select reads its item once. A missing value
// (null) compares false with every constant, so a select on it takes its
// 'other' case.
//
//   formula := and ('||' and)*
//   and     := primary ('&&' primary)*
//   primary := '(' formula ')' | 'true' | 'false' | Name op Integer
//            | '[' Name ':' case (';' case)* ']'
//   op      := '==' | '!=' | '>'
//   case    := Integer '->' formula | 'other' '->' formula
//   Integer := a decimal integer, or the name of a code of core/Codes.h
//
// Names are variables of the catalogue.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "ZVXPBE15StdLibCOM/CDDCommonVariant.h"
#include "core/Codes.h"
#include "core/ItemIndex.h"

namespace dtm {

// Reports a formula that does not parse. At run time it throws
// std::invalid_argument naming the fault and its position; when the module is
// compiled, reaching it is the compile error (a condition in a table that is
// not a valid formula).
[[noreturn]] void formulaError(const char* what, std::string_view text, std::size_t position);

class Formula {
public:
    enum class Kind : uint8_t { Constant, Equal, NotEqual, Greater, And, Or, Select };
    struct Case {
        bool other = false;
        int32_t value = 0;
        int32_t node = -1;
    };
    struct Node {
        Kind kind = Kind::Constant;
        bool constant = false;    // Constant
        int32_t item = 0;         // comparisons and Select
        int32_t value = 0;        // comparisons
        int32_t left = -1;        // And, Or
        int32_t right = -1;       // And, Or
        std::vector<Case> cases;  // Select
    };

    constexpr Formula() = default;

    // Compiles a formula; see formulaError for a text that does not parse.
    static constexpr Formula compile(std::string_view text);

    // Evaluates the formula; lookup(id) returns the item's current value or
    // null.
    bool evaluate(const std::function<const CDDCommonVariant*(int32_t)>& lookup) const;

    // Ids of the items the formula reads, in written order (for checks).
    std::vector<int32_t> itemsRead() const;

private:
    class Parser;

    bool eval(int32_t node, const std::function<const CDDCommonVariant*(int32_t)>& lookup) const;

    std::vector<Node> m_nodes;
    int32_t m_root = -1;
};

class Formula::Parser {
public:
    constexpr Parser(std::string_view text, Formula& out) : m_text(text), m_out(out) {}

    constexpr int32_t parseAll() {
        const int32_t root = parseOr();
        skipBlanks();
        if (m_pos != m_text.size()) fail("unexpected text");
        return root;
    }

private:
    [[noreturn]] void fail(const char* what) const { formulaError(what, m_text, m_pos); }

    static constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static constexpr bool isNameChar(char c) {
        return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    }

    constexpr void skipBlanks() {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos])) ++m_pos;
    }

    constexpr bool accept(std::string_view token) {
        skipBlanks();
        if (m_text.substr(m_pos, token.size()) != token) return false;
        m_pos += token.size();
        return true;
    }

    constexpr void expect(std::string_view token, const char* message) {
        if (!accept(token)) fail(message);
    }

    constexpr std::string_view word() {
        skipBlanks();
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && isNameChar(m_text[m_pos])) ++m_pos;
        return m_text.substr(start, m_pos - start);
    }

    constexpr bool peekKeyword(std::string_view keyword) {
        skipBlanks();
        const std::size_t save = m_pos;
        const bool match = word() == keyword;
        m_pos = save;
        return match;
    }

    constexpr int32_t integer() {
        skipBlanks();
        if (m_pos < m_text.size() && isNameChar(m_text[m_pos]) && !isDigit(m_text[m_pos])) {
            const std::string_view name = word();
            for (const codes::NamedCode& code : codes::kNamed)
                if (code.name == name) return code.value;
            fail("not a code name");
        }
        const bool negative = m_pos < m_text.size() && m_text[m_pos] == '-';
        if (negative) ++m_pos;
        const std::size_t digits = m_pos;
        int64_t value = 0;
        while (m_pos < m_text.size() && isDigit(m_text[m_pos])) {
            value = value * 10 + (m_text[m_pos] - '0');
            if (value > (int64_t{1} << 32)) fail("integer out of range");
            ++m_pos;
        }
        if (m_pos == digits) fail("expected an integer");
        if (negative) value = -value;
        if (value < INT32_MIN || value > INT32_MAX) fail("integer out of range");
        return static_cast<int32_t>(value);
    }

    constexpr int32_t variable() {
        const std::string_view name = word();
        if (name.empty()) fail("expected an item name");
        const int32_t id = itemIdOf(name);
        if (id == 0) fail("not an item of the catalogue");
        if (!hasKind(id, eDDVariable)) fail("not a variable");
        return id;
    }

    constexpr int32_t add(Node node) {
        m_out.m_nodes.push_back(std::move(node));
        return static_cast<int32_t>(m_out.m_nodes.size() - 1);
    }

    constexpr int32_t binary(Kind kind, int32_t left, int32_t right) {
        Node node;
        node.kind = kind;
        node.left = left;
        node.right = right;
        return add(std::move(node));
    }

    constexpr int32_t parseOr() {
        int32_t left = parseAnd();
        while (accept("||")) left = binary(Kind::Or, left, parseAnd());
        return left;
    }

    constexpr int32_t parseAnd() {
        int32_t left = parsePrimary();
        while (accept("&&")) left = binary(Kind::And, left, parsePrimary());
        return left;
    }

    constexpr int32_t parsePrimary() {
        if (accept("(")) {
            const int32_t inner = parseOr();
            expect(")", "expected ')'");
            return inner;
        }
        if (accept("[")) return parseSelect();
        for (const bool constant : {true, false}) {
            if (peekKeyword(constant ? "true" : "false")) {
                word();
                Node node;
                node.constant = constant;
                return add(std::move(node));
            }
        }
        Node node;
        node.item = variable();
        if (accept("=="))
            node.kind = Kind::Equal;
        else if (accept("!="))
            node.kind = Kind::NotEqual;
        else if (accept(">"))
            node.kind = Kind::Greater;
        else
            fail("expected ==, != or >");
        node.value = integer();
        return add(std::move(node));
    }

    constexpr int32_t parseSelect() {
        Node select;
        select.kind = Kind::Select;
        select.item = variable();
        expect(":", "expected ':'");
        bool sawOther = false;
        do {
            if (sawOther) fail("a case after 'other'");
            Case c;
            if (peekKeyword("other")) {
                word();
                c.other = sawOther = true;
            } else {
                c.value = integer();
            }
            expect("->", "expected '->'");
            c.node = parseOr();
            select.cases.push_back(c);
        } while (accept(";"));
        expect("]", "expected ']'");
        return add(std::move(select));
    }

    std::string_view m_text;
    Formula& m_out;
    std::size_t m_pos = 0;
};

constexpr Formula Formula::compile(std::string_view text) {
    Formula f;
    Parser parser(text, f);
    f.m_root = parser.parseAll();
    return f;
}

// A condition as a table writes it: formula text that must compile, checked
// when the module is compiled. The empty condition (no text) is "none".
class Condition {
public:
    constexpr Condition() = default;
    consteval Condition(const char* text) : m_text(text) {  // NOLINT(google-explicit-constructor)
        (void)Formula::compile(text);
    }
    constexpr const char* text() const { return m_text; }
    constexpr explicit operator bool() const { return m_text != nullptr; }

private:
    const char* m_text = nullptr;
};

}  // namespace dtm
