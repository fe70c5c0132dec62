#pragma once
// Enumerator lists and unit range tables that several display, easy-setup,
// lock-state and tank items share, each written once.
#include <span>

#include "items/SharedLists.h"

namespace dtm::display {

// clang-format off

// The easy-setup height units: the height units without the user unit.
inline constexpr EnumeratorList kEasyHeightUnits = std::span(lists::kHeightUnits).subspan(1);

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

// clang-format on

}  // namespace dtm::display
