#pragma once
// The item catalogue of the device description: every item with its id, name
// and kind, variables with their type code and class mask.
#include <cstddef>
#include <cstdint>

#include "ZVXPBE15StdLibCOM/DDEnums.h"

namespace dtm {

inline constexpr int32_t kItemCount = 1546;

struct CatalogRow {
    int32_t id;
    const char* name;
    enumDDObjectKind kind;
    int32_t typeCode;    // variables: enumDDVariableType; 0 for other kinds
    uint32_t classMask;  // variables: bit n stands for class number n; 0 for other kinds
};

// One row per item in ascending id: kCatalog[i].id == i + 1.
extern const CatalogRow kCatalog[kItemCount];

// The order in which the variable sets are registered, as runs of variable ids:
// a run {a, b} stands for every variable with an id from a to b in ascending
// id, ids of other kinds skipped; {a, a} is one variable.
struct VariableRun {
    int32_t first;
    int32_t last;
};
extern const VariableRun kVariableSetRuns[];
extern const std::size_t kVariableSetRunCount;

}  // namespace dtm
