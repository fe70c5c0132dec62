// The rows of the trend, operating hours, operating mode, zero adjustment,
// simulation, alarm acknowledgement and timing, software lock, reset input
// and switch status, in ascending id.
#include "core/Codes.h"
#include "items/SharedLists.h"
#include "items/level/LevelTables.h"

namespace dtm {

namespace {

// Write access: while the device is unlocked (3) or service unlocked (4).
constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;

// The simulation mode's level entry, offered under either of two tests.
constexpr const char* kSimulateLevel = "|en|Level|de|F\xFCllstand|fr|Niveau|it|Livello";

// OperatingMode's edit branches on isOnline. Offline it runs the offline page-visibility updates
// and set_LSLevelUnit_offline; online, and after every read, it runs the online ones and
// set_LSLevelUnit, so the level unit list, and with it the level range, follows the measuring
// mode. For SimulationMode with OperatingMode 1, ConfigurationType 0 and LevelType 2, the offered
// entries are None, Pressure, Level (through the second test), Tank content and Alarm/Warning.
// SWLock's edit writes StatusLocking, the value kUnlocked tests, so under kUnlocked a locked
// device could not take the code.
constexpr VariableRow kRows[] = {
    {.item = item::Tendency,
     .label = "|en|MEAS. VAL. TREND|de|TENDENZ MESSWERT|es|TENDENC VAL MEDI|it|TEND.VAL. DI MIS|nl|MEETW. TREND|fr|TENDANCE MESURE",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Constant|de|Konstant|es|Constante|it|Costante|nl|Constant|fr|Constant"},
         {1, "|en|Decreasing|de|Fallend|es|Decreciendo|it|Decresce|nl|Afnemend|fr|D\xE9" "croissant"},
         {2, "|en|Increasing|de|Steigend|es|Incrementando|it|Aumenta|nl|Oplopend|fr|Croissant"},
     }},
    // The maximum is the integer -1 (all 32 bits set).
    {.item = item::OperatingHoursValue,
     .label = "|en|OPERATING HOURS|de|BETRIEBSSTUNDEN|es|HORAS SERVICIO|it|ORE DI FUNZION.|nl|BEDRIJFSUREN|fr|HEURES FONCTION.",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 4, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(-1)), .defaultValue = integer(0)},
    // The operating mode: after an edit, the page-visibility methods of pages
    // 4, 5, 6, 7 and 3 and the level unit list selection, offline or online.
    {.item = item::OperatingMode,
     .label = "|en|MEASURING MODE|de|BETRIEBSART|es|MODO DE SERVICIO|it|MODO OPERATIVO|nl|KEUZE|fr|TYPE DE MESURE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(0), .maxEnumIndex = 1,
     .enumerators = {
         {0, "|en|Pressure|de|Druck|es|Presi\xF3n|it|Pressione|nl|Druk|fr|Pression"},
         {1, "|en|Level|de|F\xFCllstand|es|Nivel|it|Livello|nl|Niveau|fr|Niveau"},
     },
     .actions = {{ActionList::PostEdit,
                  {{.when = "isOnline == 0"_when,
                    .then = {item::updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE_offline,
                             item::updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE_offline,
                             item::updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE_offline,
                             item::updateDisplays_PressureBasicSetupPage7_Visibility_VISIBLE_offline,
                             item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE_offline,
                             item::set_LSLevelUnit_offline},
                    .otherwise = {item::updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE,
                                  item::updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE,
                                  item::updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE,
                                  item::updateDisplays_PressureBasicSetupPage7_Visibility_VISIBLE,
                                  item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE,
                                  item::set_LSLevelUnit}}}},
                 {ActionList::PostRead,
                  {{.then = {item::updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE,
                             item::updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE,
                             item::updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE,
                             item::updateDisplays_PressureBasicSetupPage7_Visibility_VISIBLE,
                             item::updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE,
                             item::set_LSLevelUnit}}}}}},
    {.item = item::Pressure1AcceptZeroInstallOffset,
     .label = "|en|POS.ZERO ADJUST|de|LAGEKORREKTUR|es|POS. AJUSTE CERO|it|IMP.ZERO POSIZ.|nl|INOUW CORRECTIE|fr|CORRECT.POSITION",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumeratorList = lists::kAbortConfirm},
    // The simulation mode offers what the measuring configuration allows; it
    // has no default. Its texts carry the en, de, fr and it segments only.
    {.item = item::SimulationMode,
     .label = "|en|SIMULATION MODE|de|SIMULATION|es|MODO SIMULACI\xD3N|it|MODO SIMULAZIONE|nl|SIMULAT. TYPE|fr|MODE SIMULATION",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .maxEnumIndex = 6,
     .enumerators = {
         {0, "|en|None|de|Keine|fr|Sans|it|Nessun"},
         {1, "|en|Pressure|de|Druck|fr|Pression|it|Pressione"},
         {2, "|en|Flow|de|Durchfluss|fr|D\xE9" "bit|it|Portata", "", "OperatingMode == 2"_when},
         {3, kSimulateLevel, "", "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"_when},
         {3, kSimulateLevel, "", "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2)"_when},
         {4, "|en|Tank content|de|Tankinhalt|fr|Contenu cuve|it|Contenuto serbatoio", "",
          "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 1 || LevelType == 2)"_when},
         {6, "|en|Alarm/Warning|de|Alarm/Warnung|fr|Alarme/Avertiss.|it|Alarme/Warning"},
     }},
    {.item = item::AlarmSimulationValue,
     .label = "|en|SIM. ERROR NO.|de|SIM. FEHLERNR.|es|MODO SIMUL ERROR|it|VAL. SIM. ERR.|nl|TYPE FOUTSIM.|fr|SIMUL. ERREUR",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(999)), .defaultValue = integer(613)},

    // Alarm acknowledgement and timing, in seconds.
    {.item = item::AcknowledgeAlarmMode,
     .label = "|en|ACK. ALARM MODE|de|MODUS ALARMQUIT.|es|ACK. ALARM MODE|it|MODO RIC. ALLARM|nl|ACC. ALARM KEUZE|fr|ACQUI.MODE ALARM",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0, .enumeratorList = lists::kOffOn},
    {.item = item::AcknowledgeAlarm,
     .label = "|en|ACK. ALARM|de|ALARM QUITTIEREN|es|ACK. ALARM|it|RICONOSC.ALLARME|nl|ACCOORD ALARM|fr|ACQUITEM. ALARME",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumeratorList = lists::kAbortConfirm},
    {.item = item::AlarmSetupTime,
     .label = "|en|ALARM DELAY|de|ALARMVERZ\xD6GERUNG|es|RETARDO ALARMA|it|ALLARME RITARD.|nl|ALARMVERTRAGING|fr|D\xC9" "FAUT DIFF\xC9R\xC9",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".0f", .range = bounds(real(0.0), real(100.0)),
     .defaultValue = real(0.0), .constantUnit = "|en|s"},
    {.item = item::AlarmHoldTime,
     .label = "|en|ALARM DISPL.TIME|de|ALARMHALTEZEIT|es|TIEMPO IND.ALARM|it|TEMPO RIT. ALL.|nl|ALARM HOUDTIJD|fr|TPS INFLU.ALARME",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".0f", .range = bounds(real(0.0), real(999.9)),
     .defaultValue = real(0.0), .constantUnit = "|en|s"},

    // The software lock: writable at all times; an edit writes the accepted
    // code to the device and sets the lock state from it.
    {.item = item::SWLock,
     .label = "|en|INSERT PIN No|de|FREIGABECODE|es|ENTRADA PIN|it|INSERIMENTO PIN|nl|PIN INVOER|fr|ENTR\xC9" "E CODE D\xC9" "BL",
     .help = "", .handling = HandlingForm::ReadWrite, .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(codes::kUnlock),
     .actions = {{ActionList::PostEdit, {{.then = {item::write_SWLock_StatusLocking, item::Syn_SWLock_StatusLocking}}}}}},
    {.item = item::ResetInputValue,
     .label = "|en|ENTER RESET CODE|de|R\xDC" "CKSETZEN|es|C\xD3" "DIGO DE RESET|it|CODICE RESET|nl|RESET CODE INV.|fr|CODE RESET",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::SwitchStatus,
     .label = "|en|DIP STATUS|de|SCHREIBSCHUTZ HW|es|PROTEC. REGISTRO|it|PROTEZ.DI SCRITT|nl|SCHRIJFBESCHERM.|fr|PROTECT.\xC9" "CRITURE",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumeratorList = lists::kOffOn},
};

// Runs at compile time, so a row that checkVariableRows rejects fails the build. kRows must stay a
// constant expression, which holds only while kUnlocked, kSimulateLevel, codes::kUnlock and the
// shared lists it names are constexpr. SimulationMode carries no defaultValue, and SWLock takes
// its default from codes::kUnlock, so neither default is written out in this table.
static_assert(checkVariableRows(kRows));

}  // namespace

// Exported view of kRows. addLevelItems passes it to addVariables second, after kLevelVariables
// and before kAlarmCodeVariables. The span refers to the array without copying it and takes its
// length from it, so a row added to kRows is registered with no other change.
const std::span<const VariableRow> kModeVariables = kRows;

}  // namespace dtm
