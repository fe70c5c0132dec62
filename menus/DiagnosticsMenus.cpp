// The diagnostics branch (simulation, messages, user limits), online and
// offline, and the tool menus outside the trees.
#include "menus/MenuTables.h"

namespace dtm {

namespace {

// An entry the offline menu marks as qualified.
constexpr bool kQualified = true;

// Labels, the same for a menu and its offline twin.
constexpr const char* kDiagnosticsLabel =
    "|en|DIAGNOSTICS|de|DIAGNOSE|es|DIAGN\xD3STICO|it|DIAGNOSTICA|nl|DIAGNOSE|fr|DIAGNOSTIQUE";
// Used by the online and offline simulation menus and by Simulation_DTM_MENU. That tool menu lists
// the same six entries as the online menu, unqualified, but no Diagnostics menu links to it. Like
// the other labels, it contains \x escapes, so the bytes are not all ASCII.
constexpr const char* kSimulationLabel =
    "|en|SIMULATION|de|SIMULATION|es|SIMULACI\xD3N|it|SIMULAZIONE|nl|SIMULATIE|fr|SIMULATION";
// Shared by both messages menus. The offline one qualifies the five middle entries, from
// AcknowledgeAlarmMode to ChooseErrorOrWarning, but not the two alarm-info entries or the two time
// entries.
constexpr const char* kMessagesLabel = "|en|MESSAGES|de|MELDUNGEN|es|ALARMAS|it|MESSAGGI|nl|ALARMEN|fr|ALARMES";
// Shared by both user-limit menus. Offline, only the two pressure limits are qualified and the two
// temperature limits are not.
constexpr const char* kUserLimitsLabel =
    "|en|USER LIMITS|de|BENUTZER GRENZEN|es|L\xCDMITES DEL USUARIO|it|LIMITI UTENTE|nl|GEBR. LIMIETEN|fr|LIMITES UTILISAT.";

// The first eight rows are the diagnostics tree as online/offline pairs. The remaining nine are
// standalone tool menus with no offline twin. Labels vary in form: menu_Header has no label,
// Menu_Debug carries only an en pair, and the communication label starts with text before any
// |code| marker. The reset label is split into two literals because a \x escape would otherwise
// also take the following hex letter C. The same item can sit in several menus, such as
// ResetAlarmHistory in the messages, reset and diagnosis menus.
constexpr MenuRow kRows[] = {
    {.item = item::Diagnostics_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosticsLabel,
     .entries = {{item::Simulation_MENU}, {item::Messages_MENU}, {item::UserLimits_MENU}}},
    {.item = item::Diagnostics_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosticsLabel,
     .entries = {{item::Simulation_OFFLINEMENU}, {item::Messages_OFFLINEMENU}, {item::UserLimits_OFFLINEMENU}}},
    {.item = item::Simulation_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kSimulationLabel,
     .entries = {{item::SimulationMode}, {item::Pressure1SimulationValue}, {item::FlowSimulationValue},
                 {item::LevelSimulationValue}, {item::TankContentSimulationValue}, {item::AlarmSimulationValue}}},
    {.item = item::Simulation_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kSimulationLabel,
     .entries = {{item::SimulationMode, kQualified}, {item::Pressure1SimulationValue, kQualified},
                 {item::FlowSimulationValue, kQualified}, {item::LevelSimulationValue, kQualified},
                 {item::TankContentSimulationValue, kQualified}, {item::AlarmSimulationValue, kQualified}}},
    {.item = item::Messages_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kMessagesLabel,
     .entries = {{item::ActualAlarmInfo_io}, {item::LastAlarmInfo}, {item::AcknowledgeAlarmMode},
                 {item::AcknowledgeAlarm}, {item::ResetAlarmHistory}, {item::ReactionOnAlarmNr},
                 {item::ChooseErrorOrWarning}, {item::AlarmSetupTime}, {item::AlarmHoldTime}}},
    {.item = item::Messages_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kMessagesLabel,
     .entries = {{item::ActualAlarmInfo_io}, {item::LastAlarmInfo}, {item::AcknowledgeAlarmMode, kQualified},
                 {item::AcknowledgeAlarm, kQualified}, {item::ResetAlarmHistory, kQualified},
                 {item::ReactionOnAlarmNr, kQualified}, {item::ChooseErrorOrWarning, kQualified},
                 {item::AlarmSetupTime}, {item::AlarmHoldTime}}},
    {.item = item::UserLimits_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kUserLimitsLabel,
     .entries = {{item::Pressure1UserLowLimit}, {item::Pressure1UserHighLimit}, {item::Temperature1UserLowLimit},
                 {item::Temperature1UserHighLimit}}},
    {.item = item::UserLimits_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kUserLimitsLabel,
     .entries = {{item::Pressure1UserLowLimit, kQualified}, {item::Pressure1UserHighLimit, kQualified},
                 {item::Temperature1UserLowLimit}, {item::Temperature1UserHighLimit}}},
    {.item = item::Reset_DTM_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = "|en|RESET|de|R\xDC" "CKSETZEN|es|RESET|it|RESET|nl|RESET|fr|RESET",
     .entries = {{item::ResetInputValue}, {item::ResetAlarmHistory}, {item::ResetTransmitterObservation}}},
    {.item = item::Lockunlock_DTM_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = "|en|UN-/LOCKING|de|ENT/VERRIEGELUNG|es|UN-/LOCKING|it|BLOCCO/SBLOCCO|nl|UN-/LOCKING|fr|VER/DEVEROUIL.",
     .entries = {{item::StatusLocking}, {item::SWLock}}},
    {.item = item::menuObserveTrend,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = "|en|OBSERVE|de|BEOBACHTEN|es|OBSERVE|it|OBSERVE|nl|OBSERVE|fr|OBSERVE",
     .entries = {{item::PaTbPrimaryValueValue}, {item::PaTbSecondaryValue1Value}, {item::PaTbTrimmedValueValue},
                 {item::Pressure1AfterSensor}, {item::MeasuredTemperature3}, {item::PaTbTemperatureValue},
                 {item::MeasuredLevelAfterSimulation}, {item::MeasuredTankContentAfterSimulation},
                 {item::FlowAfterSuppression}, {item::Totalizer1Float}, {item::Totalizer1StringOverflow},
                 {item::Totalizer2Float}, {item::Totalizer2StringOverflow}}},
    {.item = item::Simulation_DTM_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kSimulationLabel,
     .entries = {{item::SimulationMode}, {item::Pressure1SimulationValue}, {item::FlowSimulationValue},
                 {item::LevelSimulationValue}, {item::TankContentSimulationValue}, {item::AlarmSimulationValue}}},
    {.item = item::menu_Header,
     .labelForm = MenuLabelForm::AccessFirst,
     .entries = {{item::PaTbPrimaryValueValue}, {item::PaTbTemperatureValue}, {item::OperatingMode},
                 {item::ActualAlarmInfo_io}, {item::StatusLocking}, {item::PaPbSoftwareRevision}, {item::PaPbTagDesc},
                 {item::DeviceOrderCode}}},
    {.item = item::Diagnosis_DTM_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = "|en|DIAGNOSIS|de|DIAGNOSE|es|DIAGNOSIS|it|DIAGNOSIS|nl|DIAGNOSIS|fr|DIAGNOSTIC",
     .entries = {{item::ActualAlarmInfo_io}, {item::LastAlarmInfo}, {item::ResetAlarmHistory}, {item::Diagnosis_MENU},
                 {item::DiagnosisExtension_MENU}, {item::DiagnosisMask_MENU}, {item::DiagnosisMaskExtension_MENU},
                 {item::DiagnosisAddExtension_MENU}, {item::DiagnosisMaskAddExtension_MENU}}},
    {.item = item::NE107_Diagnosis_DTM_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = "|en|Instrument health status|de|Ger\xE4testatus",
     .entries = {{item::ActualAlarmInfo_io}}},
    {.item = item::Menu_Debug,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = "|en|Debug",
     .entries = {{item::Totalizer1Unit}, {item::Totalizer2Unit}}},
    {.item = item::__ZVX__CommunicationMenu,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = "Communication|de|Kommunikation",
     .entries = {{item::PaPbTagDesc}, {item::__ZVX__BusAddress, kQualified}, {item::__ZVX__DynAvailability},
                 {item::__ZVX__StaticAvailability}}},
};

}  // namespace

// Exposes all 17 rows in the order written. Every row uses MenuLabelForm::AccessFirst. In this
// table, only the offline menus and the communication menu's bus address entry carry kQualified.
const std::span<const MenuRow> kDiagnosticsMenus = kRows;

}  // namespace dtm
