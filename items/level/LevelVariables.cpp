// The rows of the level values, tank-content values, level adjustment points,
// densities, linearisation bounds and the volume and percent units, in
// ascending id.
#include "items/level/LevelRanges.h"
#include "items/level/LevelTables.h"

namespace dtm {

namespace {

// Write access: while the device is unlocked (3) or service unlocked (4).
constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;

// The display's mainline format, tested from 0 decimals up.
constexpr MainlineRule kMainlineFromZero = {item::DisplayMainlineFormat, {0, 1, 2, 3, 4, 5}};

// Range of the level values. LSLevelUnit picks one of kLevelRangeCases' tables and LevelUnit picks
// the row in it. With LSLevelUnit 1 the volume table applies, and unit 1038 gives -1e13 to 1e13.
// LSLevelUnit 5 gives -1e10 to 1e10 whatever the unit, and a selector value such as 6 gives the
// integer 1 for both bounds. MeasuredLevelAfterSimulation, LinearisationTableXBuffer and
// ReadOnlyLinearisationTableXValue all share this range, so a change here moves all three.
constexpr Range kLevelRange = nestedRange(item::LSLevelUnit, item::LevelUnit, level::kLevelRangeCases);
// Range of the tank-content values, chosen the same way by LSTankContentUnit and TankContentUnit.
// Its selector values are its own: volume is 0 here where the level range uses 1, mass is 1 and
// percent is 2. With LSTankContentUnit 2, the percent table gives -1e10 to 1e10 for unit 1342.
// MeasuredTankContentAfterSimulation and LinearisationTableYBuffer use it. An offline edit of
// VolumeUnit runs set_LSTankContentUnit_offline and set_LSLevelUnit_offline, so this range and the
// level range are selected again together.
constexpr Range kTankContentRange =
    nestedRange(item::LSTankContentUnit, item::TankContentUnit, level::kTankContentRangeCases);
// Bounds follow DensityUnit in the shared density table, with no list selector in front of it.
// LevelAdjustDensity, ReadOnlyLevelAdjustDensity and LevelMeasurementDensity all use this range,
// and each defaults to 1000.0. DensityUnit itself defaults to code 1099.
constexpr Range kDensityRange = unitRange(item::DensityUnit, lists::kDensityRange);

// Shared by the writable LevelAdjustDensity and the read-only ReadOnlyLevelAdjustDensity, so both
// rows show the same text in every language; the two rows differ in handling and write condition
// only.
constexpr const char* kAdjustDensityLabel =
    "|en|ADJUST DENSITY|de|DICHTE ABGLEICH|es|AJUSTE DENSIDAD|it|AGGIUST.DENSITA'|nl|DICHTH. AANPAS.|fr|DENSIT\xC9 CALIBRAT";

// Each row is either a real value (format string, range, real default) or an enumerated one (size,
// maxEnumIndex, enumerator list, integer default). Every Conditional row here takes kUnlocked.
// Bounds built from valueOf come from separate limit variables, and LowLevel and HighLevel share
// one pair of them. DensityUnit's edit lists the device write before
// update_VirtualLevelUnitDensity, while a read runs the update alone. VolumeUnit acts only
// offline. The table editor's X value tries mainline decimals 3, 4 and 5 before 0, 1 and 2.
constexpr VariableRow kRows[] = {
    // The measured level and tank content: read only, mainline formats, ranges
    // by the unit list and the unit.
    {.item = item::MeasuredLevelAfterSimulation,
     .label = "|en|LEVEL BEFORE LIN|de|F\xDCLLSTAND V.LIN.|es|NIVEL RELLENO|it|MISURA LIVELLO|nl|NIVEAU NA LIN.|fr|NIVEAU ACTUEL",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::Mainline,
     .mainline = kMainlineFromZero, .range = kLevelRange, .defaultValue = real(0.0)},
    {.item = item::MeasuredTankContentAfterSimulation,
     .label = "|en|TANK CONTENT|de|TANKINHALT|es|CONTENIDO TANQUE|it|CONTENUTO SERB.|nl|TANKINHOUD|fr|CONTENU CUVE",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::Mainline,
     .mainline = kMainlineFromZero, .range = kTankContentRange, .defaultValue = real(0.0)},

    // Level adjustment points and densities: ranges from their edit-limit
    // variables or by the density unit.
    {.item = item::LowLevelPressure,
     .label = "|en|EMPTY PRESSURE|de|DRUCK LEER|es|PRESI\xD3N VACIO|it|MIN.VAL.PRESS.|nl|LEEG INREGELING|fr|PRESS. CUVE VIDE",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lLowLevelPressure), valueOf(item::uLowLevelPressure)),
     .defaultValue = real(0.0)},
    {.item = item::LowLevel,
     .label = "|en|EMPTY CALIB.|de|ABGLEICH LEER|es|NIVEL M\xCDNIMO|it|CALIB.DI VUOTO|nl|AFREGELING LEEG|fr|\xC9TALONNAGE VIDE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lCalculateLowHighLevelEditLimits), valueOf(item::uCalculateLowHighLevelEditLimits)),
     .defaultValue = real(0.0)},
    {.item = item::HighLevel,
     .label = "|en|FULL CALIB.|de|ABGLEICH VOLL|es|NIVEL M\xC1XIMO|it|CALIB.DI PIENO|nl|VOL AFREGELING|fr|\xC9TALONNAGE PLEIN",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lCalculateLowHighLevelEditLimits), valueOf(item::uCalculateLowHighLevelEditLimits)),
     .defaultValue = real(100.0)},
    {.item = item::LevelAdjustDensity,
     .label = kAdjustDensityLabel,
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".3f", .range = kDensityRange, .defaultValue = real(1000.0)},
    {.item = item::HighLevelPressure,
     .label = "|en|FULL PRESSURE|de|DRUCK VOLL|es|PRESI\xD3N LLENO|it|MASSIMA PRESS.|nl|DRUK VOL|fr|PRESS.CUVE PLEIN",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lHighLevelPressure), valueOf(item::uHighLevelPressure)),
     .defaultValue = real(50000.0)},

    // The volume unit: offline, an edit selects the level and tank-content
    // unit lists again.
    {.item = item::VolumeUnit,
     .label = "|en|UNIT VOLUME|de|EINHEIT VOLUMEN|es|UNIDAD VOLUMEN|it|UNIT\xC0 VOLUMI|nl|EENHEID VOLUME|fr|UNIT\xC9 VOLUME",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2, .defaultValue = integer(1034), .maxEnumIndex = 0, .enumeratorList = lists::kVolumeUnits,
     .actions = {{ActionList::PostEdit,
                  {{.when = "isOnline == 0"_when,
                    .then = {item::set_LSTankContentUnit_offline, item::set_LSLevelUnit_offline}}}}}},

    // The linearisation buffers and bounds.
    {.item = item::LinearisationTableXBuffer,
     .label = "|en|ACTIV LIN.TAB.X|de|AKTIVE LIN.TAB.X|es|ACTIV LIN.TAB.X|it|ACTIV LIN.TAB.X|nl|ACTIV LIN.TAB.X|fr|TABLE L.ACT.X",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::EditThenDisplay, .format = ".3f",
     .range = kLevelRange, .defaultValue = real(0.0)},
    {.item = item::LinearLevelMax,
     .label = "|en|LEVEL MAX|de|F\xDCLLH\xD6HE MAX.|es|NIVEL MAX|it|LIVELLO MAX|nl|NIVEAU MAX|fr|NIVEAU MAX.",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lLinearLevelMax), valueOf(item::uLinearLevelMax)), .defaultValue = real(100.0)},
    {.item = item::LinearisationTableYBuffer,
     .label = "|en|ACTIV LIN.TAB.Y|de|AKTIVE LIN.TAB.Y|es|ACTIV LIN.TAB.Y|it|ACTIV LIN.TAB.Y|nl|ACTIV LIN.TAB.Y|fr|TABLE L. ACT.Y",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::EditThenDisplay, .format = ".3f",
     .range = kTankContentRange, .defaultValue = real(0.0)},

    // The densities and their unit.
    {.item = item::ReadOnlyLevelAdjustDensity,
     .label = kAdjustDensityLabel,
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::EditThenDisplay, .format = ".3f",
     .range = kDensityRange, .defaultValue = real(1000.0)},
    {.item = item::LevelMeasurementDensity,
     .label = "|en|PROCESS DENSITY|de|DICHTE PROZESS|es|DENSIDAD PROCESO|it|DENSITA' DI PRO.|nl|DICHTH. PROCES|fr|DENSIT\xC9 PROCESS",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".3f", .range = kDensityRange, .defaultValue = real(1000.0)},
    {.item = item::DensityUnit,
     .label = "|en|DENSITY UNIT|de|EINHEIT DICHTE|es|UNIDAD DENSIDAD|it|UNITA' DENSITA'|nl|DICHTHEID EENH.|fr|UNIT\xC9 DENSIT\xC9",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2, .defaultValue = integer(1099), .maxEnumIndex = 0, .enumeratorList = lists::kDensityUnits,
     .actions = {{ActionList::PostRead, {{.then = {item::update_VirtualLevelUnitDensity}}}},
                 {ActionList::PostEdit,
                  {{.then = {item::write_UnitDensity_DensityUnitEasy, item::update_VirtualLevelUnitDensity}}}}}},

    // The 100 % point, the zero offset and the calibration mode.
    {.item = item::Level100PercentValue,
     .label = "|en|100% POINT|de|100% PUNKT|es|NIVEL 100%|it|LIVELLO 100%|nl|100% NIVEAU|fr|NIVEAU 100%",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lLevel100PercentValue), valueOf(item::uLevel100PercentValue)),
     .defaultValue = real(1.0)},
    {.item = item::LevelOffset,
     .label = "|en|ZERO POSITION|de|NULLPUNKTVERSATZ|es|POSICI\xD3N DE CERO|it|POSIZ. DI ZERO|nl|O% POSITIE|fr|POSITION Z\xC9RO",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lLevelOffset), valueOf(item::uLevelOffset)), .defaultValue = real(0.0)},
    {.item = item::LevelAdjustMode,
     .label = "|en|CALIBRATION MODE|de|ABGLEICHMODUS|es|MODO DE AJUSTE|it|MODAL. TARATURA|nl|KALIBRATIEMODUS|fr|MODE \xC9TALONNAGE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumeratorList = lists::kWetDry,
     // This one tests for online work (1), not for offline work.
     .actions = {{ActionList::PostEdit,
                  {{.when = "isOnline == 1"_when,
                    .then = {item::updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE},
                    .otherwise = {item::updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE_offline}}}},
                 {ActionList::PostRead, {{.then = {item::updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE}}}}}},

    // The remaining linearisation bounds, the tank-content simulation value,
    // the table entry mode and the percent unit.
    {.item = item::LinearPressureMin,
     .label = "|en|HYDR. PRESS MIN.|de|HYDR. DRUCK MIN.|es|PRESI\xD3N HIDR MIN|it|PRESS.IDROST.MIN|nl|HYDR. DRUK MIN.|fr|PRESS.HYDRO.MIN.",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lLinearPressureMin), valueOf(item::uLinearPressureMin)),
     .defaultValue = real(0.0)},
    {.item = item::LinearPressureMax,
     .label = "|en|HYDR. PRESS MAX.|de|HYDR. DRUCK MAX.|es|PRESI\xD3N HIDR MAX|it|PRESS.IDROST.MAX|nl|HYDR. DRUK MAX.|fr|PRESS.HYDRO.MAX.",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lLinearPressureMax), valueOf(item::uLinearPressureMax)),
     .defaultValue = real(50000.0)},
    {.item = item::TankContentMin,
     .label = "|en|TANK CONTENT MIN|de|TANKINHALT MIN.|es|TANK CONTENT MIN|it|CONT. MIN.SERBAT|nl|TANKINHOUD MIN.|fr|CONTENU MINIMUM",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lTankContentMin), valueOf(item::uTankContentMin)), .defaultValue = real(0.0)},
    {.item = item::LinearLevelMin,
     .label = "|en|LEVEL MIN|de|F\xDCLLH\xD6HE MIN.|es|NIVEL M\xCDN|it|LIVELLO MIN.|nl|NIVEAU MIN|fr|NIVEAU MIN.",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lLinearLevelMin), valueOf(item::uLinearLevelMin)), .defaultValue = real(0.0)},
    {.item = item::TankContentSimulationValue,
     .label = "|en|SIM. TANK CONT.|de|SIM. TANKINHALT|es|SIMULACI\xD3N CONT.|it|SIMULAZ. CONTEN.|nl|SIM. TANKINHOUD|fr|SIMULAT. CONTENU",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".3f",
     .range = bounds(valueOf(item::lTankContentSimulationValue), valueOf(item::uTankContentSimulationValue)),
     .defaultValue = real(0.0)},
    {.item = item::LinearisationTableMode,
     .label = "|en|LIN. EDIT MODE|de|TAB.EINGABEMODUS|es|MODO TAB. LINEAL|it|INSER. TABELLA|nl|LINEARIS.BEWERK.|fr|MODE TABLEAU LIN",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Manual|de|Manuell|es|Manual|it|Manuale|nl|Handmatig|fr|Manuel"},
         {1, "|en|Semiautomatic|de|Halbautomatisch|es|Semiautom\xE1tico|it|Semiautomatica|nl|Semi automatisch|fr|Semi-automatique"},
     }},
    {.item = item::PercentUnit,
     .label = "|en|PERCENT UNIT|de|PROZENT EINHEIT|es|UNIDAD PORCENTUA|it|UNITA' PERCENT.|nl|PERCENT UNIT|fr|UNIT\xC9 POURCENT.",
     .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .defaultValue = integer(1342), .maxEnumIndex = 0, .enumeratorList = lists::kPercentUnit},

    // The level value of the table editor.
    {.item = item::ReadOnlyLinearisationTableXValue,
     .label = "|en|X-VAL:|de|X-WERT:|es|VALOR X:|it|VALORE LIVELLO|nl|X-WAARDE|fr|VAL. X:",
     .help = "", .handling = HandlingForm::ReadOnly, .formats = FormatForm::Mainline,
     .mainline = {item::DisplayMainlineFormat, {3, 4, 5, 0, 1, 2}}, .range = kLevelRange,
     .defaultValue = real(0.0)},
};

// Runs at compile time, so a row that checkVariableRows rejects stops the build instead of
// reaching the registry. It needs kRows to stay a constant expression, and with it kUnlocked, the
// ranges and kAdjustDensityLabel. kUnlocked is defined again in each variables file, so a change
// to the unlock states has to be made in every copy.
static_assert(checkVariableRows(kRows));

}  // namespace

// Exported view of kRows, which stays in the unnamed namespace; the span refers to the array
// without copying it. addLevelItems hands it to addVariables first, ahead of kModeVariables and
// kAlarmCodeVariables. The span takes its length from the array, so a row added to kRows is
// registered with no change elsewhere.
const std::span<const VariableRow> kLevelVariables = kRows;

}  // namespace dtm
