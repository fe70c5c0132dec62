// The menus of the analog-input block, online and offline.
#include "menus/MenuTables.h"

namespace dtm {

namespace {

// An entry the offline menu marks as qualified.
constexpr bool kQualified = true;

// Labels, the same for a menu and its offline twin.
constexpr const char* kAnalogInputBlockLabel =
    "|en|ANALOG INPUT BLOCK|de|ANALOG INPUT BLOCK|es|BLOQ. ENTR.ANALOG|it|ANALOG INPUT BLOCK|nl|ANALOG INPUT BLOCK|fr|BLOC D'ENTREE ANA";
// Shared by AIStandardParamter_MENU and its offline twin. Each label in this file is a run of
// |code|text pairs in the same order: en, de, es, it, nl, fr.
constexpr const char* kAIStandardParamterLabel =
    "|en|AI STANDARD PARAMETER|de|AI STANDARD PARAMETER|es|PARAMETRO ESTANDAR AI|it|PARAMETRO AI STANDARD|nl|AI STANDARD PARAMETER|fr|PARAMETRE STANDARD AI";
// Shared by both block-object menus, whose twelve entries are the same items in the same order,
// with none qualified.
constexpr const char* kAIBlockObjectLabel =
    "|en|BLOCK OBJECT|de|BLOCK OBJECT|es|BLOQUE OBJETO|it|BLOCK OBJECT|nl|BLOCK OBJECT|fr|BLOC OBJET";
// Shared by both mode-block menus. Each lists actual, permitted and normal mode, in that order and
// unqualified.
constexpr const char* kAIModeBlkLabel = "|en|MODE BLK|de|MODE BLK|es|MODO BLK|it|MODE BLK|nl|MODE BLK|fr|MODE BLK";
// Shared by both alarm-summary menus. Each has four entries: current, unacknowledged, unreported
// and disabled.
constexpr const char* kAIAlarmSumLabel =
    "|en|ALARM SUM|de|ALARM SUM|es|ALARM SUM|it|ALARM SUM|nl|ALARM SUM|fr|SOMME ALARME";
// Shared by both AI PARAMETER menus. Each has 19 entries: nine submenus and ten parameters. Only
// the offline menu qualifies the four limit entries.
constexpr const char* kAIParameterLabel =
    "|en|AI PARAMETER|de|AI PARAMETER|es|PARAMETRO AI|it|PARAMETRO AI|nl|AI PARAMETER|fr|PARAMETRE AI";
// Uses the same text in all six languages; both batch menus list id, rup, operation and phase.
constexpr const char* kAIBatchLabel = "|en|BATCH|de|BATCH|es|BATCH|it|BATCH|nl|BATCH|fr|BATCH";
// Shared by both OUT menus, which list the value first and the status second.
constexpr const char* kAIOutLabel = "|en|OUT|de|OUT|es|SALIDA|it|OUT|nl|OUT|fr|SORTIE";
// Shared by both PV scale menus, which list the 0 point before the 100 point.
constexpr const char* kAIPvScaleLabel =
    "|en|PV SCALE|de|PV SCALE|es|ESCALA VALOR MEDIDO|it|PV SCALE|nl|PV SCALE|fr|ECHELLE PV";
// Shared by both OUT SCALE menus. They list the 100 percent value before the 0 percent value, the
// reverse of the PV scale menus, followed by the units index and the decimal point.
constexpr const char* kAIOutScaleLabel =
    "|en|OUT SCALE|de|OUT SCALE|es|ESCALA SALIDA|it|OUT SCALE|nl|OUT SCALE|fr|ECHELLE DE SORTIE";
// Used by the HI HI alarm menus. Each of the four alarm-level menu pairs lists unacknowledged,
// alarm state, subcode and value, in that order.
constexpr const char* kAIHiHiAlarmLabel =
    "|en|HI HI ALARM|de|HI HI ALARM|es|ALARMA ALTA-ALTA|it|HI HI ALARM|nl|HI HI ALARM|fr|ALARME HAUTE HAUTE";
// Used by the HI alarm menus, with the same four-entry layout as the other alarm levels.
constexpr const char* kAIHiAlarmLabel =
    "|en|HI ALARM|de|HI ALARM|es|ALARMA ALTA|it|HI ALARM|nl|HI ALARM|fr|ALARME HAUTE";
// Used by the LO alarm menus, with the same four-entry layout.
constexpr const char* kAILoAlarmLabel =
    "|en|LO ALARM|de|LO ALARM|es|ALARMA BAJA|it|LO ALARM|nl|LO ALARM|fr|ALARME BASSE";
// Used by the LO LO alarm menus, with the same four-entry layout.
constexpr const char* kAILoLoAlarmLabel =
    "|en|LO LO ALARM|de|LO LO ALARM|es|ALARMA BAJA-BAJA|it|LO LO ALARM|nl|LO LO ALARM|fr|ALARME BASSE BASSE";
// Used by both simulate menus. The offline one qualifies the simulate value and enabled entries
// but not the status entry.
constexpr const char* kAISimulateLabel =
    "|en|SIMULATE|de|SIMULATE|es|SIMULTANEO|it|SIMULATE|nl|SIMULATE|fr|SIMULATION";

// Rows come in 15 pairs, each _MENU row followed by its _OFFLINEMENU twin with the same label and
// label form. Online rows point to online submenus and offline rows to offline submenus. Leaf
// parameter items are shared by both twins. An entry's second field is set to kQualified only in
// offline rows. Every row uses MenuLabelForm::AccessFirst.
constexpr MenuRow kRows[] = {
    {.item = item::AnalogInputBlock_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAnalogInputBlockLabel,
     .entries = {{item::AIStandardParamter_MENU}, {item::AIParameter_MENU}}},
    {.item = item::AnalogInputBlock_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAnalogInputBlockLabel,
     .entries = {{item::AIStandardParamter_OFFLINEMENU}, {item::AIParameter_OFFLINEMENU}}},
    {.item = item::AIStandardParamter_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIStandardParamterLabel,
     .entries = {{item::AIBlockObject_MENU}, {item::AIModeBlk_MENU}, {item::PaAiStRevision}, {item::PaAiTagDesc},
                 {item::PaAiStrategy}, {item::PaAiAlertKey}, {item::PaAiTargetMode}, {item::AIAlarmSum_MENU}}},
    {.item = item::AIStandardParamter_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIStandardParamterLabel,
     .entries = {{item::AIBlockObject_OFFLINEMENU}, {item::AIModeBlk_OFFLINEMENU}, {item::PaAiStRevision},
                 {item::PaAiTagDesc}, {item::PaAiStrategy}, {item::PaAiAlertKey}, {item::PaAiTargetMode},
                 {item::AIAlarmSum_OFFLINEMENU}}},
    {.item = item::AIBlockObject_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIBlockObjectLabel,
     .entries = {{item::PaAiBlockObjectReserved}, {item::PaAiBlockObjectBlockObject},
                 {item::PaAiBlockObjectParentClass}, {item::PaAiBlockObjectClass}, {item::PaAiBlockObjectDdReference},
                 {item::PaAiBlockObjectDdRevision}, {item::PaAiBlockObjectProfile},
                 {item::PaAiBlockObjectProfileRevision}, {item::PaAiBlockObjectExecutionTime},
                 {item::PaAiBlockObjectNumberOfParameters}, {item::PaAiBlockObjectAddressOfView1},
                 {item::PaAiBlockObjectNumberOfViews}}},
    {.item = item::AIBlockObject_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIBlockObjectLabel,
     .entries = {{item::PaAiBlockObjectReserved}, {item::PaAiBlockObjectBlockObject},
                 {item::PaAiBlockObjectParentClass}, {item::PaAiBlockObjectClass}, {item::PaAiBlockObjectDdReference},
                 {item::PaAiBlockObjectDdRevision}, {item::PaAiBlockObjectProfile},
                 {item::PaAiBlockObjectProfileRevision}, {item::PaAiBlockObjectExecutionTime},
                 {item::PaAiBlockObjectNumberOfParameters}, {item::PaAiBlockObjectAddressOfView1},
                 {item::PaAiBlockObjectNumberOfViews}}},
    {.item = item::AIModeBlk_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIModeBlkLabel,
     .entries = {{item::PaAiModeBlkActual}, {item::PaAiModeBlkPermitted}, {item::PaAiModeBlkNormal}}},
    {.item = item::AIModeBlk_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIModeBlkLabel,
     .entries = {{item::PaAiModeBlkActual}, {item::PaAiModeBlkPermitted}, {item::PaAiModeBlkNormal}}},
    {.item = item::AIAlarmSum_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIAlarmSumLabel,
     .entries = {{item::PaAiAlarmSumCurrent}, {item::PaAiAlarmSumUnacknowledged}, {item::PaAiAlarmSumUnreported},
                 {item::PaAiAlarmSumDisabled}}},
    {.item = item::AIAlarmSum_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIAlarmSumLabel,
     .entries = {{item::PaAiAlarmSumCurrent}, {item::PaAiAlarmSumUnacknowledged}, {item::PaAiAlarmSumUnreported},
                 {item::PaAiAlarmSumDisabled}}},
    {.item = item::AIParameter_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIParameterLabel,
     .entries = {{item::AIBatch_MENU}, {item::AIOut_MENU}, {item::AIPvScale_MENU}, {item::AIOutScale_MENU},
                 {item::PaAiChannel}, {item::PaAiPvFtime}, {item::PaAiFsafeType}, {item::PaAiFsafeValue},
                 {item::PaAiAlarmHys}, {item::PaAiHiHiLim}, {item::PaAiHiLim}, {item::PaAiLoLim}, {item::PaAiLoLoLim},
                 {item::AIHiHiAlarm_MENU}, {item::AIHiAlarm_MENU}, {item::AILoAlarm_MENU}, {item::AILoLoAlarm_MENU},
                 {item::AISimulate_MENU}, {item::PaAiOutUnitText}}},
    {.item = item::AIParameter_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIParameterLabel,
     .entries = {{item::AIBatch_OFFLINEMENU}, {item::AIOut_OFFLINEMENU}, {item::AIPvScale_OFFLINEMENU},
                 {item::AIOutScale_OFFLINEMENU}, {item::PaAiChannel}, {item::PaAiPvFtime}, {item::PaAiFsafeType},
                 {item::PaAiFsafeValue}, {item::PaAiAlarmHys}, {item::PaAiHiHiLim, kQualified},
                 {item::PaAiHiLim, kQualified}, {item::PaAiLoLim, kQualified}, {item::PaAiLoLoLim, kQualified},
                 {item::AIHiHiAlarm_OFFLINEMENU}, {item::AIHiAlarm_OFFLINEMENU}, {item::AILoAlarm_OFFLINEMENU},
                 {item::AILoLoAlarm_OFFLINEMENU}, {item::AISimulate_OFFLINEMENU}, {item::PaAiOutUnitText}}},
    {.item = item::AIBatch_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIBatchLabel,
     .entries = {{item::PaAiBatchBatchId}, {item::PaAiBatchRup}, {item::PaAiBatchOperation}, {item::PaAiBatchPhase}}},
    {.item = item::AIBatch_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIBatchLabel,
     .entries = {{item::PaAiBatchBatchId}, {item::PaAiBatchRup}, {item::PaAiBatchOperation}, {item::PaAiBatchPhase}}},
    {.item = item::AIOut_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIOutLabel,
     .entries = {{item::PaAiOutValue}, {item::PaAiOutStatus}}},
    {.item = item::AIOut_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIOutLabel,
     .entries = {{item::PaAiOutValue}, {item::PaAiOutStatus}}},
    {.item = item::AIPvScale_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIPvScaleLabel,
     .entries = {{item::PaAiPvScale0}, {item::PaAiPvScale100}}},
    {.item = item::AIPvScale_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIPvScaleLabel,
     .entries = {{item::PaAiPvScale0}, {item::PaAiPvScale100}}},
    {.item = item::AIOutScale_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIOutScaleLabel,
     .entries = {{item::PaAiOutScaleEu100Percent}, {item::PaAiOutScaleEu0Percent}, {item::PaAiOutScaleUnitsIndex},
                 {item::PaAiOutScaleDecimalPoint}}},
    {.item = item::AIOutScale_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIOutScaleLabel,
     .entries = {{item::PaAiOutScaleEu100Percent}, {item::PaAiOutScaleEu0Percent}, {item::PaAiOutScaleUnitsIndex},
                 {item::PaAiOutScaleDecimalPoint}}},
    {.item = item::AIHiHiAlarm_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIHiHiAlarmLabel,
     .entries = {{item::PaAiHiHiAlmUnacknowledged}, {item::PaAiHiHiAlmAlarmState}, {item::PaAiHiHiAlmSubcode},
                 {item::PaAiHiHiAlmValue}}},
    {.item = item::AIHiHiAlarm_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIHiHiAlarmLabel,
     .entries = {{item::PaAiHiHiAlmUnacknowledged}, {item::PaAiHiHiAlmAlarmState}, {item::PaAiHiHiAlmSubcode},
                 {item::PaAiHiHiAlmValue}}},
    {.item = item::AIHiAlarm_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIHiAlarmLabel,
     .entries = {{item::PaAiHiAlmUnacknowledged}, {item::PaAiHiAlmAlarmState}, {item::PaAiHiAlmSubcode},
                 {item::PaAiHiAlmValue}}},
    {.item = item::AIHiAlarm_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAIHiAlarmLabel,
     .entries = {{item::PaAiHiAlmUnacknowledged}, {item::PaAiHiAlmAlarmState}, {item::PaAiHiAlmSubcode},
                 {item::PaAiHiAlmValue}}},
    {.item = item::AILoAlarm_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAILoAlarmLabel,
     .entries = {{item::PaAiLoAlmUnacknowledged}, {item::PaAiLoAlmAlarmState}, {item::PaAiLoAlmSubcode},
                 {item::PaAiLoAlmValue}}},
    {.item = item::AILoAlarm_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAILoAlarmLabel,
     .entries = {{item::PaAiLoAlmUnacknowledged}, {item::PaAiLoAlmAlarmState}, {item::PaAiLoAlmSubcode},
                 {item::PaAiLoAlmValue}}},
    {.item = item::AILoLoAlarm_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAILoLoAlarmLabel,
     .entries = {{item::PaAiLoLoAlmUnacknowledged}, {item::PaAiLoLoAlmAlarmState}, {item::PaAiLoLoAlmSubcode},
                 {item::PaAiLoLoAlmValue}}},
    {.item = item::AILoLoAlarm_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAILoLoAlarmLabel,
     .entries = {{item::PaAiLoLoAlmUnacknowledged}, {item::PaAiLoLoAlmAlarmState}, {item::PaAiLoLoAlmSubcode},
                 {item::PaAiLoLoAlmValue}}},
    {.item = item::AISimulate_MENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAISimulateLabel,
     .entries = {{item::PaAiSimulateSimulateStatus}, {item::PaAiSimulateSimulateValue},
                 {item::PaAiSimulateSimulateEnabled}}},
    {.item = item::AISimulate_OFFLINEMENU,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = kAISimulateLabel,
     .entries = {{item::PaAiSimulateSimulateStatus}, {item::PaAiSimulateSimulateValue, kQualified},
                 {item::PaAiSimulateSimulateEnabled, kQualified}}},
};

}  // namespace

// Exposes all 30 rows. The two submenus of the top menu, the three submenus of the
// standard-parameter menu and the nine submenus of AI PARAMETER each have their own row here, in
// both online and offline form.
const std::span<const MenuRow> kAnalogInputBlockMenus = kRows;

}  // namespace dtm
