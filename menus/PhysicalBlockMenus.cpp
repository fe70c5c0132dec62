// The profile view and the menus of the physical block, online and offline.
#include "menus/MenuTables.h"

namespace dtm {

namespace {

// An entry the offline menu marks as qualified.
constexpr bool kQualified = true;

// Labels, the same for a menu and its offline twin.
constexpr const char* kProfileViewLabel =
    "|en|PROFILE VIEW|de|PROFILE ANSICHT|es|VER PERFIL|it|PROFILE VIEW|nl|PROFILE VIEW|fr|VUE PROFIL";
// Each physical block twin holds three submenus in this order: standard parameters, PB parameters
// and O+V parameters. Each twin names the rows of its own tree.
constexpr const char* kPhysicalBlockLabel =
    "|en|PHYSICAL BLOCK|de|PHYSICAL BLOCK|es|BLOQUE F\xCDSICO|it|PHYSICAL BLOCK|nl|PHYSICAL BLOCK|fr|BLOC PHYSIQUE";
constexpr const char* kPBStandardParamterLabel =
    "|en|PB STANDARD PARAMETER|de|PB STANDARD PARAMETER|es|PARAMETRO EST\xC1NDAR PB|it|PARAMETRO PB STANDARD|nl|PB STANDARD PARAMETER|fr|PARAMETRE STANDARD PB";
// Block object has twelve entries, identical and unqualified in both twins, beginning with
// PaPbBlockObjectReserved and ending with PaPbBlockObjectNumberOfViews.
constexpr const char* kPBBlockObjectLabel =
    "|en|BLOCK OBJECT|de|BLOCK OBJECT|es|BLOQUE OBJETO|it|BLOCK OBJECT|nl|BLOCK OBJECT|fr|BLOC OBJET";
// The mode menus list the actual, permitted and normal mode items, in that order, in both twins.
constexpr const char* kPBModeBlkLabel = "|en|MODE BLK|de|MODE BLK|es|MODO BLK|it|MODE BLK|nl|MODE BLK|fr|MODE BLK";
// Alarm sum has four entries shared by both twins: current, unacknowledged, unreported and
// disabled.
constexpr const char* kPBAlarmSumLabel =
    "|en|ALARM SUM|de|ALARM SUM|es|ALARM SUM|it|ALARM SUM|nl|ALARM SUM|fr|SOMME ALARME";
// The PB parameter menu has sixteen entries online and fifteen offline; the offline twin drops
// ResetInputValue, as the offline operation menu does. The four diagnosis submenus sit in sixth to
// ninth place and point to the twin of each tree. SWLock, which kServiceBranch tests, is listed
// here as well as in the operation menu.
constexpr const char* kPBParameterLabel =
    "|en|PB PARAMETER|de|PB PARAMETER|es|PARAMETRO PB|it|PARAMETRO PB|nl|PB PARAMETER|fr|PARAMETRE PB";
// The diagnosis menu holds PaPbDiagnosis1 and PaPbDiagnosis2 in both twins.
constexpr const char* kDiagnosisLabel =
    "|en|DIAGNOSIS|de|DIAGNOSE|es|DIAGNOSIS|it|DIAGNOSIS|nl|DIAGNOSIS|fr|DIAGNOSTIC";
// The diagnosis extension menu holds three items, numbered 1 to 3, in both twins.
constexpr const char* kDiagnosisExtensionLabel =
    "|en|DIAGNOSIS EXT.|de|DIAGNOSIS EXT.|es|DIAGNOSIS EXT.|it|DIAGNOSIS EXT.|nl|DIAGNOSIS EXT.|fr|EXTENSION DIAGN.";
// The diagnosis mask menu holds two items, matching the diagnosis menu in count.
constexpr const char* kDiagnosisMaskLabel =
    "|en|DIAGNOSIS MASK|de|DIAGNOSIS MASK|es|DIAGNOSIS MASK|it|DIAGNOSIS MASK|nl|DIAGNOSIS MASK|fr|MASQUE DIAGNOST.";
// The diagnosis mask extension menu holds three items, as many as the diagnosis extension menu.
constexpr const char* kDiagnosisMaskExtensionLabel =
    "|en|DIAGNOSIS MASK EXT.|de|DIAGNOSIS MASK EXT.|es|DIAGNOSIS MASK EXT.|it|DIAGNOSIS MASK EXT.|nl|DIAGNOSIS MASK EXT.|fr|EXT.MASQUE.DIAG.";
// The O+V parameter menu has sixteen entries online and fifteen offline; the offline twin drops
// PaPbPaSetUnitToBus, as the offline PA data menu does. The offline twin marks only
// ResetAlarmHistory as qualified. Three entries are submenus: the input value menu in sixth place,
// and the two add-extension menus at the end.
constexpr const char* kPBParameterOVLabel =
    "|en|PB O+V PARAMETER|de|PB O+V PARAMETER|es|PARAMETRO O+V PB|it|PARAMETRO PB O+V|nl|PB O+V PARAMETER|fr|PARAMETRE PB O+V";
// The input value menu holds value, status and com stat in both twins. PaPbPaInputValueValue is
// also listed directly in the PA data menu of OperatingMenus.cpp.
constexpr const char* kPaPbPaInputValueLabel =
    "|en|INPUT VALUE|de|PA EINGANGSWERT|es|VALOR ENTRADA|it|INPUT_VALUE|nl|INPUT_VALUE|fr|VALEUR D'ENTREE PA";
// The diagnosis add-extension menu holds three items, numbered 1 to 3, in both twins.
constexpr const char* kDiagnosisAddExtensionLabel =
    "|en|DIAG ADD EXTENSION|de|DIAG ADD EXTENSION|es|DIAG ADD EXTENSION|it|DIAG ADD EXTENSION|nl|DIAG ADD EXTENSION|fr|AJOUT.EXTENSION";
// The mask add-extension menu holds three items, numbered 1 to 3, in both twins, as many as the
// add-extension menu.
constexpr const char* kDiagnosisMaskAddExtensionLabel =
    "|en|MASK ADD EXTENSION|de|MASK ADD EXTENSION|es|MASK ADD EXTENSION|it|MASK ADD EXTENSION|nl|MASK ADD EXTENSION|fr|EXT.MASQUE.AJOUT";

// Thirty rows in fifteen online/offline pairs, all using MenuLabelForm::AccessFirst, with no
// conditions. ProfileView_MENU is the third entry of matrix_parameters_online in EntryMenus.cpp.
// Its transducer and analog-input entries resolve to rows in kTransducerBlockMenus and
// kAnalogInputBlockMenus; its physical block entry resolves to rows in this file.
constexpr MenuRow kRows[] = {
    {.item = item::ProfileView_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kProfileViewLabel,
     .entries = {{item::PhysicalBlock_MENU}, {item::TransducerBlock_MENU}, {item::AnalogInputBlock_MENU}}},
    {.item = item::ProfileView_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kProfileViewLabel,
     .entries = {{item::PhysicalBlock_OFFLINEMENU}, {item::TransducerBlock_OFFLINEMENU},
                 {item::AnalogInputBlock_OFFLINEMENU}}},
    {.item = item::PhysicalBlock_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPhysicalBlockLabel,
     .entries = {{item::PBStandardParamter_MENU}, {item::PBParameter_MENU}, {item::PBParameterOV_MENU}}},
    {.item = item::PhysicalBlock_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPhysicalBlockLabel,
     .entries = {{item::PBStandardParamter_OFFLINEMENU}, {item::PBParameter_OFFLINEMENU},
                 {item::PBParameterOV_OFFLINEMENU}}},
    {.item = item::PBStandardParamter_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPBStandardParamterLabel,
     .entries = {{item::PBBlockObject_MENU}, {item::PBModeBlk_MENU}, {item::PaPbStRevision}, {item::PaPbTagDesc},
                 {item::PaPbStrategy}, {item::PaPbAlertKey}, {item::PaPbTargetMode}, {item::PBAlarmSum_MENU}}},
    {.item = item::PBStandardParamter_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPBStandardParamterLabel,
     .entries = {{item::PBBlockObject_OFFLINEMENU}, {item::PBModeBlk_OFFLINEMENU}, {item::PaPbStRevision},
                 {item::PaPbTagDesc}, {item::PaPbStrategy}, {item::PaPbAlertKey}, {item::PaPbTargetMode},
                 {item::PBAlarmSum_OFFLINEMENU}}},
    {.item = item::PBBlockObject_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPBBlockObjectLabel,
     .entries = {{item::PaPbBlockObjectReserved}, {item::PaPbBlockObjectBlockObject},
                 {item::PaPbBlockObjectParentClass}, {item::PaPbBlockObjectClass}, {item::PaPbBlockObjectDdReference},
                 {item::PaPbBlockObjectDdRevision}, {item::PaPbBlockObjectProfile},
                 {item::PaPbBlockObjectProfileRevision}, {item::PaPbBlockObjectExecutionTime},
                 {item::PaPbBlockObjectNumberOfParameters}, {item::PaPbBlockObjectAddressOfView1},
                 {item::PaPbBlockObjectNumberOfViews}}},
    {.item = item::PBBlockObject_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPBBlockObjectLabel,
     .entries = {{item::PaPbBlockObjectReserved}, {item::PaPbBlockObjectBlockObject},
                 {item::PaPbBlockObjectParentClass}, {item::PaPbBlockObjectClass}, {item::PaPbBlockObjectDdReference},
                 {item::PaPbBlockObjectDdRevision}, {item::PaPbBlockObjectProfile},
                 {item::PaPbBlockObjectProfileRevision}, {item::PaPbBlockObjectExecutionTime},
                 {item::PaPbBlockObjectNumberOfParameters}, {item::PaPbBlockObjectAddressOfView1},
                 {item::PaPbBlockObjectNumberOfViews}}},
    {.item = item::PBModeBlk_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPBModeBlkLabel,
     .entries = {{item::PaPbModeBlkActual}, {item::PaPbModeBlkPermitted}, {item::PaPbModeBlkNormal}}},
    {.item = item::PBModeBlk_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPBModeBlkLabel,
     .entries = {{item::PaPbModeBlkActual}, {item::PaPbModeBlkPermitted}, {item::PaPbModeBlkNormal}}},
    {.item = item::PBAlarmSum_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPBAlarmSumLabel,
     .entries = {{item::PaPbAlarmSumCurrent}, {item::PaPbAlarmSumUnacknowledged}, {item::PaPbAlarmSumUnreported},
                 {item::PaPbAlarmSumDisabled}}},
    {.item = item::PBAlarmSum_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPBAlarmSumLabel,
     .entries = {{item::PaPbAlarmSumCurrent}, {item::PaPbAlarmSumUnacknowledged}, {item::PaPbAlarmSumUnreported},
                 {item::PaPbAlarmSumDisabled}}},
    {.item = item::PBParameter_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPBParameterLabel,
     .entries = {{item::PaPbSoftwareRevision}, {item::PaPbHardwareRevision}, {item::DeviceManufacturerId},
                 {item::DeviceNameString}, {item::DeviceSerialNumber}, {item::Diagnosis_MENU},
                 {item::DiagnosisExtension_MENU}, {item::DiagnosisMask_MENU}, {item::DiagnosisMaskExtension_MENU},
                 {item::PaPbDeviceCertification}, {item::SWLock}, {item::ResetInputValue}, {item::PaPbDescriptor},
                 {item::PaPbDeviceInstalDate}, {item::PaPbIdentNumberSelector}, {item::SwitchStatus}}},
    {.item = item::PBParameter_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPBParameterLabel,
     .entries = {{item::PaPbSoftwareRevision}, {item::PaPbHardwareRevision}, {item::DeviceManufacturerId},
                 {item::DeviceNameString}, {item::DeviceSerialNumber}, {item::Diagnosis_OFFLINEMENU},
                 {item::DiagnosisExtension_OFFLINEMENU}, {item::DiagnosisMask_OFFLINEMENU},
                 {item::DiagnosisMaskExtension_OFFLINEMENU}, {item::PaPbDeviceCertification}, {item::SWLock},
                 {item::PaPbDescriptor}, {item::PaPbDeviceInstalDate}, {item::PaPbIdentNumberSelector},
                 {item::SwitchStatus}}},
    {.item = item::Diagnosis_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosisLabel,
     .entries = {{item::PaPbDiagnosis1}, {item::PaPbDiagnosis2}}},
    {.item = item::Diagnosis_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosisLabel,
     .entries = {{item::PaPbDiagnosis1}, {item::PaPbDiagnosis2}}},
    {.item = item::DiagnosisExtension_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosisExtensionLabel,
     .entries = {{item::PaPbDiagnosisExtension1}, {item::PaPbDiagnosisExtension2}, {item::PaPbDiagnosisExtension3}}},
    {.item = item::DiagnosisExtension_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosisExtensionLabel,
     .entries = {{item::PaPbDiagnosisExtension1}, {item::PaPbDiagnosisExtension2}, {item::PaPbDiagnosisExtension3}}},
    {.item = item::DiagnosisMask_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosisMaskLabel,
     .entries = {{item::PaPbDiagnosisMask1}, {item::PaPbDiagnosisMask2}}},
    {.item = item::DiagnosisMask_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosisMaskLabel,
     .entries = {{item::PaPbDiagnosisMask1}, {item::PaPbDiagnosisMask2}}},
    {.item = item::DiagnosisMaskExtension_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosisMaskExtensionLabel,
     .entries = {{item::PaPbDiagnosisMaskExtension1}, {item::PaPbDiagnosisMaskExtension2},
                 {item::PaPbDiagnosisMaskExtension3}}},
    {.item = item::DiagnosisMaskExtension_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosisMaskExtensionLabel,
     .entries = {{item::PaPbDiagnosisMaskExtension1}, {item::PaPbDiagnosisMaskExtension2},
                 {item::PaPbDiagnosisMaskExtension3}}},
    {.item = item::PBParameterOV_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPBParameterOVLabel,
     .entries = {{item::ActualAlarmInfo_io}, {item::LastAlarmInfo}, {item::PaPbUpDownFeatSupport},
                 {item::PaPbBusAddress}, {item::PaPbPaSetUnitToBus}, {item::PaPbPaInputValue_MENU},
                 {item::PaPbPaSelectV0h0}, {item::PaPbPaProfileRevision}, {item::ResetAlarmHistory},
                 {item::PaPbPaIdentNumber}, {item::PaPbPaSelectSecondCyclicValue}, {item::DeviceOrderCode},
                 {item::PaPbUserDescription}, {item::PaPbPaSelectThirdCyclicValue},
                 {item::DiagnosisAddExtension_MENU}, {item::DiagnosisMaskAddExtension_MENU}}},
    {.item = item::PBParameterOV_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPBParameterOVLabel,
     .entries = {{item::ActualAlarmInfo_io}, {item::LastAlarmInfo}, {item::PaPbUpDownFeatSupport},
                 {item::PaPbBusAddress}, {item::PaPbPaInputValue_OFFLINEMENU}, {item::PaPbPaSelectV0h0},
                 {item::PaPbPaProfileRevision}, {item::ResetAlarmHistory, kQualified}, {item::PaPbPaIdentNumber},
                 {item::PaPbPaSelectSecondCyclicValue}, {item::DeviceOrderCode}, {item::PaPbUserDescription},
                 {item::PaPbPaSelectThirdCyclicValue}, {item::DiagnosisAddExtension_OFFLINEMENU},
                 {item::DiagnosisMaskAddExtension_OFFLINEMENU}}},
    {.item = item::PaPbPaInputValue_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPaPbPaInputValueLabel,
     .entries = {{item::PaPbPaInputValueValue}, {item::PaPbPaInputValueStatus}, {item::PaPbPaInputValueComStat}}},
    {.item = item::PaPbPaInputValue_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kPaPbPaInputValueLabel,
     .entries = {{item::PaPbPaInputValueValue}, {item::PaPbPaInputValueStatus}, {item::PaPbPaInputValueComStat}}},
    {.item = item::DiagnosisAddExtension_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosisAddExtensionLabel,
     .entries = {{item::PaPbDiagnosisAddExtension1}, {item::PaPbDiagnosisAddExtension2},
                 {item::PaPbDiagnosisAddExtension3}}},
    {.item = item::DiagnosisAddExtension_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosisAddExtensionLabel,
     .entries = {{item::PaPbDiagnosisAddExtension1}, {item::PaPbDiagnosisAddExtension2},
                 {item::PaPbDiagnosisAddExtension3}}},
    {.item = item::DiagnosisMaskAddExtension_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosisMaskAddExtensionLabel,
     .entries = {{item::PaPbDiagnosisMaskAddExtension1}, {item::PaPbDiagnosisMaskAddExtension2},
                 {item::PaPbDiagnosisMaskAddExtension3}}},
    {.item = item::DiagnosisMaskAddExtension_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kDiagnosisMaskAddExtensionLabel,
     .entries = {{item::PaPbDiagnosisMaskAddExtension1}, {item::PaPbDiagnosisMaskAddExtension2},
                 {item::PaPbDiagnosisMaskAddExtension3}}},
};

}  // namespace

// The span is constant-initialized from the static constexpr array, so it already holds its 30
// rows when addMenuItems reads it.
const std::span<const MenuRow> kPhysicalBlockMenus = kRows;

}  // namespace dtm
