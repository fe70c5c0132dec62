// The unit relations: each unit variable with the variables whose values are
// given in its unit, in the order the shell receives them; and the two
// totaliser relations that have the shell read the totaliser unit again.
#include "relations/RelationTables.h"

namespace dtm {

namespace {

using namespace item;

// clang-format off
constexpr UnitRelationRow kUnitRows[] = {
    // relation, unit variable, dependents in order
    {FlowUnit_relation, FlowUnit, {FlowAfterSuppression, FlowMax, FlowSimulationValue}},
    {HeightUnitEasy_relation, HeightUnitEasy, {Level100PercentValueEasy, LevelOffsetEasy, MeasuredActualLevelEasy}},
    {TankContentUnit_relation, TankContentUnit,
     {LinearisationTableYBuffer, LinearisationTableYValue, MeasuredTankContentAfterSimulation,
      TankContentLowerRangeValue, TankContentMax, TankContentMin, TankContentSimulationValue,
      TankContentUpperRangeValue}},
    {TemperatureUnit_relation, TemperatureUnit,
     {MeasuredTemperature3, PaTbTemperature1MaxResetable, PaTbTemperature1MinResetable, PaTbTemperatureValue,
      Temperature1SensorHighLimit, Temperature1SensorLowLimit, Temperature1UserHighLimit, Temperature1UserLowLimit,
      Temperature3HighLimit, Temperature3LowLimit, Temperature3Max, Temperature3Min, TemperatureAbsoluteRange}},
    {Totalizer1Unit_relation, Totalizer1Unit, {Totalizer1Float, Totalizer1StringOverflow}},
    {Totalizer2Unit_relation, Totalizer2Unit, {Totalizer2Float, Totalizer2StringOverflow}},
    {PaAiOutScaleUnitsIndex_relation, PaAiOutScaleUnitsIndex,
     {PaAiOutValue, PaAiAlarmHys, PaAiFsafeValue, PaAiHiAlmValue, PaAiHiHiAlmValue, PaAiHiHiLim, PaAiHiLim,
      PaAiLoAlmValue, PaAiLoLim, PaAiLoLoLim, PaAiLoLoAlmValue, PaAiOutScaleEu0Percent, PaAiOutScaleEu100Percent}},
    {HeightUnit_relation, HeightUnit, {Level100PercentValue, LevelOffset, LevelTankHeight}},
    {Pressure1Unit_relation, Pressure1Unit,
     {FlowMaxPressure, HighLevelPressure, HighLevelPressureEasy, LinearPressureMax, LinearPressureMin,
      LowLevelPressure, LowLevelPressureEasy, MinSpan, PaAiSimulateSimulateValue, PaTbPressure1MaxResetable,
      PaTbPressure1MinResetable, PaTbScaleIn0, PaTbScaleIn100, PaTbSecondaryValue1Value, PaTbTrimmedValueValue,
      PaTbTrimmedValueValue_DIAG, Pressure1AbsoluteRange, Pressure1AcceptInstallOffset, Pressure1AfterSensor,
      Pressure1InstallOffset, Pressure1LowerCalMeasured, Pressure1LowerCalWritten, Pressure1SensorHighLimit,
      Pressure1SensorLowLimit, Pressure1SimulationValue, Pressure1UpperCalMeasured, Pressure1UpperCalWritten,
      Pressure1UserHighLimit, Pressure1UserLowLimit, ProcessConnectionPressureHighLimit, SensorMaxAbsoluteLimit,
      SensorMinAbsoluteLimit}},
    {VolumeUnit_relation, VolumeUnit, {LevelTankVolume}},
    {PaTbPrimaryValueUnit_relation, PaTbPrimaryValueUnit,
     {PaTbPrimaryValueValue, PaAiPvScale0, PaAiPvScale100, PaTbScaleOut0, PaTbScaleOut100}},
    {OutUnitEasy_relation, OutUnitEasy, {HighLevelEasy, LowLevelEasy}},
    {LevelUnit_relation, LevelUnit,
     {HighLevel, LevelSimulationValue, LinearisationTableXBuffer, LinearisationTableXValue, LinearLevelMax,
      LinearLevelMin, LowLevel, MeasuredLevelAfterSimulation, ReadOnlyLinearisationTableXValue}},
    {DensityUnit_relation, DensityUnit, {LevelAdjustDensity, LevelMeasurementDensity, ReadOnlyLevelAdjustDensity}},
    {DensityUnitEasy_relation, DensityUnitEasy, {LevelAdjustDensityEasy, LevelMeasurementDensityEasy}},
    {VirtualLevelUnitDensity_relation, VirtualLevelUnitDensity, {VirtualLevelAdjustDensity}},
};

// Refresh rows, not unit rows: each names the totaliser unit the shell reads again, then the four
// per-kind units (mass, volume, norm volume, standard volume) whose change makes it do so. Their
// relation ids end in _relation2 because the _relation names of Totalizer1Unit and Totalizer2Unit
// already belong to the unit rows above, which list the totaliser values given in that unit. Both
// relations therefore exist side by side for each totaliser unit.
constexpr RefreshRow kTotaliserRows[] = {
    // relation, reread, changed in order
    {Totalizer1Unit_relation2,
     {Totalizer1Unit},
     {Totalizer1MassUnit, Totalizer1VolumeUnit, Totalizer1NormVolumeUnit, Totalizer1StandardVolumeUnit}},
    {Totalizer2Unit_relation2,
     {Totalizer2Unit},
     {Totalizer2MassUnit, Totalizer2VolumeUnit, Totalizer2NormVolumeUnit, Totalizer2StandardVolumeUnit}},
};
// clang-format on

}  // namespace

// The span takes its length from the array, 16 rows here, so a row added to or removed from
// kUnitRows reaches addUnitRelations with no count to update. The rows sit in the unnamed
// namespace, so this span is the only way to reach them from outside the file. Each row's
// dependents keep the order they are written in above, and addRelationItems adds these unit
// relations before any refresh relation.
const std::span<const UnitRelationRow> kUnitRelations = kUnitRows;
// Two rows, one per totaliser, exported as a list of their own so that addRelationItems can hand
// them to addRefreshRelations right after the unit relations and ahead of kRefreshRelations and
// kConfigurationRefreshRelations. A change to a per-kind unit then leads the shell back to the
// totaliser unit, whose unit row in turn covers the totaliser values.
const std::span<const RefreshRow> kTotaliserUnitRefreshRelations = kTotaliserRows;

}  // namespace dtm
