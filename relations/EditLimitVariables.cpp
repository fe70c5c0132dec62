// The edit-limit variables: local floats holding the minimum (l...) and the
// maximum (u...) of the edit range of the variables named above each pair.
// The shell keeps their values; nothing in the module writes them.
#include "relations/RelationTables.h"

namespace dtm {

namespace {

constexpr double kLowerDefault = -1e7;
constexpr double kUpperDefault = 1e9;

// An edit limit: its own name as label, read and write, "%G" then ".6f" for
// display and edit, no range.
constexpr VariableRow limit(VariableId variable, double defaultValue) {
    return {.item = variable,
            .label = catalogRow(variable.id).name.data(),
            .handling = HandlingForm::ReadWrite,
            .formats = FormatForm::DisplayThenEdit,
            .format = ".6f",
            .defaultValue = real(defaultValue)};
}
constexpr VariableRow lower(VariableId variable) { return limit(variable, kLowerDefault); }
constexpr VariableRow upper(VariableId variable) { return limit(variable, kUpperDefault); }

constexpr VariableRow kRows[] = {
    // the edit range of HighLevel, LowLevel
    lower(item::lCalculateLowHighLevelEditLimits),
    upper(item::uCalculateLowHighLevelEditLimits),
    // the edit range of LinearisationTableXValue
    lower(item::lLinearisationTableXValue),
    upper(item::uLinearisationTableXValue),
    // read by no variable
    lower(item::lCalculateLowCalWrittenCurrentEditLimits),
    upper(item::uCalculateLowCalWrittenCurrentEditLimits),
    // read by no variable
    lower(item::lCalculateFlowRangeValueEditLimits),
    upper(item::uCalculateFlowRangeValueEditLimits),
    // read by no variable
    lower(item::lCalculateLevelRangeValueEditLimits),
    upper(item::uCalculateLevelRangeValueEditLimits),
    // the edit range of Pressure1LowerCalWritten, Pressure1UpperCalWritten
    lower(item::lCalculateLimitsPressure1CalWrittenParamters),
    upper(item::uCalculateLimitsPressure1CalWrittenParamters),
    // the edit range of LevelOffset
    lower(item::lLevelOffset),
    upper(item::uLevelOffset),
    // the edit range of HighLevelPressure
    lower(item::lHighLevelPressure),
    upper(item::uHighLevelPressure),
    // read by no variable
    lower(item::lCalculateAllRangeValueEditLimits),
    upper(item::uCalculateAllRangeValueEditLimits),
    // the edit range of FlowMaxPressure
    lower(item::lFlowMaxPressure),
    upper(item::uFlowMaxPressure),
    // the edit range of TankContentMax
    lower(item::lTankContentMax),
    upper(item::uTankContentMax),
    // the edit range of LinearLevelMin
    lower(item::lLinearLevelMin),
    upper(item::uLinearLevelMin),
    // the edit range of LinearPressureMin
    lower(item::lLinearPressureMin),
    upper(item::uLinearPressureMin),
    // the edit range of Level100PercentValue, LevelTankHeight
    lower(item::lLevel100PercentValue),
    upper(item::uLevel100PercentValue),
    // the edit range of LowLevelPressure
    lower(item::lLowLevelPressure),
    upper(item::uLowLevelPressure),
    // the edit range of TankContentLowerRangeValue, TankContentUpperRangeValue
    lower(item::lCalculateTankContentRangeValueEditLimits),
    upper(item::uCalculateTankContentRangeValueEditLimits),
    // the edit range of FlowSimulationValue
    lower(item::lFlowSimulationValue),
    upper(item::uFlowSimulationValue),
    // the edit range of LinearisationTableYValue
    lower(item::lLinearisationTableYValue),
    upper(item::uLinearisationTableYValue),
    // the edit range of Pressure1AcceptInstallOffset
    lower(item::lPressure1AcceptInstallOffset),
    upper(item::uPressure1AcceptInstallOffset),
    // the edit range of TankContentSimulationValue
    lower(item::lTankContentSimulationValue),
    upper(item::uTankContentSimulationValue),
    // the edit range of LinearPressureMax
    lower(item::lLinearPressureMax),
    upper(item::uLinearPressureMax),
    // the edit range of LinearLevelMax
    lower(item::lLinearLevelMax),
    upper(item::uLinearLevelMax),
    // the edit range of TankContentMin
    lower(item::lTankContentMin),
    upper(item::uTankContentMin),
    // read by no variable
    lower(item::lCalculateHighCalWrittenCurrentEditLimits),
    upper(item::uCalculateHighCalWrittenCurrentEditLimits),
    // the edit range of LevelSimulationValue
    lower(item::lLevelSimulationValue),
    upper(item::uLevelSimulationValue),
    // the edit range of FlowMax
    lower(item::lFlowMax),
    upper(item::uFlowMax),
    // the edit range of Temperature1UserHighLimit, Temperature1UserLowLimit
    lower(item::lCalculateTemperature1UserLowHighLimitEditLimits),
    upper(item::uCalculateTemperature1UserLowHighLimitEditLimits),
    // the edit range of HighLevelPressureEasy, LowLevelPressureEasy
    lower(item::lHighLowLevelPressureEasy_EditRangeMin),
    upper(item::uHighLowLevelPressureEasy_EditRangeMax),
    // read by no variable
    lower(item::lCalculatePressureRangeValueEditLimits),
    upper(item::uCalculatePressureRangeValueEditLimits),
    // the edit range of Pressure1SimulationValue, Pressure1UserHighLimit, Pressure1UserLowLimit
    lower(item::lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits),
    upper(item::uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits),
    // the edit range of Pressure1InstallOffset
    lower(item::lPressure1InstallOffset),
    upper(item::uPressure1InstallOffset),
};
static_assert(checkVariableRows(kRows));

}  // namespace

const std::span<const VariableRow> kEditLimitVariables = kRows;

}  // namespace dtm
