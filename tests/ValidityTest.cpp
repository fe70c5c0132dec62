// The validity conditions: the answer and the exact item value lookups of the
// expression conditions, the constant conditions, the routing by item kind,
// the condition table itself and conditions over empty values.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/Formula.h"
#include "core/ItemIndex.h"
#include "Names.h"
#include "validity/validity_table.h"

namespace {

using dtmtest::ShellTest;

// Begins every refusal message the shell records in these tests. It is joined with an operation's
// phrase and the object's name to give the whole expected text, e.g. ":   0,  0 : illegal object
// ID (calculate Variable validity) for object read__ZVX__profile_rev", which is the literal
// checked further down.
constexpr const char* kPrefix = ":   0,  0 : ";

// Ties one object kind to the calculation's validity method for that kind and to the phrase that
// method puts in its message when it refuses an object. The tests below use it both to route a
// catalogue item to its own method and to send it through the other two methods on purpose.
struct ValidityOperation {
    enumDDObjectKind kind;
    // Pointer to a member of the calculation interface, taking a context and the object and
    // returning the validity answer. It is called through the calculation object, as
    // (calc().*op->run)(context, object).
    bool (CAttributeCalculationBase::*run)(int32_t, CDDObject*);
    // The text between kPrefix and the object's name in the refusal message, spaces included. The
    // expected messages are built by plain concatenation, so a missing space here would glue the
    // phrase to the name.
    const char* phrase;
};
// Exactly three rows, one for each kind that has a validity method. operationFor searches them in
// order, so a kind listed twice would only ever find its first row. The routing test also runs
// every catalogue item through all three rows in this order.
const ValidityOperation kOperations[] = {
    {eDDVariable, &CAttributeCalculationBase::calculateVariableValidity,
     "illegal object ID (calculate Variable validity) for object "},
    {eDDMenu, &CAttributeCalculationBase::calculateMenuValidity,
     "illegal object ID (calculate Menu validity) for object "},
    {eDDMethod, &CAttributeCalculationBase::calculateMethodValidity,
     "illegal object ID (calculate Method validity) for object "},
};

// Linear search over kOperations. Any other kind, a command for instance, gives null.
// ConstantConditionsAnswerTrueWithoutAnyCall skips such objects, while
// ExpressionConditionsAnswerAfterExactlyTheirLookups asserts the pointer is not null, because
// every item in its cases must have one of the three kinds.
const ValidityOperation* operationFor(enumDDObjectKind kind) {
    for (const ValidityOperation& op : kOperations)
        if (op.kind == kind) return &op;
    // No row matches this kind, so the object has no validity method of its own.
    return nullptr;
}

// The kind and, on the next line, the name are read from the object's definition, not from its C++
// class. So a fakeObject reports whatever kind and name it was made with, and the routing test
// relies on that when it builds the expected messages.
enumDDObjectKind kindOf(const CDDObject& object) { return object.getcDefinition()->getKind(); }
std::string nameOf(const CDDObject& object) { return object.getcDefinition()->getName().str(); }

// Adds only a text form of the shell's recorded calls to the shared fixture. The fixture's
// shell(), calc(), item(), given() and fakeObject() are what the tests below drive.
class ValidityTest : public ShellTest {
protected:
    // The recorded calls as texts, "operation(argument, ...)".
    static std::vector<std::string> calls() {
        // Builds one text per recorded call, in the order the shell recorded them. This lets a
        // test compare the whole call sequence with a single EXPECT_EQ.
        std::vector<std::string> texts;
        // Reads the shell's call record, which grows until shell().reset() clears it. A test
        // therefore sees every call since its last reset, not only those of the last operation.
        for (const refshell::Call& call : shell().calls()) {
            std::string text = call.operation + "(";
            // The separator is added only before the second and later arguments. A call with
            // arguments "7" and "SWLock" becomes "getItemValue(7, SWLock)", and a call without
            // arguments becomes "getCatalog()".
            for (std::size_t i = 0; i < call.arguments.size(); ++i) text += (i ? ", " : "") + call.arguments[i];
            texts.push_back(text + ")");
        }
        return texts;
    }
};

// An expression condition under given values: its answer and the items it
// asks the shell for, in order. Values are "Name=integer" words; every item
// read is given a value.
struct ValidityCase {
    // Catalogue name of the item whose condition is evaluated. It is looked up by name through
    // item().
    const char* item;
    // The answer the validity method must give under the case's values.
    bool valid;
    // Space-separated "Name=integer" words. Each one is given to the shell as an integer value
    // before the call.
    const char* values;
    // The item names the condition must read, in order and with repeats. A name given in values
    // but not listed here must not be read at all.
    const char* lookups;
};

// Splits on any whitespace by stream extraction. Runs of blanks collapse, and empty text gives an
// empty vector. Because adjacent string literals are joined, a lookups text split over two
// literals needs the trailing space inside the first one, or the two names would merge into one
// word.
std::vector<std::string> words(const char* text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

// Every case pins the exact reading path, not only the answer. For Page5 with LevelType=0 the
// condition reads LevelType once, and with LevelType=2 it reads it twice. The cases marked "set
// but never asked" show that values which are present but never read do not appear in the lookups.
// The group headings repeat, so one item can have cases in two places.
const ValidityCase kCases[] = {
    // Family rules
    {"DVP_PressureBasicSetupPage5_Visibility_VISIBLE", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=0",
     "OperatingMode ConfigurationType LevelType"},
    {"DVP_PressureBasicSetupPage5_Visibility_VISIBLE", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2",
     "OperatingMode ConfigurationType LevelType LevelType"},
    // Setup, page-visibility and easy-setup level items
    {"DVP_PressureBasicSetupPage3_Visibility_VISIBLE", false,
     "OperatingMode=0",
     "OperatingMode"},
    {"DVP_PressureBasicSetupPage2_Visibility_VISIBLE", true,
     "OperatingMode=1 ConfigurationType=0",
     "OperatingMode ConfigurationType"},
    {"DVP_PressureBasicSetupPage7_Visibility_VISIBLE", true,
     "OperatingMode=1 ConfigurationType=2",
     "OperatingMode ConfigurationType"},
    {"DVP_PressureBasicSetupPage3_Visibility_VISIBLE", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=3",
     "OperatingMode ConfigurationType LevelType MeasurandLinear MeasurandLinear MeasurandLinear "
     "MeasurandLinear"},
    {"DVP_PressureBasicSetupPage3_Visibility_VISIBLE", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2 MeasurandCombined=1",
     "OperatingMode ConfigurationType LevelType MeasurandCombined MeasurandCombined MeasurandCombined "
     "MeasurandCombined MeasurandCombined"},
    {"DVP_PressureBasicSetupPage3_Visibility_VISIBLE", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=1 MeasurandLinearized=0",
     "OperatingMode ConfigurationType LevelType MeasurandLinearized MeasurandLinearized"},
    {"DVP_PressureBasicSetupPage3_Visibility_VISIBLE", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=5",
     "OperatingMode ConfigurationType LevelType"},
    {"DVP_PressureBasicSetupPage6_Visibility_VISIBLE", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 LevelAdjustMode=1",
     "OperatingMode ConfigurationType LevelType LevelType LevelAdjustMode"},
    {"DVP_PressureBasicSetupPage6_Visibility_VISIBLE", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=1",
     "OperatingMode ConfigurationType LevelType LevelType"},
    {"HighLevelPressureEasy", true,
     "OperatingMode=1 ConfigurationType=1 LevelAdjustModeEasy=1",
     "OperatingMode ConfigurationType LevelAdjustModeEasy"},
    {"LowLevelPressureEasy", false,
     "OperatingMode=1 ConfigurationType=2",
     "OperatingMode ConfigurationType"},
    // Service counter and analog-input simulation
    {"NumberOfSensorChanges", true,
     "SWLock=40693",
     "SWLock"},
    {"NumberOfSensorChanges", false,
     "SWLock=1234 PrintActivate=0",
     "SWLock PrintActivate"},
    {"NumberOfSensorChanges", true,
     "SWLock=0 PrintActivate=1",
     "SWLock PrintActivate"},
    {"PaAiSimulateSimulateStatus", false,
     "PaAiSimulateSimulateEnabled=0",
     "PaAiSimulateSimulateEnabled"},
    {"PaAiSimulateSimulateValue", true,
     "PaAiSimulateSimulateEnabled=255",
     "PaAiSimulateSimulateEnabled"},
    // Scaling, calibration, pressure-unit and flow items
    {"ProcessConnectionMaterialNegative", false,
     "SensorMeasurementType=252",
     "SensorMeasurementType"},
    {"Pressure1UpperCalMeasured", true,
     "SWLock=40693",
     "SWLock"},
    {"Pressure1SimulationValue", false,
     "SimulationMode=2",
     "SimulationMode"},
    {"LinearisationTableXValue", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=2 LinearisationTableMode=1",
     "OperatingMode ConfigurationType LevelType LinearisationTableMode"},
    {"LinearisationTableYValue", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=1 LinearisationTableMode=0 "
     "LinearizationTableSelection=1",
     "OperatingMode ConfigurationType LevelType LevelType LinearisationTableMode "
     "LinearizationTableSelection"},
    {"CreepFlowSuppressionHysteresis", false,
     "OperatingMode=2 SWLock=0 PrintActivate=0",
     "OperatingMode SWLock PrintActivate PrintActivate"},
    {"CreepFlowSuppressionHysteresis", true,
     "OperatingMode=0 PrintActivate=1",
     "OperatingMode PrintActivate"},
    {"CreepFlowSuppressionOffThreshold", false,
     "OperatingMode=2 CreepFlowSuppressionEnable=0",
     "OperatingMode CreepFlowSuppressionEnable"},
    {"Totalizer1UnitScale", true,
     "OperatingMode=2 LSTotalizer1Unit=0 Totalizer1MassUnit=1995",
     "OperatingMode LSTotalizer1Unit Totalizer1MassUnit"},
    {"Totalizer1UnitScale", true,
     "OperatingMode=2 LSTotalizer1Unit=1 Totalizer1VolumeUnit=1995",
     "OperatingMode LSTotalizer1Unit LSTotalizer1Unit LSTotalizer1Unit LSTotalizer1Unit "
     "Totalizer1VolumeUnit"},
    {"Totalizer1UnitScale", false,
     "OperatingMode=2 LSTotalizer1Unit=4",
     "OperatingMode LSTotalizer1Unit LSTotalizer1Unit LSTotalizer1Unit LSTotalizer1Unit"},
    // set but never asked: Totalizer1MassUnit, Totalizer1VolumeUnit, Totalizer1NormVolumeUnit
    {"Totalizer1UnitScale", false,
     "OperatingMode=2 LSTotalizer1Unit=3 Totalizer1StandardVolumeUnit=1 Totalizer1MassUnit=1995 "
     "Totalizer1VolumeUnit=1995 Totalizer1NormVolumeUnit=1995",
     "OperatingMode LSTotalizer1Unit LSTotalizer1Unit LSTotalizer1Unit Totalizer1StandardVolumeUnit "
     "LSTotalizer1Unit"},
    {"MassUnitScale", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2 MeasurandCombined=1 MassUnit=1995",
     "OperatingMode ConfigurationType LevelType MeasurandCombined MeasurandCombined MassUnit"},
    {"VolumeFlowUnit", false,
     "OperatingMode=2 FlowType=2",
     "OperatingMode FlowType"},
    // Level, operating-mode and alarm-handling items
    {"VolumeUnit", false,
     "OperatingMode=0",
     "OperatingMode"},
    {"MeasuredLevelAfterSimulation", true,
     "OperatingMode=1 ConfigurationType=1",
     "OperatingMode ConfigurationType"},
    {"LevelMeasurementDensity", false,
     "OperatingMode=1 ConfigurationType=2",
     "OperatingMode ConfigurationType"},
    {"Level100PercentValue", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=1",
     "OperatingMode ConfigurationType LevelType"},
    {"VolumeUnit", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=1",
     "OperatingMode ConfigurationType LevelType MeasurandLinear"},
    {"VolumeUnit", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=128 LevelAdjustMode=0",
     "OperatingMode ConfigurationType LevelType MeasurandLinear MeasurandLinear LevelAdjustMode"},
    {"LowLevel", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 LevelAdjustMode=0",
     "OperatingMode ConfigurationType LevelType LevelType LevelAdjustMode"},
    {"ReadOnlyLinearisationTableXValue", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=2 LinearizationTableSelection=1 "
     "LinearisationTableMode=0",
     "OperatingMode ConfigurationType LevelType LinearizationTableSelection LinearisationTableMode"},
    {"ReadOnlyLevelAdjustDensity", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2 LevelAdjustMode=0 MeasurandCombined=1",
     "OperatingMode ConfigurationType LevelType LevelAdjustMode MeasurandCombined MeasurandCombined "
     "MeasurandCombined"},
    // Device-data and unit items
    {"HeightUnit", false,
     "OperatingMode=1 ConfigurationType=1",
     "OperatingMode ConfigurationType"},
    {"LevelSimulationValue", true,
     "OperatingMode=1 SimulationMode=3",
     "OperatingMode SimulationMode"},
    {"HeightUnitText", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=1",
     "OperatingMode ConfigurationType LevelType"},
    {"TankContentMax", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=1",
     "OperatingMode ConfigurationType LevelType LevelType"},
    {"HeightUnit", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=1 LevelAdjustMode=1",
     "OperatingMode ConfigurationType LevelType MeasurandLinear LevelAdjustMode"},
    {"VolumeUnitScale", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=1 VolumeUnit=1995",
     "OperatingMode ConfigurationType LevelType MeasurandLinear VolumeUnit"},
    // set but never asked: VolumeUnit
    {"VolumeUnitText", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=2 MeasurandCombined=3 VolumeUnit=1995",
     "OperatingMode ConfigurationType LevelType MeasurandCombined"},
    {"FlowUnitScale", true,
     "OperatingMode=2 FlowType=3 StandardFlowUnit=1995",
     "OperatingMode FlowType StandardFlowUnit"},
    {"Totalizer1UnitText", false,
     "OperatingMode=2 LSTotalizer1Unit=0 Totalizer1MassUnit=1",
     "OperatingMode LSTotalizer1Unit Totalizer1MassUnit LSTotalizer1Unit LSTotalizer1Unit LSTotalizer1Unit"},
    {"VolumeUnitScale", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=128 LevelAdjustMode=1 "
     "VolumeUnit=1995",
     "OperatingMode ConfigurationType LevelType MeasurandLinear MeasurandLinear LevelAdjustMode VolumeUnit"},
    {"HeightUnitScale", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2 MeasurandCombined=5 LevelAdjustMode=1 "
     "HeightUnit=1995",
     "OperatingMode ConfigurationType LevelType MeasurandCombined LevelAdjustMode HeightUnit"},
    // Display, peak-hold, measurand, easy-setup and lock-status items
    {"SilLockStatus", true,
     "OperatingMode=0",
     "OperatingMode"},
    {"SilLockStatus", true,
     "OperatingMode=1 ConfigurationType=1",
     "OperatingMode ConfigurationType"},
    {"SilLockStatus", true,
     "OperatingMode=1 ConfigurationType=2",
     "OperatingMode ConfigurationType ConfigurationType"},
    {"SilLockStatus", false,
     "OperatingMode=1 ConfigurationType=0",
     "OperatingMode ConfigurationType ConfigurationType"},
    {"SilLockStatus", false,
     "OperatingMode=3",
     "OperatingMode"},
    {"LinearizationTablePostEdit", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2 LinearizationTableSelection=1",
     "OperatingMode ConfigurationType LevelType LinearizationTableSelection"},
    {"LinearizationTablePreEdit", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=1 LinearizationTableSelection=1",
     "OperatingMode ConfigurationType LevelType LevelType LinearizationTableSelection"},
    {"LinearizationTablePreEdit", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0",
     "OperatingMode ConfigurationType LevelType LevelType"},
    {"TankContentLowerRangeValue", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=1",
     "OperatingMode ConfigurationType LevelType"},
    {"AccelerationOfGravity", true,
     "SWLock=40693 OperatingMode=1 ConfigurationType=0",
     "SWLock OperatingMode ConfigurationType"},
    {"AccelerationOfGravity", false,
     "SWLock=0 PrintActivate=0",
     "SWLock PrintActivate"},
    {"LevelTankHeight", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=1 LevelAdjustMode=1",
     "OperatingMode ConfigurationType LevelType MeasurandLinear MeasurandLinear LevelAdjustMode"},
    {"OutUnitEasy", true,
     "OperatingMode=1 ConfigurationType=2",
     "OperatingMode ConfigurationType ConfigurationType"},
    {"LevelOffsetEasy", false,
     "OperatingMode=1 ConfigurationType=2 LevelAdjustModeEasy=0",
     "OperatingMode ConfigurationType LevelAdjustModeEasy"},
    {"Level100PercentValueEasy", true,
     "OperatingMode=1 ConfigurationType=2 LevelAdjustModeEasy=1",
     "OperatingMode ConfigurationType LevelAdjustModeEasy"},
    // Block standard parameters and bus items
    {"PaPbPaSelectThirdCyclicValue", false,
     "OperatingMode=1",
     "OperatingMode"},
    {"PaTbTabOpcode", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=1 LinearizationTableSelection=1",
     "OperatingMode ConfigurationType LevelType LevelType LinearizationTableSelection"},
    {"PaTbTabOpcode", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0",
     "OperatingMode ConfigurationType LevelType LevelType"},
    // Unit list selectors and unit items
    {"Totalizer1Unit", false,
     "OperatingMode=1",
     "OperatingMode"},
    {"VirtualLevelAdjustDensity", true,
     "OperatingMode=1",
     "OperatingMode"},
    {"TankContentUnit", false,
     "OperatingMode=1 ConfigurationType=1",
     "OperatingMode ConfigurationType"},
    {"LevelUnitScale", true,
     "OperatingMode=1 ConfigurationType=0 LSLevelUnit=0 LevelUnit=1995",
     "OperatingMode ConfigurationType LSLevelUnit LevelUnit"},
    {"LevelUnitText", false,
     "OperatingMode=1 ConfigurationType=0 LSLevelUnit=3",
     "OperatingMode ConfigurationType LSLevelUnit"},
    {"TankContentUnitText", true,
     "OperatingMode=1 ConfigurationType=0 LSTankContentUnit=0 TankContentUnit=1995",
     "OperatingMode ConfigurationType LSTankContentUnit LSTankContentUnit TankContentUnit"},
    {"TankContentUnitScale", false,
     "OperatingMode=1 ConfigurationType=0 LSTankContentUnit=2",
     "OperatingMode ConfigurationType LSTankContentUnit LSTankContentUnit"},
    {"VirtualVolumeUnit", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=128 LevelAdjustMode=1",
     "OperatingMode ConfigurationType LevelType MeasurandLinear MeasurandLinear LevelAdjustMode"},
    {"VirtualVolumeUnit", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=0",
     "OperatingMode ConfigurationType LevelType MeasurandLinear MeasurandLinear"},
    {"LinearMin", true,
     "OperatingMode=0",
     "OperatingMode"},
    {"LinearMin", true,
     "OperatingMode=1 ConfigurationType=2",
     "OperatingMode ConfigurationType"},
    // Edit-limit, linearisation, menu, transfer and service items
    {"StatusCallback_00", false,
     "OperatingMode=0",
     "OperatingMode"},
    {"LevelTankDescription_LOCAL", false,
     "OperatingMode=1 ConfigurationType=1",
     "OperatingMode ConfigurationType"},
    {"StatusCallback_00", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0",
     "OperatingMode ConfigurationType LevelType LevelType"},
    {"StatusCallback_00", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=1",
     "OperatingMode ConfigurationType LevelType"},
    {"LevelTankDescription_LOCAL", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=1",
     "OperatingMode ConfigurationType LevelType LevelType"},
    // Family rules
    {"DVP_PressureBasicSetupPage5_Visibility_VISIBLE", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=1",
     "OperatingMode ConfigurationType LevelType LevelType"},
    // Setup, page-visibility and easy-setup level items
    {"LowLevelPressureEasy", false,
     "OperatingMode=2",
     "OperatingMode"},
    {"DVP_PressureBasicSetupPage7_Visibility_VISIBLE", false,
     "OperatingMode=1 ConfigurationType=0",
     "OperatingMode ConfigurationType"},
    {"DVP_PressureBasicSetupPage2_Visibility_VISIBLE", false,
     "OperatingMode=1 ConfigurationType=2",
     "OperatingMode ConfigurationType"},
    {"DVP_PressureBasicSetupPage3_Visibility_VISIBLE", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=2",
     "OperatingMode ConfigurationType LevelType MeasurandLinear MeasurandLinear MeasurandLinear "
     "MeasurandLinear"},
    {"DVP_PressureBasicSetupPage4_Visibility_VISIBLE", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=9",
     "OperatingMode ConfigurationType LevelType"},
    {"DVP_PressureBasicSetupPage4_Visibility_VISIBLE", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0",
     "OperatingMode ConfigurationType LevelType"},
    {"LowLevelEasy", true,
     "OperatingMode=1 ConfigurationType=1",
     "OperatingMode ConfigurationType"},
    {"HighLevelEasy", true,
     "OperatingMode=1 ConfigurationType=2",
     "OperatingMode ConfigurationType ConfigurationType"},
    // Scaling, calibration, pressure-unit and flow items
    {"ProcessConnectionMaterialNegative", true,
     "SensorMeasurementType=1",
     "SensorMeasurementType"},
    {"Pressure1LowerCalWritten", false,
     "SWLock=0 PrintActivate=0",
     "SWLock PrintActivate"},
    {"Pressure1UnitText", true,
     "Pressure1Unit=1995",
     "Pressure1Unit"},
    {"Pressure1UnitScale", false,
     "Pressure1Unit=1130",
     "Pressure1Unit"},
    {"LinearisationTableIndex", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=1",
     "OperatingMode ConfigurationType LevelType LevelType"},
    {"FlowMax", false,
     "OperatingMode=1",
     "OperatingMode"},
    {"Totalizer2Mode", true,
     "OperatingMode=2",
     "OperatingMode"},
    {"CreepFlowSuppressionHysteresis", true,
     "OperatingMode=2 SWLock=40693",
     "OperatingMode SWLock"},
    {"Totalizer2UnitScale", true,
     "OperatingMode=2 LSTotalizer1Unit=2 Totalizer2NormVolumeUnit=1995",
     "OperatingMode LSTotalizer1Unit LSTotalizer1Unit Totalizer2NormVolumeUnit"},
    {"MassUnitScale", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=128 MassUnit=1995",
     "OperatingMode ConfigurationType LevelType MeasurandLinear MassUnit"},
    {"MassUnitScale", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=1 MeasurandLinearized=0",
     "OperatingMode ConfigurationType LevelType MeasurandLinearized"},
    {"MassUnitScale", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=3",
     "OperatingMode ConfigurationType LevelType"},
    {"MassFlowUnit", true,
     "OperatingMode=2 FlowType=0",
     "OperatingMode FlowType"},
    // Level, operating-mode and alarm-handling items
    {"AlarmSimulationValue", true,
     "SimulationMode=6",
     "SimulationMode"},
    {"AcknowledgeAlarm", false,
     "AcknowledgeAlarmMode=0",
     "AcknowledgeAlarmMode"},
    {"MeasuredLevelAfterSimulation", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=1",
     "OperatingMode ConfigurationType LevelType LevelType"},
    {"ReadOnlyLevelAdjustDensity", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=4",
     "OperatingMode ConfigurationType LevelType"},
    {"VolumeUnit", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=1 MeasurandLinearized=0",
     "OperatingMode ConfigurationType LevelType MeasurandLinearized"},
    {"VolumeUnit", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=3",
     "OperatingMode ConfigurationType LevelType MeasurandLinear MeasurandLinear"},
    {"LevelOffset", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 LevelAdjustMode=1",
     "OperatingMode ConfigurationType LevelType LevelAdjustMode"},
    {"LinearisationTableXBuffer", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2 LinearizationTableSelection=0",
     "OperatingMode ConfigurationType LevelType LinearizationTableSelection"},
    {"LinearisationTableMode", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=2 LinearizationTableSelection=0",
     "OperatingMode ConfigurationType LevelType LinearizationTableSelection"},
    {"Level100PercentValue", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2 LevelAdjustMode=1 MeasurandCombined=5",
     "OperatingMode ConfigurationType LevelType LevelAdjustMode MeasurandCombined MeasurandCombined "
     "MeasurandCombined"},
    // Device-data and unit items
    {"FlowUnitScale", false,
     "OperatingMode=1",
     "OperatingMode"},
    {"MassUnit", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=1",
     "OperatingMode ConfigurationType LevelType MeasurandLinear"},
    {"MassUnitText", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=2",
     "OperatingMode ConfigurationType LevelType MeasurandLinear"},
    {"FlowUnitText", false,
     "OperatingMode=2 FlowType=4",
     "OperatingMode FlowType"},
    {"Totalizer2UnitText", true,
     "OperatingMode=2 LSTotalizer1Unit=1 Totalizer2VolumeUnit=1995",
     "OperatingMode LSTotalizer1Unit LSTotalizer1Unit LSTotalizer1Unit LSTotalizer1Unit "
     "Totalizer2VolumeUnit"},
    {"HeightUnitScale", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=3 HeightUnit=7",
     "OperatingMode ConfigurationType LevelType MeasurandLinear HeightUnit"},
    // Display, peak-hold, measurand, easy-setup and lock-status items
    {"SilLockStatus", true,
     "OperatingMode=2",
     "OperatingMode"},
    {"TankContentUpperRangeValue", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2",
     "OperatingMode ConfigurationType LevelType LevelType"},
    {"LinearizationTableSelection", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2",
     "OperatingMode ConfigurationType LevelType"},
    {"LinearizationTableSelection", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=1",
     "OperatingMode ConfigurationType LevelType LevelType"},
    {"MaxTurnDown", true,
     "SWLock=0 PrintActivate=2",
     "SWLock PrintActivate"},
    {"LevelTankVolume", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=128 LevelAdjustMode=1",
     "OperatingMode ConfigurationType LevelType MeasurandLinear LevelAdjustMode"},
    {"LevelTankHeight", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=3",
     "OperatingMode ConfigurationType LevelType MeasurandLinear MeasurandLinear"},
    {"LevelTankVolume", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=128 LevelAdjustMode=0",
     "OperatingMode ConfigurationType LevelType MeasurandLinear LevelAdjustMode"},
    {"DensityUnitEasy", true,
     "OperatingMode=1 ConfigurationType=1",
     "OperatingMode ConfigurationType"},
    {"HeightUnitEasy", false,
     "OperatingMode=1 ConfigurationType=1",
     "OperatingMode ConfigurationType"},
    {"LevelAdjustDensityEasy", true,
     "OperatingMode=1 ConfigurationType=2",
     "OperatingMode ConfigurationType"},
    {"MeasuredActualLevelEasy", false,
     "OperatingMode=1 ConfigurationType=0",
     "OperatingMode ConfigurationType ConfigurationType"},
    {"ConfigurationType", true,
     "OperatingMode=1",
     "OperatingMode"},
    {"Totalizer1Float", false,
     "OperatingMode=0",
     "OperatingMode"},
    {"Totalizer2Float", true,
     "OperatingMode=2",
     "OperatingMode"},
    {"DownloadOverwriteSelection", false,
     "TessalyAvailable=0",
     "TessalyAvailable"},
    {"MeasurandCombined", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2",
     "OperatingMode ConfigurationType LevelType"},
    // Block standard parameters and bus items
    {"PaPbPaSelectThirdCyclicValue", true,
     "OperatingMode=2",
     "OperatingMode"},
    {"PaTbTabOpcode", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2 LinearizationTableSelection=1",
     "OperatingMode ConfigurationType LevelType LinearizationTableSelection"},
    {"PaTbTabOpcode", false,
     "OperatingMode=0",
     "OperatingMode"},
    // Unit list selectors and unit items
    {"FlowUnit", true,
     "OperatingMode=2",
     "OperatingMode"},
    {"LinearMax", true,
     "OperatingMode=1 ConfigurationType=0",
     "OperatingMode ConfigurationType"},
    {"TankContentUnitScale", true,
     "OperatingMode=1 ConfigurationType=0 LSTankContentUnit=1 TankContentUnit=1995",
     "OperatingMode ConfigurationType LSTankContentUnit TankContentUnit"},
    {"VirtualVolumeUnit", false,
     "OperatingMode=1 ConfigurationType=0 LevelType=0 MeasurandLinear=1 LevelAdjustMode=0",
     "OperatingMode ConfigurationType LevelType MeasurandLinear LevelAdjustMode"},
    // Edit-limit, linearisation, menu, transfer and service items
    {"StatusCallback_00", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2",
     "OperatingMode ConfigurationType LevelType LevelType"},
    {"LevelTankDescription_LOCAL", true,
     "OperatingMode=1 ConfigurationType=0 LevelType=2",
     "OperatingMode ConfigurationType LevelType"},
};

// For every case, the validity answer must match and the shell must see exactly the lookups listed
// for it, each as a catalogue request followed by an item value request.
TEST_F(ValidityTest, ExpressionConditionsAnswerAfterExactlyTheirLookups) {
    // Any value other than the 0 used elsewhere shows that the context reaches the shell
    // unchanged. The expected text below writes "7" literally, so changing this constant means
    // changing that string as well.
    constexpr int32_t kContext = 7;
    for (const ValidityCase& c : kCases) {
        // Names the failing case by item and values, because several items appear in more than one
        // case.
        SCOPED_TRACE(std::string(c.item) + " " + c.values);
        // Clears the values and calls left by the previous case. The final comparison takes in
        // every recorded call, so anything left over would fail this case.
        shell().reset();
        for (const std::string& word : words(c.values)) {
            // Each word must contain '=' followed by an integer. For example, "SWLock=40693" has
            // equals at 6, which gives the name "SWLock" and the value 40693.
            const std::size_t equals = word.find('=');
            shell().setValue(word.substr(0, equals), std::stoi(word.substr(equals + 1)));
        }
        // The item comes from the catalogue by name. A name that is not in the catalogue stops the
        // test at the assert below.
        auto object = item(c.item);
        ASSERT_TRUE(object);
        // Picks the method that belongs to the item's kind, so this test never goes through the
        // refusal path.
        const ValidityOperation* op = operationFor(kindOf(*object));
        ASSERT_TRUE(op);
        // Calls the chosen member function on the calculation, with the fixed context and the
        // catalogue item.
        EXPECT_EQ((calc().*op->run)(kContext, object.get()), c.valid);
        // Each lookup asks for the catalogue afresh and passes the request's
        // context on unchanged.
        std::vector<std::string> expected;
        // Two expected calls per name. For example, "SWLock PrintActivate" expects getCatalog(),
        // getItemValue(7, SWLock), getCatalog(), getItemValue(7, PrintActivate).
        for (const std::string& name : words(c.lookups)) {
            expected.push_back("getCatalog()");
            expected.push_back("getItemValue(7, " + name + ")");
        }
        // Compares the whole sequence. An extra, missing or reordered lookup fails, and so does
        // any message call.
        EXPECT_EQ(calls(), expected);
    }
}

// Items of the three validity kinds that have no row in the condition table must answer true
// without calling the shell.
TEST_F(ValidityTest, ConstantConditionsAnswerTrueWithoutAnyCall) {
    // Ids that have an expression condition. Those answers depend on values, so they are left to
    // the other tests.
    std::set<int32_t> expressions;
    for (const dtm::ValidityRow& row : dtm::kValidityConditions) expressions.insert(row.item.id);
    // Values are present, so a condition that did read items would find them. The check below
    // still requires no call at all.
    given({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}});
    std::map<enumDDObjectKind, int> constants;
    for (const auto& object : shell().objects()) {
        const ValidityOperation* op = operationFor(kindOf(*object));
        // Skips kinds that have no validity method and ids that have an expression row.
        if (!op || expressions.count(object->getcDefinition()->getID())) continue;
        SCOPED_TRACE(nameOf(*object));
        // The method gets a clone, not the catalogue's own object, so the answer comes from what
        // the copy carries.
        std::unique_ptr<CDDObject> copy(object->clone());
        // The context value 11 is arbitrary. A constant answer must not depend on it.
        EXPECT_TRUE((calc().*op->run)(11, copy.get()));
        // The call record is not reset inside the loop. This check therefore also shows that no
        // earlier object made a call.
        EXPECT_TRUE(shell().calls().empty());
        // Counts the constant conditions per kind, for the totals below.
        ++constants[op->kind];
    }
    // 465 variables. Together with the 145 expression rows, all of them variables, this makes 610
    // variables. Adding 151 menus and 54 methods gives the 815 items served in the routing test.
    EXPECT_EQ(constants[eDDVariable], 465);
    EXPECT_EQ(constants[eDDMenu], 151);
    EXPECT_EQ(constants[eDDMethod], 54);
}

// Each validity method serves only its own kind and refuses everything else with one message. The
// tests here also cover ids outside the catalogue, a negative id, and an object whose id alone
// decides its condition.
TEST_F(ValidityTest, EachOperationServesItsOwnKindAndReportsEveryOtherId) {
    // Every catalogue item through each of the three operations.
    int served = 0;
    // Every catalogue item, commands and other kinds without a validity method included, goes
    // through all three methods.
    for (const auto& object : shell().objects()) {
        // One copy per object is reused for all three operations.
        std::unique_ptr<CDDObject> copy(object->clone());
        for (const ValidityOperation& op : kOperations) {
            SCOPED_TRACE(nameOf(*object) + " through " + op.phrase);
            // Reset before each operation, so each check sees only that call's output.
            shell().reset();
            // The answer is checked only on refusal. For the item's own kind it depends on values
            // the shell may not have.
            const bool answer = (calc().*op.run)(0, copy.get());
            // Counts each item once, for the one operation whose kind matches its own.
            if (kindOf(*object) == op.kind) {
                ++served;
                // Served items must not be reported, even when their condition reads values.
                EXPECT_TRUE(shell().messages().empty());
            } else {
                // A refusal always answers false.
                EXPECT_FALSE(answer);
                // For example, a menu named X sent through the variable method is expected to give
                // ":   0,  0 : illegal object ID (calculate Variable validity) for object X".
                const std::string message = kPrefix + std::string(op.phrase) + nameOf(*object);
                // Exactly two calls: the message sink is fetched, then one message is put. No
                // catalogue or item value lookup happens first.
                EXPECT_EQ(calls(), (std::vector<std::string>{"getMessageSink()", "putMessage(" + message + ")"}));
            }
        }
    }
    // 610 variables, 151 menus and 54 methods, as counted in the constant-conditions test and the
    // condition table.
    EXPECT_EQ(served, 815);

    shell().reset();
    // A catalogue item that is not a variable, sent to the variable method. Its message carries
    // its catalogue name.
    auto command = item("read__ZVX__profile_rev");
    EXPECT_FALSE(calc().calculateVariableValidity(0, command.get()));
    // Spells the full message out once, without kPrefix, so a change to the prefix constant cannot
    // hide a change in the output.
    EXPECT_EQ(shell().messages(), (std::vector<std::string>{
                                      ":   0,  0 : illegal object ID (calculate Variable validity) for object "
                                      "read__ZVX__profile_rev"}));

    // Ids outside the catalogue are reported with the object's own name.
    for (int32_t id : {0, 1547}) {
        // 0 is one below and 1547 one above the id ranges 1 to 1546 listed in the condition-table
        // test. Each fake object has the operation's own kind, so any refusal here comes from the
        // id, not from the kind.
        for (const ValidityOperation& op : kOperations) {
            SCOPED_TRACE(std::to_string(id) + " through " + op.phrase);
            shell().reset();
            // A made-up object with the given id, name and kind, so the message must use the name
            // it carries.
            auto stranger = fakeObject(id, "stranger", op.kind);
            EXPECT_FALSE((calc().*op.run)(0, stranger.get()));
            // The message uses "stranger", the name the object carries, since the catalogue has no
            // entry for the id.
            EXPECT_EQ(shell().messages(), (std::vector<std::string>{kPrefix + std::string(op.phrase) + "stranger"}));
            // A refused id leads to no item value lookup.
            EXPECT_TRUE(shell().lookups().empty());
        }
    }

    // A negative id is refused silently.
    shell().reset();
    // A negative id of any kind: all three operations answer false. The record is reset only once
    // before the loop, so the empty check covers all three calls.
    auto negative = fakeObject(-1, "negative", eDDMenu);
    for (const ValidityOperation& op : kOperations) EXPECT_FALSE((calc().*op.run)(0, negative.get()));
    EXPECT_TRUE(shell().calls().empty());

    // Only the id counts: an object that carries SilLockStatus's id under
    // another name and kind gets SilLockStatus's condition.
    given({{"OperatingMode", 1}, {"ConfigurationType", 2}});
    // Id 723 carries SilLockStatus's condition. With OperatingMode=1 and ConfigurationType=2 it
    // answers true after the same three reads as the matching case in kCases, even though the
    // object claims to be a menu called "alias".
    auto alias = fakeObject(723, "alias", eDDMenu);
    // The variable method serves the alias, so the kind it goes by comes from the id, not from the
    // object's definition.
    EXPECT_TRUE(calc().calculateVariableValidity(0, alias.get()));
    // The same three reads as the matching kCases entry, ConfigurationType read twice.
    EXPECT_EQ(shell().lookups(), (std::vector<std::string>{"OperatingMode", "ConfigurationType", "ConfigurationType"}));
    // No refusal is reported, although the alias claims to be a menu.
    EXPECT_TRUE(shell().messages().empty());
}

// Checks the shape of the condition table against the catalogue: order, kinds, what each condition
// reads, and how the rows spread over the item groups.
TEST_F(ValidityTest, ConditionTableMatchesTheCatalogue) {
    // 145 rows. The per-range counts below add up to 12+3+26+27+29+31+2+13+2 = 145.
    ASSERT_EQ(dtm::kValidityConditions.size(), 145u);
    // Expression conditions per id range of the item groups.
    struct Range {
        // Inclusive id bounds of one item group and the number of expression rows expected in it.
        int32_t first, last, conditions;
    };
    // The ranges run from 1 to 1546 with no gap or overlap (180/181, 343/344 and so on). Each row
    // therefore falls into exactly one range.
    const Range ranges[] = {{1, 180, 12},   {181, 343, 3},  {344, 468, 26}, {469, 574, 27}, {575, 680, 29},
                            {681, 780, 31}, {781, 894, 2},  {895, 935, 13}, {936, 1546, 2}};
    // Keyed by the first id of each range.
    std::map<int32_t, int> perRange;
    int readingOperatingMode = 0;
    // Starting at 0 with a strict greater-than check means the ids are positive and strictly
    // rising, so the table has no duplicate ids.
    int32_t previous = 0;
    for (const dtm::ValidityRow& row : dtm::kValidityConditions) {
        SCOPED_TRACE(dtmtest::nameOf(row.item.id));
        EXPECT_GT(row.item.id, previous);
        previous = row.item.id;
        // Each row's id must be in the catalogue, and as a variable, the only kind the table
        // serves.
        const dtm::CatalogRow* catalogued = dtm::findItem(row.item.id);
        ASSERT_TRUE(catalogued);
        EXPECT_EQ(catalogued->kind, eDDVariable);
        std::vector<int32_t> read;
        // itemsRead parses the condition. A throw here would mean the stored condition cannot be
        // read.
        ASSERT_NO_THROW(read = dtm::itemsRead(row.condition));
        // Every expression condition reads at least one item. The empty-values test depends on
        // this when it takes read.front().
        EXPECT_FALSE(read.empty());
        for (int32_t id : read) EXPECT_TRUE(dtm::hasKind(id, eDDVariable)) << id;
        // Counts the rows whose reads include id 537. A row that reads it several times is counted
        // once, since find stops at the first match.
        if (std::find(read.begin(), read.end(), 537) != read.end()) ++readingOperatingMode;
        for (const Range& range : ranges)
            if (row.item.id >= range.first && row.item.id <= range.last) ++perRange[range.first];
    }
    // 125 of the 145 rows read id 537.
    EXPECT_EQ(readingOperatingMode, 125);
    // A range with no rows at all reads as 0 from the map and fails against its expected count.
    for (const Range& range : ranges) EXPECT_EQ(perRange[range.first], range.conditions) << range.first;
}

// With empty values every comparison is false, yet each condition still gives an answer and reads
// its items.
TEST_F(ValidityTest, EmptyValuesMakeComparisonsFalseWithoutHarm) {
    // No values are set at all, so every item this condition asks for is empty.
    shell().reset();
    // With nothing set it answers false after the same two reads as its case with SWLock=1234 and
    // PrintActivate=0.
    auto counter = item("NumberOfSensorChanges");
    EXPECT_FALSE(calc().calculateVariableValidity(0, counter.get()));
    EXPECT_EQ(shell().lookups(), (std::vector<std::string>{"SWLock", "PrintActivate"}));

    // Every expression condition over empty values: each comparison is false,
    // so only LinearMin, whose every case is true, answers true.
    for (const dtm::ValidityRow& row : dtm::kValidityConditions) {
        // The test helper's name for an id, which is also how the item is fetched below.
        const std::string name = dtmtest::nameOf(row.item.id);
        SCOPED_TRACE(name);
        shell().reset();
        // Every item the condition reads is set to a default-constructed variant, an empty value.
        const std::vector<int32_t> read = dtm::itemsRead(row.condition);
        // Sets every read item to an empty value, so no comparison can find a number to match.
        for (int32_t id : read) shell().setValue(dtmtest::nameOf(id), CDDCommonVariant());
        auto object = item(name);
        ASSERT_TRUE(object);
        // Only the item named LinearMin answers true. Every other condition must come out false.
        EXPECT_EQ(calc().calculateVariableValidity(0, object.get()), name == "LinearMin");
        const std::vector<std::string> lookups = shell().lookups();
        // The condition must still read something, even though every value is empty.
        ASSERT_FALSE(lookups.empty());
        // Its first read must be the first id itemsRead lists, tying the table's read order to the
        // order the calculation reads in.
        EXPECT_EQ(lookups.front(), dtmtest::nameOf(read.front()));
    }
}

}  // namespace
