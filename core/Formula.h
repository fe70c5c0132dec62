#pragma once
// Conditions over other items' current values, compiled from their text once
// and evaluated by one evaluator. Each item occurrence is one fresh lookup,
// made when evaluation reaches it; && and || stop as soon as the result is
// known; a select reads its item once. A missing value (null) compares false
// with every constant, so a select on it takes its 'other' case.
//
//   formula := and ('||' and)*
//   and     := primary ('&&' primary)*
//   primary := '(' formula ')' | 'true' | 'false' | Name op Integer
//            | '[' Name ':' case (';' case)* ']'
//   op      := '==' | '!=' | '>'
//   case    := Integer '->' formula | 'other' '->' formula
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ZVXPBE15StdLibCOM/CDDCommonVariant.h"

namespace dtm {

class Formula {
public:
    // Compiles a formula; item names must be variables of the catalogue.
    // Throws std::invalid_argument naming the fault and its position.
    static Formula compile(std::string_view text);

    // Evaluates the formula; lookup(id) returns the item's current value or
    // null.
    bool evaluate(const std::function<const CDDCommonVariant*(int32_t)>& lookup) const;

    // Ids of the items the formula reads, in written order (for checks).
    std::vector<int32_t> itemsRead() const;

private:
    enum class Kind : uint8_t { Constant, Equal, NotEqual, Greater, And, Or, Select };
    struct Case {
        bool other;
        int32_t value;
        int32_t node;
    };
    struct Node {
        Kind kind;
        bool constant = false;   // Constant
        int32_t item = 0;        // comparisons and Select
        int32_t value = 0;       // comparisons
        int32_t left = -1;       // And, Or
        int32_t right = -1;      // And, Or
        std::vector<Case> cases; // Select
    };
    class Parser;

    bool eval(int32_t node, const std::function<const CDDCommonVariant*(int32_t)>& lookup) const;

    std::vector<Node> m_nodes;
    int32_t m_root = -1;
};

}  // namespace dtm
