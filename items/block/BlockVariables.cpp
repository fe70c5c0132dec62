// The rows of the peak-hold reset, the resettable counters, the lowest
// electronics temperature, the block modes, the alarm summaries and the
// analog-input batch, output and scale items (ids 217 to 261, variables only;
// the commands among these ids are in the command table).
#include <span>

#include "items/SharedLists.h"
#include "items/block/BlockTables.h"

namespace dtm {

namespace {

// clang-format off

// Writable while the device is unlocked or service-unlocked.
constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;

// The fields of a block's mode record.
constexpr const char kNormal[] = "|en|NORMAL|de|NORMAL|es|NORMAL|it|NORMAL|nl|NORMAAL|fr|NORMAL";
// Label shared by the permitted fields of all three blocks. Unlike NORMAL and ACTUAL, these fields
// are not shown through kModes but as plain three-digit unsigned numbers, each with its own range.
// The analog-input field takes 0 to 255 with default 145. The transducer field's range of 8 to 8
// allows that one value only. The physical field takes 0 to 136 with default 136. A range change
// on one block's field does not carry over to the others.
constexpr const char kPermitted[] = "|en|PERMITTED|de|PERMITTED|es|PERMITIDO|it|PERMITTED|nl|PERMITTED|fr|AUTORISE";
// Label shared by the ACTUAL fields of the analog-input, transducer and physical blocks. Each of
// these read-only rows offers the full kModes list. Each defaults to 8, the value of the Automatic
// entry, so the default always matches an entry. Because the label is one array, editing a
// translation here changes all three fields at once.
constexpr const char kActual[] = "|en|ACTUAL|de|ACTUAL|es|ACTUAL|it|ACTUAL|nl|ACTUAL|fr|ACTUEL";

// The block modes, out of service first; a NORMAL field of the physical
// block offers the last alone.
constexpr EnumeratorRow kModes[] = {
    {128, "|en|Out of Service O/S|de|Out of Service O/S|es|Fuera de servicio|it|Fuori Servizio O/S|nl|Out of Service O/S|fr|Hors service HS"},
    {16, "|en|Manual (Man)|de|Manual (Man)|es|Manual (Man)|it|Manual (Man)|nl|Manual (Man)|fr|Manuel (Manu)"},
    {8, "|en|Automatic (Auto)|de|Automatic (Auto)|es|Autom\xE1tico (Auto)|it|Automatic (Auto)|nl|Automatic (Auto)|fr|Automatique (Auto)"},
};

// The words of a block's alarm summary, and the texts of their two bits.
constexpr const char kCurrent[] =
    "|en|CURRENT|de|CURRENT|es|CORRIENTE|it|CURRENT|nl|CURRENT|fr|COURANT";
// Label shared by the UNACKNOWLEDGED words of all three blocks. It sits in the anonymous
// namespace, so it is local to this file, and the alarm-record rows spell the same text out again.
// Each block's four summary words appear in a different order in kRows; for example, the
// transducer block lists UNREPORTED first. Each row's label therefore follows its item, not its
// position, and reordering the rows does not change which label a word gets.
constexpr const char kUnacknowledged[] =
    "|en|UNACKNOWLEDGED|de|UNACKNOWLEDGED|es|NO RECONOCIDO|it|UNACKNOWLEDGED|nl|UNACKNOWLEDGED|fr|NON RECONNU";
// Label shared by the UNREPORTED summary words of all three blocks. Like the other summary words,
// each one is read only, 2 bytes wide and defaults to 0.
constexpr const char kUnreported[] =
    "|en|UNREPORTED|de|UNREPORTED|es|SIN INFORME|it|UNREPORTED|nl|UNREPORTED|fr|NON REPORTE";
// Label shared by the DISABLED summary words of all three blocks. It is the same array in each
// row, so a translation edit reaches all three at once.
constexpr const char kDisabled[] =
    "|en|DISABLED|de|DISABLED|es|DESHABILITADO|it|DISABLED|nl|DISABLED|fr|INVALIDE";
// Text paired with the value 0 in the bitEnumerators of all twelve alarm-summary rows: four words
// for each of the three blocks. Each of those rows defaults to 0, which is the value this entry
// carries. Every row repeats the same two-entry list, so a new bit has to be added to all twelve
// rows.
constexpr const char kNoAlarm[] =
    "|en|No Alarm|de|Kein Alarm|es|No alarma|it|Nessun allarme|nl|No Alarm|fr|Pas d alarme";
// Text paired with 0x8000 in every alarm-summary row. The words are 2 bytes, or 16 bits, wide, so
// 0x8000 is the top bit of each word. For example, a word that reads 0x8001 has this bit set
// together with bit 0, which has no text of its own in these rows.
constexpr const char kModification[] =
    "|en|Modification|de|\xC4nderung|es|Modificaci\xF3n|it|Modifica|nl|Modification|fr|Modification";

// The designated initializers must name VariableRow's members in their declared order, or the row
// does not compile; members a row leaves out take their default initializers. The static_assert
// below runs checkVariableRows on this array, so any row it rejects stops the build. The physical
// block's NORMAL row offers std::span(kModes).subspan(2), which leaves only the Automatic entry,
// value 8, matching its default. If kModes is reordered or grows, that row offers something else.
// The output value and both EU rows read their decimals from DECIMAL_POINT through the same
// six-entry order, one entry for each of its values 0 to 5.
constexpr VariableRow kRows[] = {
    // The peak-hold reset: what to reset, while the device is unlocked.
    {.item = item::ResetTransmitterObservation,
     .label = "|en|RESET PEAKHOLD|de|RESET SCHLEPPZEI|es|RESET PARAMETERS|it|RESET PARAMETRI|nl|RESET WAARDES|fr|RESET ENREGIST.",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|None|de|Keine|es|Ninguno|it|Nessun|nl|Geen|fr|Sans"},
         {1, "|en|Max. Pressure|de|Maximaler Druck|es|Max. Presi\xF3n|it|Max. Pressione|nl|Max. Druk|fr|Pression Max."},
         {2, "|en|Min. Pressure|de|Minimaler Druck|es|Min. Presi\xF3n|it|Min. Press.|nl|Min. Druk|fr|Pression Min."},
         {3, "|en|Pmax history|de|Pmax Anzahl|es|Pmax hist\xF3rica|it|Storia Pmax|nl|Pmax historie|fr|Pmax historique"},
         {4, "|en|Pmin history|de|Pmin Anzahl|es|Pmin hist\xF3rica|it|Storia Pmin|nl|Pmin historie|fr|Pmin historique"},
         {5, "|en|Max. Temp.|de|Maximale Temp.|es|Max. Temp|it|Max. Temp|nl|Max. Temp|fr|Temp. Max."},
         {6, "|en|Min. Temp.|de|Minimale Temp.|es|Min. Temp.|it|Min. Temp.|nl|Min. Temp.|fr|Temp. Min."},
         {7, "|en|Tmax history|de|Tmax Anzahl|es|Tmax hist\xF3rica|it|Storia Tmax|nl|Tmax historie|fr|Tmax historique"},
         {8, "|en|Tmin history|de|Tmin Anzahl|es|Tmin hist\xF3rica|it|Storia Tmin|nl|Tmin historie|fr|Tmin historique"},
         {9, "|en|Reset All|de|Alle|es|Borrar todo|it|Reset totale|nl|Reset alles|fr|Remise \xE0 z\xE9ro total"}}},
    {.item = item::ResetableUnderPressure1Counter,
     .label = "|en|COUNTER:P < Pmin|de|Z\xC4HLER  P < Pmin|es|N\xDAM. P < Pmin|it|NUMERO P < Pmin|nl|AANTAL P < Pmin|fr|NOMBRE P < Pmin",
     .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaAiModeBlkNormal, .label = kNormal, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .defaultValue = integer(8), .maxEnumIndex = 0, .enumeratorList = kModes},
    {.item = item::PaAiModeBlkPermitted, .label = kPermitted, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(145)},
    {.item = item::PaAiModeBlkActual, .label = kActual, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .defaultValue = integer(8), .maxEnumIndex = 0, .enumeratorList = kModes},
    {.item = item::PaTbModeBlkActual, .label = kActual, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .defaultValue = integer(8), .maxEnumIndex = 0, .enumeratorList = kModes},
    {.item = item::PaTbModeBlkPermitted, .label = kPermitted, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(8), integer(8)), .defaultValue = integer(8)},
    {.item = item::PaTbModeBlkNormal, .label = kNormal, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .defaultValue = integer(8), .maxEnumIndex = 0, .enumeratorList = kModes},
    {.item = item::PaPbModeBlkActual, .label = kActual, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .defaultValue = integer(8), .maxEnumIndex = 0, .enumeratorList = kModes},
    {.item = item::PaPbModeBlkPermitted, .label = kPermitted, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(136)), .defaultValue = integer(136)},
    {.item = item::PaPbModeBlkNormal, .label = kNormal, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .defaultValue = integer(8), .maxEnumIndex = 0, .enumeratorList = std::span(kModes).subspan(2)},
    {.item = item::ResetableOverPressure1Counter,
     .label = "|en|COUNTER:P > Pmax|de|Z\xC4HLER P > Pmax|es|N\xDAM. P > Pmax|it|NUMERO P > Pmax|nl|AANTAL P > Pmax|fr|NOMBRE P > Pmax",
     .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaAiAlarmSumCurrent, .label = kCurrent, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(0), .bitEnumerators = {{0, kNoAlarm}, {0x8000, kModification}}},
    {.item = item::PaAiAlarmSumUnacknowledged, .label = kUnacknowledged, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(0), .bitEnumerators = {{0, kNoAlarm}, {0x8000, kModification}}},
    {.item = item::PaAiAlarmSumDisabled, .label = kDisabled, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(0), .bitEnumerators = {{0, kNoAlarm}, {0x8000, kModification}}},
    {.item = item::PaAiAlarmSumUnreported, .label = kUnreported, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(0), .bitEnumerators = {{0, kNoAlarm}, {0x8000, kModification}}},
    {.item = item::PaTbAlarmSumUnreported, .label = kUnreported, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(0), .bitEnumerators = {{0, kNoAlarm}, {0x8000, kModification}}},
    {.item = item::PaTbAlarmSumDisabled, .label = kDisabled, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(0), .bitEnumerators = {{0, kNoAlarm}, {0x8000, kModification}}},
    {.item = item::PaTbAlarmSumCurrent, .label = kCurrent, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(0), .bitEnumerators = {{0, kNoAlarm}, {0x8000, kModification}}},
    {.item = item::PaTbAlarmSumUnacknowledged, .label = kUnacknowledged, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(0), .bitEnumerators = {{0, kNoAlarm}, {0x8000, kModification}}},
    {.item = item::PaPbAlarmSumCurrent, .label = kCurrent, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(0), .bitEnumerators = {{0, kNoAlarm}, {0x8000, kModification}}},
    {.item = item::PaPbAlarmSumUnacknowledged, .label = kUnacknowledged, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(0), .bitEnumerators = {{0, kNoAlarm}, {0x8000, kModification}}},
    {.item = item::PaPbAlarmSumUnreported, .label = kUnreported, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(0), .bitEnumerators = {{0, kNoAlarm}, {0x8000, kModification}}},
    {.item = item::PaPbAlarmSumDisabled, .label = kDisabled, .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(0), .bitEnumerators = {{0, kNoAlarm}, {0x8000, kModification}}},
    {.item = item::PaAiBatchBatchId,
     .label = "|en|BATCH_ID|de|BATCH_ID|es|IDENTIDAD BATCH|it|BATCH_ID|nl|BATCH_ID|fr|BATCH ID",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 4, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(-1)), .defaultValue = integer(0)},
    {.item = item::PaAiBatchPhase,
     .label = "|en|PHASE|de|PHASE|es|FASE|it|PHASE|nl|PHASE|fr|PHASE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaAiBatchRup,
     .label = "|en|RUP|de|RUP|es|RUP|it|RUP|nl|RUP|fr|RUPTURE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaAiBatchOperation,
     .label = "|en|OPERATION|de|OPERATION|es|OPERACI\xD3N|it|OPERATION|nl|OPERATION|fr|CONFIGURATION",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::ResetableUnderTemperature1Counter,
     .label = "|en|COUNTER:T < Tmin|de|Z\xC4HLER T < Tmin|es|N\xDAM. T < Tmin|it|NUMERO T < Tmin|nl|AANTAL T < Tmin|fr|NOMBRE T < Tmin",
     .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaAiOutStatus,
     .label = "|en|AI OUT STATUS|de|OUT STATUS|es|ESTADO|it|STATUS|nl|STATUS|fr|STATUT",
     .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(0)},
    // The output value: read only, its decimals from the output scale's
    // decimal point, its range from the output unit.
    {.item = item::PaAiOutValue,
     .label = "|en|AI OUT VALUE|de|OUT VALUE|es|VALOR|it|VALUE|nl|VALUE|fr|VALEUR",
     .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::Mainline, .mainline = {item::PaAiOutScaleDecimalPoint, {2, 3, 4, 5, 0, 1}},
     .range = unitRange(item::PaAiOutScaleUnitsIndex, lists::kPaUnitRange1e8), .defaultValue = real(0.0)},
    {.item = item::ResetableOverTemperature1Counter,
     .label = "|en|COUNTER:T > Tmax|de|Z\xC4HLER T > Tmax|es|N\xDAM T > Tmax|it|NUMERO T > Tmax|nl|AANTAL T > Tmax|fr|NOMBRE T > Tmax",
     .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaAiPvScale0,
     .label = "|en|SCALE_0|de|SCALE_0|es|0% ESCALA|it|SCALE_0|nl|SCALE_0|fr|ECHELLE 0",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::Mainline, .mainline = {item::DisplayMainlineFormat, {1, 0, 5, 3, 2, 4}},
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange), .defaultValue = real(0.0)},
    {.item = item::PaAiPvScale100,
     .label = "|en|SCALE_100|de|SCALE_100|es|100% ESCALA|it|SCALE_100|nl|SCALE_100|fr|ECHELLE 100",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::Mainline, .mainline = {item::DisplayMainlineFormat, {0, 5, 3, 1, 2, 4}},
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange), .defaultValue = real(100.0)},
    // The lowest electronics temperature, in the temperature unit.
    {.item = item::Temperature3Min,
     .label = "|en|PCB MIN. TEMP.|de|MIN. EL. TEMP|es|EL.MIN. TEMP|it|MIN TEMP. ELET.|nl|EL.MIN. TEMP|fr|Tmin \xC9LECTRONIQ",
     .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = unitRange(item::TemperatureUnit, lists::kTemperatureRange), .defaultValue = real(1e9)},
    // The output scale's decimal point: 0 to 5 digits after the point.
    {.item = item::PaAiOutScaleDecimalPoint,
     .label = "|en|DECIMAL_POINT|de|DECIMAL_POINT|es|COMA DECIMAL|it|DECIMAL_POINT|nl|DECIMAL_POINT|fr|POINT DECIMAL",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(5)), .defaultValue = integer(4)},
    {.item = item::PaAiOutScaleEu100Percent,
     .label = "|en|EU_100_PERCENT|de|EU_100_PERCENT|es|EU 100 PORCENT.|it|EU_100_PERCENT|nl|EU_100_PERCENT|fr|EU_100_POURCENT",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::Mainline, .mainline = {item::PaAiOutScaleDecimalPoint, {2, 3, 4, 5, 0, 1}},
     .range = unitRange(item::PaAiOutScaleUnitsIndex, lists::kPaUnitRange1e10), .defaultValue = real(100.0)},
    {.item = item::PaAiOutScaleEu0Percent,
     .label = "|en|EU_0_PERCENT|de|EU_0_PERCENT|es|EU O PORCENTUAL|it|EU_0_PERCENT|nl|EU_0_PERCENT|fr|EU_0_POURCENT",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::Mainline, .mainline = {item::PaAiOutScaleDecimalPoint, {2, 3, 4, 5, 0, 1}},
     .range = unitRange(item::PaAiOutScaleUnitsIndex, lists::kPaUnitRange1e10), .defaultValue = real(0.0)},
};

// clang-format on

static_assert(checkVariableRows(kRows));

}  // namespace

// The std::span's extent is deduced from kRows, so it covers every row with no separate count to
// keep in step. The span points at an array with static storage, so it stays valid for the whole
// program. kRows is constexpr and the span constructor is constexpr, so this is constant
// initialization, and it is ready before any dynamic initializer in another file reads it. A
// namespace-scope const object has internal linkage unless an extern declaration is in scope. The
// included BlockTables.h provides that declaration, and without it other files would fail to link
// against this name.
const std::span<const VariableRow> kBlockVariables = kRows;

}  // namespace dtm
