// The settings branch: position adjustment, basic and extended setup,
// linearisation and totaliser setup, online and offline.
#include "menus/MenuTables.h"

namespace dtm {

namespace {

// An entry the offline menu marks as qualified.
constexpr bool kQualified = true;

// The linearisation submenu: level measurement, standard configuration, a
// linearised level type.
constexpr Condition kLinearisationOffered = "OperatingMode == 1 && ConfigurationType == 0 && LevelType != 0"_when;
// The totaliser submenu: flow measurement.
constexpr Condition kTotaliserOffered = "OperatingMode == 2"_when;
// The measured value that the basic setup shows for a wet calibration, one per
// level configuration: standard (linear or height linearised), easy pressure,
// easy height.
constexpr Condition kWetStandardLevel =
    "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2) && LevelAdjustMode == 0"_when;
// Each of the three wet-calibration conditions needs a different ConfigurationType (0, 1 or 2), so
// at most one of the three measured-value entries in the online basic setup shows at a time. For
// example, OperatingMode 1, ConfigurationType 0, LevelType 2 and LevelAdjustMode 0 passes
// kWetStandardLevel and also kLinearisationOffered, which needs LevelType != 0, so that measured
// value and the linearisation submenu can both appear. LevelType 1 passes only the linearisation
// condition.
constexpr Condition kWetEasyPressure = "OperatingMode == 1 && ConfigurationType == 1 && LevelAdjustModeEasy == 0"_when;
// Gates MeasuredActualLevelEasy. The pressure variant above gates PaTbTrimmedValueValue_DIAG
// instead. The offline basic setup lists none of the three wet-calibration entries, so these
// conditions are used only by the online menu.
constexpr Condition kWetEasyHeight = "OperatingMode == 1 && ConfigurationType == 2 && LevelAdjustModeEasy == 0"_when;

// Labels, the same for a menu and its offline twin.
constexpr const char* kSettingsLabel =
    "|en|SETTINGS|de|ABGLEICH|es|CONFIGURACI\xD3N|it|IMPOSTAZIONI|nl|INSTELLINGEN|fr|CONFIGURATION";
// Shared by the online and offline position adjustment rows. Each label is a run of language-tag
// and text pairs, each tag and text led by '|'.
constexpr const char* kPositionAdjustmentLabel =
    "|en|POSITION ADJUST.|de|LAGEABGLEICH|es|AJUSTE DE POSICI\xD3N|it|AGGIUSTAM.POSIZIONE|nl|NUL AFREGELING|fr|CORRECT. POSITION";
// Shared by both basic setup rows, which list the same variables in the same order apart from the
// wet-calibration entries and the qualified marks.
constexpr const char* kBasicSetupLabel =
    "|en|BASIC SETUP|de|GRUNDABGLEICH|es|CONF. B\xC1SICA|it|TARATURA DI BASE|nl|BASISAFREGELING|fr|CONFIG. DE BASE";
// Shared by both extended setup rows. Their entry lists are identical and carry no conditions or
// qualified marks.
constexpr const char* kExtendedSetupLabel =
    "|en|EXTENDED SETUP|de|ERWEIT. ABGLEICH|es|AJUSTE ADICIONAL|it|IMPOSTAZIONI ESTESE|nl|EXTRA INSTEL.|fr|CONFIGUR.ETENDUE";
// The French text is written as two adjacent literals because a hex escape runs on through every
// following hex digit. Written as one literal, the "a" after the escape would become part of it.
constexpr const char* kLinearisationLabel =
    "|en|LINEARIZATION|de|LINEARISIERUNG|es|linearizaci\xF3n|it|Linearizzazione|nl|linearisering|fr|Lin\xE9" "arisation";
// Shared by both totaliser setup rows. The offline row lists the same units and modes as the
// online row but leaves out Totalizer1Reset.
constexpr const char* kTotalizerSetupLabel =
    "|en|TOTALISER SETUP|de|SUMMENZ. ABGLEICH|es|TOTALIZADOR|it|TOTALIZZATORE|nl|TELLER|fr|TOTALISATEUR";

// Rows come in online/offline pairs that share a label and the AccessFirst form. Both settings
// rows gate linearisation and totaliser with the same two conditions. Because those conditions
// need OperatingMode 1 and 2 respectively, at most one of the two submenus is offered. Each
// settings row links only to submenus of its own kind, online to online and offline to offline. An
// entry with a second member marked kQualified exists only in offline rows; position adjustment
// marks only its first entry that way. DensityUnit and DensityUnitEasy appear in both the basic
// and the extended setup. Changing an online row usually means checking its twin as well, since
// nothing here ties the two lists together.
constexpr MenuRow kRows[] = {
    {.item = item::Settings_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kSettingsLabel,
     .entries = {{item::PositionAdjustment_MENU}, {item::BasicSetup_MENU}, {item::ExtendedSetup_MENU},
                 {.item = item::Linearisation_MENU, .condition = kLinearisationOffered},
                 {.item = item::TotalizerSetup_MENU, .condition = kTotaliserOffered}}},
    {.item = item::Settings_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kSettingsLabel,
     .entries = {{item::PositionAdjustment_OFFLINEMENU}, {item::BasicSetup_OFFLINEMENU},
                 {item::ExtendedSetup_OFFLINEMENU},
                 {.item = item::Linearisation_OFFLINEMENU, .condition = kLinearisationOffered},
                 {.item = item::TotalizerSetup_OFFLINEMENU, .condition = kTotaliserOffered}}},
    {.item = item::PositionAdjustment_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPositionAdjustmentLabel,
     .entries = {{item::Pressure1AcceptZeroInstallOffset}, {item::Pressure1AcceptInstallOffset},
                 {item::Pressure1InstallOffset}}},
    {.item = item::PositionAdjustment_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPositionAdjustmentLabel,
     .entries = {{item::Pressure1AcceptZeroInstallOffset, kQualified}, {item::Pressure1AcceptInstallOffset},
                 {item::Pressure1InstallOffset}}},
    {.item = item::BasicSetup_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kBasicSetupLabel,
     .entries = {{item::OperatingMode}, {item::ConfigurationType}, {item::Pressure1Unit}, {item::Pressure1UnitText},
                 {item::Pressure1UnitScale}, {item::LevelType}, {item::MeasurandLinear}, {item::MeasurandLinearized},
                 {item::MeasurandCombined}, {item::HeightUnit}, {item::HeightUnitText}, {item::HeightUnitScale},
                 {item::VolumeUnit}, {item::VolumeUnitText}, {item::VolumeUnitScale}, {item::MassUnit},
                 {item::MassUnitText}, {item::MassUnitScale}, {item::LinearPressureMin}, {item::LinearPressureMax},
                 {item::LinearLevelMin}, {item::LinearLevelMax}, {item::LevelAdjustMode}, {item::LowLevel},
                 {.item = item::PaTbTrimmedValueValue, .condition = kWetStandardLevel}, {item::LowLevelPressure},
                 {item::HighLevel}, {item::HighLevelPressure}, {item::ReadOnlyLevelAdjustDensity},
                 {item::DensityUnit}, {item::LevelAdjustDensity}, {item::LevelTankVolume}, {item::LevelTankHeight},
                 {item::Level100PercentValue}, {item::LevelOffset}, {item::OutUnitEasy}, {item::HeightUnitEasy},
                 {item::LevelAdjustModeEasy},
                 {.item = item::PaTbTrimmedValueValue_DIAG, .condition = kWetEasyPressure},
                 {.item = item::MeasuredActualLevelEasy, .condition = kWetEasyHeight}, {item::DensityUnitEasy},
                 {item::LevelAdjustDensityEasy}, {item::LowLevelEasy}, {item::LowLevelPressureEasy},
                 {item::LevelOffsetEasy}, {item::HighLevelEasy}, {item::HighLevelPressureEasy},
                 {item::Level100PercentValueEasy}, {item::FlowType}, {item::MassFlowUnit}, {item::VolumeFlowUnit},
                 {item::NormFlowUnit}, {item::StandardFlowUnit}, {item::FlowUnitText}, {item::FlowUnitScale},
                 {item::FlowMax}, {item::FlowMaxPressure}, {item::ActivePressure1Damping}}},
    {.item = item::BasicSetup_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kBasicSetupLabel,
     .entries = {{item::OperatingMode}, {item::ConfigurationType}, {item::Pressure1Unit}, {item::Pressure1UnitText},
                 {item::Pressure1UnitScale}, {item::LevelType}, {item::MeasurandLinear}, {item::MeasurandLinearized},
                 {item::MeasurandCombined}, {item::HeightUnit}, {item::HeightUnitText}, {item::HeightUnitScale},
                 {item::VolumeUnit}, {item::VolumeUnitText}, {item::VolumeUnitScale}, {item::MassUnit},
                 {item::MassUnitText}, {item::MassUnitScale}, {item::LinearPressureMin}, {item::LinearPressureMax},
                 {item::LinearLevelMin}, {item::LinearLevelMax}, {item::LevelAdjustMode, kQualified},
                 {item::LowLevel, kQualified}, {item::LowLevelPressure}, {item::HighLevel, kQualified},
                 {item::HighLevelPressure}, {item::ReadOnlyLevelAdjustDensity}, {item::DensityUnit},
                 {item::LevelAdjustDensity}, {item::LevelTankVolume}, {item::LevelTankHeight},
                 {item::Level100PercentValue}, {item::LevelOffset}, {item::OutUnitEasy}, {item::HeightUnitEasy},
                 {item::LevelAdjustModeEasy, kQualified}, {item::DensityUnitEasy}, {item::LevelAdjustDensityEasy},
                 {item::LowLevelEasy, kQualified}, {item::LowLevelPressureEasy, kQualified},
                 {item::LevelOffsetEasy, kQualified}, {item::HighLevelEasy, kQualified},
                 {item::HighLevelPressureEasy, kQualified}, {item::Level100PercentValueEasy, kQualified},
                 {item::FlowType}, {item::MassFlowUnit}, {item::VolumeFlowUnit}, {item::NormFlowUnit},
                 {item::StandardFlowUnit}, {item::FlowUnitText}, {item::FlowUnitScale}, {item::FlowMax},
                 {item::FlowMaxPressure}, {item::ActivePressure1Damping}}},
    {.item = item::ExtendedSetup_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kExtendedSetupLabel,
     .entries = {{item::TemperatureUnit}, {item::CreepFlowSuppressionEnable},
                 {item::CreepFlowSuppressionOffThreshold}, {item::DensityUnit}, {item::DensityUnitEasy},
                 {item::VirtualLevelAdjustDensity}, {item::LevelMeasurementDensity},
                 {item::LevelMeasurementDensityEasy}}},
    {.item = item::ExtendedSetup_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kExtendedSetupLabel,
     .entries = {{item::TemperatureUnit}, {item::CreepFlowSuppressionEnable},
                 {item::CreepFlowSuppressionOffThreshold}, {item::DensityUnit}, {item::DensityUnitEasy},
                 {item::VirtualLevelAdjustDensity}, {item::LevelMeasurementDensity},
                 {item::LevelMeasurementDensityEasy}}},
    {.item = item::Linearisation_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kLinearisationLabel,
     .entries = {{item::TankContentMin}, {item::TankContentMax}, {item::LinearizationTableSelection},
                 {item::LinearisationTableMode}, {item::LinearizationTablePreEdit}, {item::LinearisationTableIndex},
                 {item::LinearisationTableXValue}, {item::ReadOnlyLinearisationTableXValue},
                 {item::LinearisationTableYValue}, {item::LinearisationTableXBuffer},
                 {item::LinearisationTableYBuffer}, {item::LinearizationTablePostEdit}, {item::LevelTankDescription}}},
    {.item = item::Linearisation_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kLinearisationLabel,
     .entries = {{item::TankContentMin}, {item::TankContentMax}, {item::LinearizationTableSelection},
                 {item::LinearisationTableMode, kQualified}, {item::LinearizationTablePreEdit, kQualified},
                 {item::LinearisationTableIndex, kQualified}, {item::LinearisationTableXValue, kQualified},
                 {item::ReadOnlyLinearisationTableXValue}, {item::LinearisationTableYValue, kQualified},
                 {item::LinearisationTableXBuffer}, {item::LinearisationTableYBuffer},
                 {item::LinearizationTablePostEdit, kQualified}, {item::LevelTankDescription}}},
    {.item = item::TotalizerSetup_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTotalizerSetupLabel,
     .entries = {{item::Totalizer1MassUnit}, {item::Totalizer1VolumeUnit}, {item::Totalizer1NormVolumeUnit},
                 {item::Totalizer1StandardVolumeUnit}, {item::Totalizer1UnitText}, {item::Totalizer1UnitScale},
                 {item::Totalizer1Mode}, {item::Totalizer1Reset}, {item::Totalizer2MassUnit},
                 {item::Totalizer2VolumeUnit}, {item::Totalizer2NormVolumeUnit}, {item::Totalizer2StandardVolumeUnit},
                 {item::Totalizer2UnitText}, {item::Totalizer2UnitScale}, {item::Totalizer2Mode}}},
    {.item = item::TotalizerSetup_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTotalizerSetupLabel,
     .entries = {{item::Totalizer1MassUnit}, {item::Totalizer1VolumeUnit}, {item::Totalizer1NormVolumeUnit},
                 {item::Totalizer1StandardVolumeUnit}, {item::Totalizer1UnitText}, {item::Totalizer1UnitScale},
                 {item::Totalizer1Mode}, {item::Totalizer2MassUnit}, {item::Totalizer2VolumeUnit},
                 {item::Totalizer2NormVolumeUnit}, {item::Totalizer2StandardVolumeUnit}, {item::Totalizer2UnitText},
                 {item::Totalizer2UnitScale}, {item::Totalizer2Mode}}},
};

}  // namespace

// Exposes the twelve rows as a read-only view. The array has static storage duration and sits in
// an unnamed namespace, so this span is the only way to reach it from other files, and it stays
// valid for the whole run.
const std::span<const MenuRow> kSettingsMenus = kRows;

}  // namespace dtm
