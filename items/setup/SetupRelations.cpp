// The refresh relations that make the host read a unit-list selector again
// when one of its per-kind unit variables changes.
#include "items/setup/SetupTables.h"

namespace dtm {

namespace {

using namespace item;

// clang-format off
constexpr RefreshRow kRows[] = {
    // relation                   reread               changed, in order
    {LSTankContentUnitb_refresh, {LSTankContentUnit}, {MassUnit, VolumeUnit}},
    {LSLevelUnitb_refresh,       {LSLevelUnit},       {VolumeUnit, MassUnit, HeightUnit, OutUnitEasy, Pressure1Unit}},
    {LSTotalizer1Unitb_refresh,  {LSTotalizer1Unit},  {Totalizer1MassUnit, Totalizer1VolumeUnit, Totalizer1NormVolumeUnit, Totalizer1StandardVolumeUnit}},
    {LSFLowUnitb_refresh,        {LSFLowUnit},        {StandardFlowUnit, MassFlowUnit, VolumeFlowUnit, NormFlowUnit}},
};
// clang-format on

}  // namespace

const std::span<const RefreshRow> kSetupRefreshRelations = kRows;

}  // namespace dtm
