// The rows of the measurement's bounds (minimum span, turn-down, pressure
// input inversion, tank-content range values), the measurand selection, the
// device's linearisation table editor states and the tank dimensions with the
// acceleration of gravity.
#include "items/display/DisplayLists.h"
#include "items/display/DisplayTables.h"

namespace dtm {

namespace {

using display::kServiceUnlocked;
using display::kUnlocked;

// clang-format off

// The tank volume: 1e-6 m3 to 1e10 m3 in each volume unit.
constexpr UnitRangeTable kTankVolumeRange = {
    .units = lists::kVolumeUnits,
    .rows = {
        {1995,  1e-6,                   1e10},
        {1038,  0.001,                  1e13},
        {1041,  9.999999999999999e-6,   1e11},  // one step below 1e-5
        {1036,  1.0,                    1e16},
        {1035,  0.001,                  1e13},
        {1034,  1e-6,                   1e10},
        {33548, 1e-9,                   1e7},
        {1043,  3.53147e-5,             3.53147e11},
        {33549, 3.531469999999999e-8,   3.53147e8},            // one step below 3.53147e-8
        {1048,  0.000264172,            2641720000000.0005},   // one step above 2.64172e12
        {1049,  0.00021996899999999998, 2.19969e12},           // one step below 0.000219969
        {33541, 6.28981e-6,             6.28981e10},
    },
    .elseMinimum = 1e-6,
    .elseMaximum = 1e10,
};

// clang-format on

constexpr VariableRow kRows[] = {
    // The step the device's table editor takes after a point is entered.
    {.item = item::LinearizationTablePostEdit,
     .label = "|en|TABLE EDITOR|de|TABELLENEDITOR|es|EDITOR DE TABLA|it|EDITOR DI TABELL|nl|TABEL EDITOR|fr|\xC9" "DITEUR TABLE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(3), .maxEnumIndex = 0,
     .enumeratorList = lists::kTableEditorSteps},

    // Measurands: the mass entry of the linear one is 128; each defaults to
    // its last entry. After a change the pressure basic-setup page 3 looks at
    // its visibility again, then the unit lists that the measurand decides
    // are chosen anew; offline, by the twins that also carry the unit over.
    {.item = item::MeasurandLinear,
     .label = "|en|LIN. MEASURAND|de|MESSGR. LINEAR|es|MEDIDA LINEAL|it|GRAND. MIS. LIN.|nl|LIN. MEASURAND|fr|VALEUR LIN\xC9" "AIRE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(3), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Height|de|F\xFCllh\xF6he|es|Altura|it|Altezza|nl|Hoogte|fr|Niveau"},
         {1, "|en|Volume|de|Volumen|es|Volumen|it|Volume|nl|Volume|fr|Volume"},
         {128, "|en|Mass|de|Masse|es|Mass|it|Mass|nl|Massa|fr|Masse"},
         {3, "|en|% (Height)|de|% (F\xFCllh\xF6he)|es|% (Height)|it|% (altezza)|nl|% (Hoogte)|fr|% (Niveau)"},
     },
     .actions = {
         {ActionList::PostEdit,
          {{.when = "isOnline == 0"_when,
            .then = {item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE_offline, item::set_LSLevelUnit_offline},
            .otherwise = {item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE, item::set_LSLevelUnit}}}},
         {ActionList::PostRead,
          {{.then = {item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE, item::set_LSLevelUnit}}}},
     }},
    {.item = item::MeasurandLinearized,
     .label = "|en|LINd. MEASURAND|de|MESSGR.LINEARIS.|es|MEDIDA LINd.|it|GRAND. LINEAR.TA|nl|LINd. MEASURAND|fr|VALEUR LINEARISE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(2), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Pressure and Volume|de|Druck und Volumen|es|Pressure and Volume|it|Pressione e volume|nl|Druk en Volume|fr|Pression et Volume"},
         {1, "|en|Pressure and Mass|de|Druck und Masse|es|Pressure and Mass|it|Pressione e massa|nl|Druk en Massa|fr|Pression et Masse"},
         {2, "|en|Pressure and %|de|Druck und %|es|Pressure and %|it|Pressione e %|nl|Druk en %|fr|Pression et %"},
     },
     .actions = {
         {ActionList::PostEdit,
          {{.when = "isOnline == 0"_when,
            .then = {item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE_offline, item::set_LSTankContentUnit_offline},
            .otherwise = {item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE, item::set_LSTankContentUnit}}}},
         {ActionList::PostRead,
          {{.then = {item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE, item::set_LSTankContentUnit}}}},
     }},
    {.item = item::MeasurandCombined,
     .label = "|en|COMB.MEASURAND|de|MESSGR.KOMB.|es|MEDIDA COMB.|it|GRAND. COMBINATA|nl|COMB.MEASURAND|fr|VALEUR COMBINEE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(5), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Height and Volume|de|H\xF6he und Volumen|es|Height and Volume|it|Altezza e volume|nl|Hoogte en Volume|fr|Niveau et Volume"},
         {1, "|en|Height and Mass|de|H\xF6he und Masse|es|Height and Masse|it|Altezza e masse|nl|Hoogte en Massa|fr|Niveau et Masse"},
         {2, "|en|Height and %|de|H\xF6he und %|es|Height and %|it|Altezza e  %|nl|Hoogte en %|fr|Niveau et %"},
         {3, "|en|% Height and Volume|de|% H\xF6he und Volumen|es|% Height and Volume|it|% Altezza e volume|nl|% Hoogte & Vol.|fr|% Niveau et Volume"},
         {4, "|en|% Height and Mass|de|% H\xF6he und Masse|es|% Height and Mass|it|% Altezza e massa|nl|% Hoogte & Massa|fr|% Niveau et Masse"},
         {5, "|en|% Height and %|de|% H\xF6he und %|es|% Height and %|it|% Altezza e %|nl|% Hoogte en %|fr|% Niveau et %"},
     },
     .actions = {
         {ActionList::PostEdit,
          {{.when = "isOnline == 0"_when,
            .then = {item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE_offline, item::set_LSLevelUnit_offline,
                     item::set_LSTankContentUnit_offline},
            .otherwise = {item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE, item::set_LSLevelUnit,
                          item::set_LSTankContentUnit}}}},
         {ActionList::PostRead,
          {{.then = {item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE, item::set_LSLevelUnit,
                     item::set_LSTankContentUnit}}}},
     }},

    // The device's own table editor: which table is shown, and how editing
    // begins (a new table counts as a modification of the local table).
    {.item = item::LinearizationTableSelection,
     .label = "|en|TABLE SELECTION|de|TABELLENAUSWAHL|es|SELECCI\xD3N TABLA|it|TABELLA DI SELEZ|nl|TABEL SELECTIE|fr|SELECT. TABLE L.",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|View meas.Table|de|Messtabellenansicht|es|View meas.Table|it|View meas.Table|nl|Tabel bekijken|fr|Table de Mesure"},
         {1, "|en|Editor Table|de|Tabelleneditor|es|Editor Table|it|Editor di tabella|nl|Edit tabel|fr|Tableau Edition"},
     }},
    {.item = item::LinearizationTablePreEdit,
     .label = "|en|EDITOR TABLE|de|TABELLENEDITOR|es|EDITOR TABLE|it|EDITOR DI TABELL|nl|TABEL EDITOR|fr|TABLE D\xB4\xC9" "DITION",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Continue edit|de|Weitereditieren|es|Continue edit|it|Continua modifica|nl|Doorgaan editeren|fr|Continuer edition"},
         {1, "|en|New Table|de|Neue Tabelle|es|New Table|it|Nuova tabella|nl|Nieuwe tabel|fr|Nouvelle Table"},
         {2, "|en|Edit measure table|de|Messtabelle edit.|es|Edit measure table|it|Edit measure table|nl|Edit tabel|fr|Ed.Table en m\xE9sure"},
     },
     .actions = {{ActionList::PostEdit, {{.then = {item::method_table_modified_lin}}}}}},

    // Tank dimensions: the volume in its volume unit, the height within its
    // edit limits; gravity is a service parameter.
    {.item = item::AccelerationOfGravity,
     .label = "|en|ACC. OF GRAVITY|de|GRAVITATION|es|ACC. DE GRAVEDAD|it|ACC. DI GRAVITA'|nl|ZWAARTEKRACHT|fr|GRAVITATION",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kServiceUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".7f", .range = bounds(real(9.5), real(10.0)),
     .defaultValue = real(9.80665), .constantUnit = "|en|m/s\xB2"},
    {.item = item::LevelTankVolume,
     .label = "|en|TANK VOLUME|de|TANK VOLUMEN|es|VOLUMEN TANQUE|it|VOLUME SERBATOIO|nl|TANK VOLUME|fr|VOLUME CUVE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".7f", .range = unitRange(item::VolumeUnit, kTankVolumeRange),
     .defaultValue = real(1.0)},
    {.item = item::LevelTankHeight,
     .label = "|en|TANK HEIGHT|de|TANKH\xD6HE|es|ALTURA TANQUE|it|ALTEZZA LIV SERB|nl|TANK HOOGTE|fr|HAUTEUR CUVE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lLevel100PercentValue), valueOf(item::uLevel100PercentValue)),
     .defaultValue = real(1.0)},

    // Pressure input inversion and turn-down are service parameters; the
    // minimum span follows the pressure unit.
    {.item = item::Pressure1InputInversion,
     .label = "|en|INP.PRESS INVERS|de|DRUCK INVERT.|es|INP.PRESS INVERS|it|INVERS.PRESSIONE|nl|DRUK SIGN.INVERS|fr|INVERS. PRESSION",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kServiceUnlocked, .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0, .enumeratorList = lists::kNoYes},
    {.item = item::MinSpan,
     .label = "|en|MINIMUM SPAN|de|MINIMALE SPANNE|es|MINIMUM SPAN|it|SPAN MINIMO|nl|MINIMUM SPAN|fr|\xC9TENDUE MINIMUM",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange), .defaultValue = real(0.0)},
    {.item = item::MaxTurnDown,
     .label = "|en|MAX. TURNDOWN|de|MAX. TURNDOWN|es|MAX RANGEAB.|it|MAX. TURNDOWN|nl|MAX. TURNDOWN|fr|RANGEABILITE MAX",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kServiceUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".1f", .range = bounds(real(1.0), real(600.0)),
     .defaultValue = real(100.0)},
    // Local values without a command; their edit range is whatever the edit
    // limits hold, passed on unchecked.
    {.item = item::TankContentLowerRangeValue,
     .label = "", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lCalculateTankContentRangeValueEditLimits),
                     valueOf(item::uCalculateTankContentRangeValueEditLimits)),
     .defaultValue = real(0.0)},
    {.item = item::TankContentUpperRangeValue,
     .label = "", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lCalculateTankContentRangeValueEditLimits),
                     valueOf(item::uCalculateTankContentRangeValueEditLimits)),
     .defaultValue = real(100.0)},
};

// checkVariableRows runs at compile time, so a row that it rejects stops the build.
// LevelTankHeight and the two tank-content range values take their bounds from valueOf other
// items, so they hold item names rather than numbers, and passing this check says nothing about
// the limits an edit will meet. The rows with fixed bounds keep their defaults inside them:
// gravity 9.80665 lies within 9.5 to 10.0, and turn-down 100.0 lies within 1.0 to 600.0. A
// maintainer who narrows those bounds must keep each default inside.
static_assert(checkVariableRows(kRows));

}  // namespace

// This publishes the fourteen rows above as display::kMeasurementVariables, a view over the array
// rather than a copy. Its size comes from the array, so adding or removing a row needs no edit
// here. kRows has static storage and the span is built from a constant expression, so the span is
// constant-initialised. It can be read from other translation units even during their own static
// initialisation.
const std::span<const VariableRow> display::kMeasurementVariables = kRows;

}  // namespace dtm
