// The rows of the device data: identification, the alarm reaction, the tank
// maximum and simulation values, and the totaliser strings (ids 575 to 649).
#include "items/SharedLists.h"
#include "items/units/UnitRowChecks.h"
#include "items/units/UnitTables.h"

namespace dtm {

namespace {

// Writable while the device is unlocked or service-unlocked.
constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;
// Service parameters: writable only while service-unlocked.
constexpr Condition kServiceUnlocked = "StatusLocking == 4"_when;

// Defaults that fill their variable's size.
constexpr const char k16Zeros[] = "0000000000000000";
// Shared by DeviceOrderCode and LevelTankDescription, which both declare .size = 32, so this
// length and both rows' sizes have to move together. With 32 underscores against a size of 32, the
// compile-time check at the end of the file passes. With 31 underscores, or a size of 30 on either
// row, stringDefaultsFillTheirSize returns false and the build stops. If the two rows ever need
// different sizes, each needs its own constant.
constexpr const char k32Underscores[] = "________________________________";
// Default of all four totaliser strings (value and overflow for totalisers 1 and 2), each declared
// with .size = 8, so eight underscores fill eight places exactly. If one totaliser string is
// widened, say to 10, that row needs its own 10-character default or the build fails, while the
// other three can keep this constant. k16Zeros is used the same way, but only by
// DeviceSerialNumber.
constexpr const char k8Underscores[] = "________";

// clang-format off
constexpr VariableRow kRows[] = {
    // Identification of the device.
    {.item = item::DeviceManufacturerId,
     .label = "|en|MANUFACTOR ID|de|HERSTELLERNR.|es|N.\xBA FABRICANTE|it|NUM.DI FABBR.|nl|FABRICAGE NR.|fr|NR. FABRICANT", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)),
     .defaultValue = integer(17)},
    {.item = item::DeviceSerialNumber,
     .label = "|en|DEVICE SERIAL No|de|SERIENNR TRANSM.|es|N.\xBA SERIE TRANSM|it|N. SERIE TRASM.|nl|SERIENNR TRANSM.|fr|N\xB0S\xC9RIE TRANSMET", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kServiceUnlocked,
     .size = 16,
     .defaultValue = text(k16Zeros)},
    {.item = item::DeviceOrderCode,
     .label = "|en|DEVICE DESIGN.|de|GER\xC4TEBEZEICHNG|es|DESIGN. APARATO|it|DENOM. APPARECC.|nl|INSTRUMENTNAAM|fr|D\xC9SIGN. APPAREIL", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kServiceUnlocked,
     .size = 32,
     .defaultValue = text(k32Underscores)},
    // Default: "123456" and 10 blanks.
    {.item = item::ElectronicSerialNumber,
     .label = "|en|ELECTR.SERIAL No|de|SERIENNR ELEKTR.|es|N\xBA SERIE SIS. EL|it|N. SERIE. ELETT.|nl|SERIENNR ELEKTR.|fr|N\xB0S\xC9RIE \xC9LECTRON", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 16,
     .defaultValue = text("123456          ")},
    // The local copy follows every read and edit; an edit also counts as a
    // change of the linearisation table.
    {.item = item::LevelTankDescription,
     .label = "|en|TANK DESCRIPTION|de|TANKBESCHREIBUNG|es|DESCRIPCI\xD3N TANQ|it|DESCR. SERBATOIO|nl|SOORT TANK|fr|DESCRIPTION CUVE", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 32,
     .defaultValue = text(k32Underscores),
     .actions = {{ActionList::PostRead, {{.then = {item::m_CopyDeviceToLocal_LevelTankDescription}}}},
                 {ActionList::PostEdit, {{.then = {item::m_CopyDeviceToLocal_LevelTankDescription, item::method_table_modified}}}}}},

    // Alarm reaction.
    {.item = item::ChooseErrorOrWarning,
     .label = "|en|SELECT ALARMTYPE|de|AUSWAHL ALARME|es|CONF.ALARMA ERR.|it|SEL.TIPO ALLARME|nl|CONFIG.FOUTMELD.|fr|CHOIX TYP.D\xC9" "FAUT", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Alarm|de|Alarm|es|Alarma|it|Allarme|nl|Alarm|fr|Alarme"},
         {1, "|en|Warning|de|Warnung|es|Warning|it|Warning|nl|Melding|fr|Avertissement"}}},
    {.item = item::ReactionOnAlarmNr,
     .label = "|en|ERROR No.|de|MELDUNGSNR.|es|ERROR No.|it|N. ALLARME|nl|ALARM NUMMER|fr|D\xC9" "FAUT N\xB0 :", .help = "", .handling = HandlingForm::ReadWrite,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)),
     .defaultValue = integer(0)},
    {.item = item::ResetAlarmHistory,
     .label = "|en|RESET ALL ALARMS|de|RESET MELDUNGEN|es|RESETEAR ALARMAS|it|RESET ALLARME|nl|RESET ALARMEN|fr|RESET D\xC9" "FAUTS", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumeratorList = lists::kAbortConfirm},

    // Tank maximum and simulation values: edit ranges from their edit-limit
    // variables, taken as the shell holds them.
    {.item = item::TankContentMax,
     .label = "|en|TANK CONTENT MAX|de|TANKINHALT MAX.|es|TANK CONTENT MAX|it|CONT.SERB.MAX|nl|TANKINHOUD MAX.|fr|CONTENU MAXIMUM", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lTankContentMax), valueOf(item::uTankContentMax)),
     .defaultValue = real(100.0)},
    {.item = item::LevelSimulationValue,
     .label = "|en|SIM. LEVEL|de|SIM. F\xDCLL.V.LIN.|es|SIMULACI\xD3N NIVEL|it|SIMULAZ. LIVELLO|nl|SIM. NIVEAU|fr|SIMULAT. NIVEAU", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".3f",
     .range = bounds(valueOf(item::lLevelSimulationValue), valueOf(item::uLevelSimulationValue)),
     .defaultValue = real(0.0)},
    {.item = item::FlowMaxPressure,
     .label = "|en|MAX PRESS. FLOW|de|MAX.DRUCK FLUSS|es|PRESI\xD3N  M\xC1XIMA|it|MAX PRESS PORT.|nl|MAXIMALE DRUK|fr|PRESS.MAX D\xC9" "BIT", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lFlowMaxPressure), valueOf(item::uFlowMaxPressure)),
     .defaultValue = real(50000.0)},
    {.item = item::FlowSimulationValue,
     .label = "|en|SIM.FLOW VALUE|de|SIM.DURCHFL.WERT|es|SIM. VAL. CAUDAL|it|SIM. VAL. PORTAT|nl|FLOW.SIM.WAARDE|fr|SIM.VALEUR DEBIT", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = bounds(valueOf(item::lFlowSimulationValue), valueOf(item::uFlowSimulationValue)),
     .defaultValue = real(0.0)},

    // Default: "Mirrack S" and 7 blanks.
    {.item = item::DeviceNameStringVarne,
     .label = "|en|DEVICE NAME STR.|de|GER\xC4TE NAME STR.|fr|NOM APPAREIL|it|NOME STRINGA STR|es|NOMBRE EQUIPO ST|nl|INSTRUMENT NAAM", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 16,
     .defaultValue = text("Mirrack S       ")},

    // The totaliser strings, as the device supplies them.
    {.item = item::Totalizer1StringValue,
     .label = "|en|TOTALISER 1|de|SUMMENZ\xC4HLER 1|es|TOTALIZER 1|it|TOTALIZZ. 1|nl|TOTAALTELLER 1|fr|TOTALISATEUR 1", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 8,
     .defaultValue = text(k8Underscores)},
    {.item = item::Totalizer1StringOverflow,
     .label = "|en|TOTAL.1 OVERFLOW|de|SUMMENZ.1 \xDC" "BERL.|es|OVERFLOW TOT. 1|it|OVERFLOW TOT. 1|nl|TOT.1 OVERFLOW|fr|TOT.1 D\xC9PASSEMT", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 8,
     .defaultValue = text(k8Underscores)},
    {.item = item::Totalizer2StringValue,
     .label = "|en|TOTALISER 2|de|SUMMENZ\xC4HLER 2|es|TOTALIZADOR 2|it|TOTALIZZ. 2|nl|TOTAALTELLER 2|fr|TOTALISATEUR 2", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 8,
     .defaultValue = text(k8Underscores)},
    // The Dutch segment names totaliser 1 here too.
    {.item = item::Totalizer2StringOverflow,
     .label = "|en|TOTAL.2 OVERFLOW|de|SUMMENZ.2 \xDC" "BERL.|es|OVERFLOW TOT. 2|it|OVERFLOW TOT. 2|nl|TOT.1 OVERFLOW|fr|TOT. 2 D\xC9PASSEMT", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 8,
     .defaultValue = text(k8Underscores)},
};
// clang-format on

static_assert(checkVariableRows(kRows));
// Runs at compile time over all 17 rows, but compares only rows whose default is a string. Numeric
// rows such as TankContentMax, which set no .size, are skipped. The string rows here are: the
// serial number with 16 zeros, the order code and tank description with 32 underscores, the
// electronic serial number with "123456" plus 10 blanks (6 + 10 = 16), the device-name string with
// a 9-character name plus 7 blanks (16), and the four totaliser strings with 8 underscores. A
// padded literal that loses one blank stops the build here.
static_assert(stringDefaultsFillTheirSize(kRows));

}  // namespace

// Hands the 17 rows out through the extern span declared in UnitTables.h. Because that header is
// included and declares this const name extern, the definition gets external linkage. Without it,
// a const namespace-scope variable would be internal and addUnitItems would fail to link. kRows,
// kUnlocked and the other constants stay in the anonymous namespace, so UnitVariables.cpp can
// reuse the same names. The span refers to an array with static storage, so it stays valid for the
// whole run. addUnitItems registers these rows first, before the user-unit and unit rows.
const std::span<const VariableRow> kDeviceDataVariables = kRows;

}  // namespace dtm
