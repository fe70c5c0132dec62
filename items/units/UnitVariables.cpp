// The rows of the level and flow types and of the unit variables: the four
// unit-list selectors and the units whose lists they choose, the height, mass
// and per-type totaliser units, the linear limits, and the virtual density
// and volume unit.
#include "items/SharedLists.h"
#include "items/units/UnitRowChecks.h"
#include "items/units/UnitTables.h"

namespace dtm {

namespace {

// Writable while the device is unlocked or service-unlocked.
constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;
// The level type is set only in the standard level configuration.
constexpr Condition kLevelTypeWritable =
    "OperatingMode == 1 && ConfigurationType == 0 && (StatusLocking == 3 || StatusLocking == 4)"_when;
// Picks between offline and online action lists. When LevelType is edited with isOnline 0, the
// _offline page and selector actions run; with any other value, the .otherwise list runs. FlowType
// always runs update_FlowUnits first, then the offline or plain selector pair. StandardFlowUnit
// and NormFlowUnit run their update action on every edit, then set_LSFLowUnit_offline only when
// offline. HeightUnit, MassUnit and the three totaliser 1 units give only an offline entry, so an
// online edit of them runs nothing. No PostRead list uses this condition, so reads always run the
// plain actions.
constexpr Condition kOffline = "isOnline == 0"_when;

// The kinds of unit a selector offers.
constexpr const char kVolumeUnitKind[] =
    "|en|Volume Unit|de|Volumen Einheit|es|Unidad volumen|it|Unit\xE0 Volume|nl|Volume Unit|fr|Unit\xE9 Volume";
// Shared by both kind selectors at different numbers: mass is value 2 in LSLevelUnit but 1 in
// LSTankContentUnit, and kVolumeUnitKind is 1 and 0. LevelUnit and TankContentUnit choose their
// lists through enumeratorSelect on the selector's value, from kLevelUnitLists and
// kTankContentUnitLists. Each list table therefore follows its own selector's numbering, and
// reordering one selector's enumerators does not carry over to the other.
constexpr const char kMassUnitKind[] =
    "|en|Mass Unit|de|Masse Einheit|es|Unidad m\xE1sica|it|Unit\xE0 massa|nl|Mass Unit|fr|Unit\xE9 Masse";
// The last of LSTankContentUnit's three values (2), but value 3 in LSLevelUnit, between the mass
// kind (2) and the output kind (4), so the same numbering caution as for mass and volume applies.
// Both selectors default to 0. A new dataset therefore starts LSLevelUnit on the height kind and
// LSTankContentUnit on the volume kind.
constexpr const char kPercentUnitKind[] = "|en|% Unit|de|% Einheit|es|% Unidad|it|% Unit\xE0|nl|% Unit|fr|% Unit\xE9";
// Every value 0 to 3 of LSTotalizer1Unit carries this one text, so the selector shows the same
// label whatever it holds, and only its number tells the four apart. Like FlowType and LSFLowUnit,
// it has exactly four values. Totalizer1Unit and Totalizer2Unit both take their list from
// kTotalizerUnitLists through this one selector, so the two totalisers always offer the same list.
// FlowType's edits and reads run set_LSTotalizer1Unit or its offline variant.
constexpr const char kTotalizerUnitKind[] = "|en|TOTALIZER UNIT|de|EINH.SUMMENZ.|es||it||nl||fr|";

// Shared by the mass, standard-volume and norm-volume units of totaliser 1, so the three rows show
// one label and only the item tells them apart. Totalizer1Unit has its own, separate label
// literal. Each of the three runs set_LSTotalizer1Unit_offline, and only on an offline edit. Their
// defaults (1088, 1526 and 1521) equal those of the matching totaliser 2 rows, and the mass
// default also equals MassUnit's.
constexpr const char kTotalizer1UnitLabel[] =
    "|en|TOTALIZER 1 UNIT|de|EINH.SUMMENZ. 1|es|UNIDAD TOTALIZ 1|it|UNIT\xC0 TOTALIZZ 1|nl|EENHEID TELLER 1|fr|UNIT\xC9 TOTALIS.1";
// The totaliser 2 counterpart of the label above, used by the three per-type totaliser 2 units.
// These rows carry no actions, so editing one, online or offline, triggers nothing else.
// Totalizer2Unit takes its list from LSTotalizer1Unit, the same selector as totaliser 1, not from
// these rows. Each row repeats its totaliser 1 twin's list and default, so changing one twin
// leaves the other as it was.
constexpr const char kTotalizer2UnitLabel[] =
    "|en|TOTALIZER 2 UNIT|de|EINH.SUMMENZ. 2|es|UNIDAD TOTALIZ 2|it|UNIT\xC0 TOTALIZZ 2|nl|EENHEID TELLER 2|fr|UNIT\xC9 TOTALIS.2";

// clang-format off
constexpr VariableRow kRows[] = {
    // Level type: after an edit the set-up pages and the level and
    // tank-content unit lists follow it.
    {.item = item::LevelType,
     .label = "|en|LEVEL MODE|de|F\xDCLLSTANDSTYP|es|MODO NIVEL|it|MODO LIVELLO|nl|NIVEAU TYPE|fr|TYPE DE NIVEAU", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kLevelTypeWritable,
     .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Linear|de|Linear|es|Linear|it|Linear|nl|Lineair|fr|Lin\xE9" "aire"},
         {1, "|en|Pressure Linearized|de|Druck mit Kennlinie|es|Pressure Linearized|it|Pressure Linearized|nl|Druk gelin.|fr|Pression Linearis\xE9"},
         {2, "|en|Height Linearized|de|H\xF6he mit Kennlinie|es|Height Linearized|it|Height Linearized|nl|Hoogte gelin.|fr|Niveau Linearis\xE9"}},
     .actions = {
         {ActionList::PostEdit, {{.when = kOffline,
                                  .then = {item::updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE_offline,
                                           item::updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE_offline,
                                           item::updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE_offline,
                                           item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE_offline,
                                           item::set_LSLevelUnit_offline, item::set_LSTankContentUnit_offline},
                                  .otherwise = {item::updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE,
                                                item::updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE,
                                                item::updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE,
                                                item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE,
                                                item::set_LSLevelUnit, item::set_LSTankContentUnit}}}},
         {ActionList::PostRead, {{.then = {item::updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE,
                                           item::updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE,
                                           item::updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE,
                                           item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE,
                                           item::set_LSLevelUnit, item::set_LSTankContentUnit}}}}}},

    // Flow type and the flow units of norm and standard volume flow.
    {.item = item::StandardFlowUnit,
     .label = "|en|STD. FLOW UNIT|de|STD.DURCHFL.EINH|es|UNIDAD CAUDAL ST|it|UNITA' PORT.STD.|nl|EENHEID STD.FLOW|fr|UNIT\xC9 D\xC9" "B. STD.", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1527), .maxEnumIndex = 0,
     .enumeratorList = lists::kStandardFlowUnits,
     .actions = {{ActionList::PostEdit, {{.then = {item::update_StandardFlowUnit}},
                                         {.when = kOffline, .then = {item::set_LSFLowUnit_offline}}}}}},
    {.item = item::NormFlowUnit,
     .label = "|en|NORM FLOW UNIT|de|NORM.DURCHFL.EIN|es|UNIDAD CAUDAL N.|it|UN. PORT. NORM.|nl|EEENH. NORM FLOW|fr|UNIT\xC9 D\xC9" "B.NORM.", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1522), .maxEnumIndex = 0,
     .enumeratorList = lists::kNormFlowUnits,
     .actions = {{ActionList::PostEdit, {{.then = {item::update_NormFlowUnit}},
                                         {.when = kOffline, .then = {item::set_LSFLowUnit_offline}}}}}},
    {.item = item::FlowType,
     .label = "|en|FLOW-MEAS. TYPE|de|DURCHFLUSSTYP|es|TIPO CAUDAL|it|TIPO PORTATA|nl|FLOW TYPE|fr|TYPE DE D\xC9" "BIT", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1,
     .defaultValue = integer(1), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Mass|de|Masse|es|Masa|it|Mass|nl|Massa|fr|Masse"},
         {1, "|en|Volume operat. cond|de|Volumen Betriebsbed|es|Volumen cond. op.|it|Volume operat. cond|nl|Volume operat. cond|fr|Volume cond. util."},
         {2, "|en|Vol. norm cond.|de|Vol.Normbedingungen|es|Vol. cond. Norma|it|Vol. cond. Normales|nl|Vol. norm cond.|fr|Vol. cond. norm."},
         {3, "|en|Vol. std. cond.|de|Vol.Std.Bedingungen|es|Vol. cond. Est\xE1ndar|it|Vol. cond. estd.|nl|Vol. std. cond.|fr|Vol. cond. std."}},
     .actions = {
         {ActionList::PostEdit, {{.then = {item::update_FlowUnits}},
                                 {.when = kOffline,
                                  .then = {item::set_LSTotalizer1Unit_offline, item::set_LSFLowUnit_offline},
                                  .otherwise = {item::set_LSTotalizer1Unit, item::set_LSFLowUnit}}}},
         {ActionList::PostRead, {{.then = {item::update_FlowUnits, item::set_LSTotalizer1Unit, item::set_LSFLowUnit}}}}}},

    // Height and mass units: an offline edit carries the new unit over into
    // the level unit (and the tank-content unit).
    {.item = item::HeightUnit,
     .label = "|en|HEIGHT UNIT|de|EINHEIT H\xD6HE|es|UNIDAD ALTURA|it|UNITA' ALTEZZA|nl|HOOGTE EENHEID|fr|UNIT\xC9 HAUTEUR", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1010), .maxEnumIndex = 0,
     .enumeratorList = lists::kHeightUnits,
     .actions = {{ActionList::PostEdit, {{.when = kOffline, .then = {item::set_LSLevelUnit_offline}}}}}},
    {.item = item::MassUnit,
     .label = "|en|MASS UNIT|de|EINHEIT MASSE|es|UNIDAD M\xC1SICA|it|UNITA' MASSA|nl|MASSA EENHEID|fr|UNIT\xC9 MASSE", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1088), .maxEnumIndex = 0,
     .enumeratorList = lists::kMassUnits,
     .actions = {{ActionList::PostEdit, {{.when = kOffline, .then = {item::set_LSTankContentUnit_offline, item::set_LSLevelUnit_offline}}}}}},

    // Per-type totaliser units: an offline edit of a totaliser 1 unit carries
    // it over into Totalizer1Unit; the totaliser 2 units have no actions.
    {.item = item::Totalizer1MassUnit,
     .label = kTotalizer1UnitLabel, .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1088), .maxEnumIndex = 0,
     .enumeratorList = lists::kMassUnits,
     .actions = {{ActionList::PostEdit, {{.when = kOffline, .then = {item::set_LSTotalizer1Unit_offline}}}}}},
    {.item = item::Totalizer2MassUnit,
     .label = kTotalizer2UnitLabel, .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1088), .maxEnumIndex = 0,
     .enumeratorList = lists::kMassUnits},
    {.item = item::Totalizer1StandardVolumeUnit,
     .label = kTotalizer1UnitLabel, .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1526), .maxEnumIndex = 0,
     .enumeratorList = lists::kStandardVolumeUnits,
     .actions = {{ActionList::PostEdit, {{.when = kOffline, .then = {item::set_LSTotalizer1Unit_offline}}}}}},
    {.item = item::Totalizer2StandardVolumeUnit,
     .label = kTotalizer2UnitLabel, .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1526), .maxEnumIndex = 0,
     .enumeratorList = lists::kStandardVolumeUnits},
    {.item = item::Totalizer1NormVolumeUnit,
     .label = kTotalizer1UnitLabel, .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1521), .maxEnumIndex = 0,
     .enumeratorList = lists::kNormVolumeUnits,
     .actions = {{ActionList::PostEdit, {{.when = kOffline, .then = {item::set_LSTotalizer1Unit_offline}}}}}},
    {.item = item::Totalizer2NormVolumeUnit,
     .label = kTotalizer2UnitLabel, .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1521), .maxEnumIndex = 0,
     .enumeratorList = lists::kNormVolumeUnits},

    // Flow unit: the list of the flow type that LSFLowUnit holds.
    {.item = item::LSFLowUnit,
     .label = "", .help = "", .handling = HandlingForm::ReadWrite,
     .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|MASS FLOW UNIT|de|EINH. MASSEFLUSS|es||it||nl||fr|"},
         {1, "|en|UNIT FLOW|de|EINH. DURCHFLUSS|es||it||nl||fr|"},
         {2, "|en|NORM FLOW UNIT|de|NORM.DURCHFL.EIN|es||it||nl||fr|"},
         {3, "|en|STD. FLOW UNIT|de|STD.DURCHFL.EINH|es||it||nl||fr|"}}},
    {.item = item::FlowUnit,
     .label = "|en|UNIT FLOW|de|EINH. DURCHFLUSS|es|UNIDAD DE CAUDAL|it|UNITA PORTATA|nl|EENH. VOLUMEFLOW|fr|UNIT\xC9 D\xC9" "BIT", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1318), .maxEnumIndex = 0,
     .enumeratorSelect = {item::LSFLowUnit, lists::kFlowUnitLists}},

    // Totaliser units: one selector chooses the list of both totalisers.
    {.item = item::LSTotalizer1Unit,
     .label = "", .help = "", .handling = HandlingForm::ReadWrite,
     .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {{0, kTotalizerUnitKind}, {1, kTotalizerUnitKind}, {2, kTotalizerUnitKind}, {3, kTotalizerUnitKind}}},
    {.item = item::Totalizer1Unit,
     .label = "|en|TOTAL.1 ENG.UNIT|de|EINH.SUMMENZ. 1|es|UNIDAD TOTALIZ1|it|UNITA TOTALIZ.1|nl|EENHEID TELLER 1|fr|UNIT\xC9 TOTALIS.1", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1089), .maxEnumIndex = 0,
     .enumeratorSelect = {item::LSTotalizer1Unit, lists::kTotalizerUnitLists}},
    {.item = item::Totalizer2Unit,
     .label = "|en|TOTAL.2 ENG.UNIT|de|EINH.SUMMENZ. 2|es|UNIDAD TOTALIZ2|it|UNITA TOTALIZ.2|nl|EENHEID TELLER 2|fr|UNIT\xC9 TOTALIS2", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1089), .maxEnumIndex = 0,
     .enumeratorSelect = {item::LSTotalizer1Unit, lists::kTotalizerUnitLists}},

    // Device name, as the physical block reports it: 16 underscores.
    {.item = item::DeviceNameString,
     .label = "|en|DEVICE NAME STR.|de|GER\xC4TE NAME STR.|es|NOMBRE EQUIPO ST|it|NOME STRINGA STR|nl|INSTRUMENT NAAM|fr|NOM APPAREIL", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 16,
     .defaultValue = text("________________")},

    // Level unit: the list of the kind that LSLevelUnit holds (5: pressure).
    {.item = item::LSLevelUnit,
     .label = "", .help = "", .handling = HandlingForm::ReadWrite,
     .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Height Unit|de|Einheit H\xF6he|es||it||nl||fr|"},
         {1, kVolumeUnitKind},
         {2, kMassUnitKind},
         {3, kPercentUnitKind},
         {4, "|en|Output Unit|de|Ausgabeeinheit|es||it||nl||fr|"},
         {5, "|en||de||es||it||nl||fr|"}}},
    {.item = item::LevelUnit,
     .label = "|en|ENG. UNIT LEVEL|de|EINHEIT F\xDCLLSTND|es|UN. NIV.PRODUCTO|it|UNIT\xC0 LIVELLO|nl|EENHEID NIVEAU|fr|UNIT\xC9 NIVEAU", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2,
     .defaultValue = integer(1012), .maxEnumIndex = 0,
     .enumeratorSelect = {item::LSLevelUnit, lists::kLevelUnitLists}},

    // Tank-content unit: the list of the kind that LSTankContentUnit holds.
    {.item = item::LSTankContentUnit,
     .label = "", .help = "", .handling = HandlingForm::ReadWrite,
     .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {{0, kVolumeUnitKind}, {1, kMassUnitKind}, {2, kPercentUnitKind}}},
    {.item = item::TankContentUnit,
     .label = "|en|TANK CONTENTUNIT|de|EINH. TANKINHALT|es|TANK CONTENTUNIT|it|UNITA CONT. SERB|nl|EENHEID TANKINH.|fr|UNIT.UTILISATEUR", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2,
     .defaultValue = integer(1038), .maxEnumIndex = 0,
     .enumeratorSelect = {item::LSTankContentUnit, lists::kTankContentUnitLists}},

    // Linear limits, in mbar.
    {.item = item::LinearMin,
     .label = "|en|VALUE LIN. MIN.|de|WERT V.LIN. MIN.|fr|VALEUR LIN. MINI|it|VAL. MIN.LINEARE|es|VALUE LIN. MIN.|nl|MIN. WAARDE LIN.", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(real(-1e10), real(1e10)),
     .defaultValue = real(0.0), .constantUnit = "|en|mbar"},
    {.item = item::LinearMax,
     .label = "|en|VALUE LIN. MAX|de|WERT V.LIN. MAX.|fr|VALEUR LIN. MAXI|it|VAL. MAX.LINEARE|es|VALUE LIN. MAX|nl|MAX.LIN. WAARDE", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(real(-1e10), real(1e10)),
     .defaultValue = real(0.0), .constantUnit = "|en|mbar"},

    // Virtual level adjustment: the density in the unit VirtualLevelUnitDensity
    // holds, and a volume unit that stays in the module.
    {.item = item::VirtualLevelAdjustDensity,
     .label = "|en|ADJUST DENSITY|de|DICHTE ABGLEICH|es|AJUSTE DENSIDAD|it|AGGIUST.DENSITA'|nl|DICHTH. AANPAS.|fr|DENSIT\xC9 CALIBRAT", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".3f",
     .range = unitRange(item::VirtualLevelUnitDensity, lists::kDensityRange),
     .defaultValue = real(1.0)},
    {.item = item::VirtualVolumeUnit,
     .label = "", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1034), .maxEnumIndex = 0,
     .enumeratorList = lists::kVolumeUnits},
};
// clang-format on

static_assert(checkVariableRows(kRows));
// Among the 26 rows, the only string default belongs to DeviceNameString: 16 underscores against
// .size = 16, so the check passes. Every other row has an integer or real default and is skipped,
// which is why LinearMin, LinearMax and VirtualLevelAdjustDensity can omit .size. A text row added
// later, or a change to the device-name size, must keep its default's length equal to its size, or
// this assertion stops the build.
static_assert(stringDefaultsFillTheirSize(kRows));

}  // namespace

// Exported through the extern declaration in UnitTables.h, which also gives this const definition
// external linkage. Without that include the name would be internal, and addUnitItems would fail
// to link. The anonymous-namespace kRows, kUnlocked and kOffline do not clash with the same names
// in DeviceDataVariables.cpp. addUnitItems registers these 26 rows last, after the device-data and
// user-unit rows. The span refers to static storage, so it stays valid for the whole run.
const std::span<const VariableRow> kUnitVariables = kRows;

}  // namespace dtm
