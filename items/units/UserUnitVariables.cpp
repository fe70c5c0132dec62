// The rows of the user units' scale factors and texts: for the mass, volume,
// flow and totaliser units (ids 583 to 624), and for the height, level and
// tank-content units (675, 678, 914 to 923). Each is offered only while its
// unit holds the user unit; the attributes themselves do not depend on it.
#include "items/units/UnitRowChecks.h"
#include "items/units/UnitTables.h"

namespace dtm {

namespace {

// Writable while the device is unlocked or service-unlocked.
constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;

// Default for all eight text rows in this table (mass, volume, flow, both totalisers, height,
// level and tank content). It is eight characters long, which matches the .size = 8 that each of
// those rows declares. The array itself takes nine bytes with its terminating null. Because every
// text row shares this one constant, changing its length changes the default of all eight at once.
constexpr const char kNoText[] = "________";
// A factor from one millionth to one million, the factor 1 by default.
constexpr Range kFactorRange = bounds(real(1e-6), real(1e6));

// clang-format off
constexpr VariableRow kRows[] = {
    {.item = item::MassUnitText,
     .label = "|en|CUSTOMER UNIT M|de|BEN. EINHEIT M|es|UNIDAD LIBRA M|it|UNIT\xC0 LIBERA M|nl|KLANTEENHEID  M|fr|UNIT\xC9 UTILISAT.M", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 8,
     .defaultValue = text(kNoText)},
    {.item = item::VolumeUnitScale,
     .label = "|en|CUST.UNIT FACT.V|de|FAKT.BEN.EINH. V|es|FACT. UN.LIBR. V|it|FATT.UNIT\xC0 LIB.V|nl|FACT.KLANTEENH.V|fr|FACT.UNIT\xC9 VOL", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".6f",
     .range = kFactorRange,
     .defaultValue = real(1.0)},
    {.item = item::VolumeUnitText,
     .label = "|en|CUSTOMER UNIT V|de|BEN. EINHEIT V|es|UNIDAD LIBRA V|it|UNIT\xC0 LIBERA V|nl|KLANTEENHEID  V|fr|UNIT\xC9 UTILISAT.V", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 8,
     .defaultValue = text(kNoText)},
    {.item = item::FlowUnitScale,
     .label = "|en|CUST.UNIT FACT.F|de|FAKT.BEN.EINH.F|es|FACT.UN.LIBR.F|it|FATT.UNIT\xC0 LIB.F|nl|FACT.KLANTEENH.F|fr|FACT.UNIT\xC9 UT.F", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".6f",
     .range = kFactorRange,
     .defaultValue = real(1.0)},
    {.item = item::FlowUnitText,
     .label = "|en|CUSTOMER UNIT F|de|BEN. EINHEIT F|es|UNIDAD LIBRA F|it|UNIT\xC0 LIBERA F|nl|KLANTEENHEID F|fr|UNIT\xC9 UTILISAT.F", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 8,
     .defaultValue = text(kNoText)},
    {.item = item::Totalizer1UnitText,
     .label = "|en|TOT. 1 USER UNIT|de|BEN.EINH.SUM. 1|es|TOT1 UNIT TEXT|it|TOT1 TESTO UNITA|nl|TELLER 1 TEKST|fr|TOT1 UNIT.U.TEXT", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 8,
     .defaultValue = text(kNoText)},
    {.item = item::Totalizer2UnitText,
     .label = "|en|TOT. 2 UNIT TEXT|de|BEN.EINH.SUM. 2|es|TOT2 UNIT TEXT|it|TOT2 TESTO UNITA|nl|TELLER 2 TEKST|fr|TOT2 UNIT.U.TEXT", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 8,
     .defaultValue = text(kNoText)},

    {.item = item::HeightUnitScale,
     .label = "|en|CUST.UNIT FACT.H|de|FAKT.BEN.EINH. H|es|FACT.UN.LIBR.H|it|FATT.UNITA LIB.H|nl|FACT.KLANTEENH.H|fr|FACT.UNIT\xC9 UT.H", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".6f",
     .range = kFactorRange,
     .defaultValue = real(1.0)},
    {.item = item::HeightUnitText,
     .label = "|en|CUSTOMER UNIT H|de|BEN. EINHEIT H|es|UNIDAD LIBRA H|it|UNIT\xC0 LIBERA H|nl|KLANTEENHEID H|fr|UNIT\xC9 UTILISAT.H", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 8,
     .defaultValue = text(kNoText)},
    {.item = item::LevelUnitScale,
     .label = "|en|CUST.UNIT FACT.L|de|FAKT.EINH.V.LIN.|es|CUST.UNIT FACT.L|it|FATT.UNIT\xC0 LIB.L|nl|FACT.KLANTEENH.L|fr|FACT.UNIT\xC9 NIV.", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".6f",
     .range = kFactorRange,
     .defaultValue = real(1.0)},
    // No label text; four decimals.
    {.item = item::TankContentUnitScale,
     .label = "", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = kFactorRange,
     .defaultValue = real(1.0)},
    {.item = item::LevelUnitText,
     .label = "|en|LEVEL UNIT TXT|de|BEN.EINH.V. LIN.|es|LEVEL UNT TXT|it|TESTO UNITA LIV.|nl|KLANTEENH. LIN.|fr|UNIT\xC9 NIVEAU SP\xC9", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 8,
     .defaultValue = text(kNoText)},
    {.item = item::TankContentUnitText,
     .label = "|en|CUST. UNIT CONT.|de|BEN.EINH.T.INH.|es|CUST. UNIT CONT.|it|CONTENUTO SERBAT|nl|TANK INHOUD|fr|TEXT.UNIT.UTILIS", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 8,
     .defaultValue = text(kNoText)},
};
// clang-format on

static_assert(checkVariableRows(kRows));
// The second compile-time check over the same thirteen rows, after checkVariableRows. Both are
// static_asserts, so a false result stops the build and no row is checked at run time. The table
// holds five scale rows and eight text rows. Each scale row defaults to real 1.0 inside
// kFactorRange, with format .6f, or .4f for the tank content. Each text row pairs size 8 with the
// eight-character kNoText, so that pairing is what this assertion sees for every string row here.
// A new text row of another size would bring a pairing this table does not yet have.
static_assert(stringDefaultsFillTheirSize(kRows));

}  // namespace

// Exports the thirteen rows in declaration order: the mass, volume, flow and totaliser rows first,
// then height, level and tank content. kRows lives in the anonymous namespace but has static
// storage duration, so the span's pointer stays valid for the whole run even though the array
// cannot be named outside this file. The span is initialised from a constant expression, so it is
// set before any dynamic initialiser in another file reads it.
const std::span<const VariableRow> kUserUnitVariables = kRows;

}  // namespace dtm
