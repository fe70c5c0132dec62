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
    {item::DVP_PressureBasicSetupPage4_Visibility_VISIBLE,  "OperatingMode == 1 && ConfigurationType == 0 && LevelType != 0"_when},
    {item::DVP_PressureBasicSetupPage5_Visibility_VISIBLE,  "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2)"_when},
    {item::DVP_PressureBasicSetupPage6_Visibility_VISIBLE,  "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 1"_when},
    {item::DVP_PressureBasicSetupPage7_Visibility_VISIBLE,  "OperatingMode == 1 && ConfigurationType != 0"_when},
    {item::DVP_PressureBasicSetupPage2_Visibility_VISIBLE,  "OperatingMode == 1 && ConfigurationType == 0"_when},
    {item::DVP_PressureBasicSetupPage3_Visibility_VISIBLE,  "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 1 -> (MeasurandLinearized == 1 || MeasurandLinearized == 0); 0 -> (MeasurandLinear == 128"
                                                            " || MeasurandLinear == 0 || MeasurandLinear == 1 || MeasurandLinear == 3); 2 -> (MeasurandCombined == 2 || MeasurandCombined == 3"
                                                            " || MeasurandCombined == 4 || MeasurandCombined == 0 || MeasurandCombined == 1); other -> false]"_when},
    {item::LowLevelEasy,                                    "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"_when},
    {item::HighLevelEasy,                                   "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"_when},
    {item::LowLevelPressureEasy,                            "OperatingMode == 1 && ConfigurationType == 1 && LevelAdjustModeEasy == 1"_when},
    {item::HighLevelPressureEasy,                           "OperatingMode == 1 && ConfigurationType == 1 && LevelAdjustModeEasy == 1"_when},
    {item::ValidateLinearisationTable,                      "OperatingMode == 1 && ConfigurationType == 0"_when},
    {item::AreaUnit,                                        "OperatingMode == 1 && ConfigurationType == 0"_when},
    {item::NumberOfSensorChanges,                           "SWLock == ServiceCode || PrintActivate > 0"_when},
    {item::PaAiSimulateSimulateStatus,                      "PaAiSimulateSimulateEnabled > 0"_when},
    {item::PaAiSimulateSimulateValue,                       "PaAiSimulateSimulateEnabled > 0"_when},
    {item::ProcessConnectionMaterialNegative,               "SensorMeasurementType == 1"_when},
    {item::Pressure1LowerCalWritten,                        "SWLock == ServiceCode || PrintActivate > 0"_when},
    {item::Pressure1LowerCalMeasured,                       "SWLock == ServiceCode || PrintActivate > 0"_when},
    {item::Pressure1UpperCalWritten,                        "SWLock == ServiceCode || PrintActivate > 0"_when},
    {item::Pressure1UpperCalMeasured,                       "SWLock == ServiceCode || PrintActivate > 0"_when},
    {item::Pressure1SimulationValue,                        "SimulationMode == 1"_when},
    {item::Pressure1UnitText,                               "Pressure1Unit == 1995"_when},
    {item::Pressure1UnitScale,                              "Pressure1Unit == 1995"_when},
    {item::LinearisationTableIndex,                         "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"_when},
    {item::LinearisationTableXValue,                        "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearisationTableMode == 0 && LinearizationTableSelection == 1"_when},
    {item::LinearisationTableYValue,                        "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearisationTableMode == 0 && LinearizationTableSelection == 1"_when},
    {item::FlowMax,                                         "OperatingMode == 2"_when},
    {item::CreepFlowSuppressionHysteresis,                  "(OperatingMode == 2 && (SWLock == ServiceCode || PrintActivate > 0)) || PrintActivate > 0"_when},
    {item::CreepFlowSuppressionOffThreshold,                "OperatingMode == 2 && CreepFlowSuppressionEnable == 1"_when},
    {item::Totalizer1UnitScale,                             "OperatingMode == 2 && ((LSTotalizer1Unit == 0 && Totalizer1MassUnit == 1995) || (LSTotalizer1Unit == 2 && Totalizer1NormVolumeUnit == 1995)"
                                                            " || (LSTotalizer1Unit == 3 && Totalizer1StandardVolumeUnit == 1995) || (LSTotalizer1Unit == 1 && Totalizer1VolumeUnit == 1995))"_when},
    {item::Totalizer2UnitScale,                             "OperatingMode == 2 && ((LSTotalizer1Unit == 0 && Totalizer2MassUnit == 1995) || (LSTotalizer1Unit == 2 && Totalizer2NormVolumeUnit == 1995)"
                                                            " || (LSTotalizer1Unit == 3 && Totalizer2StandardVolumeUnit == 1995) || (LSTotalizer1Unit == 1 && Totalizer2VolumeUnit == 1995))"_when},
    {item::Totalizer1Reset,                                 "OperatingMode == 2"_when},
    {item::FlowAfterSuppression,                            "OperatingMode == 2"_when},
    {item::MassFlowUnit,                                    "OperatingMode == 2 && FlowType == 0"_when},
    {item::CreepFlowSuppressionEnable,                      "OperatingMode == 2"_when},
    {item::MassUnitScale,                                   "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 2 -> ((MeasurandCombined == 4 || MeasurandCombined == 1) && MassUnit == 1995); "
                                                            "0 -> (MeasurandLinear == 128 && MassUnit == 1995); 1 -> (MeasurandLinearized == 1 && MassUnit == 1995); other -> false]"_when},
    {item::VolumeFlowUnit,                                  "OperatingMode == 2 && FlowType == 1"_when},
    {item::Totalizer1VolumeUnit,                            "OperatingMode == 2 && FlowType == 1"_when},
    {item::Totalizer2VolumeUnit,                            "OperatingMode == 2 && FlowType == 1"_when},
    {item::Totalizer1Mode,                                  "OperatingMode == 2"_when},
    {item::Totalizer2Mode,                                  "OperatingMode == 2"_when},
    {item::MeasuredLevelAfterSimulation,                    "OperatingMode == 1 && (ConfigurationType != 0 || LevelType == 2 || LevelType == 0)"_when},
    {item::MeasuredTankContentAfterSimulation,              "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"_when},
    {item::LowLevelPressure,                                "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 0"_when},
    {item::LowLevel,                                        "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 0"_when},
    {item::HighLevel,                                       "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 0"_when},
    {item::LevelAdjustDensity,                              "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2) && LevelAdjustMode == 1"_when},
    {item::HighLevelPressure,                               "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 0"_when},
    {item::VolumeUnit,                                      "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 1 -> MeasurandLinearized == 0; 2 -> (MeasurandCombined == 0 || MeasurandCombined == 3); "
                                                            "0 -> (MeasurandLinear == 1 || (MeasurandLinear == 128 && LevelAdjustMode == 1)); other -> false]"_when},
    {item::LinearisationTableXBuffer,                       "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 0"_when},
    {item::LinearLevelMax,                                  "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 2"_when},
    {item::LinearisationTableYBuffer,                       "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 0"_when},
    {item::ReadOnlyLevelAdjustDensity,                      "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 2 -> (LevelAdjustMode == 0 && (MeasurandCombined == 2 || MeasurandCombined == 0"
                                                            " || MeasurandCombined == 1)); 0 -> (LevelAdjustMode == 0 && MeasurandLinear == 0); other -> false]"_when},
    {item::LevelMeasurementDensity,                         "OperatingMode == 1 && ConfigurationType == 0"_when},
    {item::DensityUnit,                                     "OperatingMode == 1 && ConfigurationType == 0"_when},
    {item::Level100PercentValue,                            "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 0 -> (LevelAdjustMode == 1 && MeasurandLinear == 3); 2 -> (LevelAdjustMode == 1"
                                                            " && (MeasurandCombined == 3 || MeasurandCombined == 4 || MeasurandCombined == 5)); other -> false]"_when},
    {item::LevelOffset,                                     "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2) && LevelAdjustMode == 1"_when},
    {item::LevelAdjustMode,                                 "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2)"_when},
    {item::LinearPressureMin,                               "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 1 && (MeasurandLinearized == 2 || MeasurandLinearized == 1 || MeasurandLinearized == 0)"_when},
    {item::LinearPressureMax,                               "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 1 && (MeasurandLinearized == 2 || MeasurandLinearized == 1 || MeasurandLinearized == 0)"_when},
    {item::TankContentMin,                                  "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"_when},
    {item::LinearLevelMin,                                  "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 2"_when},
    {item::TankContentSimulationValue,                      "OperatingMode == 1 && ConfigurationType == 0 && SimulationMode == 4"_when},
    {item::LinearisationTableMode,                          "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1"_when},
    {item::PercentUnit,                                     "OperatingMode == 1 && ConfigurationType == 0"_when},
    {item::AlarmSimulationValue,                            "SimulationMode == 6"_when},
    {item::AcknowledgeAlarm,                                "AcknowledgeAlarmMode == 1"_when},
    {item::ReadOnlyLinearisationTableXValue,                "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1 && LinearisationTableMode == 1"_when},
    {item::MassUnitText,                                    "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 2 -> ((MeasurandCombined == 4 || MeasurandCombined == 1) && MassUnit == 1995); "
                                                            "0 -> (MeasurandLinear == 128 && MassUnit == 1995); 1 -> (MeasurandLinearized == 1 && MassUnit == 1995); other -> false]"_when},
    {item::LevelTankDescription,                            "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"_when},
    {item::TankContentMax,                                  "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"_when},
    {item::LevelSimulationValue,                            "OperatingMode == 1 && SimulationMode == 3"_when},
    {item::VolumeUnitScale,                                 "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 1 -> (MeasurandLinearized == 0 && VolumeUnit == 1995); 2 -> (MeasurandCombined == 0"
                                                            " && VolumeUnit == 1995); 0 -> ((MeasurandLinear == 1 || (MeasurandLinear == 128 && LevelAdjustMode == 1)) && VolumeUnit == 1995); other -> false]"_when},
    {item::VolumeUnitText,                                  "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 1 -> (MeasurandLinearized == 0 && VolumeUnit == 1995); 2 -> (MeasurandCombined == 0"
                                                            " && VolumeUnit == 1995); 0 -> ((MeasurandLinear == 1 || (MeasurandLinear == 128 && LevelAdjustMode == 1)) && VolumeUnit == 1995); other -> false]"_when},
    {item::FlowUnitScale,                                   "OperatingMode == 2 && [FlowType: 0 -> MassFlowUnit == 1995; 3 -> StandardFlowUnit == 1995; 1 -> VolumeFlowUnit == 1995; 2 -> NormFlowUnit == 1995; "
                                                            "other -> false]"_when},
    {item::FlowUnitText,                                    "OperatingMode == 2 && [FlowType: 0 -> MassFlowUnit == 1995; 3 -> StandardFlowUnit == 1995; 1 -> VolumeFlowUnit == 1995; 2 -> NormFlowUnit == 1995; "
                                                            "other -> false]"_when},
    {item::Totalizer1UnitText,                              "OperatingMode == 2 && ((LSTotalizer1Unit == 0 && Totalizer1MassUnit == 1995) || (LSTotalizer1Unit == 2 && Totalizer1NormVolumeUnit == 1995)"
                                                            " || (LSTotalizer1Unit == 3 && Totalizer1StandardVolumeUnit == 1995) || (LSTotalizer1Unit == 1 && Totalizer1VolumeUnit == 1995))"_when},
    {item::Totalizer2UnitText,                              "OperatingMode == 2 && ((LSTotalizer1Unit == 0 && Totalizer2MassUnit == 1995) || (LSTotalizer1Unit == 2 && Totalizer2NormVolumeUnit == 1995)"
                                                            " || (LSTotalizer1Unit == 3 && Totalizer2StandardVolumeUnit == 1995) || (LSTotalizer1Unit == 1 && Totalizer2VolumeUnit == 1995))"_when},
    {item::StandardFlowUnit,                                "OperatingMode == 2 && FlowType == 3"_when},
    {item::FlowMaxPressure,                                 "OperatingMode == 2"_when},
    {item::FlowSimulationValue,                             "OperatingMode == 2 && SimulationMode == 2"_when},
    {item::NormFlowUnit,                                    "OperatingMode == 2 && FlowType == 2"_when},
    {item::FlowType,                                        "OperatingMode == 2"_when},
    {item::Totalizer1StringValue,                           "OperatingMode == 2"_when},
    {item::Totalizer1StringOverflow,                        "OperatingMode == 2"_when},
    {item::Totalizer2StringValue,                           "OperatingMode == 2"_when},
    {item::Totalizer2StringOverflow,                        "OperatingMode == 2"_when},
    {item::HeightUnit,                                      "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 0 -> [MeasurandLinear: 0 -> true; 3 -> true; other -> LevelAdjustMode == 1]; "
                                                            "2 -> [MeasurandCombined: 0 -> true; 1 -> true; 2 -> true; other -> LevelAdjustMode == 1]; other -> false]"_when},
    {item::Totalizer1MassUnit,                              "OperatingMode == 2 && FlowType == 0"_when},
    {item::Totalizer2MassUnit,                              "OperatingMode == 2 && FlowType == 0"_when},
    {item::Totalizer1StandardVolumeUnit,                    "OperatingMode == 2 && FlowType == 3"_when},
    {item::Totalizer2StandardVolumeUnit,                    "OperatingMode == 2 && FlowType == 3"_when},
    {item::Totalizer1NormVolumeUnit,                        "OperatingMode == 2 && FlowType == 2"_when},
    {item::Totalizer2NormVolumeUnit,                        "OperatingMode == 2 && FlowType == 2"_when},
    {item::MassUnit,                                        "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 2 -> (MeasurandCombined == 4 || MeasurandCombined == 1); 0 -> MeasurandLinear == 128; "
                                                            "1 -> MeasurandLinearized == 1; other -> false]"_when},
    {item::HeightUnitScale,                                 "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 0 -> [MeasurandLinear: 0 -> HeightUnit == 1995; 3 -> HeightUnit == 1995; "
                                                            "other -> (LevelAdjustMode == 1 && HeightUnit == 1995)]; 2 -> [MeasurandCombined: 0 -> HeightUnit == 1995; 1 -> HeightUnit == 1995; "
                                                            "2 -> HeightUnit == 1995; other -> (LevelAdjustMode == 1 && HeightUnit == 1995)]; other -> false]"_when},
    {item::HeightUnitText,                                  "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 0 -> [MeasurandLinear: 0 -> HeightUnit == 1995; 3 -> HeightUnit == 1995; "
                                                            "other -> (LevelAdjustMode == 1 && HeightUnit == 1995)]; 2 -> [MeasurandCombined: 0 -> HeightUnit == 1995; 1 -> HeightUnit == 1995; "
                                                            "2 -> HeightUnit == 1995; other -> (LevelAdjustMode == 1 && HeightUnit == 1995)]; other -> false]"_when},
    {item::PeakHoldIncrementFaktor,                         "SWLock == ServiceCode || PrintActivate > 0"_when},
    {item::Temperature1PeakHoldIncrementOffset,             "SWLock == ServiceCode || PrintActivate > 0"_when},
    {item::TessalySavingCycleTime,                          "SWLock == ServiceCode || PrintActivate > 0"_when},
    {item::LinearizationTablePostEdit,                      "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1"_when},
    {item::Totalizer1Float,                                 "OperatingMode == 2"_when},
    {item::Totalizer2Float,                                 "OperatingMode == 2"_when},
    {item::MeasurandLinear,                                 "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 0"_when},
    {item::MeasurandLinearized,                             "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 1"_when},
    {item::MeasurandCombined,                               "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 2"_when},
    {item::LinearizationTableSelection,                     "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"_when},
    {item::LinearizationTablePreEdit,                       "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1"_when},
    {item::AccelerationOfGravity,                           "(SWLock == ServiceCode || PrintActivate > 0) && OperatingMode == 1 && ConfigurationType == 0"_when},
    {item::DatHandling,                                     "TessalyAvailable == 1"_when},
    {item::SilLockStatus,                                   "[OperatingMode: 0 -> true; 2 -> true; 1 -> (ConfigurationType == 1 || ConfigurationType == 2); other -> false]"_when},
    {item::LevelTankVolume,                                 "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 0 && (MeasurandLinear == 128 || MeasurandLinear == 1) && LevelAdjustMode == 1"_when},
    {item::LevelTankHeight,                                 "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 0 && (MeasurandLinear == 128 || MeasurandLinear == 1) && LevelAdjustMode == 1"_when},
    {item::DensityUnitEasy,                                 "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"_when},
    {item::HeightUnitEasy,                                  "OperatingMode == 1 && ConfigurationType == 2"_when},
    {item::Level100PercentValueEasy,                        "OperatingMode == 1 && ConfigurationType == 2 && LevelAdjustModeEasy == 1"_when},
    {item::LevelAdjustDensityEasy,                          "OperatingMode == 1 && ConfigurationType == 2"_when},
    {item::LevelAdjustModeEasy,                             "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"_when},
    {item::LevelOffsetEasy,                                 "OperatingMode == 1 && ConfigurationType == 2 && LevelAdjustModeEasy == 1"_when},
    {item::OutUnitEasy,                                     "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"_when},
    {item::ConfigurationType,                               "OperatingMode == 1"_when},
    {item::MeasuredActualLevelEasy,                         "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"_when},
    {item::LevelMeasurementDensityEasy,                     "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"_when},
    {item::DownloadOverwriteSelection,                      "TessalyAvailable == 1"_when},
    {item::Pressure1InputInversion,                         "SWLock == ServiceCode || PrintActivate > 0"_when},
    {item::MaxTurnDown,                                     "SWLock == ServiceCode || PrintActivate > 0"_when},
    {item::TankContentLowerRangeValue,                      "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 1 || LevelType == 2)"_when},
    {item::TankContentUpperRangeValue,                      "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 1 || LevelType == 2)"_when},
    {item::PaPbPaSelectThirdCyclicValue,                    "OperatingMode == 2"_when},
    {item::PaTbTabOpcode,                                   "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1"_when},
    {item::FlowUnit,                                        "OperatingMode == 2"_when},
    {item::Totalizer1Unit,                                  "OperatingMode == 2"_when},
    {item::Totalizer2Unit,                                  "OperatingMode == 2"_when},
    {item::LevelUnit,                                       "OperatingMode == 1"_when},
    {item::TankContentUnit,                                 "OperatingMode == 1 && ConfigurationType == 0"_when},
    {item::LevelUnitScale,                                  "OperatingMode == 1 && ConfigurationType == 0 && [LSLevelUnit: 1 -> LevelUnit == 1995; 0 -> LevelUnit == 1995; 2 -> LevelUnit == 1995; other -> false]"_when},
    {item::TankContentUnitScale,                            "OperatingMode == 1 && ConfigurationType == 0 && (LSTankContentUnit == 1 || LSTankContentUnit == 0) && TankContentUnit == 1995"_when},
    {item::LevelUnitText,                                   "OperatingMode == 1 && ConfigurationType == 0 && [LSLevelUnit: 1 -> LevelUnit == 1995; 0 -> LevelUnit == 1995; 2 -> LevelUnit == 1995; other -> false]"_when},
    {item::TankContentUnitText,                             "OperatingMode == 1 && ConfigurationType == 0 && (LSTankContentUnit == 1 || LSTankContentUnit == 0) && TankContentUnit == 1995"_when},
    {item::LinearMin,                                       "[OperatingMode: 1 -> [ConfigurationType: 0 -> true; other -> true]; other -> true]"_when},
    {item::LinearMax,                                       "OperatingMode == 1 && ConfigurationType == 0"_when},
    {item::VirtualLevelAdjustDensity,                       "OperatingMode == 1"_when},
    {item::VirtualVolumeUnit,                               "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 0 && (MeasurandLinear == 1 || MeasurandLinear == 128) && LevelAdjustMode == 1"_when},
    {item::StatusCallback_00,                               "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 1 || LevelType == 2)"_when},
    {item::LevelTankDescription_LOCAL,                      "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"_when},
};
// clang-format on

static_assert(checkValidityRows(kValidityRows), "one condition per variable, menu or method, in ascending id");

// Exposes every row above as a non-owning view over kValidityRows, so users read the compile-time
// array directly. Because the array is constexpr, each "_when" literal is evaluated at compile
// time, and the static_assert only lets the build pass when checkValidityRows accepts the whole
// table; its message states the rule of one condition per id in ascending id. Anything that walks
// this span may rely on that order only as far as checkValidityRows enforces it. The bracket rows
// pick a branch by the named item. For example, VolumeUnit with OperatingMode 1, ConfigurationType
// 0, LevelType 0 and MeasurandLinear 128 is valid only while LevelAdjustMode is 1.
const std::span<const ValidityRow> kValidityConditions = kValidityRows;

namespace {
// Builds the id lookup once from the table at compile time, so no index is constructed at run
// time. It sits in an anonymous namespace, so validityCondition below is its only user in this
// file. It must be defined after kValidityRows, because it reads that array in a constant
// expression. Any row added to or removed from the table changes the index automatically, with no
// second list to keep in step.
constexpr RowIndex kRowById(kValidityRows);
}  // namespace

// Maps an id to the condition stored for it, or to null when the table has no row for that id.
// evaluateValidity treats null as the unconditional case and returns isItemId(id) instead of
// evaluating anything. The returned pointer refers to an object with static storage, because both
// kValidityRows and kRowById are namespace-scope constants, so callers may keep it for the whole
// run and must not free it. LinearMin has a row whose condition is true in every branch. It
// therefore gets a non-null pointer and its lookups of OperatingMode and ConfigurationType still
// run, rather than taking the null path.
const Condition* validityCondition(int32_t id) {
    // The index returns null rather than failing when the id is absent, which is the normal result
    // for most variables and for every menu and method.
    const ValidityRow* row = kRowById.find(id);
    // Hands out the address of the row's condition member rather than a copy, so evaluation works
    // on the table's own constant data.
    return row ? &row->condition : nullptr;
}

}  // namespace dtm
