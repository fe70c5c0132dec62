// The working variables of the linearisation table: the lock-code copies,
// the unit user values, the modified counter, table status and progress, the
// tank list, the copies of table mode and selection, the table and channel
// identifiers and the local copy of the tank description. All are local
// (class bit 12); none but SWLock_DIAGNOSTIC is transferred by a command.
#include "core/Codes.h"
#include "linearisation/LinearisationTables.h"

namespace dtm {

namespace {

constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;

// The code of the enumerator "User unit" of the unit variables.
constexpr int32_t kUserUnitCode = 1995;

// A copy of the software-lock code: writable whatever the lock state.
constexpr VariableRow lockCopy(VariableId item, const char* label) {
    return {.item = item, .label = label, .help = "", .handling = HandlingForm::ReadWrite, .size = 2,
            .formats = FormatForm::EditThenDisplay, .format = "5u", .range = bounds(integer(0), integer(65535)),
            .defaultValue = integer(codes::kUnlock)};
}

constexpr VariableRow unitUserValue(VariableId item, const char* label) {
    return {.item = item, .label = label, .size = 1, .formats = FormatForm::DefaultOnly,
            .defaultValue = integer(kUserUnitCode)};
}

constexpr const char kTableLabel[] =
    "|en|linearis. table|de|Linearis.Tabelle|fr|Table de Lin\xE9" "ar.|it|Lineariz.tabella";

// clang-format off
constexpr VariableRow kRows[] = {
    lockCopy(item::SWLock_BACKUP, "SWLock_BACKUP"),
    lockCopy(item::SWLock_LOCAL, "SWLock_LOCAL"),
    lockCopy(item::SWLock_DIAGNOSTIC, "SWLock_DIAGNOSTIC"),
    unitUserValue(item::MassUnitUserValue, "MassUnitUserValue"),
    unitUserValue(item::VolumeUnitUserValue, "VolumeUnitUserValue"),
    unitUserValue(item::HeightUnitUserValue, "HeightUnitUserValue"),
    unitUserValue(item::Pressure1UnitUserValue, "Pressure1UnitUserValue"),
    {.item = item::parLocalTableModified, .label = "Trigger table modified", .handling = HandlingForm::ReadWrite,
     .size = 2, .formats = FormatForm::DefaultOnly, .defaultValue = integer(0)},
    // The table status codes; methods assign them, the table editor follows
    // them.
    {.item = item::StatusCallback_00, .label = "Status Callback", .size = 1, .defaultValue = integer(0),
     .maxEnumIndex = 0, .enumerators = {
        {0, "IDLE"},
        {1, "UPLOAD_STARTED"},
        {2, "UPLOAD_ENDED"},
        {3, "UPLOAD_CANCELED"},
        {4, "DOWNLOAD_STARTED"},
        {5, "DOWNLOAD_ENDED"},
        {6, "DOWNLOAD_CANCELED"},
        {7, "ENTRY_READ_TABLE"},
        {8, "EXIT_READ_TABLE"},
        {9, "ENTRY_WRITE_TABLE"},
        {10, "EXIT_WRITE_TABLE"},
        {11, "ENTRY_PRE_UPLOAD"},
        {12, "EXIT_PRE_UPLOAD"},
        {13, "ENTRY_POST_UPLOAD"},
        {14, "EXIT_POST_UPLOAD"},
        {15, "ENTRY_PRE_DOWNLOAD"},
        {16, "EXIT_PRE_DOWNLOAD"},
        {17, "ENTRY_POST_DOWNLOAD"},
        {18, "EXIT_POST_DOWNLOAD"},
        {19, "PRE_ACTIVATE"},
        {20, "POST_ACTIVATE"},
        {21, "INVALID"},
     }},
    {.item = item::ProgressCallback_00, .label = "Progress Callback", .size = 1, .formats = FormatForm::DefaultOnly,
     .defaultValue = integer(0)},
    {.item = item::LinTankList_00, .label = "LinTankList_00", .size = 1, .maxEnumIndex = 9, .enumerators = {
        {5, "HydrostaticCircularModules"},
        {6, "HydrostaticCylinder"},
        {7, "HydrostaticCylinder90"},
        {8, "HydrostaticRectangularModules"},
        {9, "HydrostaticSphere"},
     }},
    // The places where the table writes keep the device's table mode and
    // selection while they switch them.
    {.item = item::LinMode, .label = "LinMode", .size = 1, .maxEnumIndex = 1, .enumerators = {
        {0, "|en|Manual|de|Manuell|fr|Manuel|it|Manuale"},
        {1, "|en|Semiautomatic|de|Halbautomatisch|fr|Semi-automatique|it|Semiautomatica"},
     }},
    {.item = item::LinearizationTableSelection_BACKUP,
     .label = "|en|TABLE SELECTION|de|TABELLENAUSWAHL|fr|SELECT. TABLE L.|it|TABELLA DI SELEZ",
     .handling = HandlingForm::ReadOnly, .size = 1, .maxEnumIndex = 1, .enumerators = {
        {0, "|en|View meas.Table|de|Messtabellenansicht|fr|Table de Mesure|it|View meas.Table"},
        {1, "|en|Editor Table|de|Tabelleneditor|fr|Tableau Edition|it|Editor di tabella"},
     }},
    {.item = item::LinTable, .label = kTableLabel, .size = 1, .formats = FormatForm::DefaultOnly},
    {.item = item::QelDeviceChannel1, .label = kTableLabel, .size = 2, .defaultValue = text("0")},
    // The table editor's copy of the tank description; an edit copies it to
    // the device's parameter.
    {.item = item::LevelTankDescription_LOCAL,
     .label = "|en|TANK DESCRIPTION|de|TANKBESCHREIBUNG|es|DESCRIPCI\xD3N TANQ|it|DESCR. SERBATOIO|nl|SOORT TANK|fr|DESCRIPTION CUVE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 32,
     .defaultValue = text("________________________________"),
     .actions = {{ActionList::PostEdit, {{.then = {item::m_CopyLocalToDevice_LevelTankDescription}}}}}},
};
// clang-format on
static_assert(checkVariableRows(kRows));

}  // namespace

const std::span<const VariableRow> kModelVariables = kRows;

}  // namespace dtm
