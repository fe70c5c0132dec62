// The rows of the flow maximum, creep-flow, totaliser, mass and volume flow
// unit and suppressed-flow variables, by topic.
#include "items/SharedLists.h"
#include "items/scaling/ScalingTables.h"

namespace dtm {

namespace {

// Write access: while the device is unlocked (3) or service unlocked (4).
constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;
// Write access of a service parameter: while service unlocked alone.
constexpr Condition kServiceUnlocked = "StatusLocking == 4"_when;

constexpr const char kPercent[] = "|en|%";

// What a totaliser does on negative flow.
constexpr EnumeratorRow kTotalizerModes[] = {
    {0, "|en|Inc. on neg. flow|de|Neg.flow: aufw.|es|Caud.neg.: inc.|it|Port.neg.: anum.|nl|Flow neg.: opl.|fr|D\xE9" "b.n\xE9g.: inc"},
    {1, "|en|Dec. on neg. flow|de|Neg.flow: abw.|es|Caud.neg.: dec.|it|Port.neg.: dec.|nl|Flow neg.: afn.|fr|D\xE9" "b.n\xE9g.: d\xE9" "c"},
    {2, "|en|Stop on neg. flow|de|Neg.flow: stop|es|Caud.neg.: stop|it|Port.neg.: stop|nl|Flow neg.: stop|fr|D\xE9" "b.n\xE9g.: stop"},
};

// The suppressed flow: +-1e10 of each list's base unit (kg/s, m3/s, Nm3/s,
// Sm3/s) in the unit at each position, the product of 1e10 and the unit's
// conversion factor in double precision (so lb/s, lb/min and USgal/s are one
// step off their short decimals); the user unit takes 1e10.
// clang-format off
constexpr UnitRangeTable kMassFlowRange = {
    .units = lists::kMassFlowUnits,
    .rows = {
        // code     minimum                  maximum
        {1995,  -1e10,                   1e10},
        {1318,  -1e13,                   1e13},
        {1322,  -1e10,                   1e10},
        {1323,  -6e11,                   6e11},
        {1324,  -3.6e13,                 3.6e13},
        {1326,  -1e7,                    1e7},
        {1327,  -6e8,                    6e8},
        {1328,  -3.6e10,                 3.6e10},
        {1329,  -8.64e11,                8.64e11},
        {33280, -3.5274e11,              3.5274e11},
        {33281, -2.11644e13,             2.11644e13},
        {1330,  -2.2046199999999996e10,  2.2046199999999996e10},
        {1331,  -1.3227699999999998e12,  1.3227699999999998e12},
        {1332,  -7.93664e13,             7.93664e13},
        {1338,  -9.84206e6,              9.84206e6},
        {1339,  -5.90524e8,              5.90524e8},
        {1340,  -3.54314e10,             3.54314e10},
        {1341,  -8.50354e11,             8.50354e11},
    },
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};
constexpr UnitRangeTable kVolumeFlowRange = {
    .units = lists::kVolumeFlowUnits,
    .rows = {
        {1995,  -1e10,                   1e10},
        {32768, -1e13,                   1e13},
        {32769, -6e14,                   6e14},
        {32770, -3.6e16,                 3.6e16},
        {1347,  -1e10,                   1e10},
        {1348,  -6e11,                   6e11},
        {1349,  -3.6e13,                 3.6e13},
        {1350,  -8.64e14,                8.64e14},
        {1351,  -1e13,                   1e13},
        {1352,  -6e14,                   6e14},
        {1353,  -3.6e16,                 3.6e16},
        {32776, -1e11,                   1e11},
        {32777, -6e12,                   6e12},
        {32778, -3.6e14,                 3.6e14},
        {32779, -8.64e15,                8.64e15},
        {1356,  -3.53147e11,             3.53147e11},
        {1357,  -2.11888e13,             2.11888e13},
        {1358,  -1.27133e15,             1.27133e15},
        {1359,  -3.05119e16,             3.05119e16},
        {32815, -3.53147e11,             3.53147e11},
        {32785, -2.11888e13,             2.11888e13},
        {32786, -1.27133e15,             1.27133e15},
        {32787, -3.05119e16,             3.05119e16},
        {32791, -3.3814e14,              3.3814e14},
        {32792, -2.02884e16,             2.02884e16},
        {1362,  -2.6417200000000005e12,  2.6417200000000005e12},
        {1363,  -1.58503e14,             1.58503e14},
        {1364,  -9.51019e15,             9.51019e15},
        {1365,  -2.28245e17,             2.28245e17},
        {1367,  -2.19969e12,             2.19969e12},
        {1368,  -1.31982e14,             1.31982e14},
        {1369,  -7.91889e15,             7.91889e15},
        {1371,  -6.28981e10,             6.28981e10},
        {1372,  -3.77389e12,             3.77389e12},
        {1373,  -2.26433e14,             2.26433e14},
        {1374,  -5.4344e15,              5.4344e15},
    },
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};
constexpr UnitRangeTable kNormFlowRange = {
    .units = lists::kNormFlowUnits,
    .rows = {
        {1995,  -1e10,                   1e10},
        {1522,  -1e10,                   1e10},
        {1523,  -6e11,                   6e11},
        {1524,  -3.6e13,                 3.6e13},
        {1525,  -8.64e14,                8.64e14},
    },
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};
constexpr UnitRangeTable kStandardFlowRange = {
    .units = lists::kStandardFlowUnits,
    .rows = {
        {1995,  -1e10,                   1e10},
        {1527,  -1e10,                   1e10},
        {1528,  -6e11,                   6e11},
        {1529,  -3.6e13,                 3.6e13},
        {1530,  -8.64e14,                8.64e14},
        {33028, -3.53147e11,             3.53147e11},
        {1360,  -2.11888e13,             2.11888e13},
        {1361,  -1.27133e15,             1.27133e15},
        {33031, -3.05119e16,             3.05119e16},
    },
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};

// The flow unit's list by the unit-list selector: mass, volume, norm and
// standard flow. Any other selector value gives the integer 1 for both bounds.
constexpr NestedRangeCase kFlowRanges[] = {
    {0, &kMassFlowRange}, {1, &kVolumeFlowRange}, {2, &kNormFlowRange}, {3, &kStandardFlowRange},
};

constexpr VariableRow kRows[] = {
    // Flow maximum and creep-flow suppression: the hysteresis is a service
    // parameter.
    {.item = item::FlowMax,
     .label = "|en|MAX. FLOW|de|MAX. DURCHFLUSS|es|CAUDAL M\xC1X|it|MAX. PORTATA|nl|MAX. FLOW|fr|D\xC9" "BIT MAX",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".6f",
     .range = bounds(valueOf(item::lFlowMax), valueOf(item::uFlowMax)), .defaultValue = real(1.0)},
    {.item = item::CreepFlowSuppressionHysteresis,
     .label = "|en|CREEP FLOW HYST.|de|SCHLEICHM. HYST.|es|HIST. SUP. CAUD.|it|IST.BASSA PORT.|nl|CREEP FLOW HYST.|fr|HYST. SUPP.DEBIT",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kServiceUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".2f", .range = bounds(real(0.0), real(50.0)),
     .defaultValue = real(1.0), .constantUnit = kPercent},
    {.item = item::CreepFlowSuppressionOffThreshold,
     .label = "|en|SET.L.FL.CUT-OFF|de|SCHLEICHM.SETZEN|es|CAUDAL RES. OFF|it|VALORE CUT-OFF|nl|L. FL. C.OFF UIT|fr|VAL.D\xC9" "BIT FUITE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".2f", .range = bounds(real(0.0), real(50.0)),
     .defaultValue = real(5.0), .constantUnit = kPercent},
    {.item = item::CreepFlowSuppressionEnable,
     .label = "|en|LOW FLOW CUT-OFF|de|SCHLEICHM. MODUS|es|CAUDAL RESIDUAL|it|ATTIVA CUT-OFF|nl|LOW FLOW CUT-OFF|fr|SUPP.D\xC9" "BIT FUITE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0, .enumeratorList = lists::kOffOn},

    // Factors of the user units of the totalisers and of mass.
    {.item = item::Totalizer1UnitScale,
     .label = "|en|FACT.U.U.TOTAL.1|de|FAKT.BEN.EINH.S1|es|FACTOR TOTALIZ.1|it|FATT. TOTALIZZ.1|nl|FACTOR TELLER 1|fr|FACT.TOTALISAT1",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".6f", .range = bounds(real(1e-06), real(1e6)),
     .defaultValue = real(1.0)},
    {.item = item::Totalizer2UnitScale,
     .label = "|en|FACT.U.U.TOTAL.2|de|FAKT.BEN.EINH.S2|es|FACTOR TOTALIZ.2|it|FATT.TOTALIZZ. 2|nl|FACTOR TELLER 2|fr|FACT.TOTALISAT2",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".6f", .range = bounds(real(1e-06), real(1e6)),
     .defaultValue = real(1.0)},
    {.item = item::MassUnitScale,
     .label = "|en|CUST.UNIT FACT.M|de|FAKT.BEN.EINH. M|es|FACT.UN. LIBR. M|it|FATT.UNIT\xC0 LIB.M|nl|FACT.KLANTEENH.M|fr|FACT.UNIT\xC9 MAS",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".6f", .range = bounds(real(1e-06), real(1e6)),
     .defaultValue = real(1.0)},

    // Totaliser reset (totaliser 1 only) and modes.
    {.item = item::Totalizer1Reset,
     .label = "|en|RESET TOTALISER1|de|RESET SUMMENZ. 1|es|RESET TOTALIZER1|it|RESET TOTALIZZ 1|nl|RESET TELLER 1|fr|RESET TOTALIS.1",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Abort|de|Abbrechen|es|Salir|it|Interrompi|nl|Afbreken|fr|Interrompre"},
         {1, "|en|Reset|de|R\xFC" "cksetzen|es|Reset|it|Reset|nl|Reset|fr|Remise \xE0 z\xE9ro"},
     }},
    {.item = item::Totalizer1Mode,
     .label = "|en|NEG. FLOW TOT. 1|de|MODUS SUMMENZ. 1|es|MODO TOTALIZER 1|it|MOD.TOTALIZZ 1|nl|MOD.FLOW TELLER1|fr|MODE TOTALIS.1",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0, .enumeratorList = kTotalizerModes},
    {.item = item::Totalizer2Mode,
     .label = "|en|NEG. FLOW TOT. 2|de|MODUS SUMMENZ. 2|es|MODO TOTALIZER 2|it|MOD.TOTALIZZ 2|nl|MOD.FLOW TELLER2|fr|MODE TOTALIS.2",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0, .enumeratorList = kTotalizerModes},

    // Suppressed flow: read only, decimals of the main display line, range
    // by the flow unit within the list its selector chooses.
    {.item = item::FlowAfterSuppression,
     .label = "|en|SUPPRESSED FLOW|de|DURCHFLUSS|es|CAUDAL|it|PORTATA|nl|FLOW|fr|D\xC9" "BIT",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::Mainline,
     .mainline = {item::DisplayMainlineFormat, {0, 1, 2, 3, 4, 5}},
     .range = nestedRange(item::LSFLowUnit, item::FlowUnit, kFlowRanges), .defaultValue = real(0.0)},

    // Flow units: after an edit the device gets the new unit and the flow
    // and primary value units are read back; offline the flow unit's list
    // selector is brought up to date as well.
    {.item = item::MassFlowUnit,
     .label = "|en|MASS FLOW UNIT|de|EINH. MASSEFLUSS|es|UNIDAD CA.M\xC1SICO|it|UNITA' DI MASSA|nl|EENH. MASSAFLOW|fr|UNIT\xC9 D\xC9" "B.MASSE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 2,
     .defaultValue = integer(1322), .maxEnumIndex = 0, .enumeratorList = lists::kMassFlowUnits,
     .actions = {{ActionList::PostEdit, {{.then = {item::update_MassFlowUnit}},
                                         {.when = "isOnline == 0"_when, .then = {item::set_LSFLowUnit_offline}}}}}},
    {.item = item::VolumeFlowUnit,
     .label = "|en|UNIT FLOW|de|EINH. DURCHFLUSS|es|UNIDAD DE CAUDAL|it|UNIT\xC0 PORTATA|nl|EENH. VOLUMEFLOW|fr|UNIT\xC9 D\xC9" "BIT",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 2,
     .defaultValue = integer(1347), .maxEnumIndex = 0, .enumeratorList = lists::kVolumeFlowUnits,
     .actions = {{ActionList::PostEdit, {{.then = {item::update_VolumeFlowUnit}},
                                         {.when = "isOnline == 0"_when, .then = {item::set_LSFLowUnit_offline}}}}}},

    // Totaliser volume units: offline, editing totaliser 1's brings its unit
    // selection up to date (online the list is handed over empty); totaliser
    // 2 has no edit actions.
    {.item = item::Totalizer1VolumeUnit,
     .label = "|en|TOTALIZER 1 UNIT|de|EINH.SUMMENZ. 1|es|UNIDAD TOTALIZ 1|it|UNIT\xC0 TOTALIZZ 1|nl|EENHEID TELLER 1|fr|UNIT\xC9 TOTALIS.1",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 2,
     .defaultValue = integer(1034), .maxEnumIndex = 0, .enumeratorList = lists::kTotalizerVolumeUnits,
     .actions = {{ActionList::PostEdit, {{.when = "isOnline == 0"_when, .then = {item::set_LSTotalizer1Unit_offline}}}}}},
    {.item = item::Totalizer2VolumeUnit,
     .label = "|en|TOTALIZER 2 UNIT|de|EINH.SUMMENZ. 2|es|UNIDAD TOTALIZ 2|it|UNIT\xC0 TOTALIZZ 2|nl|EENHEID TELLER 2|fr|UNIT\xC9 TOTALIS.2",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 2,
     .defaultValue = integer(1034), .maxEnumIndex = 0, .enumeratorList = lists::kTotalizerVolumeUnits},
};
// clang-format on

static_assert(checkVariableRows(kRows));

}  // namespace

const std::span<const VariableRow> kFlowVariables = kRows;

}  // namespace dtm
