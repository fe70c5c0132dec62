#pragma once
// The range tables of the level values, the tank-content values and the
// densities. A level or tank-content bound is chosen in two steps: the unit
// list selector picks the table of the list it selects, then the unit's
// position in that list picks the row. Each table names the very list that
// the selector gives its unit variable, which is checked below.
#include <cstddef>
#include <span>

#include "items/SharedLists.h"

namespace dtm::level {

// clang-format off

// Volume: 1e10 m3 in each volume unit; the user unit takes 1e10.
inline constexpr UnitRangeTable kVolumeRange = {
    .units = lists::kVolumeUnits,
    .rows = {
        // code     minimum               maximum
        {1995,  -1e10,                1e10},
        {1038,  -1e13,                1e13},
        {1041,  -1e11,                1e11},
        {1036,  -1e16,                1e16},
        {1035,  -1e13,                1e13},
        {1034,  -1e10,                1e10},
        {33548, -1e7,                 1e7},
        {1043,  -3.53147e11,          3.53147e11},
        {33549, -3.53147e8,           3.53147e8},
        {1048,  -2641720000000.0005,  2641720000000.0005},  // one step above 2.64172e12
        {1049,  -2.19969e12,          2.19969e12},
        {33541, -6.28981e10,          6.28981e10},
    },
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};

// Percent: 1e10.
inline constexpr UnitRangeTable kPercentRange = {
    .units = lists::kPercentUnit,
    .rows = {
        {1342, -1e10, 1e10},
    },
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};

// Height: 1e10 m in each height unit; the user unit takes 1e10.
inline constexpr UnitRangeTable kHeightRange = {
    .units = lists::kHeightUnits,
    .rows = {
        {1995,  -1e10,       1e10},
        {1013,  -1e13,       1e13},
        {1012,  -1e12,       1e12},
        {35584, -1e11,       1e11},
        {1010,  -1e10,       1e10},
        {1018,  -3.28084e10, 3.28084e10},
        {1019,  -3.93701e11, 3.93701e11},
    },
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};

// Pressure, as a level unit: 1e10 in every unit (the unit is still read).
inline constexpr UnitRangeTable kLevelPressureRange = {
    .units = lists::kPressureUnits,
    .rows = {},
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};

// LevelUnit's table by LSLevelUnit, in the order tested; any other selector
// value gives the integer 1 for both bounds.
inline constexpr NestedRangeCase kLevelRangeCases[] = {
    {1, &kVolumeRange},
    {2, &lists::kMassRange},
    {3, &kPercentRange},
    {0, &kHeightRange},
    {4, &lists::kEasyOutputRange},
    {5, &kLevelPressureRange},
};

// TankContentUnit's table by LSTankContentUnit.
inline constexpr NestedRangeCase kTankContentRangeCases[] = {
    {0, &kVolumeRange},
    {1, &lists::kMassRange},
    {2, &kPercentRange},
};

// clang-format on

// True when every case names the table of the list that the selector's same
// value gives the unit variable, case by case in the same order.
constexpr bool followsUnitLists(std::span<const NestedRangeCase> cases, std::span<const EnumeratorCase> unitLists) {
    if (cases.size() != unitLists.size()) return false;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const EnumeratorList units = cases[i].table->units;
        if (cases[i].key != unitLists[i].key || units.data() != unitLists[i].list.data() ||
            units.size() != unitLists[i].list.size())
            return false;
    }
    return true;
}
static_assert(followsUnitLists(kLevelRangeCases, lists::kLevelUnitLists));
static_assert(followsUnitLists(kTankContentRangeCases, lists::kTankContentUnitLists));

}  // namespace dtm::level
