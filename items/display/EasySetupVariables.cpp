// The rows of the level configuration type and of the easy level set-up:
// its units, its measured values and its adjustment values.
#include <initializer_list>

#include "items/display/DisplayLists.h"
#include "items/display/DisplayTables.h"

namespace dtm {

namespace {

using display::kUnlocked;

// After the configuration type changes: the pressure basic-setup pages 2, 4,
// 5, 6, 7 and 3 look at their visibility again, then the level unit list is
// chosen anew.
constexpr std::initializer_list<MethodId> kConfigurationOnline = {
    item::updateDisplays_PressureBasicSetupPage2_Visibility_VISIBLE,
    item::updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE,
    item::updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE,
    item::updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE,
    item::updateDisplays_PressureBasicSetupPage7_Visibility_VISIBLE,
    item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE,
    item::set_LSLevelUnit,
};
constexpr std::initializer_list<MethodId> kConfigurationOffline = {
    item::updateDisplays_PressureBasicSetupPage2_Visibility_VISIBLE_offline,
    item::updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE_offline,
    item::updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE_offline,
    item::updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE_offline,
    item::updateDisplays_PressureBasicSetupPage7_Visibility_VISIBLE_offline,
    item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE_offline,
    item::set_LSLevelUnit_offline,
};

constexpr VariableRow kRows[] = {
    // The level configuration: standard, easy by pressure (the default) or
    // easy by height. Edited offline, it runs the offline twins.
    {.item = item::ConfigurationType,
     .label = "|en|LEVEL SELECTION|de|F\xDCLLSTANDSWAHL|es|SELECCI\xD3N NIVEL|it|SELEZ. LIVELLO|nl|NIVEAU SELEKTIE|fr|SELECTION NIVEAU",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(1), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Level Standard|de|F\xFCllstand Standard|es|Nivel Est\xE1ndar|it|Livello Standard|nl|Level Standaard|fr|Niveau Standard"},
         {1, "|en|Level Easy Pressure|de|F\xFCllstd. Easy Druck|es|Nivel SimplePresi\xF3n|it|Livello Press. Easy|nl|Level Easy Druk|fr|Niv.simple pression"},
         {2, "|en|Level Easy Height|de|F\xFCllstd. Easy H\xF6he|es|Nivel SimpleAltura|it|Livello Alto Easy|nl|Level Easy Hoogte|fr|Niv. simple hauteur"},
     },
     .actions = {
         {ActionList::PostEdit,
          {{.when = "isOnline == 0"_when, .then = kConfigurationOffline, .otherwise = kConfigurationOnline}}},
         {ActionList::PostRead, {{.then = kConfigurationOnline}}},
     }},

    // Measured values of the easy set-up, in its height and density units.
    {.item = item::MeasuredActualLevelEasy,
     .label = "|en|MEAS.LEVEL EASY",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = unitRange(item::HeightUnitEasy, display::kEasyHeightRange), .defaultValue = real(0.0)},
    {.item = item::LevelMeasurementDensityEasy,
     .label = "|en|PROCESS DENSITY|de|DICHTE PROZESS|es|DENSIDAD PROCESO|it|DENSITA' DI PRO.|nl|DICHTH. PROCES|fr|DENSIT\xC9 PROCESS",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".3f",
     .range = unitRange(item::DensityUnitEasy, lists::kDensityRange), .defaultValue = real(1.0)},

    // Units of the easy set-up. The density unit carries itself over into the
    // device after an edit and into the virtual density unit after a read or
    // an edit; an offline edit of the output unit carries it into the level
    // unit.
    {.item = item::DensityUnitEasy,
     .label = "|en|DENSITY UNIT|de|EINHEIT DICHTE|es|UNIDAD DENSIDAD|it|UNITA' DENSITA'|nl|DICHTHEID EENH.|fr|UNIT\xC9 DENSIT\xC9",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 2,
     .defaultValue = integer(1099), .maxEnumIndex = 0, .enumeratorList = lists::kDensityUnits,
     .actions = {
         {ActionList::PostRead, {{.then = {item::update_VirtualLevelUnitDensity}}}},
         {ActionList::PostEdit,
          {{.then = {item::write_UnitDensity_DensityUnitEasy, item::update_VirtualLevelUnitDensity}}}},
     }},
    {.item = item::HeightUnitEasy,
     .label = "|en|HEIGHT UNIT|de|EINHEIT H\xD6HE|es|UNIDAD ALTURA|it|UNITA' ALTEZZA|nl|HOOGTE EENHEID|fr|UNIT\xC9 HAUTEUR",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 2,
     .defaultValue = integer(1010), .maxEnumIndex = 0, .enumeratorList = display::kEasyHeightUnits},
    {.item = item::OutUnitEasy,
     .label = "|en|OUTPUT UNIT|de|AUSGABEEINHEIT|es|UNIDAD SALIDA|it|UNIT\xC0 D'USCITA|nl|OUTPUT EENHEID|fr|UNITE DE SORTIE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 2,
     .defaultValue = integer(1342), .maxEnumIndex = 0, .enumeratorList = lists::kEasyOutputUnits,
     .actions = {{ActionList::PostEdit, {{.when = "isOnline == 0"_when, .then = {item::set_LSLevelUnit_offline}}}}}},
    // No command transfers it.
    {.item = item::SecondUnit,
     .label = "", .help = "", .handling = HandlingForm::ReadOnly, .size = 2, .defaultValue = integer(1054),
     .maxEnumIndex = 0,
     .enumerators = {
         {1054, "s"},
     }},

    // Adjustment values of the easy set-up: the full and empty heights in its
    // height unit, the adjustment density in its density unit (its default
    // lies outside the range of most density units) and the calibration mode.
    {.item = item::Level100PercentValueEasy,
     .label = "|en|FULL HEIGHT|de|H\xD6HE VOLL|es|ALTURA LLENO|it|LIV. TUTTO PIENO|nl|HOOGTE VOL|fr|HAUTEUR PLEINE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = unitRange(item::HeightUnitEasy, display::kEasyHeightRange), .defaultValue = real(1.0)},
    {.item = item::LevelAdjustDensityEasy,
     .label = "|en|ADJUST DENSITY|de|DICHTE ABGLEICH|es|AJUSTE DENSIDAD|it|AGGIUST.DENSITA'|nl|DICHTH. AANPAS.|fr|DENSIT\xC9 CALIBRAT",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".3f",
     .range = unitRange(item::DensityUnitEasy, lists::kDensityRange), .defaultValue = real(1000.0)},
    {.item = item::LevelAdjustModeEasy,
     .label = "|en|CALIBRATION MODE|de|ABGLEICHMODUS|es|MODO DE AJUSTE|it|MODAL. TARATURA|nl|KALIBRATIEMODUS|fr|MODE \xC9TALONNAGE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(1), .maxEnumIndex = 0,
     .enumeratorList = lists::kWetDry},
    {.item = item::LevelOffsetEasy,
     .label = "|en|EMPTY HEIGHT|de|H\xD6HE LEER|es|ALTURA VACIO|it|LIV. TUTTO VUOTO|nl|HOOGTE LEEG|fr|HAUTEUR VIDE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = unitRange(item::HeightUnitEasy, display::kEasyHeightRange), .defaultValue = real(0.0)},
};

static_assert(checkVariableRows(kRows));

}  // namespace

const std::span<const VariableRow> display::kEasySetupVariables = kRows;

}  // namespace dtm
