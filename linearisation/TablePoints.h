/*
 * Lists the 32 points of the linearisation table in point order, pairing each point's X and Y
 * variables with the read and write commands for that pair. Position n in kTablePoints must hold
 * point n, because TableRelations.cpp builds its X and Y arrays from kTablePoints[N] using n as
 * the element index. pointsFollowTheirNumbers walks the whole table at compile time and checks
 * every id against a fixed numbering. Through the static_assert, a reordered or mistyped row stops
 * the build instead of sending wrong ids at run time.
 */
#pragma once
// The 32 points of the linearisation table: each point's X and Y variable and
// the commands that read and write the pair (slot 2, index 208 + point).
#include <cstddef>
#include <cstdint>

#include "core/Catalog.h"

namespace dtm {

// One row of the table; the compile-time check requires y to be x's id plus one and write to be
// read's id plus one.
struct TablePoint {
    // X variable of the point; for point n its id must be 1200 + 2n, so point 3 has 1206.
    VariableId x;
    // Y variable, the id right after X; point 3 gives 1207.
    VariableId y;
    // Command that reads the X/Y pair; for point n its id must be 1264 + 2n, so point 31 gives
    // 1326.
    CommandId read;
    // Command that writes the pair, one id past read; point 31 gives 1327.
    CommandId write;
};

// Sets both the array size and the check's loop bound. With 32 points, X/Y ids run from 1200 to
// 1263 (1200 + 62 + 1) and command ids from 1264 to 1327, so the two ranges meet without
// overlapping.
inline constexpr std::size_t kTablePointCount = 32;

// In point order, 00 to 31.
// clang-format off
inline constexpr TablePoint kTablePoints[kTablePointCount] = {
    {item::XValue00_00_00, item::YValue00_00_00, item::read_XYValue00_00_00, item::write_XYValue00_00_00},
    {item::XValue01_00_00, item::YValue01_00_00, item::read_XYValue01_00_00, item::write_XYValue01_00_00},
    {item::XValue02_00_00, item::YValue02_00_00, item::read_XYValue02_00_00, item::write_XYValue02_00_00},
    {item::XValue03_00_00, item::YValue03_00_00, item::read_XYValue03_00_00, item::write_XYValue03_00_00},
    {item::XValue04_00_00, item::YValue04_00_00, item::read_XYValue04_00_00, item::write_XYValue04_00_00},
    {item::XValue05_00_00, item::YValue05_00_00, item::read_XYValue05_00_00, item::write_XYValue05_00_00},
    {item::XValue06_00_00, item::YValue06_00_00, item::read_XYValue06_00_00, item::write_XYValue06_00_00},
    {item::XValue07_00_00, item::YValue07_00_00, item::read_XYValue07_00_00, item::write_XYValue07_00_00},
    {item::XValue08_00_00, item::YValue08_00_00, item::read_XYValue08_00_00, item::write_XYValue08_00_00},
    {item::XValue09_00_00, item::YValue09_00_00, item::read_XYValue09_00_00, item::write_XYValue09_00_00},
    {item::XValue10_00_00, item::YValue10_00_00, item::read_XYValue10_00_00, item::write_XYValue10_00_00},
    {item::XValue11_00_00, item::YValue11_00_00, item::read_XYValue11_00_00, item::write_XYValue11_00_00},
    {item::XValue12_00_00, item::YValue12_00_00, item::read_XYValue12_00_00, item::write_XYValue12_00_00},
    {item::XValue13_00_00, item::YValue13_00_00, item::read_XYValue13_00_00, item::write_XYValue13_00_00},
    {item::XValue14_00_00, item::YValue14_00_00, item::read_XYValue14_00_00, item::write_XYValue14_00_00},
    {item::XValue15_00_00, item::YValue15_00_00, item::read_XYValue15_00_00, item::write_XYValue15_00_00},
    {item::XValue16_00_00, item::YValue16_00_00, item::read_XYValue16_00_00, item::write_XYValue16_00_00},
    {item::XValue17_00_00, item::YValue17_00_00, item::read_XYValue17_00_00, item::write_XYValue17_00_00},
    {item::XValue18_00_00, item::YValue18_00_00, item::read_XYValue18_00_00, item::write_XYValue18_00_00},
    {item::XValue19_00_00, item::YValue19_00_00, item::read_XYValue19_00_00, item::write_XYValue19_00_00},
    {item::XValue20_00_00, item::YValue20_00_00, item::read_XYValue20_00_00, item::write_XYValue20_00_00},
    {item::XValue21_00_00, item::YValue21_00_00, item::read_XYValue21_00_00, item::write_XYValue21_00_00},
    {item::XValue22_00_00, item::YValue22_00_00, item::read_XYValue22_00_00, item::write_XYValue22_00_00},
    {item::XValue23_00_00, item::YValue23_00_00, item::read_XYValue23_00_00, item::write_XYValue23_00_00},
    {item::XValue24_00_00, item::YValue24_00_00, item::read_XYValue24_00_00, item::write_XYValue24_00_00},
    {item::XValue25_00_00, item::YValue25_00_00, item::read_XYValue25_00_00, item::write_XYValue25_00_00},
    {item::XValue26_00_00, item::YValue26_00_00, item::read_XYValue26_00_00, item::write_XYValue26_00_00},
    {item::XValue27_00_00, item::YValue27_00_00, item::read_XYValue27_00_00, item::write_XYValue27_00_00},
    {item::XValue28_00_00, item::YValue28_00_00, item::read_XYValue28_00_00, item::write_XYValue28_00_00},
    {item::XValue29_00_00, item::YValue29_00_00, item::read_XYValue29_00_00, item::write_XYValue29_00_00},
    {item::XValue30_00_00, item::YValue30_00_00, item::read_XYValue30_00_00, item::write_XYValue30_00_00},
    {item::XValue31_00_00, item::YValue31_00_00, item::read_XYValue31_00_00, item::write_XYValue31_00_00},
};
// clang-format on

// Point n: X on item 1200 + 2n, Y on the next id; its read command on
// 1264 + 2n, the write command on the next id.
constexpr bool pointsFollowTheirNumbers() {
    // Checks each of the 32 rows; in the constexpr call from the static_assert, the loop runs at
    // compile time.
    for (std::size_t n = 0; n < kTablePointCount; ++n) {
        const TablePoint& p = kTablePoints[n];
        // Twice the point number, computed in int32_t rather than size_t; for n = 5 the step is
        // 10, so X must be 1210 and read must be 1274.
        const auto step = static_cast<int32_t>(2 * n);
        // All four ids must match. A single mismatch in any row ends the check with false.
        if (p.x.id != 1200 + step || p.y.id != p.x.id + 1 || p.read.id != 1264 + step || p.write.id != p.read.id + 1)
            return false;
    }
    // Reached only when every row has passed all four comparisons.
    return true;
}
// A false result is a compile error, so editing the table without keeping the id pattern cannot
// build.
static_assert(pointsFollowTheirNumbers());

}  // namespace dtm
