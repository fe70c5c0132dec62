#pragma once
// Validity conditions that depend on other items' current values. Every
// variable, menu and method not listed here is valid unconditionally.
//
// Formula language (evaluated left to right, each item occurrence one fresh
// lookup of the item's current value, && and || short-circuit, && binds more
// tightly than ||, parentheses group):
//   Name == n    Name != n    Name > n       comparison with an integer constant
//   true  false                             constants
//   [Name: 1 -> expr; 0 -> expr; other -> expr]
//                                            select: reads Name once, tests the
//                                            cases in order with ==, the first
//                                            that holds gives the result; no
//                                            match takes 'other' (false when no
//                                            'other' case is written)
#include <cstddef>
#include <cstdint>

namespace dtm {

struct ValidityRow {
    int32_t id;
    const char* name;
    const char* formula;
};

// Ascending id.
extern const ValidityRow kValidityConditions[];
extern const std::size_t kValidityConditionCount;

}  // namespace dtm
