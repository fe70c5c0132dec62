// Validity conditions of the variables whose validity depends on other items'
// current values, in ascending id. Every other variable, and every menu and
// method, is valid unconditionally.
//
// LinearMin reads OperatingMode and, when that is 1, ConfigurationType, and is
// valid whatever they hold; its row keeps exactly those lookups.
#include "validity/validity_table.h"

namespace dtm {

// clang-format off
constexpr ValidityRow kValidityRows[] = {
    {item::DVP_PressureBasicSetupPage4_Visibility_VISIBLE,  "OperatingMode == 1 && ConfigurationType == 0 && LevelType != 0"},
    {item::DVP_PressureBasicSetupPage5_Visibility_VISIBLE,  "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2)"},
    {item::DVP_PressureBasicSetupPage6_Visibility_VISIBLE,  "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 1"},
    {item::DVP_PressureBasicSetupPage7_Visibility_VISIBLE,  "OperatingMode == 1 && ConfigurationType != 0"},
    {item::DVP_PressureBasicSetupPage2_Visibility_VISIBLE,  "OperatingMode == 1 && ConfigurationType == 0"},
    {item::DVP_PressureBasicSetupPage3_Visibility_VISIBLE,  "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 1 -> (MeasurandLinearized == 1 || MeasurandLinearized == 0); 0 -> (MeasurandLinear == 128"
                                                            " || MeasurandLinear == 0 || MeasurandLinear == 1 || MeasurandLinear == 3); 2 -> (MeasurandCombined == 2 || MeasurandCombined == 3"
                                                            " || MeasurandCombined == 4 || MeasurandCombined == 0 || MeasurandCombined == 1); other -> false]"},
    {item::LowLevelEasy,                                    "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    {item::HighLevelEasy,                                   "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    {item::LowLevelPressureEasy,                            "OperatingMode == 1 && ConfigurationType == 1 && LevelAdjustModeEasy == 1"},
    {item::HighLevelPressureEasy,                           "OperatingMode == 1 && ConfigurationType == 1 && LevelAdjustModeEasy == 1"},
    {item::ValidateLinearisationTable,                      "OperatingMode == 1 && ConfigurationType == 0"},
    {item::AreaUnit,                                        "OperatingMode == 1 && ConfigurationType == 0"},
    {item::NumberOfSensorChanges,                           "SWLock == ServiceCode || PrintActivate > 0"},
    {item::PaAiSimulateSimulateStatus,                      "PaAiSimulateSimulateEnabled > 0"},
    {item::PaAiSimulateSimulateValue,                       "PaAiSimulateSimulateEnabled > 0"},
    {item::ProcessConnectionMaterialNegative,               "SensorMeasurementType == 1"},
    {item::Pressure1LowerCalWritten,                        "SWLock == ServiceCode || PrintActivate > 0"},
    {item::Pressure1LowerCalMeasured,                       "SWLock == ServiceCode || PrintActivate > 0"},
    {item::Pressure1UpperCalWritten,                        "SWLock == ServiceCode || PrintActivate > 0"},
    {item::Pressure1UpperCalMeasured,                       "SWLock == ServiceCode || PrintActivate > 0"},
    {item::Pressure1SimulationValue,                        "SimulationMode == 1"},
    {item::Pressure1UnitText,                               "Pressure1Unit == 1995"},
    {item::Pressure1UnitScale,                              "Pressure1Unit == 1995"},
    {item::LinearisationTableIndex,                         "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
    {item::LinearisationTableXValue,                        "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearisationTableMode == 0 && LinearizationTableSelection == 1"},
    {item::LinearisationTableYValue,                        "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearisationTableMode == 0 && LinearizationTableSelection == 1"},
    {item::FlowMax,                                         "OperatingMode == 2"},
    {item::CreepFlowSuppressionHysteresis,                  "(OperatingMode == 2 && (SWLock == ServiceCode || PrintActivate > 0)) || PrintActivate > 0"},
    {item::CreepFlowSuppressionOffThreshold,                "OperatingMode == 2 && CreepFlowSuppressionEnable == 1"},
    {item::Totalizer1UnitScale,                             "OperatingMode == 2 && ((LSTotalizer1Unit == 0 && Totalizer1MassUnit == 1995) || (LSTotalizer1Unit == 2 && Totalizer1NormVolumeUnit == 1995)"
                                                            " || (LSTotalizer1Unit == 3 && Totalizer1StandardVolumeUnit == 1995) || (LSTotalizer1Unit == 1 && Totalizer1VolumeUnit == 1995))"},
    {item::Totalizer2UnitScale,                             "OperatingMode == 2 && ((LSTotalizer1Unit == 0 && Totalizer2MassUnit == 1995) || (LSTotalizer1Unit == 2 && Totalizer2NormVolumeUnit == 1995)"
                                                            " || (LSTotalizer1Unit == 3 && Totalizer2StandardVolumeUnit == 1995) || (LSTotalizer1Unit == 1 && Totalizer2VolumeUnit == 1995))"},
    {item::Totalizer1Reset,                                 "OperatingMode == 2"},
    {item::FlowAfterSuppression,                            "OperatingMode == 2"},
    {item::MassFlowUnit,                                    "OperatingMode == 2 && FlowType == 0"},
    {item::CreepFlowSuppressionEnable,                      "OperatingMode == 2"},
    {item::MassUnitScale,                                   "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 2 -> ((MeasurandCombined == 4 || MeasurandCombined == 1) && MassUnit == 1995); "
                                                            "0 -> (MeasurandLinear == 128 && MassUnit == 1995); 1 -> (MeasurandLinearized == 1 && MassUnit == 1995); other -> false]"},
    {item::VolumeFlowUnit,                                  "OperatingMode == 2 && FlowType == 1"},
    {item::Totalizer1VolumeUnit,                            "OperatingMode == 2 && FlowType == 1"},
    {item::Totalizer2VolumeUnit,                            "OperatingMode == 2 && FlowType == 1"},
    {item::Totalizer1Mode,                                  "OperatingMode == 2"},
    {item::Totalizer2Mode,                                  "OperatingMode == 2"},
    {item::MeasuredLevelAfterSimulation,                    "OperatingMode == 1 && (ConfigurationType != 0 || LevelType == 2 || LevelType == 0)"},
    {item::MeasuredTankContentAfterSimulation,              "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
    {item::LowLevelPressure,                                "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 0"},
    {item::LowLevel,                                        "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 0"},
    {item::HighLevel,                                       "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 0"},
    {item::LevelAdjustDensity,                              "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2) && LevelAdjustMode == 1"},
    {item::HighLevelPressure,                               "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 0"},
    {item::VolumeUnit,                                      "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 1 -> MeasurandLinearized == 0; 2 -> (MeasurandCombined == 0 || MeasurandCombined == 3); "
                                                            "0 -> (MeasurandLinear == 1 || (MeasurandLinear == 128 && LevelAdjustMode == 1)); other -> false]"},
    {item::LinearisationTableXBuffer,                       "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 0"},
    {item::LinearLevelMax,                                  "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 2"},
    {item::LinearisationTableYBuffer,                       "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 0"},
    {item::ReadOnlyLevelAdjustDensity,                      "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 2 -> (LevelAdjustMode == 0 && (MeasurandCombined == 2 || MeasurandCombined == 0"
                                                            " || MeasurandCombined == 1)); 0 -> (LevelAdjustMode == 0 && MeasurandLinear == 0); other -> false]"},
    {item::LevelMeasurementDensity,                         "OperatingMode == 1 && ConfigurationType == 0"},
    {item::DensityUnit,                                     "OperatingMode == 1 && ConfigurationType == 0"},
    {item::Level100PercentValue,                            "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 0 -> (LevelAdjustMode == 1 && MeasurandLinear == 3); 2 -> (LevelAdjustMode == 1"
                                                            " && (MeasurandCombined == 3 || MeasurandCombined == 4 || MeasurandCombined == 5)); other -> false]"},
    {item::LevelOffset,                                     "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2) && LevelAdjustMode == 1"},
    {item::LevelAdjustMode,                                 "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2)"},
    {item::LinearPressureMin,                               "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 1 && (MeasurandLinearized == 2 || MeasurandLinearized == 1 || MeasurandLinearized == 0)"},
    {item::LinearPressureMax,                               "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 1 && (MeasurandLinearized == 2 || MeasurandLinearized == 1 || MeasurandLinearized == 0)"},
    {item::TankContentMin,                                  "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
    {item::LinearLevelMin,                                  "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 2"},
    {item::TankContentSimulationValue,                      "OperatingMode == 1 && ConfigurationType == 0 && SimulationMode == 4"},
    {item::LinearisationTableMode,                          "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1"},
    {item::PercentUnit,                                     "OperatingMode == 1 && ConfigurationType == 0"},
    {item::AlarmSimulationValue,                            "SimulationMode == 6"},
    {item::AcknowledgeAlarm,                                "AcknowledgeAlarmMode == 1"},
    {item::ReadOnlyLinearisationTableXValue,                "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1 && LinearisationTableMode == 1"},
    {item::MassUnitText,                                    "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 2 -> ((MeasurandCombined == 4 || MeasurandCombined == 1) && MassUnit == 1995); "
                                                            "0 -> (MeasurandLinear == 128 && MassUnit == 1995); 1 -> (MeasurandLinearized == 1 && MassUnit == 1995); other -> false]"},
    {item::LevelTankDescription,                            "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
    {item::TankContentMax,                                  "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
    {item::LevelSimulationValue,                            "OperatingMode == 1 && SimulationMode == 3"},
    {item::VolumeUnitScale,                                 "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 1 -> (MeasurandLinearized == 0 && VolumeUnit == 1995); 2 -> (MeasurandCombined == 0"
                                                            " && VolumeUnit == 1995); 0 -> ((MeasurandLinear == 1 || (MeasurandLinear == 128 && LevelAdjustMode == 1)) && VolumeUnit == 1995); other -> false]"},
    {item::VolumeUnitText,                                  "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 1 -> (MeasurandLinearized == 0 && VolumeUnit == 1995); 2 -> (MeasurandCombined == 0"
                                                            " && VolumeUnit == 1995); 0 -> ((MeasurandLinear == 1 || (MeasurandLinear == 128 && LevelAdjustMode == 1)) && VolumeUnit == 1995); other -> false]"},
    {item::FlowUnitScale,                                   "OperatingMode == 2 && [FlowType: 0 -> MassFlowUnit == 1995; 3 -> StandardFlowUnit == 1995; 1 -> VolumeFlowUnit == 1995; 2 -> NormFlowUnit == 1995; "
                                                            "other -> false]"},
    {item::FlowUnitText,                                    "OperatingMode == 2 && [FlowType: 0 -> MassFlowUnit == 1995; 3 -> StandardFlowUnit == 1995; 1 -> VolumeFlowUnit == 1995; 2 -> NormFlowUnit == 1995; "
                                                            "other -> false]"},
    {item::Totalizer1UnitText,                              "OperatingMode == 2 && ((LSTotalizer1Unit == 0 && Totalizer1MassUnit == 1995) || (LSTotalizer1Unit == 2 && Totalizer1NormVolumeUnit == 1995)"
                                                            " || (LSTotalizer1Unit == 3 && Totalizer1StandardVolumeUnit == 1995) || (LSTotalizer1Unit == 1 && Totalizer1VolumeUnit == 1995))"},
    {item::Totalizer2UnitText,                              "OperatingMode == 2 && ((LSTotalizer1Unit == 0 && Totalizer2MassUnit == 1995) || (LSTotalizer1Unit == 2 && Totalizer2NormVolumeUnit == 1995)"
                                                            " || (LSTotalizer1Unit == 3 && Totalizer2StandardVolumeUnit == 1995) || (LSTotalizer1Unit == 1 && Totalizer2VolumeUnit == 1995))"},
    {item::StandardFlowUnit,                                "OperatingMode == 2 && FlowType == 3"},
    {item::FlowMaxPressure,                                 "OperatingMode == 2"},
    {item::FlowSimulationValue,                             "OperatingMode == 2 && SimulationMode == 2"},
    {item::NormFlowUnit,                                    "OperatingMode == 2 && FlowType == 2"},
    {item::FlowType,                                        "OperatingMode == 2"},
    {item::Totalizer1StringValue,                           "OperatingMode == 2"},
    {item::Totalizer1StringOverflow,                        "OperatingMode == 2"},
    {item::Totalizer2StringValue,                           "OperatingMode == 2"},
    {item::Totalizer2StringOverflow,                        "OperatingMode == 2"},
    {item::HeightUnit,                                      "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 0 -> [MeasurandLinear: 0 -> true; 3 -> true; other -> LevelAdjustMode == 1]; "
                                                            "2 -> [MeasurandCombined: 0 -> true; 1 -> true; 2 -> true; other -> LevelAdjustMode == 1]; other -> false]"},
    {item::Totalizer1MassUnit,                              "OperatingMode == 2 && FlowType == 0"},
    {item::Totalizer2MassUnit,                              "OperatingMode == 2 && FlowType == 0"},
    {item::Totalizer1StandardVolumeUnit,                    "OperatingMode == 2 && FlowType == 3"},
    {item::Totalizer2StandardVolumeUnit,                    "OperatingMode == 2 && FlowType == 3"},
    {item::Totalizer1NormVolumeUnit,                        "OperatingMode == 2 && FlowType == 2"},
    {item::Totalizer2NormVolumeUnit,                        "OperatingMode == 2 && FlowType == 2"},
    {item::MassUnit,                                        "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 2 -> (MeasurandCombined == 4 || MeasurandCombined == 1); 0 -> MeasurandLinear == 128; "
                                                            "1 -> MeasurandLinearized == 1; other -> false]"},
    {item::HeightUnitScale,                                 "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 0 -> [MeasurandLinear: 0 -> HeightUnit == 1995; 3 -> HeightUnit == 1995; "
                                                            "other -> (LevelAdjustMode == 1 && HeightUnit == 1995)]; 2 -> [MeasurandCombined: 0 -> HeightUnit == 1995; 1 -> HeightUnit == 1995; "
                                                            "2 -> HeightUnit == 1995; other -> (LevelAdjustMode == 1 && HeightUnit == 1995)]; other -> false]"},
    {item::HeightUnitText,                                  "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 0 -> [MeasurandLinear: 0 -> HeightUnit == 1995; 3 -> HeightUnit == 1995; "
                                                            "other -> (LevelAdjustMode == 1 && HeightUnit == 1995)]; 2 -> [MeasurandCombined: 0 -> HeightUnit == 1995; 1 -> HeightUnit == 1995; "
                                                            "2 -> HeightUnit == 1995; other -> (LevelAdjustMode == 1 && HeightUnit == 1995)]; other -> false]"},
    {item::PeakHoldIncrementFaktor,                         "SWLock == ServiceCode || PrintActivate > 0"},
    {item::Temperature1PeakHoldIncrementOffset,             "SWLock == ServiceCode || PrintActivate > 0"},
    {item::TessalySavingCycleTime,                          "SWLock == ServiceCode || PrintActivate > 0"},
    {item::LinearizationTablePostEdit,                      "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1"},
    {item::Totalizer1Float,                                 "OperatingMode == 2"},
    {item::Totalizer2Float,                                 "OperatingMode == 2"},
    {item::MeasurandLinear,                                 "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 0"},
    {item::MeasurandLinearized,                             "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 1"},
    {item::MeasurandCombined,                               "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 2"},
    {item::LinearizationTableSelection,                     "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
    {item::LinearizationTablePreEdit,                       "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1"},
    {item::AccelerationOfGravity,                           "(SWLock == ServiceCode || PrintActivate > 0) && OperatingMode == 1 && ConfigurationType == 0"},
    {item::DatHandling,                                     "TessalyAvailable == 1"},
    {item::SilLockStatus,                                   "[OperatingMode: 0 -> true; 2 -> true; 1 -> (ConfigurationType == 1 || ConfigurationType == 2); other -> false]"},
    {item::LevelTankVolume,                                 "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 0 && (MeasurandLinear == 128 || MeasurandLinear == 1) && LevelAdjustMode == 1"},
    {item::LevelTankHeight,                                 "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 0 && (MeasurandLinear == 128 || MeasurandLinear == 1) && LevelAdjustMode == 1"},
    {item::DensityUnitEasy,                                 "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    {item::HeightUnitEasy,                                  "OperatingMode == 1 && ConfigurationType == 2"},
    {item::Level100PercentValueEasy,                        "OperatingMode == 1 && ConfigurationType == 2 && LevelAdjustModeEasy == 1"},
    {item::LevelAdjustDensityEasy,                          "OperatingMode == 1 && ConfigurationType == 2"},
    {item::LevelAdjustModeEasy,                             "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    {item::LevelOffsetEasy,                                 "OperatingMode == 1 && ConfigurationType == 2 && LevelAdjustModeEasy == 1"},
    {item::OutUnitEasy,                                     "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    {item::ConfigurationType,                               "OperatingMode == 1"},
    {item::MeasuredActualLevelEasy,                         "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    {item::LevelMeasurementDensityEasy,                     "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    {item::DownloadOverwriteSelection,                      "TessalyAvailable == 1"},
    {item::Pressure1InputInversion,                         "SWLock == ServiceCode || PrintActivate > 0"},
    {item::MaxTurnDown,                                     "SWLock == ServiceCode || PrintActivate > 0"},
    {item::TankContentLowerRangeValue,                      "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 1 || LevelType == 2)"},
    {item::TankContentUpperRangeValue,                      "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 1 || LevelType == 2)"},
    {item::PaPbPaSelectThirdCyclicValue,                    "OperatingMode == 2"},
    {item::PaTbTabOpcode,                                   "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1"},
    {item::FlowUnit,                                        "OperatingMode == 2"},
    {item::Totalizer1Unit,                                  "OperatingMode == 2"},
    {item::Totalizer2Unit,                                  "OperatingMode == 2"},
    {item::LevelUnit,                                       "OperatingMode == 1"},
    {item::TankContentUnit,                                 "OperatingMode == 1 && ConfigurationType == 0"},
    {item::LevelUnitScale,                                  "OperatingMode == 1 && ConfigurationType == 0 && [LSLevelUnit: 1 -> LevelUnit == 1995; 0 -> LevelUnit == 1995; 2 -> LevelUnit == 1995; other -> false]"},
    {item::TankContentUnitScale,                            "OperatingMode == 1 && ConfigurationType == 0 && (LSTankContentUnit == 1 || LSTankContentUnit == 0) && TankContentUnit == 1995"},
    {item::LevelUnitText,                                   "OperatingMode == 1 && ConfigurationType == 0 && [LSLevelUnit: 1 -> LevelUnit == 1995; 0 -> LevelUnit == 1995; 2 -> LevelUnit == 1995; other -> false]"},
    {item::TankContentUnitText,                             "OperatingMode == 1 && ConfigurationType == 0 && (LSTankContentUnit == 1 || LSTankContentUnit == 0) && TankContentUnit == 1995"},
    {item::LinearMin,                                       "[OperatingMode: 1 -> [ConfigurationType: 0 -> true; other -> true]; other -> true]"},
    {item::LinearMax,                                       "OperatingMode == 1 && ConfigurationType == 0"},
    {item::VirtualLevelAdjustDensity,                       "OperatingMode == 1"},
    {item::VirtualVolumeUnit,                               "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 0 && (MeasurandLinear == 1 || MeasurandLinear == 128) && LevelAdjustMode == 1"},
    {item::StatusCallback_00,                               "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 1 || LevelType == 2)"},
    {item::LevelTankDescription_LOCAL,                      "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
};
// clang-format on

static_assert(checkValidityRows(kValidityRows), "one condition per variable, menu or method, in ascending id");

const std::span<const ValidityRow> kValidityConditions = kValidityRows;

}  // namespace dtm
