// The X and Y values of the 32 table points, and the axis value variables
// that stand for each column as a whole. Every X point has the X rule, every
// Y point the Y rule; the rows differ in their item and label alone.
#include <array>
#include <cstddef>
#include <cstdint>

#include "linearisation/LinearisationTables.h"
#include "linearisation/TablePoints.h"

namespace dtm {

namespace {

// X: the pair that LevelType selects (read once per bound), the sensor
// limits for any other level type.
constexpr MarginRule kXRule = {
    .selector = item::LevelType,
    .pairs = {{1, item::LinearPressureMin, item::LinearPressureMax}, {2, item::LinearLevelMin, item::LinearLevelMax}},
    .lower = item::Pressure1SensorLowLimit,
    .upper = item::Pressure1SensorHighLimit,
    .factor = 0.1,
};

// Y: the tank content while the device measures a linearised level, 0 to
// 100 otherwise.
constexpr MarginRule kYRule = {
    .guard = "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"_when,
    .guardMinimum = 0.0,
    .guardMaximum = 100.0,
    .lower = item::TankContentMin,
    .upper = item::TankContentMax,
    .factor = 0.1,
};

// "X Value 00" to "X Value 31", "Y Value 00" to "Y Value 31".
struct PointLabels {
    char text[kTablePointCount][sizeof "X Value 00"];
};

consteval PointLabels pointLabels(char axis) {
    PointLabels labels{};
    for (std::size_t n = 0; n < kTablePointCount; ++n) {
        char* label = labels.text[n];
        const char pattern[] = "? Value ??";
        for (std::size_t i = 0; i < sizeof pattern; ++i) label[i] = pattern[i];
        label[0] = axis;
        label[8] = static_cast<char>('0' + n / 10);
        label[9] = static_cast<char>('0' + n % 10);
    }
    return labels;
}

constexpr PointLabels kXLabels = pointLabels('X');
constexpr PointLabels kYLabels = pointLabels('Y');

// A point or axis variable: float formats "%G", then "5.3f" for display and
// edit, one range by its rule, the maximum first.
constexpr VariableRow pointRow(VariableId item, const char* label, const MarginRule& rule) {
    return {.item = item, .label = label, .formats = FormatForm::DisplayThenEdit, .format = "5.3f",
            .range = marginRange(rule), .order = kMaximumFirst};
}

// The axis value variables have a write rule that the points lack: while
// offline the software-lock code entry decides, online the lock state.
constexpr Condition kAxisWritable =
    "[isOnline: 0 -> SWLock == UnlockCode || SWLock == ServiceCode; other -> StatusLocking == 3 || StatusLocking == 4]"_when;

constexpr VariableRow axisRow(VariableId item, const char* label, const MarginRule& rule) {
    VariableRow row = pointRow(item, label, rule);
    row.handling = HandlingForm::Conditional;
    row.writeCondition = kAxisWritable;
    row.order = static_cast<uint8_t>(kMaximumFirst | kHandlingLate);
    return row;
}

consteval std::array<VariableRow, 2 * kTablePointCount + 2> pointVariableRows() {
    std::array<VariableRow, 2 * kTablePointCount + 2> rows{};
    std::size_t i = 0;
    for (std::size_t n = 0; n < kTablePointCount; ++n) {
        rows[i++] = pointRow(kTablePoints[n].x, kXLabels.text[n], kXRule);
        rows[i++] = pointRow(kTablePoints[n].y, kYLabels.text[n], kYRule);
    }
    rows[i++] = axisRow(item::LinTypeX_00, "X-Value", kXRule);
    rows[i++] = axisRow(item::LinTypeY_00, "Y-Value", kYRule);
    return rows;
}

constexpr auto kRows = pointVariableRows();
static_assert(checkVariableRows(kRows));

}  // namespace

const std::span<const VariableRow> kPointVariables = kRows;

}  // namespace dtm
