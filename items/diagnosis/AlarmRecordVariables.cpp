// The rows of the members of the analog-input block's HiHi, Hi, Lo and LoLo
// limit-alarm records and of its simulation record.
#include "items/SharedLists.h"
#include "items/diagnosis/DiagnosisTables.h"

namespace dtm {

namespace {

using diagnosis::kUnlocked;

// clang-format off
constexpr VariableRow kRows[] = {
    // The analog-input block's HiHi limit-alarm record: read only; the value
    // is in the output-scale unit, whose table gives +-1e10 for every unit
    // but is read once per bound.
    {.item = item::PaAiHiHiAlmValue,
     .label = "|en|VALUE|de|VALUE|es|VALOR|it|VALUE|nl|VALUE|fr|VALEUR", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = unitRange(item::PaAiOutScaleUnitsIndex, lists::kPaUnitRange1e10),
     .defaultValue = real(0.0)},
    {.item = item::PaAiHiHiAlmTimeStamp,
     .label = "|en|TIME_STAMP|de|TIME_STAMP|fr|TEMPS ESTEMPILLE|it|TIME_STAMP|es|DATACI\xD3N|nl|TIME_STAMP", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 8,
     .defaultValue = text("00000000")},
    {.item = item::PaAiHiHiAlmUnacknowledged,
     .label = "|en|UNACKNOWLEDGED|de|UNACKNOWLEDGED|es|NO RECONOCIDO|it|UNACKNOWLEDGED|nl|UNACKNOWLEDGED|fr|NON RECONNU", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
    {.item = item::PaAiHiHiAlmAlarmState,
     .label = "|en|ALARM_STATE|de|ALARM_STATE|es|ALARMA ESTADO|it|ALARM_STATE|nl|ALARM_STATE|fr|ETAT ALARME", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
    {.item = item::PaAiHiHiAlmSubcode,
     .label = "|en|SUBCODE|de|SUBCODE|es|SUB C\xD3" "DIGO|it|SUBCODE|nl|SUBCODE|fr|CODE SUB", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)),
     .defaultValue = integer(0)},
    // The Hi limit-alarm record, built as the HiHi one.
    {.item = item::PaAiHiAlmUnacknowledged,
     .label = "|en|UNACKNOWLEDGED|de|UNACKNOWLEDGED|es|NO RECONOCIDO|it|UNACKNOWLEDGED|nl|UNACKNOWLEDGED|fr|NON RECONNU", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
    {.item = item::PaAiHiAlmAlarmState,
     .label = "|en|ALARM_STATE|de|ALARM_STATE|es|ALARMA ESTADO|it|ALARM_STATE|nl|ALARM_STATE|fr|ETAT ALARME", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
    {.item = item::PaAiHiAlmTimeStamp,
     .label = "|en|TIME_STAMP|de|TIME_STAMP|fr|TEMPS ESTEMPILLE|it|TIME_STAMP|es|DATACI\xD3N|nl|TIME_STAMP", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 8,
     .defaultValue = text("00000000")},
    {.item = item::PaAiHiAlmSubcode,
     .label = "|en|SUBCODE|de|SUBCODE|es|SUB C\xD3" "DIGO|it|SUBCODE|nl|SUBCODE|fr|CODE SUB", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)),
     .defaultValue = integer(0)},
    {.item = item::PaAiHiAlmValue,
     .label = "|en|VALUE|de|VALUE|es|VALOR|it|VALUE|nl|VALUE|fr|VALEUR", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = unitRange(item::PaAiOutScaleUnitsIndex, lists::kPaUnitRange1e10),
     .defaultValue = real(0.0)},
    // The Lo limit-alarm record, built as the HiHi one.
    {.item = item::PaAiLoAlmSubcode,
     .label = "|en|SUBCODE|de|SUBCODE|es|SUB C\xD3" "DIGO|it|SUBCODE|nl|SUBCODE|fr|CODE SUB", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)),
     .defaultValue = integer(0)},
    {.item = item::PaAiLoAlmValue,
     .label = "|en|VALUE|de|VALUE|es|VALOR|it|VALUE|nl|VALUE|fr|VALEUR", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = unitRange(item::PaAiOutScaleUnitsIndex, lists::kPaUnitRange1e10),
     .defaultValue = real(0.0)},
    {.item = item::PaAiLoAlmUnacknowledged,
     .label = "|en|UNACKNOWLEDGED|de|UNACKNOWLEDGED|es|NO RECONOCIDO|it|UNACKNOWLEDGED|nl|UNACKNOWLEDGED|fr|NON RECONNU", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
    {.item = item::PaAiLoAlmAlarmState,
     .label = "|en|ALARM_STATE|de|ALARM_STATE|es|ALARMA ESTADO|it|ALARM_STATE|nl|ALARM_STATE|fr|ETAT ALARME", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
    {.item = item::PaAiLoAlmTimeStamp,
     .label = "|en|TIME_STAMP|de|TIME_STAMP|es|DATACI\xD3N|it|TIME_STAMP|nl|TIME_STAMP|fr|TEMPS ESTEMPILLE", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 8,
     .defaultValue = text("00000000")},
    // The LoLo limit-alarm record, built as the HiHi one.
    {.item = item::PaAiLoLoAlmSubcode,
     .label = "|en|SUBCODE|de|SUBCODE|es|SUB C\xD3" "DIGO|it|SUBCODE|nl|SUBCODE|fr|CODE SUB", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)),
     .defaultValue = integer(0)},
    {.item = item::PaAiLoLoAlmValue,
     .label = "|en|VALUE|de|VALUE|es|VALOR|it|VALUE|nl|VALUE|fr|VALEUR", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = unitRange(item::PaAiOutScaleUnitsIndex, lists::kPaUnitRange1e10),
     .defaultValue = real(0.0)},
    {.item = item::PaAiLoLoAlmUnacknowledged,
     .label = "|en|UNACKNOWLEDGED|de|UNACKNOWLEDGED|es|NO RECONOCIDO|it|UNACKNOWLEDGED|nl|UNACKNOWLEDGED|fr|NON RECONNU", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
    {.item = item::PaAiLoLoAlmAlarmState,
     .label = "|en|ALARM_STATE|de|ALARM_STATE|es|ALARMA ESTADO|it|ALARM_STATE|nl|ALARM_STATE|fr|ETAT ALARME", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
    {.item = item::PaAiLoLoAlmTimeStamp,
     .label = "|en|TIME_STAMP|de|TIME_STAMP|es|DATACI\xD3N|it|TIME_STAMP|nl|TIME_STAMP|fr|TEMPS ESTEMPILLE", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 8,
     .defaultValue = text("00000000")},
    // The analog-input simulation record, writable while unlocked; the
    // simulated value's formats follow the main line's decimals, tested in the
    // order 2, 0, 1, 5, 3, 4, and its range the pressure unit.
    {.item = item::PaAiSimulateSimulateStatus,
     .label = "|en|SIM_STATUS|de|SIM_STATUS|es|ESTADO SIM.|it|SIM_STATUS|nl|SIM_STATUS|fr|STATUS SIMULAT.", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(128)},
    {.item = item::PaAiSimulateSimulateValue,
     .label = "|en|SIM_VALUE|de|SIM_VALUE|es|VALOR SIM.|it|SIM_VALUE|nl|SIM_VALUE|fr|VALEUR SIMULE", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::Mainline, .mainline = {item::DisplayMainlineFormat, {2, 0, 1, 5, 3, 4}},
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange),
     .defaultValue = real(0.0)},
    {.item = item::PaAiSimulateSimulateEnabled,
     .label = "|en|SIM_ENABLE|de|SIM_ENABLE|es|HABILITAR SIM.|it|SIM_ENABLE|nl|SIM_ENABLE|fr|SIMULATION VALID", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
};
// clang-format on

static_assert(checkVariableRows(kRows));

}  // namespace

// As with kBlockVariables, the span's extent is deduced from kRows: 23 rows, made of five for each
// of the HiHi, Hi, Lo and LoLo records plus three for simulation. It is constant-initialized from
// a constexpr array with static storage. The definition is only externally visible while an extern
// declaration of it is in scope, because a namespace-scope const object otherwise has internal
// linkage. The kUnlocked used by these rows comes from the diagnosis namespace, not from the block
// file's own file-local condition. Editing one of the two conditions therefore leaves the other
// unchanged.
const std::span<const VariableRow> kAlarmRecordVariables = kRows;

}  // namespace dtm
