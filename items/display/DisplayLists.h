#pragma once
// Enumerator lists and unit range tables that several display, easy-setup,
// lock-state and tank items share, each written once.
#include <span>

#include "items/SharedLists.h"

namespace dtm::display {

// clang-format off

// Density units, 5 (DensityUnitEasy; the density range tables key on their
// codes, in this order).
inline constexpr EnumeratorRow kDensityUnits[] = {
    {1100, "g/cm\xB3"},
    {1097, "kg/m\xB3"},
    {1099, "kg/dm\xB3"},
    {1106, "US lb/in\xB3"},
    {1107, "US lb/ft\xB3"},
};

// The easy-setup height units: the height units without the user unit.
inline constexpr EnumeratorList kEasyHeightUnits = std::span(lists::kHeightUnits).subspan(1);

// No and Yes.
inline constexpr EnumeratorRow kNoYes[] = {
    {0, "|en|No|de|Nein|es|No|it|No|nl|Nee|fr|Non"},
    {1, "|en|Yes|de|Ja|es|Si|it|Si|nl|Ja|fr|Oui"},
};

// The easy-setup heights: -1e10 m to 1e10 m in each height unit.
inline constexpr UnitRangeTable kEasyHeightRange = {
    .units = kEasyHeightUnits,
    .rows = {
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

// The easy-setup densities, by the density unit's code.
inline constexpr UnitRangeTable kEasyDensityRange = {
    .units = kDensityUnits,
    .rows = {
        {1100, -15.0,      15.0},
        {1097, -15000.0,   15000.0},
        {1099, -15.0,      15.0},
        {1106, -0.5419095, 0.5419095},
        {1107, -936.42,    936.42},
    },
    .elseMinimum = -15000.0,
    .elseMaximum = 15000.0,
};

// clang-format on

}  // namespace dtm::display
