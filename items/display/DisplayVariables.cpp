// The rows of the display's main-line format switch, the peak-hold steps, the
// memory module's saving cycle and the two totaliser values.
#include "items/display/DisplayLists.h"
#include "items/display/DisplayTables.h"

namespace dtm {

namespace {

using display::kServiceUnlocked;

// clang-format off

// The totaliser values: 1e10 of each list's base unit (kg, m3, Nm3, Sm3) in
// the unit at each position; the user unit takes 1e10 itself.
constexpr UnitRangeTable kTotalizerVolumeRange = {
    .units = lists::kTotalizerVolumeUnits,
    .rows = {
        {1995,  -1e10,                1e10},
        {1038,  -1e13,                1e13},
        {1041,  -1e11,                1e11},
        {1036,  -1e16,                1e16},
        {1035,  -1e13,                1e13},
        {1034,  -1e10,                1e10},
        {33548, -1e7,                 1e7},
        {1043,  -3.53147e11,          3.53147e11},
        {33549, -3.53147e8,           3.53147e8},
        {1048,  -2641720000000.0005,  2641720000000.0005},  // one step above 2.64172e12
        {1049,  -2.19969e12,          2.19969e12},
        {33283, -2.64172e9,           2.64172e9},
        {33541, -6.28981e10,          6.28981e10},
    },
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};
constexpr UnitRangeTable kTotalizerNormVolumeRange = {
    .units = lists::kNormVolumeUnits,
    .rows = {
        {1995,  -1e10, 1e10},
        {36608, -1e13, 1e13},
        {1521,  -1e10, 1e10},
    },
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};
constexpr UnitRangeTable kTotalizerStandardVolumeRange = {
    .units = lists::kStandardVolumeUnits,
    .rows = {
        {1995,  -1e10,       1e10},
        {36352, -1e13,       1e13},
        {1526,  -1e10,       1e10},
        {36353, -6.10237e14, 6.10237e14},
        {1053,  -3.53147e11, 3.53147e11},
    },
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};
// By the totaliser unit-list selector, which both totalisers follow. A
// selector outside 0 to 3 gives the integer 1 as both bounds.
constexpr NestedRangeCase kTotalizerRanges[] = {
    {0, &lists::kMassRange},
    {1, &kTotalizerVolumeRange},
    {2, &kTotalizerNormVolumeRange},
    {3, &kTotalizerStandardVolumeRange},
};

// clang-format on

// The formats of the totaliser values follow the display's main-line format.
constexpr MainlineRule kMainlineFormat = {item::DisplayMainlineFormat, {0, 1, 2, 3, 4, 5}};

constexpr VariableRow kRows[] = {
    // A display setting, writable in every lock state.
    {.item = item::AutomaticMainLineFormat,
     .label = "|en|MAIN DATA FORMAT|de|FORMAT HAUPTZEIL|es|FORM LINEA PRI|it|FORMA RIGA PRINC|nl|INHOUD HFD.REGEL|fr|FORMAT LIGN.PRIN",
     .help = "", .handling = HandlingForm::ReadWrite, .size = 1, .defaultValue = integer(6), .maxEnumIndex = 0,
     // The decimal formats come first, then the automatic one.
     .enumerators = {{6, "|en|Auto|de|Auto|es|Auto|it|Auto|nl|Auto|fr|Auto"}},
     .enumeratorList = lists::kDecimalFormats},
    // Service parameters: the peak-hold steps of pressure (of full scale)
    // and temperature, and the memory module's saving cycle in steps of 20 s.
    {.item = item::PeakHoldIncrementFaktor,
     .label = "|en|P PEAKHOLD.STEP|de|P SCHLPZ.SCHRITT|es|PRES. PASO HOLD|it|CONT.PICCHI P.|nl|P PEAKHOLD.STEP|fr|RESOL. ENREG. P.",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kServiceUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".3f", .range = bounds(real(0.001), real(1.0)),
     .defaultValue = real(0.01), .constantUnit = "|en|FS"},
    {.item = item::Temperature1PeakHoldIncrementOffset,
     .label = "|en|T PEAKHOLD.STEP|de|T SCHLPZ.SCHRITT|es|TEMP PASO HOLD|it|CONT.PICCHI T.|nl|T PEAKHOLD.STEP|fr|RESOL. ENREG. T.",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kServiceUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".1f", .range = bounds(real(0.1), real(10.0)),
     .defaultValue = real(1.0), .constantUnit = "|en|K"},
    {.item = item::TessalySavingCycleTime,
     .label = "|en|TESS.SAVING CYCL|de|TESS.SPEICH.ZYKL|es|CICLO GRAB. TESS|it|CICLO TESS.SALV.|nl|TESS.OPSLAG FREQ|fr|CYCLE ENR. TESSA",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kServiceUnlocked, .size = 1,
     .formats = FormatForm::EditThenDisplay, .format = "3u", .range = bounds(integer(3), integer(65)),
     .defaultValue = integer(45), .constantUnit = "|en|*20s"},

    // Totaliser values, in the unit of their own totaliser unit.
    {.item = item::Totalizer1Float,
     .label = "|en|TOTALIZER 1|de|SUMMENZ\xC4HLER 1|es|TOTALIZADOR 1|it|TOTALIZZATORE 1|nl|TOTAALTELLER 1|fr|TOTALISEUR 1",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::Mainline, .mainline = kMainlineFormat,
     .range = nestedRange(item::LSTotalizer1Unit, item::Totalizer1Unit, kTotalizerRanges),
     .defaultValue = real(0.0)},
    {.item = item::Totalizer2Float,
     .label = "|en|TOTALIZER 2|de|SUMMENZ\xC4HLER 2|es|TOTALIZADOR 2|it|TOTALIZZATORE 2|nl|TOTAALTELLER 2|fr|TOTALISEUR 2",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::Mainline, .mainline = kMainlineFormat,
     .range = nestedRange(item::LSTotalizer1Unit, item::Totalizer2Unit, kTotalizerRanges),
     .defaultValue = real(0.0)},
};

static_assert(checkVariableRows(kRows));

}  // namespace

const std::span<const VariableRow> display::kDisplayVariables = kRows;

}  // namespace dtm
