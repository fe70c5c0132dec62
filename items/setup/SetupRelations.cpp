// The refresh relations that make the host read a unit-list selector again
// when one of its per-kind unit variables changes.
#include "items/setup/SetupTables.h"

namespace dtm {

// clang-format off
const RefreshRow kSetupRefreshRelations[] = {
    // id  relation                     reread               changed, in order
    {68, "LSTankContentUnitb_refresh", "LSTankContentUnit", "MassUnit VolumeUnit"},
    {71, "LSLevelUnitb_refresh",       "LSLevelUnit",       "VolumeUnit MassUnit HeightUnit OutUnitEasy Pressure1Unit"},
    {74, "LSTotalizer1Unitb_refresh",  "LSTotalizer1Unit",  "Totalizer1MassUnit Totalizer1VolumeUnit Totalizer1NormVolumeUnit Totalizer1StandardVolumeUnit"},
    {77, "LSFLowUnitb_refresh",        "LSFLowUnit",        "StandardFlowUnit MassFlowUnit VolumeFlowUnit NormFlowUnit"},
};
// clang-format on
const std::size_t kSetupRefreshRelationCount = std::size(kSetupRefreshRelations);

}  // namespace dtm
