// Validity conditions of the variables whose validity depends on other items'
// current values, in ascending id. Every other variable, and every menu and
// method, is valid unconditionally.
//
// LinearMin reads OperatingMode and, when that is 1, ConfigurationType, and is
// valid whatever they hold; its row keeps exactly those lookups.
#include "validity_table.h"

namespace dtm {

const ValidityRow kValidityConditions[] = {
    {  48, "DVP_PressureBasicSetupPage4_Visibility_VISIBLE", "OperatingMode == 1 && ConfigurationType == 0 && LevelType != 0"},
    {  49, "DVP_PressureBasicSetupPage5_Visibility_VISIBLE", "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2)"},
    {  50, "DVP_PressureBasicSetupPage6_Visibility_VISIBLE", "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 1"},
    {  51, "DVP_PressureBasicSetupPage7_Visibility_VISIBLE", "OperatingMode == 1 && ConfigurationType != 0"},
    {  52, "DVP_PressureBasicSetupPage2_Visibility_VISIBLE", "OperatingMode == 1 && ConfigurationType == 0"},
    {  53, "DVP_PressureBasicSetupPage3_Visibility_VISIBLE", "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 1 -> (MeasurandLinearized == 1 || MeasurandLinearized == 0); 0 -> (MeasurandLinear == 128"
                                                             " || MeasurandLinear == 0 || MeasurandLinear == 1 || MeasurandLinear == 3); 2 -> (MeasurandCombined == 2 || MeasurandCombined == 3"
                                                             " || MeasurandCombined == 4 || MeasurandCombined == 0 || MeasurandCombined == 1); other -> false]"},
    {  78, "LowLevelEasy",                                   "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    {  81, "HighLevelEasy",                                  "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    {  84, "LowLevelPressureEasy",                           "OperatingMode == 1 && ConfigurationType == 1 && LevelAdjustModeEasy == 1"},
    {  87, "HighLevelPressureEasy",                          "OperatingMode == 1 && ConfigurationType == 1 && LevelAdjustModeEasy == 1"},
    {  94, "ValidateLinearisationTable",                     "OperatingMode == 1 && ConfigurationType == 0"},
    { 127, "AreaUnit",                                       "OperatingMode == 1 && ConfigurationType == 0"},
    { 277, "NumberOfSensorChanges",                          "SWLock == 40693 || PrintActivate > 0"},
    { 341, "PaAiSimulateSimulateStatus",                     "PaAiSimulateSimulateEnabled > 0"},
    { 342, "PaAiSimulateSimulateValue",                      "PaAiSimulateSimulateEnabled > 0"},
    { 351, "ProcessConnectionMaterialNegative",              "SensorMeasurementType == 1"},
    { 374, "Pressure1LowerCalWritten",                       "SWLock == 40693 || PrintActivate > 0"},
    { 377, "Pressure1LowerCalMeasured",                      "SWLock == 40693 || PrintActivate > 0"},
    { 379, "Pressure1UpperCalWritten",                       "SWLock == 40693 || PrintActivate > 0"},
    { 382, "Pressure1UpperCalMeasured",                      "SWLock == 40693 || PrintActivate > 0"},
    { 396, "Pressure1SimulationValue",                       "SimulationMode == 1"},
    { 402, "Pressure1UnitText",                              "Pressure1Unit == 1995"},
    { 405, "Pressure1UnitScale",                             "Pressure1Unit == 1995"},
    { 410, "LinearisationTableIndex",                        "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
    { 413, "LinearisationTableXValue",                       "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearisationTableMode == 0 && LinearizationTableSelection == 1"},
    { 419, "LinearisationTableYValue",                       "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearisationTableMode == 0 && LinearizationTableSelection == 1"},
    { 422, "FlowMax",                                        "OperatingMode == 2"},
    { 428, "CreepFlowSuppressionHysteresis",                 "(OperatingMode == 2 && (SWLock == 40693 || PrintActivate > 0)) || PrintActivate > 0"},
    { 431, "CreepFlowSuppressionOffThreshold",               "OperatingMode == 2 && CreepFlowSuppressionEnable == 1"},
    { 434, "Totalizer1UnitScale",                            "OperatingMode == 2 && ((LSTotalizer1Unit == 0 && Totalizer1MassUnit == 1995) || (LSTotalizer1Unit == 2 && Totalizer1NormVolumeUnit == 1995)"
                                                             " || (LSTotalizer1Unit == 3 && Totalizer1StandardVolumeUnit == 1995) || (LSTotalizer1Unit == 1 && Totalizer1VolumeUnit == 1995))"},
    { 437, "Totalizer2UnitScale",                            "OperatingMode == 2 && ((LSTotalizer1Unit == 0 && Totalizer2MassUnit == 1995) || (LSTotalizer1Unit == 2 && Totalizer2NormVolumeUnit == 1995)"
                                                             " || (LSTotalizer1Unit == 3 && Totalizer2StandardVolumeUnit == 1995) || (LSTotalizer1Unit == 1 && Totalizer2VolumeUnit == 1995))"},
    { 440, "Totalizer1Reset",                                "OperatingMode == 2"},
    { 443, "FlowAfterSuppression",                           "OperatingMode == 2"},
    { 445, "MassFlowUnit",                                   "OperatingMode == 2 && FlowType == 0"},
    { 448, "CreepFlowSuppressionEnable",                     "OperatingMode == 2"},
    { 451, "MassUnitScale",                                  "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 2 -> ((MeasurandCombined == 4 || MeasurandCombined == 1) && MassUnit == 1995); "
                                                             "0 -> (MeasurandLinear == 128 && MassUnit == 1995); 1 -> (MeasurandLinearized == 1 && MassUnit == 1995); other -> false]"},
    { 454, "VolumeFlowUnit",                                 "OperatingMode == 2 && FlowType == 1"},
    { 457, "Totalizer1VolumeUnit",                           "OperatingMode == 2 && FlowType == 1"},
    { 460, "Totalizer2VolumeUnit",                           "OperatingMode == 2 && FlowType == 1"},
    { 463, "Totalizer1Mode",                                 "OperatingMode == 2"},
    { 466, "Totalizer2Mode",                                 "OperatingMode == 2"},
    { 471, "MeasuredLevelAfterSimulation",                   "OperatingMode == 1 && (ConfigurationType != 0 || LevelType == 2 || LevelType == 0)"},
    { 473, "MeasuredTankContentAfterSimulation",             "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
    { 475, "LowLevelPressure",                               "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 0"},
    { 477, "LowLevel",                                       "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 0"},
    { 480, "HighLevel",                                      "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 0"},
    { 483, "LevelAdjustDensity",                             "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2) && LevelAdjustMode == 1"},
    { 486, "HighLevelPressure",                              "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 0) && LevelAdjustMode == 0"},
    { 488, "VolumeUnit",                                     "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 1 -> MeasurandLinearized == 0; 2 -> (MeasurandCombined == 0 || MeasurandCombined == 3); "
                                                             "0 -> (MeasurandLinear == 1 || (MeasurandLinear == 128 && LevelAdjustMode == 1)); other -> false]"},
    { 491, "LinearisationTableXBuffer",                      "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 0"},
    { 493, "LinearLevelMax",                                 "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 2"},
    { 496, "LinearisationTableYBuffer",                      "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 0"},
    { 498, "ReadOnlyLevelAdjustDensity",                     "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 2 -> (LevelAdjustMode == 0 && (MeasurandCombined == 2 || MeasurandCombined == 0"
                                                             " || MeasurandCombined == 1)); 0 -> (LevelAdjustMode == 0 && MeasurandLinear == 0); other -> false]"},
    { 500, "LevelMeasurementDensity",                        "OperatingMode == 1 && ConfigurationType == 0"},
    { 503, "DensityUnit",                                    "OperatingMode == 1 && ConfigurationType == 0"},
    { 506, "Level100PercentValue",                           "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 0 -> (LevelAdjustMode == 1 && MeasurandLinear == 3); 2 -> (LevelAdjustMode == 1"
                                                             " && (MeasurandCombined == 3 || MeasurandCombined == 4 || MeasurandCombined == 5)); other -> false]"},
    { 509, "LevelOffset",                                    "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2) && LevelAdjustMode == 1"},
    { 512, "LevelAdjustMode",                                "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2)"},
    { 515, "LinearPressureMin",                              "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 1 && (MeasurandLinearized == 2 || MeasurandLinearized == 1 || MeasurandLinearized == 0)"},
    { 518, "LinearPressureMax",                              "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 1 && (MeasurandLinearized == 2 || MeasurandLinearized == 1 || MeasurandLinearized == 0)"},
    { 521, "TankContentMin",                                 "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
    { 524, "LinearLevelMin",                                 "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 2"},
    { 527, "TankContentSimulationValue",                     "OperatingMode == 1 && ConfigurationType == 0 && SimulationMode == 4"},
    { 530, "LinearisationTableMode",                         "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1"},
    { 533, "PercentUnit",                                    "OperatingMode == 1 && ConfigurationType == 0"},
    { 550, "AlarmSimulationValue",                           "SimulationMode == 6"},
    { 556, "AcknowledgeAlarm",                               "AcknowledgeAlarmMode == 1"},
    { 571, "ReadOnlyLinearisationTableXValue",               "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1 && LinearisationTableMode == 1"},
    { 583, "MassUnitText",                                   "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 2 -> ((MeasurandCombined == 4 || MeasurandCombined == 1) && MassUnit == 1995); "
                                                             "0 -> (MeasurandLinear == 128 && MassUnit == 1995); 1 -> (MeasurandLinearized == 1 && MassUnit == 1995); other -> false]"},
    { 588, "LevelTankDescription",                           "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
    { 600, "TankContentMax",                                 "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
    { 603, "LevelSimulationValue",                           "OperatingMode == 1 && SimulationMode == 3"},
    { 606, "VolumeUnitScale",                                "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 1 -> (MeasurandLinearized == 0 && VolumeUnit == 1995); 2 -> (MeasurandCombined == 0"
                                                             " && VolumeUnit == 1995); 0 -> ((MeasurandLinear == 1 || (MeasurandLinear == 128 && LevelAdjustMode == 1)) && VolumeUnit == 1995); other -> false]"},
    { 609, "VolumeUnitText",                                 "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 1 -> (MeasurandLinearized == 0 && VolumeUnit == 1995); 2 -> (MeasurandCombined == 0"
                                                             " && VolumeUnit == 1995); 0 -> ((MeasurandLinear == 1 || (MeasurandLinear == 128 && LevelAdjustMode == 1)) && VolumeUnit == 1995); other -> false]"},
    { 612, "FlowUnitScale",                                  "OperatingMode == 2 && [FlowType: 0 -> MassFlowUnit == 1995; 3 -> StandardFlowUnit == 1995; 1 -> VolumeFlowUnit == 1995; 2 -> NormFlowUnit == 1995; "
                                                             "other -> false]"},
    { 615, "FlowUnitText",                                   "OperatingMode == 2 && [FlowType: 0 -> MassFlowUnit == 1995; 3 -> StandardFlowUnit == 1995; 1 -> VolumeFlowUnit == 1995; 2 -> NormFlowUnit == 1995; "
                                                             "other -> false]"},
    { 621, "Totalizer1UnitText",                             "OperatingMode == 2 && ((LSTotalizer1Unit == 0 && Totalizer1MassUnit == 1995) || (LSTotalizer1Unit == 2 && Totalizer1NormVolumeUnit == 1995)"
                                                             " || (LSTotalizer1Unit == 3 && Totalizer1StandardVolumeUnit == 1995) || (LSTotalizer1Unit == 1 && Totalizer1VolumeUnit == 1995))"},
    { 624, "Totalizer2UnitText",                             "OperatingMode == 2 && ((LSTotalizer1Unit == 0 && Totalizer2MassUnit == 1995) || (LSTotalizer1Unit == 2 && Totalizer2NormVolumeUnit == 1995)"
                                                             " || (LSTotalizer1Unit == 3 && Totalizer2StandardVolumeUnit == 1995) || (LSTotalizer1Unit == 1 && Totalizer2VolumeUnit == 1995))"},
    { 628, "StandardFlowUnit",                               "OperatingMode == 2 && FlowType == 3"},
    { 631, "FlowMaxPressure",                                "OperatingMode == 2"},
    { 634, "FlowSimulationValue",                            "OperatingMode == 2 && SimulationMode == 2"},
    { 637, "NormFlowUnit",                                   "OperatingMode == 2 && FlowType == 2"},
    { 640, "FlowType",                                       "OperatingMode == 2"},
    { 643, "Totalizer1StringValue",                          "OperatingMode == 2"},
    { 645, "Totalizer1StringOverflow",                       "OperatingMode == 2"},
    { 647, "Totalizer2StringValue",                          "OperatingMode == 2"},
    { 649, "Totalizer2StringOverflow",                       "OperatingMode == 2"},
    { 651, "HeightUnit",                                     "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 0 -> [MeasurandLinear: 0 -> true; 3 -> true; other -> LevelAdjustMode == 1]; "
                                                             "2 -> [MeasurandCombined: 0 -> true; 1 -> true; 2 -> true; other -> LevelAdjustMode == 1]; other -> false]"},
    { 654, "Totalizer1MassUnit",                             "OperatingMode == 2 && FlowType == 0"},
    { 657, "Totalizer2MassUnit",                             "OperatingMode == 2 && FlowType == 0"},
    { 660, "Totalizer1StandardVolumeUnit",                   "OperatingMode == 2 && FlowType == 3"},
    { 663, "Totalizer2StandardVolumeUnit",                   "OperatingMode == 2 && FlowType == 3"},
    { 666, "Totalizer1NormVolumeUnit",                       "OperatingMode == 2 && FlowType == 2"},
    { 669, "Totalizer2NormVolumeUnit",                       "OperatingMode == 2 && FlowType == 2"},
    { 672, "MassUnit",                                       "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 2 -> (MeasurandCombined == 4 || MeasurandCombined == 1); 0 -> MeasurandLinear == 128; "
                                                             "1 -> MeasurandLinearized == 1; other -> false]"},
    { 675, "HeightUnitScale",                                "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 0 -> [MeasurandLinear: 0 -> HeightUnit == 1995; 3 -> HeightUnit == 1995; "
                                                             "other -> (LevelAdjustMode == 1 && HeightUnit == 1995)]; 2 -> [MeasurandCombined: 0 -> HeightUnit == 1995; 1 -> HeightUnit == 1995; "
                                                             "2 -> HeightUnit == 1995; other -> (LevelAdjustMode == 1 && HeightUnit == 1995)]; other -> false]"},
    { 678, "HeightUnitText",                                 "OperatingMode == 1 && ConfigurationType == 0 && [LevelType: 0 -> [MeasurandLinear: 0 -> HeightUnit == 1995; 3 -> HeightUnit == 1995; "
                                                             "other -> (LevelAdjustMode == 1 && HeightUnit == 1995)]; 2 -> [MeasurandCombined: 0 -> HeightUnit == 1995; 1 -> HeightUnit == 1995; "
                                                             "2 -> HeightUnit == 1995; other -> (LevelAdjustMode == 1 && HeightUnit == 1995)]; other -> false]"},
    { 684, "PeakHoldIncrementFaktor",                        "SWLock == 40693 || PrintActivate > 0"},
    { 687, "Temperature1PeakHoldIncrementOffset",            "SWLock == 40693 || PrintActivate > 0"},
    { 690, "TessalySavingCycleTime",                         "SWLock == 40693 || PrintActivate > 0"},
    { 693, "LinearizationTablePostEdit",                     "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1"},
    { 696, "Totalizer1Float",                                "OperatingMode == 2"},
    { 698, "Totalizer2Float",                                "OperatingMode == 2"},
    { 700, "MeasurandLinear",                                "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 0"},
    { 703, "MeasurandLinearized",                            "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 1"},
    { 706, "MeasurandCombined",                              "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 2"},
    { 709, "LinearizationTableSelection",                    "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
    { 712, "LinearizationTablePreEdit",                      "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1"},
    { 715, "AccelerationOfGravity",                          "(SWLock == 40693 || PrintActivate > 0) && OperatingMode == 1 && ConfigurationType == 0"},
    { 720, "DatHandling",                                    "TessalyAvailable == 1"},
    { 723, "SilLockStatus",                                  "[OperatingMode: 0 -> true; 2 -> true; 1 -> (ConfigurationType == 1 || ConfigurationType == 2); other -> false]"},
    { 724, "LevelTankVolume",                                "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 0 && (MeasurandLinear == 128 || MeasurandLinear == 1) && LevelAdjustMode == 1"},
    { 727, "LevelTankHeight",                                "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 0 && (MeasurandLinear == 128 || MeasurandLinear == 1) && LevelAdjustMode == 1"},
    { 730, "DensityUnitEasy",                                "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    { 733, "HeightUnitEasy",                                 "OperatingMode == 1 && ConfigurationType == 2"},
    { 736, "Level100PercentValueEasy",                       "OperatingMode == 1 && ConfigurationType == 2 && LevelAdjustModeEasy == 1"},
    { 739, "LevelAdjustDensityEasy",                         "OperatingMode == 1 && ConfigurationType == 2"},
    { 742, "LevelAdjustModeEasy",                            "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    { 745, "LevelOffsetEasy",                                "OperatingMode == 1 && ConfigurationType == 2 && LevelAdjustModeEasy == 1"},
    { 748, "OutUnitEasy",                                    "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    { 752, "ConfigurationType",                              "OperatingMode == 1"},
    { 755, "MeasuredActualLevelEasy",                        "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    { 757, "LevelMeasurementDensityEasy",                    "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"},
    { 760, "DownloadOverwriteSelection",                     "TessalyAvailable == 1"},
    { 763, "Pressure1InputInversion",                        "SWLock == 40693 || PrintActivate > 0"},
    { 776, "MaxTurnDown",                                    "SWLock == 40693 || PrintActivate > 0"},
    { 779, "TankContentLowerRangeValue",                     "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 1 || LevelType == 2)"},
    { 780, "TankContentUpperRangeValue",                     "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 1 || LevelType == 2)"},
    { 865, "PaPbPaSelectThirdCyclicValue",                   "OperatingMode == 2"},
    { 882, "PaTbTabOpcode",                                  "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1) && LinearizationTableSelection == 1"},
    { 896, "FlowUnit",                                       "OperatingMode == 2"},
    { 900, "Totalizer1Unit",                                 "OperatingMode == 2"},
    { 903, "Totalizer2Unit",                                 "OperatingMode == 2"},
    { 909, "LevelUnit",                                      "OperatingMode == 1"},
    { 912, "TankContentUnit",                                "OperatingMode == 1 && ConfigurationType == 0"},
    { 914, "LevelUnitScale",                                 "OperatingMode == 1 && ConfigurationType == 0 && [LSLevelUnit: 1 -> LevelUnit == 1995; 0 -> LevelUnit == 1995; 2 -> LevelUnit == 1995; other -> false]"},
    { 917, "TankContentUnitScale",                           "OperatingMode == 1 && ConfigurationType == 0 && (LSTankContentUnit == 1 || LSTankContentUnit == 0) && TankContentUnit == 1995"},
    { 920, "LevelUnitText",                                  "OperatingMode == 1 && ConfigurationType == 0 && [LSLevelUnit: 1 -> LevelUnit == 1995; 0 -> LevelUnit == 1995; 2 -> LevelUnit == 1995; other -> false]"},
    { 923, "TankContentUnitText",                            "OperatingMode == 1 && ConfigurationType == 0 && (LSTankContentUnit == 1 || LSTankContentUnit == 0) && TankContentUnit == 1995"},
    { 926, "LinearMin",                                      "[OperatingMode: 1 -> [ConfigurationType: 0 -> true; other -> true]; other -> true]"},
    { 929, "LinearMax",                                      "OperatingMode == 1 && ConfigurationType == 0"},
    { 932, "VirtualLevelAdjustDensity",                      "OperatingMode == 1"},
    { 935, "VirtualVolumeUnit",                              "OperatingMode == 1 && ConfigurationType == 0 && LevelType == 0 && (MeasurandLinear == 1 || MeasurandLinear == 128) && LevelAdjustMode == 1"},
    {1191, "StatusCallback_00",                              "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 1 || LevelType == 2)"},
    {1335, "LevelTankDescription_LOCAL",                     "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"},
};

const std::size_t kValidityConditionCount =
    sizeof(kValidityConditions) / sizeof(kValidityConditions[0]);

}  // namespace dtm
