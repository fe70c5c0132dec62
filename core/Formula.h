#pragma once
// Conditions over other items' current values. A table writes a condition as
// formula text with the suffix `_when`; the compiler parses it, checks every
// name and builds its nodes into read-only data, one array per distinct
// text. Nothing is parsed at run time: one evaluator walks the nodes. Each
// item occurrence is one fresh lookup, made when evaluation reaches it; && and
// || stop as soon as the result is known; a select reads its item once. A
// missing value (null) compares false with every constant, so a select on it
// takes its 'other' case.
//
//   formula := and ('||' and)*
//   and     := primary ('&&' primary)*
//   primary := '(' formula ')' | 'true' | 'false' | Name op Integer
//            | '[' Name ':' case (';' case)* ']'
//   op      := '==' | '!=' | '>'
//   case    := Integer '->' formula | 'other' '->' formula
//   Integer := a decimal integer, or the name of a code of core/Codes.h
//
// Names are variables of the catalogue. A text that does not parse, or names
// what is not a variable, does not compile:
//
//   constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "ZVXPBE15StdLibCOM/CDDCommonVariant.h"
#include "core/Codes.h"
#include "core/ItemIndex.h"

namespace dtm {

// Reports a formula that does not parse. Reaching it while the compiler
// builds a condition is the compile error; called at run time (by a check
// of the parser itself) it throws std::invalid_argument naming the fault and
// its position.
[[noreturn]] void formulaError(const char* what, std::string_view text, std::size_t position);

// One node of a compiled formula. A formula's nodes are stored children
// first, so its root is its last node.
struct FormulaNode {
    enum class Kind : uint8_t { Constant, Equal, NotEqual, Greater, And, Or, Select, Case };
    Kind kind = Kind::Constant;
    bool flag = false;   // Constant: its value; Case: the 'other' case
    int16_t item = 0;    // comparisons and Select: the item read
    int32_t value = 0;   // comparisons and Case: the constant
    int16_t left = -1;   // And, Or: the left operand; Select: its first case; Case: its formula
    int16_t right = -1;  // And, Or: the right operand; Case: the next case, -1 after the last
};

// A compiled condition: the nodes of its formula and its text (for
// messages and checks). The empty condition ("none") has no nodes; only the
// `_when` suffix makes others.
class Condition {
public:
    constexpr Condition() = default;
    constexpr Condition(std::span<const FormulaNode> nodes, const char* text)
        : m_nodes(nodes.data()), m_count(static_cast<uint16_t>(nodes.size())), m_text(text) {}

    constexpr explicit operator bool() const { return m_count != 0; }
    constexpr std::span<const FormulaNode> nodes() const { return {m_nodes, m_count}; }
    constexpr const char* text() const { return m_text; }

private:
    const FormulaNode* m_nodes = nullptr;
    uint16_t m_count = 0;
    const char* m_text = nullptr;
};

// Where the evaluator gets an item's current value: a non-owning reference
// to a callable taking the item id and returning the value or null.
class ValueLookup {
public:
    // The callable must outlive the lookup (a lambda written in the call
    // lives as long as the call).
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, ValueLookup>)
    ValueLookup(F&& lookup)  // NOLINT(google-explicit-constructor)
        : m_callable(const_cast<void*>(static_cast<const void*>(&lookup))),
          m_call([](void* callable, int32_t id) -> const CDDCommonVariant* {
              return (*static_cast<std::remove_reference_t<F>*>(callable))(id);
          }) {}
    const CDDCommonVariant* operator()(int32_t id) const { return m_call(m_callable, id); }

private:
    void* m_callable;
    const CDDCommonVariant* (*m_call)(void*, int32_t);
};

// Evaluates a condition; the empty condition is false.
bool evaluate(const Condition& condition, ValueLookup lookup);

// Ids of the items a condition reads, in written order (for checks).
std::vector<int32_t> itemsRead(const Condition& condition);

namespace detail {

class FormulaParser {
public:
    constexpr explicit FormulaParser(std::string_view text) : m_text(text) {}

    // The nodes of the whole text, children first (the root last).
    constexpr std::vector<FormulaNode> parse() {
        parseOr();
        skipBlanks();
        if (m_pos != m_text.size()) fail("unexpected text");
        return std::move(m_nodes);
    }

private:
    using Kind = FormulaNode::Kind;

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

    constexpr int16_t variable() {
        const std::string_view name = word();
        if (name.empty()) fail("expected an item name");
        const int32_t id = itemIdOf(name);
        if (id == 0) fail("not an item of the catalogue");
        if (!hasKind(id, eDDVariable)) fail("not a variable");
        return static_cast<int16_t>(id);
    }

    constexpr int16_t add(const FormulaNode& node) {
        if (m_nodes.size() >= 0x7fff) fail("formula too long");
        m_nodes.push_back(node);
        return static_cast<int16_t>(m_nodes.size() - 1);
    }

    constexpr int16_t parseOr() {
        int16_t left = parseAnd();
        while (accept("||")) {
            const int16_t right = parseAnd();
            left = add({.kind = Kind::Or, .left = left, .right = right});
        }
        return left;
    }

    constexpr int16_t parseAnd() {
        int16_t left = parsePrimary();
        while (accept("&&")) {
            const int16_t right = parsePrimary();
            left = add({.kind = Kind::And, .left = left, .right = right});
        }
        return left;
    }

    constexpr int16_t parsePrimary() {
        if (accept("(")) {
            const int16_t inner = parseOr();
            expect(")", "expected ')'");
            return inner;
        }
        if (accept("[")) return parseSelect();
        for (const bool constant : {true, false}) {
            if (peekKeyword(constant ? "true" : "false")) {
                word();
                return add({.kind = Kind::Constant, .flag = constant});
            }
        }
        FormulaNode node{.item = variable()};
        if (accept("=="))
            node.kind = Kind::Equal;
        else if (accept("!="))
            node.kind = Kind::NotEqual;
        else if (accept(">"))
            node.kind = Kind::Greater;
        else
            fail("expected ==, != or >");
        node.value = integer();
        return add(node);
    }

    constexpr int16_t parseSelect() {
        FormulaNode select{.kind = Kind::Select, .item = variable()};
        expect(":", "expected ':'");
        bool sawOther = false;
        int16_t previous = -1;
        do {
            if (sawOther) fail("a case after 'other'");
            FormulaNode c{.kind = Kind::Case};
            if (peekKeyword("other")) {
                word();
                c.flag = sawOther = true;
            } else {
                c.value = integer();
            }
            expect("->", "expected '->'");
            c.left = parseOr();
            const int16_t index = add(c);
            if (previous < 0)
                select.left = index;
            else
                m_nodes[static_cast<std::size_t>(previous)].right = index;
            previous = index;
        } while (accept(";"));
        expect("]", "expected ']'");
        return add(select);
    }

    std::string_view m_text;
    std::vector<FormulaNode> m_nodes;
    std::size_t m_pos = 0;
};

}  // namespace detail

// Parses a formula and checks its names: its nodes, children first. The
// compiler runs it for every `_when` text; see formulaError for a text that
// does not parse.
constexpr std::vector<FormulaNode> parseFormula(std::string_view text) { return detail::FormulaParser(text).parse(); }

// The text of a formula as a template argument.
template <std::size_t N>
struct FormulaText {
    char chars[N] = {};
    consteval FormulaText(const char (&text)[N]) {  // NOLINT(google-explicit-constructor)
        for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
    }
    constexpr std::string_view view() const { return {chars, N - 1}; }
};

namespace detail {

// The nodes of one formula text, in read-only data.
template <FormulaText Text>
struct CompiledFormula {
    static constexpr std::size_t kCount = parseFormula(Text.view()).size();
    static constexpr std::array<FormulaNode, kCount> kNodes = [] {
        const std::vector<FormulaNode> parsed = parseFormula(Text.view());
        std::array<FormulaNode, kCount> nodes{};
        for (std::size_t i = 0; i < kCount; ++i) nodes[i] = parsed[i];
        return nodes;
    }();
};

}  // namespace detail

// "OperatingMode == 1 && ConfigurationType == 0"_when: the condition compiled.
template <FormulaText Text>
consteval Condition operator""_when() {
    return Condition(detail::CompiledFormula<Text>::kNodes, Text.chars);
}

}  // namespace dtm
