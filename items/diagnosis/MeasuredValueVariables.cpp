// The rows of the transducer block's measured values and status bytes, the
// sensor's pressure and temperature limits and the electronics temperatures.
// Pressures take their bounds from the pressure range table, temperatures
// from the temperature range table, each in the unit currently selected.
#include "items/SharedLists.h"
#include "items/diagnosis/DiagnosisTables.h"

namespace dtm {

namespace {

// clang-format off
constexpr VariableRow kRows[] = {
    // The transducer block's primary value and its status: the value's
    // formats follow the main line's decimals, tested in the order 3, 0, 1,
    // 4, 2, 5; its unit table gives +-1e10 for every unit but is read once
    // per bound all the same.
    {.item = item::PaTbPrimaryValueValue,
     .label = "|en|MEASURED VALUE|de|MESSWERT|es|VALOR MEDIDO|it|VALORE DI MISURA|nl|GEMETEN WAARDE|fr|VALEUR MESUR\xC9" "E", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::Mainline, .mainline = {item::DisplayMainlineFormat, {3, 0, 1, 4, 2, 5}},
     .range = unitRange(item::PaTbPrimaryValueUnit, lists::kPaUnitRange1e10),
     .defaultValue = real(0.0)},
    {.item = item::PaTbPrimaryValueStatus,
     .label = "|en|MEASURED STATUS|de|MESSWERT STATUS|es|ESTADO PRIM. VAL|it|MEASURED STATUS|nl|MEASURED STATUS|fr|STATUS VAL.PRIM.", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
    // The sensor's pressure range and limits, in the pressure unit. The
    // defaults are constants whatever the unit, and not clamped to the range.
    {.item = item::Pressure1AbsoluteRange,
     .label = "|en|PRESSURE ABS RNG|de|DRUCK Ab BEREICH|fr|PRESSION ABS RNG|it|PRESSURE ABS RNG|es|PRESSURE ABS RNG|nl|PRESSURE ABS RNG", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange),
     .defaultValue = real(0.0)},
    {.item = item::Pressure1SensorLowLimit,
     .label = "|en|PRESS.SENS LOLIM|de|LRL SENSOR|es|PRESS.SENS LOLIM|it|LIM.INF.SENS.P.|nl|DRUK LAAGLIMIET|fr|LIMITE INF.CELLU", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange),
     .defaultValue = real(-50000.0)},
    {.item = item::Pressure1SensorHighLimit,
     .label = "|en|PRESS.SENS HILIM|de|URL SENSOR|es|PRESS.SENS HILIM|it|LIM.SUP.SENS.P.|nl|DRUK HOOGLIMIET|fr|LIMITE SUP.CELLU", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange),
     .defaultValue = real(50000.0)},
    {.item = item::SensorMinAbsoluteLimit,
     .label = "|en|Pmin SENS.DAMAGE|de|Pmin SENSOR, abs|es|Pmin SENSOR|it|SENSORE Pmin|nl|Pmin SENS abs|fr|Pmin abs CELLULE", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange),
     .defaultValue = real(0.0)},
    {.item = item::SensorMaxAbsoluteLimit,
     .label = "|en|Pmax SENS.DAMAGE|de|Pmax SENSOR, abs|es|Pmax SENSOR|it|SENSORE Pmax|nl|Pmax SENS abs|fr|Pmax abs CELLULE", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange),
     .defaultValue = real(50000.0)},
    // The trimmed and the secondary pressure with their status bytes. The
    // secondary value follows Pressure1Unit too, not its own unit variable.
    {.item = item::PaTbTrimmedValueValue,
     .label = "|en|CORRECTED PRESS.|de|DRUCK N. LAGEKOR|es|PRESS. A. CORR.|it|PRESS.CORRETTA|nl|DRUK. A. CORR.|fr|PRESS.APRES CORR", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange),
     .defaultValue = real(0.0)},
    {.item = item::PaTbTrimmedValueStatus,
     .label = "|en|STATUS|de|STATUS|fr|STATUT|it|STATUS|es|ESTADO|nl|STATUS", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
    {.item = item::PaTbSecondaryValue1Value,
     .label = "|en|PRESSURE|de|DRUCK GEMESSEN|es|PRESS. A. CORR.|it|PRESSIONE|nl|DRUK|fr|PRESSION MESUR\xC9" "E", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange),
     .defaultValue = real(0.0)},
    {.item = item::PaTbSecondaryValue1Status,
     .label = "|en|SEC_VAL1_STATUS|de|SEC_VAL1_STATUS|fr|STATUS VAL1.SEC.|it|SEC_VAL1_STATUS|es|ESTADO VALOR|nl|SEC_VAL1_STATUS", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
    // The sensor's temperature range and limits, in the temperature unit; the
    // defaults are kelvin values and are not converted.
    {.item = item::TemperatureAbsoluteRange,
     .label = "|en|TEMP Abs RANGE|de|TEMP Abs BEREICH|fr|TEMP Abs RANGE|it|TEMP Abs RANGE|es|TEMP Abs RANGE|nl|TEMP Abs RANGE", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = unitRange(item::TemperatureUnit, lists::kTemperatureRange),
     .defaultValue = real(0.0)},
    {.item = item::Temperature1SensorLowLimit,
     .label = "|en|Tmin SENSOR|de|Tmin SENSOR|es|Tmin SENSOR|it|SENSORE Tmin|nl|T.min. SENSOR|fr|Tmin CELLULE", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = unitRange(item::TemperatureUnit, lists::kTemperatureRange),
     .defaultValue = real(233.15)},
    {.item = item::Temperature1SensorHighLimit,
     .label = "|en|Tmax SENSOR|de|Tmax SENSOR|es|Tmax SENSOR|it|SENSORE Tmax|nl|T.max.SENSOR|fr|Tmax CELLULE", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = unitRange(item::TemperatureUnit, lists::kTemperatureRange),
     .defaultValue = real(358.15)},
    // The electronics temperatures of the physical block, with their
    // counters, and the transducer block's temperature with its status.
    {.item = item::Temperature3Max,
     .label = "|en|PCB MAX. TEMP.|de|MAX  EL. TEMP|es|EL. MAX TEMP|it|EL. MAX TEMP|nl|EL. MAX. TEMP.|fr|Tmax \xC9LECTRONIQ", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = unitRange(item::TemperatureUnit, lists::kTemperatureRange),
     .defaultValue = real(-10000000000.0)},
    {.item = item::UnderTemperature3Counter,
     .label = "|en|PCB COUNT:T<Tmin|de|Z\xC4HL. EL. T<Tmin|es|EL. NUMB T<Tmin|it|NUM. T<Tmin EL|nl|EL.AANTAL T<Tmin|fr|NBRE T<Tmin \xC9L", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)),
     .defaultValue = integer(0)},
    {.item = item::OverTemperature3Counter,
     .label = "|en|PCB COUNT:T>Tmax|de|Z\xC4HL. EL. T>Tmax|es|EL. NUMB T>Tmax|it|NUM. T>Tmax EL|nl|EL.AANTAL T>Tmax|fr|NBRE T>Tmax \xC9L", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)),
     .defaultValue = integer(0)},
    {.item = item::Temperature3LowLimit,
     .label = "|en|Allowed Min.TEMP|de|Tmin ELEKTRONIK|es|Tmin SIST. ELECT|it|Tmin ELETTRON.|nl|T.min. ELEKTR.|fr|Tmin \xC9LECTRONIQ.", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = unitRange(item::TemperatureUnit, lists::kTemperatureRange),
     .defaultValue = real(233.15)},
    {.item = item::Temperature3HighLimit,
     .label = "|en|Allowed Max.TEMP|de|Tmax ELEKTRONIK|es|Tmax SIST. ELECT|it|Tmax ELETTRON.|nl|T.max. ELEKTR.|fr|Tmax \xC9LECTRONIQ.", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = unitRange(item::TemperatureUnit, lists::kTemperatureRange),
     .defaultValue = real(358.15)},
    {.item = item::PaTbTemperatureValue,
     .label = "|en|SENSOR TEMP.|de|TEMP. SENSOR|es|TEMP. SENSOR|it|SENS. DI TEMP.|nl|TEMP. SENSOR|fr|TEMP. CELLULE", .help = "", .handling = HandlingForm::ReadOnly,
     .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = unitRange(item::TemperatureUnit, lists::kTemperatureRange),
     .defaultValue = real(0.0)},
    {.item = item::PaTbTemperatureStatus,
     .label = "|en|TEMP. STATUS|de|TEMP. STATUS|es|ESTADO|it|TEMP. STATUS|nl|TEMP. STATUS|fr|TEMP. STATUT", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
};
// clang-format on

static_assert(checkVariableRows(kRows));

}  // namespace

const std::span<const VariableRow> kMeasuredValueVariables = kRows;

}  // namespace dtm
