// The manufacturer view: the operating menu with its display, transmitter
// information, process information, operation and service branches, and the
// quick setup; each online menu with its offline twin.
#include "menus/MenuTables.h"

namespace dtm {

namespace {

// An entry the offline menu marks as qualified.
constexpr bool kQualified = true;

// The service branch is offered while the service code is entered or a print
// is active.
constexpr Condition kServiceBranch = "SWLock == ServiceCode || PrintActivate > 0"_when;

// Labels, the same for a menu and its offline twin.
constexpr const char* kManufactorViewLabel =
    "|en|MANUFACTURER VIEW|de|HERSTELLERANSICHT|es|VER FABRICANTE|it|MANUFACTURER VIEW|nl|MANUFACTURER VIEW|fr|VUE FABRICANT";
// Shared by OperatingMenu_MENU and OperatingMenu_OFFLINEMENU. Both rows list the same seven
// branches in the same order. Settings and Diagnostics point into the rows of kSettingsMenus and
// kDiagnosticsMenus; the other branches point into this file. Only the seventh branch, Service,
// carries the kServiceBranch condition. Each label is a run of segments, each opened by a language
// tag between bars (en, de, es, it, nl, fr here). One pointer serves both twins, so editing the
// text changes the online and the offline menu together.
constexpr const char* kOperatingMenuLabel =
    "|en|OPERATING MENU|de|BEDIENMEN\xDC|es|MENU DE OPERACI\xD3|it|MENU OPERATIVO|nl|GEBRUIKERSMENU|fr|MENU DEVELOPPE";
// Display_MENU and its twin list the same five entries in the same order. The offline row marks
// only DisplayMainlineContent as qualified, through the positional second field set to kQualified;
// the other entries leave that field unset.
constexpr const char* kDisplayLabel = "|en|DISPLAY|de|ANZEIGE|es|INDICACI\xD3N|it|DISPLAY|nl|DISPLAY|fr|AFFICHAGE";
// The transmitter information branch holds only submenus, four of them: PA data, transmitter data,
// process connection and sensor data. The online row names the _MENU rows and the offline row
// names the _OFFLINEMENU rows, so each tree stays within its own rows. A new submenu here needs
// both of its rows added.
constexpr const char* kTransmitterInfoLabel =
    "|en|TRANSMITTER INFO|de|TRANSMITTERINFO|es|INF. TRANSMISOR|it|INF. TRASMETT.|nl|TRANSMITTERINFO|fr|INFO TRANSMETTEUR";
// The PA data twins differ. The online row has nine entries and the offline row has eight, lacking
// PaPbPaSetUnitToBus. The offline row marks only PaPbIdentNumberSelector as qualified.
// PaPbPaSetUnitToBus is left out of the offline O+V parameter menu in PhysicalBlockMenus.cpp in
// the same way.
constexpr const char* kPADataLabel = "|en|PA DATA|de|PA PARAMETER|es|DATOS PA|it|DATI PA|nl|PA DATA|fr|PARAMETRES PA";
// The literal is split after the hex escape in the French segment because a hex escape takes every
// hex digit that follows it. Without the split, the following E would be read as part of the
// escape. Adjacent literals are joined after escapes are read, so the result is still one string.
// Both transmitter data twins list the same twelve entries, with none marked qualified.
constexpr const char* kTransmitterDataLabel =
    "|en|TRANSMITTER DATA|de|TRANSMITTERDATEN|es|TRANSMISOR DE DATOS|it|DATI TRASMETTITORE|nl|TRANSMITTER DATA|fr|DONN\xC9" "ES TRANSMET.";
// Process connection has five entries, the same in both twins and none qualified, running from
// ProcessConnectionPressureHighLimit to ProcessFlangeGasketMaterial.
constexpr const char* kProcessConnectionLabel =
    "|en|PROCESS CONNECTION|de|PROZESSANSCHLUSS|es|CONEXI\xD3N A PROCESO|it|CONNESS. PROCESSO|nl|PROCESAANSL.|fr|RACCORDEM.PROCESS";
// The sensor data twins differ by two rows. The offline menu lists twelve entries, inserting
// SensorMinAbsoluteLimit and SensorMaxAbsoluteLimit right after SensorMeasurementType; the online
// menu lists ten. Every other entry appears in both twins in the same order, and none is
// qualified.
constexpr const char* kSensorDataLabel =
    "|en|SENSOR DATA|de|SENSORDATEN|es|DATOS DE SENSOR|it|DATI SENSORE|nl|SENSOR DATA|fr|DONNEES CELLULE";
// Process info holds two submenus, process values and then peak hold, each pointing to the twin of
// its own tree.
constexpr const char* kProcessInfoLabel =
    "|en|PROCESS INFO|de|PROZESSINFO|es|INFORM PROCESO|it|INFORM. PROC.|nl|PROCESINFO|fr|INFO PROCESS";
// Process values has twelve entries, identical in both twins and none qualified. Totalizer1 and
// Totalizer2 each appear as a Float item followed by a StringOverflow item.
constexpr const char* kProcessValuesLabel =
    "|en|PROCESS VALUES|de|PROZESSWERTE|es|VALORES PROCESO|it|VAL. PROCESSO|nl|PROCESWAARDEN|fr|VALEURS PROCESS";
// The peak hold twins share thirteen entries in one order. The offline row marks five of them
// qualified: the four PaTb max and min Resetable items for pressure and temperature, plus
// ResetTransmitterObservation. The counters and the Temperature3 items stay unmarked in both
// twins.
constexpr const char* kPeakHoldLabel =
    "|en|PEAK HOLD INDIC.|de|SCHLEPPZEIGER|es|INDICAD.SEGUIMIENTO|it|INDICATORE PICCO|nl|AANWIJZER|fr|INDICATEUR DE SUIVI";
// The online operation menu has six entries, starting with ResetInputValue. The offline menu drops
// that item, keeps the other five in order and marks DatHandling qualified. The offline physical
// block parameter menu drops ResetInputValue in the same way.
constexpr const char* kOperationLabel =
    "|en|OPERATION|de|BETRIEB|es|OPERACI\xD3N|it|OPERAZIONE|nl|BEDRIJF|fr|SERVICE";
// In this file the service menus are entered from the operating menu's last entry, gated by
// kServiceBranch. For example, with PrintActivate at 0 and SWLock not equal to ServiceCode, that
// condition is false; setting PrintActivate to 1 makes it true. Each service twin holds the system
// and sensor trim submenus.
constexpr const char* kServiceLabel = "|en|SERVICE|de|SERVICE|es|SERVICE|it|SERVICE|nl|SERVICE|fr|SERVICE";
// The system menu has eight entries in both twins. The offline row is the only row in this file
// that marks every one of its entries qualified.
constexpr const char* kSystemLabel = "|en|SYSTEM|de|SYSTEM|es|SISTEMA|it|SYSTEM|nl|SYSTEM|fr|SYSTEME";
// In sensor trim, the measured lower and upper calibration items come first and the written ones
// follow. The offline twin marks only the two written items qualified.
constexpr const char* kSensorTrimLabel =
    "|en|SENSOR TRIM|de|SENSOR TRIMM|es|DATOS SENSOR|it|DATI SENSORE|nl|SENSOR DATA|fr|DONNEES CELLULE";
// Quick setup has nine entries in both twins, and the offline row marks
// Pressure1AcceptZeroInstallOffset, LowLevel and HighLevel qualified. QuickSetup_MENU is also
// named by matrix_parameters_online and menu_Print_Online in EntryMenus.cpp, and the offline twin
// by their offline counterparts. Edits to these entries therefore reach the device setup path and
// the print path alike.
constexpr const char* kQuickSetupLabel =
    "|en|QUICK SETUP|de|QUICK SETUP|es|CONF. R\xC1PIDA|it|QUICK SETUP|nl|QUICK SETUP|fr|QUICK SETUP";

// Thirty-two rows in sixteen online/offline pairs; each pair shares one label, and every row uses
// MenuLabelForm::AccessFirst. An entry is written in one of three forms: the bare item, the item
// plus kQualified by position, or designated fields to attach a condition. Only the two Service
// entries use the designated form. Online rows name _MENU submenus and offline rows name
// _OFFLINEMENU submenus, while leaf parameters use the same ids in both trees.
constexpr MenuRow kRows[] = {
    {.item = item::ManufactorView_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kManufactorViewLabel,
     .entries = {{item::OperatingMenu_MENU}}},
    {.item = item::ManufactorView_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kManufactorViewLabel,
     .entries = {{item::OperatingMenu_OFFLINEMENU}}},
    {.item = item::OperatingMenu_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kOperatingMenuLabel,
     .entries = {{item::Settings_MENU}, {item::Display_MENU}, {item::TransmitterInfo_MENU}, {item::ProcessInfo_MENU},
                 {item::Operation_MENU}, {item::Diagnostics_MENU},
                 {.item = item::Service_MENU, .condition = kServiceBranch}}},
    {.item = item::OperatingMenu_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kOperatingMenuLabel,
     .entries = {{item::Settings_OFFLINEMENU}, {item::Display_OFFLINEMENU}, {item::TransmitterInfo_OFFLINEMENU},
                 {item::ProcessInfo_OFFLINEMENU}, {item::Operation_OFFLINEMENU}, {item::Diagnostics_OFFLINEMENU},
                 {.item = item::Service_OFFLINEMENU, .condition = kServiceBranch}}},
    {.item = item::Display_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDisplayLabel,
     .entries = {{item::DisplayMainlineContent}, {item::AutomaticMainLineFormat}, {item::DisplayAlternatingValues},
                 {item::DisplayLanguage}, {item::DisplayContrast}}},
    {.item = item::Display_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDisplayLabel,
     .entries = {{item::DisplayMainlineContent, kQualified}, {item::AutomaticMainLineFormat},
                 {item::DisplayAlternatingValues}, {item::DisplayLanguage}, {item::DisplayContrast}}},
    {.item = item::TransmitterInfo_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTransmitterInfoLabel,
     .entries = {{item::PAData_MENU}, {item::TransmitterData_MENU}, {item::ProcessConnection_MENU},
                 {item::SensorData_MENU}}},
    {.item = item::TransmitterInfo_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTransmitterInfoLabel,
     .entries = {{item::PAData_OFFLINEMENU}, {item::TransmitterData_OFFLINEMENU},
                 {item::ProcessConnection_OFFLINEMENU}, {item::SensorData_OFFLINEMENU}}},
    {.item = item::PAData_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPADataLabel,
     .entries = {{item::PaPbIdentNumberSelector}, {item::PaPbPaSetUnitToBus}, {item::PaAiOutValue},
                 {item::PaAiOutStatus}, {item::PaPbPaSelectSecondCyclicValue}, {item::PaPbPaSelectV0h0},
                 {item::PaPbPaInputValueValue}, {item::PaPbPaProfileRevision}, {item::PaPbBusAddress}}},
    {.item = item::PAData_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPADataLabel,
     .entries = {{item::PaPbIdentNumberSelector, kQualified}, {item::PaAiOutValue}, {item::PaAiOutStatus},
                 {item::PaPbPaSelectSecondCyclicValue}, {item::PaPbPaSelectV0h0}, {item::PaPbPaInputValueValue},
                 {item::PaPbPaProfileRevision}, {item::PaPbBusAddress}}},
    {.item = item::TransmitterData_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTransmitterDataLabel,
     .entries = {{item::DeviceSerialNumber}, {item::ElectronicSerialNumber}, {item::PaPbTagDesc},
                 {item::PaPbDescriptor}, {item::DeviceOrderCode}, {item::PaPbHardwareRevision},
                 {item::PaPbSoftwareRevision}, {item::ConfigurationCounter}, {item::MeasuredTemperature3},
                 {item::Temperature3LowLimit}, {item::Temperature3HighLimit}, {item::SwitchStatus}}},
    {.item = item::TransmitterData_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTransmitterDataLabel,
     .entries = {{item::DeviceSerialNumber}, {item::ElectronicSerialNumber}, {item::PaPbTagDesc},
                 {item::PaPbDescriptor}, {item::DeviceOrderCode}, {item::PaPbHardwareRevision},
                 {item::PaPbSoftwareRevision}, {item::ConfigurationCounter}, {item::MeasuredTemperature3},
                 {item::Temperature3LowLimit}, {item::Temperature3HighLimit}, {item::SwitchStatus}}},
    {.item = item::ProcessConnection_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kProcessConnectionLabel,
     .entries = {{item::ProcessConnectionPressureHighLimit}, {item::ProcessConnectionModel},
                 {item::ProcessConnectionMaterialPositive}, {item::ProcessConnectionMaterialNegative},
                 {item::ProcessFlangeGasketMaterial}}},
    {.item = item::ProcessConnection_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kProcessConnectionLabel,
     .entries = {{item::ProcessConnectionPressureHighLimit}, {item::ProcessConnectionModel},
                 {item::ProcessConnectionMaterialPositive}, {item::ProcessConnectionMaterialNegative},
                 {item::ProcessFlangeGasketMaterial}}},
    {.item = item::SensorData_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kSensorDataLabel,
     .entries = {{item::PaSensorSerialNumber}, {item::Pressure1SensorLowLimit}, {item::Pressure1SensorHighLimit},
                 {item::MinSpan}, {item::SensorMeasurementType}, {item::SensorDiaphragmMaterial},
                 {item::PaTbSensorFillFluid}, {item::Temperature1SensorLowLimit}, {item::Temperature1SensorHighLimit},
                 {item::SensorHardwareRevision}}},
    {.item = item::SensorData_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kSensorDataLabel,
     .entries = {{item::PaSensorSerialNumber}, {item::Pressure1SensorLowLimit}, {item::Pressure1SensorHighLimit},
                 {item::MinSpan}, {item::SensorMeasurementType}, {item::SensorMinAbsoluteLimit},
                 {item::SensorMaxAbsoluteLimit}, {item::SensorDiaphragmMaterial}, {item::PaTbSensorFillFluid},
                 {item::Temperature1SensorLowLimit}, {item::Temperature1SensorHighLimit},
                 {item::SensorHardwareRevision}}},
    {.item = item::ProcessInfo_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kProcessInfoLabel,
     .entries = {{item::ProcessValues_MENU}, {item::PeakHold_MENU}}},
    {.item = item::ProcessInfo_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kProcessInfoLabel,
     .entries = {{item::ProcessValues_OFFLINEMENU}, {item::PeakHold_OFFLINEMENU}}},
    {.item = item::ProcessValues_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kProcessValuesLabel,
     .entries = {{item::PaTbSecondaryValue1Value}, {item::PaTbTrimmedValueValue}, {item::Pressure1AfterSensor},
                 {item::PaTbTemperatureValue}, {item::Tendency}, {item::MeasuredLevelAfterSimulation},
                 {item::MeasuredTankContentAfterSimulation}, {item::FlowAfterSuppression}, {item::Totalizer1Float},
                 {item::Totalizer1StringOverflow}, {item::Totalizer2Float}, {item::Totalizer2StringOverflow}}},
    {.item = item::ProcessValues_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kProcessValuesLabel,
     .entries = {{item::PaTbSecondaryValue1Value}, {item::PaTbTrimmedValueValue}, {item::Pressure1AfterSensor},
                 {item::PaTbTemperatureValue}, {item::Tendency}, {item::MeasuredLevelAfterSimulation},
                 {item::MeasuredTankContentAfterSimulation}, {item::FlowAfterSuppression}, {item::Totalizer1Float},
                 {item::Totalizer1StringOverflow}, {item::Totalizer2Float}, {item::Totalizer2StringOverflow}}},
    {.item = item::PeakHold_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPeakHoldLabel,
     .entries = {{item::ResetableOverPressure1Counter}, {item::ResetableUnderPressure1Counter},
                 {item::PaTbPressure1MaxResetable}, {item::PaTbPressure1MinResetable},
                 {item::ResetableOverTemperature1Counter}, {item::ResetableUnderTemperature1Counter},
                 {item::PaTbTemperature1MaxResetable}, {item::PaTbTemperature1MinResetable},
                 {item::OverTemperature3Counter}, {item::UnderTemperature3Counter}, {item::Temperature3Max},
                 {item::Temperature3Min}, {item::ResetTransmitterObservation}}},
    {.item = item::PeakHold_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPeakHoldLabel,
     .entries = {{item::ResetableOverPressure1Counter}, {item::ResetableUnderPressure1Counter},
                 {item::PaTbPressure1MaxResetable, kQualified}, {item::PaTbPressure1MinResetable, kQualified},
                 {item::ResetableOverTemperature1Counter}, {item::ResetableUnderTemperature1Counter},
                 {item::PaTbTemperature1MaxResetable, kQualified}, {item::PaTbTemperature1MinResetable, kQualified},
                 {item::OverTemperature3Counter}, {item::UnderTemperature3Counter}, {item::Temperature3Max},
                 {item::Temperature3Min}, {item::ResetTransmitterObservation, kQualified}}},
    {.item = item::Operation_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kOperationLabel,
     .entries = {{item::ResetInputValue}, {item::OperatingHoursValue}, {item::SWLock}, {item::TessalyAvailable},
                 {item::DownloadOverwriteSelection}, {item::DatHandling}}},
    {.item = item::Operation_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kOperationLabel,
     .entries = {{item::OperatingHoursValue}, {item::SWLock}, {item::TessalyAvailable},
                 {item::DownloadOverwriteSelection}, {item::DatHandling, kQualified}}},
    {.item = item::Service_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kServiceLabel,
     .entries = {{item::System_MENU}, {item::SensorTrim_MENU}}},
    {.item = item::Service_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kServiceLabel,
     .entries = {{item::System_OFFLINEMENU}, {item::SensorTrim_OFFLINEMENU}}},
    {.item = item::System_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kSystemLabel,
     .entries = {{item::MaxTurnDown}, {item::CreepFlowSuppressionHysteresis}, {item::PeakHoldIncrementFaktor},
                 {item::Temperature1PeakHoldIncrementOffset}, {item::TessalySavingCycleTime},
                 {item::AccelerationOfGravity}, {item::NumberOfSensorChanges}, {item::Pressure1InputInversion}}},
    {.item = item::System_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kSystemLabel,
     .entries = {{item::MaxTurnDown, kQualified}, {item::CreepFlowSuppressionHysteresis, kQualified},
                 {item::PeakHoldIncrementFaktor, kQualified}, {item::Temperature1PeakHoldIncrementOffset, kQualified},
                 {item::TessalySavingCycleTime, kQualified}, {item::AccelerationOfGravity, kQualified},
                 {item::NumberOfSensorChanges, kQualified}, {item::Pressure1InputInversion, kQualified}}},
    {.item = item::SensorTrim_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kSensorTrimLabel,
     .entries = {{item::Pressure1LowerCalMeasured}, {item::Pressure1UpperCalMeasured},
                 {item::Pressure1LowerCalWritten}, {item::Pressure1UpperCalWritten}}},
    {.item = item::SensorTrim_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kSensorTrimLabel,
     .entries = {{item::Pressure1LowerCalMeasured}, {item::Pressure1UpperCalMeasured},
                 {item::Pressure1LowerCalWritten, kQualified}, {item::Pressure1UpperCalWritten, kQualified}}},
    {.item = item::QuickSetup_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kQuickSetupLabel,
     .entries = {{item::OperatingMode}, {item::ConfigurationType}, {item::Pressure1AcceptZeroInstallOffset},
                 {item::Pressure1AcceptInstallOffset}, {item::LowLevel}, {item::HighLevel}, {item::FlowMax},
                 {item::FlowMaxPressure}, {item::ActivePressure1Damping}}},
    {.item = item::QuickSetup_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kQuickSetupLabel,
     .entries = {{item::OperatingMode}, {item::ConfigurationType},
                 {item::Pressure1AcceptZeroInstallOffset, kQualified}, {item::Pressure1AcceptInstallOffset},
                 {item::LowLevel, kQualified}, {item::HighLevel, kQualified}, {item::FlowMax},
                 {item::FlowMaxPressure}, {item::ActivePressure1Damping}}},
};

}  // namespace

// kRows is a constexpr array with static storage, so this span is constant-initialized. It holds
// its pointer and its 32-row count before any dynamic initialization in other files, and
// addMenuItems can read it at any time.
const std::span<const MenuRow> kOperatingMenus = kRows;

}  // namespace dtm
