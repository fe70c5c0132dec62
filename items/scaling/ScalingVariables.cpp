// The rows of the transducer scaling, temperature, process-connection, PA
// input, calibration, offset, alarm-window, damping, pressure-unit, sensor
// pressure, linearisation-line and diagnosis-word variables, by topic.
#include "items/SharedLists.h"
#include "items/scaling/ScalingTables.h"

namespace dtm {

namespace {

// Write access: while the device is unlocked (3) or service unlocked (4).
constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;

// Write access of the scaling values: a list of terms, each a lock state with
// the operating mode (and level configuration) that opens the value; every
// comparison is a lookup of its own. Each kind of term comes twice, unlocked
// (3) first, then service unlocked (4).
constexpr Condition kScaleIn0 =
    "StatusLocking == 3 && OperatingMode == 0"
    " || StatusLocking == 4 && OperatingMode == 0"
    " || StatusLocking == 3 && OperatingMode == 1 && ConfigurationType == 1 && LevelAdjustModeEasy == 1"
    " || StatusLocking == 4 && OperatingMode == 1 && ConfigurationType == 1 && LevelAdjustModeEasy == 1"_when;
// Write access of the 100 % input (full pressure) is that of kScaleIn0 plus two terms that also
// open it in operating mode 2, unlocked or service unlocked. For example, StatusLocking 4 with
// OperatingMode 2 matches the fourth term, so FULL PRESSURE is writable while EMPTY PRESSURE stays
// read only. With OperatingMode 1, ConfigurationType 1 and LevelAdjustModeEasy 1, both inputs
// open. Any StatusLocking other than 3 or 4 matches no term, so the value is never writable while
// locked. The six terms keep the same unlocked-then-service-unlocked pairing, so a new mode must
// be added to both lock states.
constexpr Condition kScaleIn100 =
    "StatusLocking == 3 && OperatingMode == 0"
    " || StatusLocking == 4 && OperatingMode == 0"
    " || StatusLocking == 3 && OperatingMode == 2"
    " || StatusLocking == 4 && OperatingMode == 2"
    " || StatusLocking == 3 && OperatingMode == 1 && ConfigurationType == 1 && LevelAdjustModeEasy == 1"
    " || StatusLocking == 4 && OperatingMode == 1 && ConfigurationType == 1 && LevelAdjustModeEasy == 1"_when;
// Write access of the 0 % output (empty calibration). In operating mode 1 it opens in two ways:
// for any ConfigurationType other than 0, or for ConfigurationType 0 with LevelAdjustMode 0 and
// LevelType 0 or 2. The string continued on the following line belongs to the term before it. The
// LevelType pair is in parentheses so that it stays inside that single && term. Trace:
// StatusLocking 3, OperatingMode 1, ConfigurationType 0, LevelAdjustMode 0, LevelType 1 matches
// none of the six terms, so the value is read only. With LevelType 2 the fifth term matches and it
// becomes writable.
constexpr Condition kScaleOut0 =
    "StatusLocking == 3 && OperatingMode == 0"
    " || StatusLocking == 4 && OperatingMode == 0"
    " || StatusLocking == 3 && OperatingMode == 1 && ConfigurationType != 0"
    " || StatusLocking == 4 && OperatingMode == 1 && ConfigurationType != 0"
    " || StatusLocking == 3 && OperatingMode == 1 && ConfigurationType == 0 && LevelAdjustMode == 0"
    " && (LevelType == 0 || LevelType == 2)"
    " || StatusLocking == 4 && OperatingMode == 1 && ConfigurationType == 0 && LevelAdjustMode == 0"
    " && (LevelType == 0 || LevelType == 2)"_when;
// Write access of the 100 % output (full calibration) is kScaleOut0 with the two operating-mode-2
// terms added, giving eight terms. The two output conditions therefore differ the same way as the
// two input conditions. In mode 2 only the 100 % values (FULL PRESSURE and FULL CALIB.) open,
// while both 0 % values stay read only. Example: StatusLocking 3, OperatingMode 2 matches the
// third term here but no term of kScaleOut0. Keeping both pairs in step matters: a term added to
// one 0 % condition and not the other changes which end of the scale can be edited.
constexpr Condition kScaleOut100 =
    "StatusLocking == 3 && OperatingMode == 0"
    " || StatusLocking == 4 && OperatingMode == 0"
    " || StatusLocking == 3 && OperatingMode == 2"
    " || StatusLocking == 4 && OperatingMode == 2"
    " || StatusLocking == 3 && OperatingMode == 1 && ConfigurationType != 0"
    " || StatusLocking == 4 && OperatingMode == 1 && ConfigurationType != 0"
    " || StatusLocking == 3 && OperatingMode == 1 && ConfigurationType == 0 && LevelAdjustMode == 0"
    " && (LevelType == 0 || LevelType == 2)"
    " || StatusLocking == 4 && OperatingMode == 1 && ConfigurationType == 0 && LevelAdjustMode == 0"
    " && (LevelType == 0 || LevelType == 2)"_when;

// The materials of both sides of the process connection, in the device's order.
constexpr EnumeratorRow kMaterials[] = {
    {250, "|en|Not used|de|Nicht benutzt|es|No utilizado|it|Non usato|nl|Niet gebruikt|fr|Non utililis\xE9"},
    {252, "|en|Unknown|de|Unbekannt|es|Desconocido|it|Sconosciuto|nl|Onbekend|fr|Non d\xE9" "fini"},
    {253, "|en|Special|de|Spezial|es|Especial|it|Speciale|nl|Speciaal|fr|Sp\xE9" "cial"},
    {0, "|en|Carbon steel|de|Stahl|es|Acero al carbono|it|Carbon steel|nl|Staal|fr|Acier"},
    {1, "|en|304 St. St.|de|304 St. rostfrei|es|Acero carbono 304|it|304 St. St.|nl|RVS 304|fr|304"},
    {2, "|en|316 St. St.|de|316 St. rostfrei|es|Acero inox 316|it|316 St. St.|nl|RVS 316|fr|316"},
    {3, "|en|Alloy C|de|Alloy C|es|Alloy C|it|Alloy C|nl|Alloy C|fr|Alloy C"},
    {4, "|en|Monel|de|Monel|es|Monel|it|Monel|nl|Monel|fr|Monel"},
    {5, "|en|Tantalum|de|Tantal|es|T\xE1ntalo|it|Tantalio|nl|Tantalum|fr|Tantale"},
    {6, "|en|Titanium|de|Titan|es|Titanio|it|Titanio|nl|Titaan|fr|Titane"},
    {10, "|en|PTFE|de|PTFE (Teflon)|es|PTFE|it|PTFE|nl|PTFE (Teflon)|fr|PTFE"},
    {19, "|en|316L|de|316L rostfrei|es|Acero inox 316L|it|316L St. St.|nl|RVS 316L|fr|316L"},
    {20, "PVC"},
    {23, "|en|Inconel|de|Inconel|es|Inconel|it|Inconel|nl|Inconel|fr|Inconel"},
    {41008, "ECTFE"},
    {41009, "PVDF"},
};

// The decimals of the main display line, tested in this order.
constexpr MainlineRule kMainlineAscending = {item::DisplayMainlineFormat, {0, 1, 2, 3, 4, 5}};
// Same display-format item as kMainlineAscending, with only the order of the six decimal counts
// differing: 1, 0, 5, 3, 2, 4 instead of 0 to 5. The PA input value row uses this order, whereas
// the sensor pressure row uses the ascending one. Changing the order here affects only the PA
// input value's display and leaves sensor pressure untouched.
constexpr MainlineRule kMainlineInputValue = {item::DisplayMainlineFormat, {1, 0, 5, 3, 2, 4}};

// One unit-bound range, driven by Pressure1Unit over the shared pressure range list. Six rows use
// it: full and empty pressure, the process-connection pressure limit, both measured trims and the
// sensor pressure. Editing it changes the limits of all six at once. Rows that need limits of
// their own use bounds with valueOf pairs instead, such as the written trims, offsets and alarm
// window. The output scaling pair uses a range bound to the primary value unit, so it is not tied
// to the pressure unit.
constexpr Range kPressureRange = unitRange(item::Pressure1Unit, lists::kPressureRange);

// clang-format off
constexpr VariableRow kRows[] = {
    // Transducer scaling: the input pair (pressures) follows the pressure
    // unit, the output pair has +-1e10 whatever the primary value unit holds.
    {.item = item::PaTbScaleOut0,
     .label = "|en|EMPTY CALIB.|de|ABGLEICH LEER|es|NIVEL M\xCDNIMO|it|CALIB.DI VUOTO|nl|AFREGELING LEEG|fr|\xC9TALONNAGE VIDE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kScaleOut0,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = unitRange(item::PaTbPrimaryValueUnit, lists::kPaUnitRange1e10), .defaultValue = real(0.0)},
    {.item = item::PaTbScaleIn100,
     .label = "|en|FULL PRESSURE|de|DRUCK VOLL|es|PRESI\xD3N LLENO|it|MASSIMA PRESS.|nl|DRUK VOL|fr|PRESS.CUVE PLEIN",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kScaleIn100,
     .formats = FormatForm::EditThenDisplay, .format = ".4f", .range = kPressureRange, .defaultValue = real(500.0)},
    {.item = item::PaTbScaleIn0,
     .label = "|en|EMPTY PRESSURE|de|DRUCK LEER|es|PRESI\xD3N VACIO|it|MIN.VAL.PRESS.|nl|LEEG INREGELING|fr|PRESS. CUVE VIDE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kScaleIn0,
     .formats = FormatForm::EditThenDisplay, .format = ".4f", .range = kPressureRange, .defaultValue = real(0.0)},
    {.item = item::PaTbScaleOut100,
     .label = "|en|FULL CALIB.|de|ABGLEICH VOLL|es|NIVEL M\xC1XIMO|it|CALIB.DI PIENO|nl|VOL AFREGELING|fr|\xC9TALONNAGE PLEIN",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kScaleOut100,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = unitRange(item::PaTbPrimaryValueUnit, lists::kPaUnitRange1e10), .defaultValue = real(500.0)},

    // Process connection: both materials offer one list; the pressure limit
    // keeps its default whatever the unit.
    {.item = item::ProcessConnectionMaterialPositive,
     .label = "|en|MAT.PROC.CONN. +|de|MAT. ANSCHL. +|es|MAT CONEX. +|it|MAT.CONN.PROC.+|nl|MAT. AANSL. +|fr|MAT\xC9RIAU COTE +",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 2,
     .defaultValue = integer(250), .maxEnumIndex = 0, .enumeratorList = kMaterials},
    {.item = item::ProcessConnectionMaterialNegative,
     .label = "|en|MAT.PROC.CONN. -|de|MAT. ANSCHL. -|es|MAT CONEX. -|it|MAT.CONN.PROC.-|nl|MAT. AANSL. -|fr|MAT\xC9RIAU COTE -",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 2,
     .defaultValue = integer(250), .maxEnumIndex = 0, .enumeratorList = kMaterials},
    {.item = item::ProcessConnectionPressureHighLimit,
     .label = "|en|Pmax PROC. CONN.|de|Pmax ANSCHLUSS|es|Pmax CONEXI\xD3N|it|Pmax ATTACCO|nl|Pmax AANSLUITING|fr|Pmax RACCORD",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".6f", .range = kPressureRange, .defaultValue = real(1e6)},

    // PA input value of the physical block: read only; the value's decimals
    // follow the main display line.
    {.item = item::PaPbPaInputValueComStat,
     .label = "|en|COM_STAT|de|COM_STAT|es|VALOR|it|COM_STAT|nl|COM_STAT|fr|ETAT COM",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 1, .formats = FormatForm::EditThenDisplay,
     .format = "3u", .range = bounds(integer(0), integer(255)), .defaultValue = integer(0)},
    {.item = item::PaPbPaInputValueValue,
     .label = "|en|PA INPUT VALUE|de|PA EINGANGSWERT|es|VALOR|it|VALUE|nl|VALUE|fr|VALEUR",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::Mainline,
     .mainline = kMainlineInputValue, .range = bounds(real(-1e8), real(1e8)), .defaultValue = real(0.0)},
    {.item = item::PaPbPaInputValueStatus,
     .label = "|en|STATUS|de|STATUS|es|ESTADO|it|STATUS|nl|STATUS|fr|STATUT",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 1, .formats = FormatForm::EditThenDisplay,
     .format = "3u", .range = bounds(integer(0), integer(255)), .defaultValue = integer(0)},

    // Temperatures: the user limits take their edit limits as the shell holds
    // them; the electronics temperature follows the temperature unit.
    {.item = item::Temperature1UserLowLimit,
     .label = "|en|TminALARM WINDOW|de|Tmin PROZESS|es|Tmin PROCESO|it|PROCESSO Tmin|nl|T.min. PROCES|fr|TEMPERATURE mini",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = bounds(valueOf(item::lCalculateTemperature1UserLowHighLimitEditLimits),
                     valueOf(item::uCalculateTemperature1UserLowHighLimitEditLimits)),
     .defaultValue = real(-50.0)},
    {.item = item::Temperature1UserHighLimit,
     .label = "|en|TmaxALARM WINDOW|de|Tmax PROZESS|es|Tmax PROCESO|it|PROCESSO Tmax|nl|T.max. PROCES|fr|TEMPERATURE maxi",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = bounds(valueOf(item::lCalculateTemperature1UserLowHighLimitEditLimits),
                     valueOf(item::uCalculateTemperature1UserLowHighLimitEditLimits)),
     .defaultValue = real(95.0)},
    {.item = item::TemperatureUnit,
     .label = "|en|TEMP. ENG. UNIT|de|TEMP. EINHEIT|es|UNIDAD TEMPERAT.|it|UNIT\xC0 TEMPERAT.|nl|TEMP.EENHEID|fr|UNIT\xC9 TEMP\xC9RATUR",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 2,
     .defaultValue = integer(1001), .maxEnumIndex = 0, .enumeratorList = lists::kTemperatureUnits},
    {.item = item::MeasuredTemperature3,
     .label = "|en|PCB TEMPERATURE|de|TEMP. ELEKTRONIK|es|TEMP SIST. ELECT|it|TEMP. ELETTRON.|nl|TEMP. ELEKTR.|fr|TEMP.\xC9LECTRONIQ.",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = unitRange(item::TemperatureUnit, lists::kTemperatureRange), .defaultValue = real(0.0)},

    // Pressure damping, in seconds.
    {.item = item::ActivePressure1Damping,
     .label = "|en|DAMPING VALUE|de|WERT D\xC4MPFUNG|es|VALOR ATENUACI\xD3N|it|VALORE DAMPING|nl|DEMPINGSWAARDE|fr|TEMPS INTEGRAT.",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".1f", .range = bounds(real(0.0), real(999.0)),
     .defaultValue = real(2.0), .constantUnit = "|en|s"},

    // Sensor calibration: the written trims take their edit limits, the
    // measured ones (read only) follow the pressure unit.
    {.item = item::Pressure1LowerCalWritten,
     .label = "|en|LOW SENSOR TRIM|de|LOW SENSOR TRIM|es|AJUSTE CELULA 0%|it|AGGIU. 0% CELLA|nl|LOW SENSOR TRIM|fr|\xC9TALONN.CELL.0%",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = bounds(valueOf(item::lCalculateLimitsPressure1CalWrittenParamters),
                     valueOf(item::uCalculateLimitsPressure1CalWrittenParamters)),
     .defaultValue = real(-50000.0)},
    {.item = item::Pressure1LowerCalMeasured,
     .label = "|en|LO TRIM MEASURED|de|LO TRIM MESSWERT|es|MED. CAL. BAJA|it|AGGIU. VALORE 0%|nl|LO TRIM GEMETEN|fr|MESURE CAL.BASSE",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = kPressureRange, .defaultValue = real(-50000.0)},
    {.item = item::Pressure1UpperCalWritten,
     .label = "|en|HIGH SENSOR TRIM|de|HIGH SENSOR TRIM|es|AJUSTE CEL 100%|it|AGGIU.100% CELLA|nl|HIGH SENSOR TRIM|fr|\xC9TALON.CELL.100%",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = bounds(valueOf(item::lCalculateLimitsPressure1CalWrittenParamters),
                     valueOf(item::uCalculateLimitsPressure1CalWrittenParamters)),
     .defaultValue = real(50000.0)},
    {.item = item::Pressure1UpperCalMeasured,
     .label = "|en|HI TRIM MEASURED|de|HI TRIM MESSWERT|es|MED. CAL. ALTA|it|AGGI.VALORE 100%|nl|HI TRIM GEMETEN|fr|MESURE CAL.HAUTE",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = kPressureRange, .defaultValue = real(50000.0)},

    // Installation offset and position input value, each with its own pair
    // of edit limits.
    {.item = item::Pressure1InstallOffset,
     .label = "|en|CALIB. OFFSET|de|LAGEOFFSET|es|POSICI\xD3N OFFSET|it|POSICI\xD3N OFFSET|nl|POSITIE OFFSET|fr|OFFSET POSITION",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = bounds(valueOf(item::lPressure1InstallOffset), valueOf(item::uPressure1InstallOffset)),
     .defaultValue = real(0.0)},
    {.item = item::Pressure1AcceptInstallOffset,
     .label = "|en|POS. INPUT VALUE|de|LAGESOLLWERT|es|POS.PTO.CONSIGNA|it|VALORE PER POSIZ|nl|POS. SET-POINT|fr|VALEUR POSIT. 0",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = bounds(valueOf(item::lPressure1AcceptInstallOffset), valueOf(item::uPressure1AcceptInstallOffset)),
     .defaultValue = real(0.0)},

    // Pressure alarm window and simulated pressure: one pair of edit limits
    // for the three.
    {.item = item::Pressure1UserLowLimit,
     .label = "|en|PminALARM WINDOW|de|Pmin PROZESS|es|Pmin PROCESO|it|PROCESSO Pmin|nl|P.min. PROCES|fr|PRESSION mini",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = bounds(valueOf(item::lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits),
                     valueOf(item::uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits)),
     .defaultValue = real(-55000.0)},
    {.item = item::Pressure1UserHighLimit,
     .label = "|en|PmaxALARM WINDOW|de|Pmax PROZESS|es|Pmax PROCESO|it|PROCESSO Pmax|nl|P.max. PROCES|fr|PRESSION maxi",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = bounds(valueOf(item::lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits),
                     valueOf(item::uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits)),
     .defaultValue = real(55000.0)},
    {.item = item::Pressure1SimulationValue,
     .label = "|en|SIM. PRESSURE|de|SIM. DRUCKWERT|es|VALOR SIMUL MED|it|VAL. SIMUL. MIS.|nl|WAARDE MEETSIM.|fr|SIMUL. PRESSION",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = bounds(valueOf(item::lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits),
                     valueOf(item::uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits)),
     .defaultValue = real(0.0)},

    // Pressure unit with the user unit's text and factor. Offline, editing
    // the unit brings the level unit up to date; online its post-edit list is
    // handed over empty.
    {.item = item::Pressure1Unit,
     .label = "|en|PRESS. ENG. UNIT|de|EINHEIT DRUCK|es|UNIDAD DE PRES.|it|UNIT\xC0 PRESSIONE|nl|DRUK EENHEID|fr|UNIT\xC9 PRESSION",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 2,
     .defaultValue = integer(1138), .maxEnumIndex = 0, .enumeratorList = lists::kPressureUnits,
     .actions = {{ActionList::PostEdit, {{.when = "isOnline == 0"_when, .then = {item::set_LSLevelUnit_offline}}}}}},
    {.item = item::Pressure1UnitText,
     .label = "|en|CUSTOMER UNIT P|de|BEN. EINHEIT P|es|UNIDAD LIBRA P|it|UNIT\xC0 LIBERA P|nl|KLANTEENHEID P|fr|UNIT\xC9 UTILISAT.P",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 8,
     .defaultValue = text("________")},
    {.item = item::Pressure1UnitScale,
     .label = "|en|CUST.UNIT FACT.P|de|FAKT.BEN.EINH. P|es|FACT. UN. LIBR.P|it|FATT.UNIT\xC0 LIB.P|nl|FACT.KLANTEENH.P|fr|FACT. UNIT\xC9 UT.P",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".6f", .range = bounds(real(1e-06), real(1e6)),
     .defaultValue = real(1.0)},

    // Sensor pressure: read only, decimals of the main display line, range
    // by the pressure unit.
    {.item = item::Pressure1AfterSensor,
     .label = "|en|SENSOR PRESSURE|de|SENSOR DRUCK|es|PRESI\xD3N SENSOR|it|PRESS. AL SENS.|nl|SENSOR DRUK|fr|PRESSION CELLULE",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::Mainline,
     .mainline = kMainlineAscending, .range = kPressureRange, .defaultValue = real(0.0)},

    // Linearisation table line: the line number is always writable; the X
    // and Y values take their edit limits and bring in the table editor's
    // methods in every lock state.
    {.item = item::LinearisationTableIndex,
     .label = "|en|LINE-NUMB:|de|ZEILEN-NR:|es|NR LINEA:|it|NR RIGA :|nl|REGELNR:|fr|N\xB0LIGNE:",
     .help = "", .handling = HandlingForm::ReadWrite, .size = 1, .formats = FormatForm::EditThenDisplay,
     .format = "3u", .range = bounds(integer(1), integer(32)), .defaultValue = integer(1)},
    {.item = item::LinearisationTableXValue,
     .label = "|en|X-VAL:|de|X-WERT:|es|VAL.X:|it|VAL.X:|nl|X-VAL:|fr|VAL.X:",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".3f",
     .range = bounds(valueOf(item::lLinearisationTableXValue), valueOf(item::uLinearisationTableXValue)),
     .defaultValue = real(0.0),
     .actions = {{ActionList::PreEdit, {{.then = {item::fncLinearisationTableXValue}}}},
                 {ActionList::PostEdit, {{.then = {item::method_table_modified}}}}}},
    {.item = item::LinearisationTableYValue,
     .label = "|en|Y-VAL:|de|Y-WERT:|es|VAL.Y:|it|VAL.Y:|nl|VAL.Y:|fr|VAL.Y:",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".3f",
     .range = bounds(valueOf(item::lLinearisationTableYValue), valueOf(item::uLinearisationTableYValue)),
     .defaultValue = real(0.0),
     .actions = {{ActionList::PreEdit, {{.then = {item::fncLinearisationTableYValue}}}},
                 {ActionList::PostEdit, {{.then = {item::method_table_modified}}}}}},

    // Diagnosis add-extension and mask words: read only, shown in hex, no
    // range.
    {.item = item::PaPbDiagnosisAddExtension1,
     .label = "|en|DIAG_ADD_EXT. A|de|DIAG_ADD_EXT. A|es|DIAG_ADD_EXT. A|it|DIAG_ADD_EXT. A|nl|DIAG_ADD_EXT. A|fr|AJOUT.EXT. A",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosisAddExtension3,
     .label = "|en|DIAG_ADD_EXT. C|de|DIAG_ADD_EXT. C|es|DIAG_ADD_EXT. C|it|DIAG_ADD_EXT. C|nl|DIAG_ADD_EXT. C|fr|AJOUT.EXT. C",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosisAddExtension2,
     .label = "|en|DIAG_ADD_EXT. B|de|DIAG_ADD_EXT. B|es|DIAG_ADD_EXT. B|it|DIAG_ADD_EXT. B|nl|DIAG_ADD_EXT. B|fr|AJOUT.EXT. B",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosisMaskAddExtension3,
     .label = "|en|DIAG_MASK_ADD_EX|de|DIAG_MASK_ADD_EX|es|DIAG_MASK_ADD_EX|it|DIAG_MASK_ADD_EX|nl|DIAG_MASK_ADD_EX|fr|EXT.MASQ.AJOUT C",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosisMaskAddExtension1,
     .label = "|en|DIAG_MASK_ADD_EX|de|DIAG_MASK_ADD_EX|es|DIAG_MASK_ADD_EX|it|DIAG_MASK_ADD_EX|nl|DIAG_MASK_ADD_EX|fr|EXT.MASQ.AJOUT A",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosisMaskAddExtension2,
     .label = "|en|DIAG_MASK_ADD_EX|de|DIAG_MASK_ADD_EX|es|DIAG_MASK_ADD_EX|it|DIAG_MASK_ADD_EX|nl|DIAG_MASK_ADD_EX|fr|EXT.MASQ.AJOUT B",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
};
// clang-format on

static_assert(checkVariableRows(kRows));

}  // namespace

// Exported view over kRows, whose static storage keeps the span valid for the program's lifetime
// even though the array sits in an anonymous namespace. The static_assert above has already passed
// checkVariableRows over every row at compile time, so a malformed row stops the build rather than
// reaching the registry. The span keeps the array's written order: scale out 0, in 100, in 0, out
// 100, and diagnosis extensions A, C, B. addScalingItems hands it to addVariables ahead of
// kFlowVariables.
const std::span<const VariableRow> kScalingVariables = kRows;

}  // namespace dtm
