// The menus of the transducer block, online and offline.
#include "menus/MenuTables.h"

namespace dtm {

namespace {

// Labels, the same for a menu and its offline twin.
constexpr const char* kTransducerBlockLabel =
    "|en|TRANSDUCER BLOCK|de|TRANSDUCER BLOCK|es|TRANSDUCER BLOCK|it|TRANSDUCER BLOCK|nl|TRANSDUCER BLOCK|fr|BLOC TRANSDUCTEUR";
// Shared by both standard-parameter rows, whose entries are two submenus, five block variables and
// the alarm summary submenu.
constexpr const char* kTBStandardParamterLabel =
    "|en|TB STANDARD PARAMETER|de|TB STANDARD PARAMETER|es|PARAMETRO ESTANDAR TB|it|PARAMETRO TB STANDARD|nl|TB STANDARD PARAMETER|fr|PARAMETRE TB STANDARD";
// Shared by both block object rows. Their twelve variables are identical and in the same order.
constexpr const char* kTBBlockObjectLabel =
    "|en|BLOCK OBJECT|de|BLOCK OBJECT|es|BLOQUE OBJETO|it|BLOCK OBJECT|nl|BLOCK OBJECT|fr|BLOC OBJET";
// Shared by both block mode rows, each listing the actual, permitted and normal mode variables.
constexpr const char* kTBModeBlkLabel = "|en|MODE BLK|de|MODE BLK|es|MODO BLK|it|MODE BLK|nl|MODE BLK|fr|MODR BLK";
// Shared by both alarm summary rows, each listing the current, unacknowledged, unreported and
// disabled variables.
constexpr const char* kTBAlarmSumLabel =
    "|en|ALARM SUM|de|ALARM SUM|es|ALARM SUM|it|ALARM SUM|nl|ALARM SUM|fr|SOMME ALARME";
// Shared by both parameter rows, which list Pressure1AfterSensor followed by four value and scale
// submenus.
constexpr const char* kTBParameterLabel =
    "|en|TB PARAMETER|de|TB PARAMETER|es|PARAMETRO TB|it|PARAMETRO TB|nl|TB PARAMETER|fr|PARAMETRE TB";
// Shared by both primary value rows, each with a value and a status entry.
constexpr const char* kTBPrimaryValueLabel =
    "|en|PRIMARY VALUE|de|PRIMARY VALUE|es|PRIMARY VALUE|it|PRIMARY VALUE|nl|PRIMARY VALUE|fr|PRIMARY VALUE";
// Shared by both input scale rows. Each lists the 100 end before the 0 end.
constexpr const char* kTBScaleInLabel =
    "|en|SCALE IN|de|SCALE IN|es|ESCALA ENTRADA|it|SCALE IN|nl|SCALE_IN|fr|ECHELLE D'ENTREE";
// Shared by both output scale rows. As with the input scale, the 100 end is listed first.
constexpr const char* kTBScaleOutLabel =
    "|en|SCALE OUT|de|SCALE OUT|es|ESCALA SALIDA|it|SCALE OUT|nl|SCALE_OUT|fr|ECHELLE DE SORTIE";
// Shared by both temperature rows, each with a value and a status entry.
constexpr const char* kTBTemperatureLabel =
    "|en|TEMPERATURE|de|TEMPERATURE|es|TEMPERATURA|it|TEMPERATURE|nl|TEMPERATURE|fr|TEMPERATURE";

// Two levels of submenus sit under the transducer block row: the standard parameters and the block
// parameters. Every online row links only to online submenus and every offline row only to offline
// ones, while rows that hold only variables are identical in both twins. No entry here has a
// condition or a qualified mark, so every listed entry goes into its menu unconditionally. Adding
// a submenu therefore means adding both its rows and linking each from the matching parent.
constexpr MenuRow kRows[] = {
    {.item = item::TransducerBlock_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTransducerBlockLabel,
     .entries = {{item::TBStandardParamter_MENU}, {item::TBParameter_MENU}}},
    {.item = item::TransducerBlock_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTransducerBlockLabel,
     .entries = {{item::TBStandardParamter_OFFLINEMENU}, {item::TBParameter_OFFLINEMENU}}},
    {.item = item::TBStandardParamter_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBStandardParamterLabel,
     .entries = {{item::TBBlockObject_MENU}, {item::TBModeBlk_MENU}, {item::PaTbStRevision}, {item::PaTbTagDesc},
                 {item::PaTbStrategy}, {item::PaTbAlertKey}, {item::PaTbTargetMode}, {item::TBAlarmSum_MENU}}},
    {.item = item::TBStandardParamter_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBStandardParamterLabel,
     .entries = {{item::TBBlockObject_OFFLINEMENU}, {item::TBModeBlk_OFFLINEMENU}, {item::PaTbStRevision},
                 {item::PaTbTagDesc}, {item::PaTbStrategy}, {item::PaTbAlertKey}, {item::PaTbTargetMode},
                 {item::TBAlarmSum_OFFLINEMENU}}},
    {.item = item::TBBlockObject_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBBlockObjectLabel,
     .entries = {{item::PaTbBlockObjectReserved}, {item::PaTbBlockObjectBlockObject},
                 {item::PaTbBlockObjectParentClass}, {item::PaTbBlockObjectClass}, {item::PaTbBlockObjectDdReference},
                 {item::PaTbBlockObjectDdRevision}, {item::PaTbBlockObjectProfile},
                 {item::PaTbBlockObjectProfileRevision}, {item::PaTbBlockObjectExecutionTime},
                 {item::PaTbBlockObjectNumberOfParameters}, {item::PaTbBlockObjectAddressOfView1},
                 {item::PaTbBlockObjectNumberOfViews}}},
    {.item = item::TBBlockObject_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBBlockObjectLabel,
     .entries = {{item::PaTbBlockObjectReserved}, {item::PaTbBlockObjectBlockObject},
                 {item::PaTbBlockObjectParentClass}, {item::PaTbBlockObjectClass}, {item::PaTbBlockObjectDdReference},
                 {item::PaTbBlockObjectDdRevision}, {item::PaTbBlockObjectProfile},
                 {item::PaTbBlockObjectProfileRevision}, {item::PaTbBlockObjectExecutionTime},
                 {item::PaTbBlockObjectNumberOfParameters}, {item::PaTbBlockObjectAddressOfView1},
                 {item::PaTbBlockObjectNumberOfViews}}},
    {.item = item::TBModeBlk_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBModeBlkLabel,
     .entries = {{item::PaTbModeBlkActual}, {item::PaTbModeBlkPermitted}, {item::PaTbModeBlkNormal}}},
    {.item = item::TBModeBlk_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBModeBlkLabel,
     .entries = {{item::PaTbModeBlkActual}, {item::PaTbModeBlkPermitted}, {item::PaTbModeBlkNormal}}},
    {.item = item::TBAlarmSum_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBAlarmSumLabel,
     .entries = {{item::PaTbAlarmSumCurrent}, {item::PaTbAlarmSumUnacknowledged}, {item::PaTbAlarmSumUnreported},
                 {item::PaTbAlarmSumDisabled}}},
    {.item = item::TBAlarmSum_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBAlarmSumLabel,
     .entries = {{item::PaTbAlarmSumCurrent}, {item::PaTbAlarmSumUnacknowledged}, {item::PaTbAlarmSumUnreported},
                 {item::PaTbAlarmSumDisabled}}},
    {.item = item::TBParameter_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBParameterLabel,
     .entries = {{item::Pressure1AfterSensor}, {item::TBPrimaryValue_MENU}, {item::TBScaleIn_MENU},
                 {item::TBScaleOut_MENU}, {item::TBTemperature_MENU}}},
    {.item = item::TBParameter_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBParameterLabel,
     .entries = {{item::Pressure1AfterSensor}, {item::TBPrimaryValue_OFFLINEMENU}, {item::TBScaleIn_OFFLINEMENU},
                 {item::TBScaleOut_OFFLINEMENU}, {item::TBTemperature_OFFLINEMENU}}},
    {.item = item::TBPrimaryValue_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBPrimaryValueLabel,
     .entries = {{item::PaTbPrimaryValueValue}, {item::PaTbPrimaryValueStatus}}},
    {.item = item::TBPrimaryValue_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBPrimaryValueLabel,
     .entries = {{item::PaTbPrimaryValueValue}, {item::PaTbPrimaryValueStatus}}},
    {.item = item::TBScaleIn_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBScaleInLabel,
     .entries = {{item::PaTbScaleIn100}, {item::PaTbScaleIn0}}},
    {.item = item::TBScaleIn_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBScaleInLabel,
     .entries = {{item::PaTbScaleIn100}, {item::PaTbScaleIn0}}},
    {.item = item::TBScaleOut_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBScaleOutLabel,
     .entries = {{item::PaTbScaleOut100}, {item::PaTbScaleOut0}}},
    {.item = item::TBScaleOut_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBScaleOutLabel,
     .entries = {{item::PaTbScaleOut100}, {item::PaTbScaleOut0}}},
    {.item = item::TBTemperature_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBTemperatureLabel,
     .entries = {{item::PaTbTemperatureValue}, {item::PaTbTemperatureStatus}}},
    {.item = item::TBTemperature_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kTBTemperatureLabel,
     .entries = {{item::PaTbTemperatureValue}, {item::PaTbTemperatureStatus}}},
};

}  // namespace

// Read-only view over the twenty rows. The array has static storage, so the span stays valid for
// the whole run.
const std::span<const MenuRow> kTransducerBlockMenus = kRows;

}  // namespace dtm
