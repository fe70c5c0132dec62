#pragma once
// The value sets of the golden answers, derived from the item data:
// - every value a condition compares a variable with, and one on each side
//   of it, and every value a table keys on (ItemData);
// - for every comparison of every condition, values of the condition's
//   variables under which the comparison is reached and comes out true, and
//   values under which it comes out false: the first such found among the
//   condition's own constants and their neighbours, and no value at all,
//   trying every combination in order;
// - the values that only work together (ItemData::together: a nested
//   table's selector key with each unit code of its case, the margin rule's
//   pairs), with values under which their condition holds when they have one
//   (the first combination found as above);
// - a distinct value (1001, 1002, ...) for every variable whose value a row
//   passes on unchanged;
// each a requirement, packed into as few sets as first fit gives (a set
// holds one value per variable; every other variable keeps its default).
// Before them the base set (the defaults), after them the set without any
// value (the shell answers every lookup with null), and for method runs
// alone every command failing, with and without continuing on a failure,
// and the two sets under which the device holds other values than the shell
// (DeviceSets.h).
// Values a variable cannot hold (refused as ddshell refuses them) are left
// out.
#include <string>
#include <vector>

#include "coverage/ItemData.h"
#include "golden/GoldenRequests.h"

namespace coverage {

struct BuiltSets {
    std::vector<golden::ValueSet> sets;
    // Comparisons for which no combination gave an outcome, values that
    // go together whose condition never holds with them, as text.
    std::vector<std::string> unreachable;
};

BuiltSets buildValueSets(const ItemData& data, golden::GoldenRequests& requests);

}  // namespace coverage
