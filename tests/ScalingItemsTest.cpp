// Attributes of the scaling, calibration, pressure-unit and flow variables
// (ids 344 to 468) as the shell receives them: every variable's whole
// attribute picture with the exact lookups it makes, the write conditions of
// the scaling values term by term, the lock rules, the pressure and output
// ranges, the main-line formats, the suppressed flow at every flow-unit list,
// and the edit actions online and offline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "core/ItemIndex.h"

namespace {

using dtmtest::kAttributeOperations;
using dtmtest::NamedValue;
using dtmtest::ShellTest;
using dtmtest::describe;
using Names = std::vector<std::string>;
using Attributes = std::map<std::string, std::string>;

// Items whose values the callbacks read.
constexpr const char* kSL = "StatusLocking";
// Operating mode picks the term of the scaling write condition that can open; the tests use 0, 1
// and 2, and 7 as a mode that no term accepts.
constexpr const char* kOM = "OperatingMode";
// Level configuration type, read only when the operating mode is 1: 0 gives the standard
// configuration, and 1 and 2 give the easy ones, told apart by LevelAdjustModeEasy.
constexpr const char* kCT = "ConfigurationType";
// Easy adjustment flag: with ConfigurationType 1, the value 1 (dry) opens all four scaling values
// and 0 (wet) opens only the output pair.
constexpr const char* kLAE = "LevelAdjustModeEasy";
// Standard adjustment mode: 0 (wet) lets the output pair go on to the level type test, and 1
// closes it after this lookup.
constexpr const char* kLAM = "LevelAdjustMode";
// Level type is asked only in the standard wet path; 0 and 2 open the output pair and 1 does not,
// and any value but 0 is asked a second time.
constexpr const char* kLT = "LevelType";
// Pressure unit code; the pressure values take their bounds from it and ask it once per bound, so
// it appears twice at the end of their lookups.
constexpr const char* kPU = "Pressure1Unit";
// Primary value unit; the output scaling pair asks it twice, but their bounds stay at plus or
// minus 1e10 for every code, even for no value.
constexpr const char* kPVU = "PaTbPrimaryValueUnit";
constexpr const char* kTU = "TemperatureUnit";
// Number of decimals for the main-line display; each format test asks it again, once for the edit
// format and once more for the display format.
constexpr const char* kDMF = "DisplayMainlineFormat";
// Chooses the post-edit actions of the unit variables: 0 adds the offline action, while any other
// value or no value leaves out that action.
constexpr const char* kOnline = "isOnline";
// Chooses which of the four flow-unit lists FlowUnit is looked up in; a value outside 0 to 3 makes
// both bounds the integer 1, and FlowUnit is then not asked.
constexpr const char* kLS = "LSFLowUnit";
constexpr const char* kFU = "FlowUnit";

// Context handed to every attribute operation; request() expects each getItemValue call to carry
// it back as its first argument, so a non-zero value shows whether a lookup passed it through.
constexpr int32_t kContext = 11;
// Text for an attribute the object never set. It differs from the empty string, which is what an
// empty action list or empty text renders, so a case can tell the two apart.
const std::string kUnset = "<unset>";

std::string D(double d) { return describe(CDDCommonVariant(d)); }
std::string I(int i) { return describe(CDDCommonVariant(i)); }

// Joins with commas and puts no comma before the first part; an empty vector gives the empty
// string, not kUnset.
std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ",") + p;
    return out;
}
// A missing action list renders as kUnset and a present but empty one as "", so an online request
// that hands over an emptied list can be checked apart from one that sets no list.
std::string actions(const CDDDefinitionList* list) {
    if (!list) return kUnset;
    Names names;
    for (int32_t i = 0; i < list->GetCount(); ++i) names.push_back(list->GetAt(i).getName().str());
    return join(names);
}
// An absent optional renders as kUnset, and a present empty text renders as "".
std::string text(const std::optional<CStrPP>& s) { return s ? s->str() : kUnset; }
// Bounds are keyed by range number and printed in map key order: range 0 bare, any other range
// with a "range N " prefix, all joined without separators; for example {0: -1e8} renders exactly
// as D(-1e8), and an empty map renders as kUnset.
std::string bound(const std::map<int32_t, CDDCommonVariant>& bounds) {
    if (bounds.empty()) return kUnset;
    std::string out;
    for (const auto& [range, value] : bounds) out += (range == 0 ? "" : "range " + std::to_string(range) + " ") + describe(value);
    return out;
}
template <typename T>
std::string optional(const std::optional<T>& v) {
    // Absent values render as kUnset; present ones go through %g as a double, so a size of 2 gives
    // "2", a scaling of 1 gives "1" and a maximum range number of -1 gives "-1".
    if (!v) return kUnset;
    // Thirty-two characters are enough for any %g rendering of a double, which uses at most six
    // significant digits plus sign and exponent.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(*v));
    return buffer;
}

// Everything a variable callback can set, as texts.
Attributes render(const CDDVariable& v) {
    // Renders each attribute the callbacks can set as a text, so a case lists the texts it expects
    // and compares them key by key.
    Attributes a;
    a["label"] = text(v.getLabel());
    a["help"] = text(v.getHelp());
    // The two handling flags collapse into one of four texts; a callback that clears write access
    // on a variable whose write flag request() turned on renders as "read".
    const bool read = v.getHandling(eDDHandlingRead), write = v.getHandling(eDDHandlingWrite);
    a["handling"] = read ? (write ? "read write" : "read") : (write ? "write" : "none");
    a["unit"] = text(v.getConstantUnit());
    a["pre"] = actions(v.getPreEditActions());
    a["post"] = actions(v.getPostEditActions());
    a["postRead"] = actions(v.getPostReadActions());
    a["postWrite"] = actions(v.getPostWriteActions());
    // Without type information only the untyped keys exist; check() then reads any typed key it
    // expects as kUnset, so a case expecting a type fails instead of reading an empty entry.
    const CDDType* t = v.getTypeInfo();
    if (!t) return a;
    a["type"] = std::to_string(t->getType());
    a["size"] = optional(t->getSize());
    a["scaling"] = optional(t->getScalingFactor());
    a["display"] = text(t->getDisplayFormat());
    a["edit"] = text(t->getEditFormat());
    a["rangeNo"] = optional(t->getMaxRangeNo());
    a["min"] = bound(t->getMinValues());
    a["max"] = bound(t->getMaxValues());
    // The default is described with its type, so D(0.0) and I(0) stay distinct.
    a["default"] = t->getDefaultValue() ? describe(*t->getDefaultValue()) : kUnset;
    a["maxEnum"] = optional(t->getMaxEnumIndex());
    Names values;
    // Each enumerator value is listed in the type's order, with "(help)" appended when its help
    // text is not empty, so an enumerator that gains help text changes the picture.
    for (const CDDEnumerator& e : t->enumerators().items())
        values.push_back(std::to_string(e.getValue()) + (e.getHelp().str().empty() ? "" : "(help)"));
    a["enums"] = join(values);
    // Only the count of bit enumerators is rendered; every case here expects "0" through with().
    a["bitEnums"] = std::to_string(t->bitEnumerators().GetCount());
    return a;
}

// What a variable of this range leaves unset unless its case says otherwise.
Attributes with(std::initializer_list<Attributes> parts) {
    // Defaults for this range: help present but empty, the action lists and type details unset, no
    // enumerators. Label, handling and type are left out, so a case checks them only when it names
    // them.
    Attributes a = {{"help", ""},        {"unit", kUnset},  {"pre", kUnset},    {"post", kUnset},
                    {"postRead", kUnset}, {"postWrite", kUnset}, {"size", kUnset}, {"scaling", kUnset},
                    {"display", kUnset}, {"edit", kUnset},  {"rangeNo", kUnset}, {"min", kUnset},
                    {"max", kUnset},     {"default", kUnset}, {"maxEnum", kUnset}, {"enums", ""},
                    {"bitEnums", "0"}};
    // Parts are applied in order over the defaults, so a later part wins: for example, {{"post",
    // ...}} given after enumerated() sets the post-edit list while the other keys keep their
    // defaults.
    for (const Attributes& part : parts)
        for (const auto& [key, value] : part) a[key] = value;
    return a;
}
// A floating type (type code 0) with scaling 1, the same display and edit format, and range number
// 0.
Attributes floatFormat(const std::string& format) {
    return {{"type", "0"}, {"scaling", "1"}, {"display", format}, {"edit", format}, {"rangeNo", "0"}};
}
// Bounds for range 0 only, as bound() renders them.
Attributes range(const std::string& minimum, const std::string& maximum) { return {{"min", minimum}, {"max", maximum}}; }
// An enumerated type (type code 4) of the given byte size, an int default, maximum enumerator
// index 0 and the expected enumerator values in list order.
Attributes enumerated(int size, int initial, const std::string& values) {
    return {{"type", "4"}, {"size", std::to_string(size)}, {"default", I(initial)}, {"maxEnum", "0"}, {"enums", values}};
}
Attributes handling(const char* h) { return {{"handling", h}}; }
Attributes initial(const std::string& v) { return {{"default", v}}; }

// Enumerator values of the pressure unit in the order the type lists them; render() joins in that
// order, so reordering the list in the module fails the comparison.
const std::string kPressureCodes =
    "1995,1138,1137,1149,34575,1152,1146,1130,1136,1133,1132,1141,1157,1155,1139,1144,1145,34664,1140,34574,34573";
// Enumerator values of both process-connection material lists, in type order.
const std::string kMaterialCodes = "250,252,253,0,1,2,3,4,5,6,10,19,20,23,41008,41009";
// Enumerator values of the mass flow unit; the same codes in the same order form list 0 of the
// suppressed-flow test.
const std::string kMassFlowCodes = "1995,1318,1322,1323,1324,1326,1327,1328,1329,33280,33281,1330,1331,1332,1338,1339,1340,1341";
// Enumerator values of the volume flow unit, in type order; list 1 of the suppressed-flow test
// holds the same codes.
const std::string kVolumeFlowCodes =
    "1995,32768,32769,32770,1347,1348,1349,1350,1351,1352,1353,32776,32777,32778,32779,1356,1357,1358,1359,32815,32785,"
    "32786,32787,32791,32792,1362,1363,1364,1365,1367,1368,1369,1371,1372,1373,1374";
// Enumerator values of both totaliser volume units, in type order.
const std::string kTotalizerVolumeCodes = "1995,1038,1041,1036,1035,1034,33548,1043,33549,1048,1049,33283,33541";

// The bar bound, one step above 1e5; the lb/ft2 bound, one step below 2.08854e8.
constexpr double kBar = 0x1.86a0000000001p+16;
constexpr double kPoundPerSquareFoot = 0x1.8e5b7dfffffffp+27;

// One request and what it must produce: the shell values set first, the exact lookups in order,
// and the attribute texts to compare.
struct Case {
    const char* variable;
    // Values the shell holds before the request; items not listed have no value.
    std::vector<NamedValue> values;
    // The item names the shell is asked for, in call order and with repeats; the comparison is
    // exact, so an extra or missing lookup fails.
    Names lookups;
    Attributes want;  // the keys to check
};

// A fixture whose helpers run one attribute request against the shell and compare its lookups and
// rendered attributes with a case.
class ScalingItemsTest : public ShellTest {
protected:
    // Sets the values and asks for the variable's attributes through one of
    // the attribute operations, with the reset class bits and write handling
    // switched on beforehand; checks what every request must do: the same
    // object back, attributes available, the catalogue's class mask, only
    // item value lookups with the request's context, nothing after return.
    static std::unique_ptr<CDDVariable> request(const std::string& name, const std::vector<NamedValue>& values) {
        // Starts from the shell's reset state, sets only the given values, then clears the
        // recorded calls so that the lookups seen afterwards belong to this request alone.
        shell().reset();
        for (const NamedValue& v : values) shell().setValue(v.name, v.value);
        shell().clearCalls();
        // The catalogue item comes back as a generic object; it must be a variable, because
        // render() and the handling checks need CDDVariable.
        std::unique_ptr<CDDObject> object = item(name);
        auto* raw = dynamic_cast<CDDVariable*>(object.get());
        // A non-variable is reported and yields null; every caller either checks for null or
        // asserts it is not null.
        if (!raw) {
            ADD_FAILURE() << name << " is not a variable";
            return nullptr;
        }
        // The object is released only after the cast has succeeded, so ownership passes to the
        // typed pointer without a second delete; on failure the original pointer still deletes the
        // object.
        object.release();
        std::unique_ptr<CDDVariable> variable(raw);
        // Turns these class bits on before the request; the mask check below expects exactly the
        // catalogue's class mask, so the callback must reset any bit the item does not have.
        for (int32_t bit : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12}) variable->getClass()->putClassInfo(bit, true);
        // Turns write access on beforehand, so a "read" result shows that the callback cleared it,
        // not that it was never set.
        variable->putHandling(eDDHandlingWrite, true);
        const int32_t id = variable->getcDefinition()->getID();
        // The id picks the attribute operation modulo the table size, so consecutive ids in the
        // range cycle through every operation; id 345 takes the entry after the one id 344 takes,
        // wrapping at the end of the table.
        const auto operation = kAttributeOperations[static_cast<std::size_t>(id) % std::size(kAttributeOperations)];
        // Every operation must hand back the object it was given and mark its attributes
        // available.
        EXPECT_EQ((calc().*operation)(kContext, variable.get()), variable.get());
        EXPECT_TRUE(variable->getAttributesAvailable());
        EXPECT_EQ(variable->variableClass().getMask(), dtm::findItem(id)->classMask) << "class mask";
        // The only calls a request may make are getItemValue, with kContext first and the item
        // name second (streamed on failure), and getCatalog; any other call fails the loop.
        for (const refshell::Call& call : shell().calls()) {
            if (call.operation == "getItemValue")
                EXPECT_EQ(call.arguments.at(0), std::to_string(kContext)) << call.arguments.at(1);
            else
                EXPECT_EQ(call.operation, "getCatalog");
        }
        // The caller owns the returned variable and reads its attributes and the shell's lookups
        // after the request.
        return variable;
    }

    static void check(const Case& c) {
        // The trace names the variable and every preset value, so a failure in a table row shows
        // which row and which values produced it.
        std::string trace = c.variable;
        for (const NamedValue& v : c.values) trace += " " + v.name + "=" + describe(v.value);
        SCOPED_TRACE(trace);
        const auto variable = request(c.variable, c.values);
        // A null result has already been reported as a failure in request().
        if (!variable) return;
        // The call count is taken before render(), which reads only the object; the final
        // comparison then fails if reading attributes calls back into the shell.
        const std::size_t calls = shell().calls().size();
        EXPECT_EQ(shell().lookups(), c.lookups);
        const Attributes actual = render(*variable);
        // Only the keys the case names are compared; a key that render() did not produce, such as
        // a type key when there is no type information, is read as kUnset.
        for (const auto& [key, value] : c.want) {
            const auto it = actual.find(key);
            EXPECT_EQ(it == actual.end() ? kUnset : it->second, value) << key;
        }
        EXPECT_EQ(shell().calls().size(), calls) << "the shell was called after the request returned";
    }
};

// --- Every variable -----------------------------------------------------------

TEST_F(ScalingItemsTest, EveryVariableAnswersWithItsWholeAttributePicture) {
    // One case per variable of the range except the six diagnosis words below; each row gives
    // values, exact lookups and the whole picture built by with().
    const Case cases[] = {
        // Transducer scaling: the input pair by the pressure unit, the output
        // pair +-1e10 for every primary value unit.
        {"PaTbScaleIn0", {{kSL, 3}, {kOM, 0}, {kPU, 1138}}, {kSL, kOM, kPU, kPU},
         with({handling("read write"), floatFormat(".4f"), range(D(-1e8), D(1e8)), initial(D(0.0))})},
        {"PaTbScaleIn100", {{kSL, 3}, {kOM, 0}, {kPU, 1137}}, {kSL, kOM, kPU, kPU},
         with({handling("read write"), floatFormat(".4f"), range(D(-kBar), D(kBar)), initial(D(500.0))})},
        {"PaTbScaleOut0", {{kSL, 3}, {kOM, 0}, {kPVU, 1053}}, {kSL, kOM, kPVU, kPVU},
         with({handling("read write"), floatFormat(".4f"), range(D(-1e10), D(1e10)), initial(D(0.0))})},
        {"PaTbScaleOut100", {{kSL, 2}, {kPVU, 1138}}, {kSL, kSL, kSL, kSL, kSL, kSL, kSL, kSL, kPVU, kPVU},
         with({handling("read"), floatFormat(".4f"), range(D(-1e10), D(1e10)), initial(D(500.0))})},

        // Process connection.
        {"ProcessConnectionMaterialPositive", {{kSL, 3}}, {kSL},
         with({handling("read write"), enumerated(2, 250, kMaterialCodes)})},
        {"ProcessConnectionMaterialNegative", {{kSL, 4}}, {kSL, kSL},
         with({handling("read write"), enumerated(2, 250, kMaterialCodes)})},
        // MPa: the default 1e6 stays outside the range +-1e4.
        {"ProcessConnectionPressureHighLimit", {{kSL, 0}, {kPU, 1132}}, {kSL, kSL, kPU, kPU},
         with({handling("read"), floatFormat(".6f"), range(D(-10000.0), D(10000.0)), initial(D(1e6))})},

        // PA input value: read only, without a lookup but the main-line one.
        {"PaPbPaInputValueComStat", {{kSL, 3}}, {},
         with({handling("read"), {{"type", "3"}, {"size", "1"}, {"scaling", "1"}, {"display", "3u"}, {"edit", "3u"},
                                  {"rangeNo", "0"}}, range(I(0), I(255)), initial(I(0))})},
        {"PaPbPaInputValueStatus", {{kSL, 3}}, {},
         with({handling("read"), {{"type", "3"}, {"size", "1"}, {"scaling", "1"}, {"display", "3u"}, {"edit", "3u"},
                                  {"rangeNo", "0"}}, range(I(0), I(255)), initial(I(0))})},
        {"PaPbPaInputValueValue", {{kSL, 3}, {kDMF, 3}}, {kDMF, kDMF, kDMF, kDMF, kDMF, kDMF, kDMF, kDMF},
         with({handling("read"), floatFormat(".3f"), range(D(-1e8), D(1e8)), initial(D(0.0))})},

        // Temperatures: the limits pass their edit limits on as the shell
        // holds them, an inverted pair too.
        {"Temperature1UserLowLimit",
         {{kSL, 3}, {"lCalculateTemperature1UserLowHighLimitEditLimits", -1e7},
          {"uCalculateTemperature1UserLowHighLimitEditLimits", 1e9}},
         {kSL, "lCalculateTemperature1UserLowHighLimitEditLimits", "uCalculateTemperature1UserLowHighLimitEditLimits"},
         with({handling("read write"), floatFormat(".1f"), range(D(-1e7), D(1e9)), initial(D(-50.0))})},
        {"Temperature1UserHighLimit",
         {{kSL, 5}, {"lCalculateTemperature1UserLowHighLimitEditLimits", 100.0},
          {"uCalculateTemperature1UserLowHighLimitEditLimits", -100.0}},
         {kSL, kSL, "lCalculateTemperature1UserLowHighLimitEditLimits",
          "uCalculateTemperature1UserLowHighLimitEditLimits"},
         with({handling("read"), floatFormat(".1f"), range(D(100.0), D(-100.0)), initial(D(95.0))})},
        {"TemperatureUnit", {{kSL, 3}}, {kSL}, with({handling("read write"), enumerated(2, 1001, "1001,1002,1000,1003")})},
        {"MeasuredTemperature3", {{kSL, 3}, {kTU, 1002}}, {kTU, kTU},
         with({handling("read"), floatFormat(".1f"), range(D(-18000000459.67), D(17999999540.33)), initial(D(0.0))})},

        // Damping, with its constant unit.
        {"ActivePressure1Damping", {{kSL, 4}}, {kSL, kSL},
         with({handling("read write"), floatFormat(".1f"), range(D(0.0), D(999.0)), initial(D(2.0)),
               {{"unit", "|en|s"}}})},

        // Calibration: written trims by their edit limits, measured ones by
        // the pressure unit.
        {"Pressure1LowerCalWritten",
         {{kSL, 3}, {"lCalculateLimitsPressure1CalWrittenParamters", -5.0},
          {"uCalculateLimitsPressure1CalWrittenParamters", 7.5}},
         {kSL, "lCalculateLimitsPressure1CalWrittenParamters", "uCalculateLimitsPressure1CalWrittenParamters"},
         with({handling("read write"), floatFormat(".7f"), range(D(-5.0), D(7.5)), initial(D(-50000.0))})},
        {"Pressure1UpperCalWritten",
         {{kSL, 12}, {"lCalculateLimitsPressure1CalWrittenParamters", -1e7},
          {"uCalculateLimitsPressure1CalWrittenParamters", 1e9}},
         {kSL, kSL, "lCalculateLimitsPressure1CalWrittenParamters", "uCalculateLimitsPressure1CalWrittenParamters"},
         with({handling("read"), floatFormat(".7f"), range(D(-1e7), D(1e9)), initial(D(50000.0))})},
        {"Pressure1LowerCalMeasured", {{kSL, 3}, {kPU, 34664}}, {kPU, kPU},
         with({handling("read"), floatFormat(".7f"), range(D(-kPoundPerSquareFoot), D(kPoundPerSquareFoot)),
               initial(D(-50000.0))})},
        {"Pressure1UpperCalMeasured", {{kSL, 3}, {kPU, 1137}}, {kPU, kPU},
         with({handling("read"), floatFormat(".7f"), range(D(-kBar), D(kBar)), initial(D(50000.0))})},

        // Offsets: each follows its own pair of edit limits.
        {"Pressure1InstallOffset",
         {{kSL, 3}, {"lPressure1InstallOffset", -1.0}, {"uPressure1InstallOffset", 1.0},
          {"lPressure1AcceptInstallOffset", -2.0}, {"uPressure1AcceptInstallOffset", 2.0}},
         {kSL, "lPressure1InstallOffset", "uPressure1InstallOffset"},
         with({handling("read write"), floatFormat(".7f"), range(D(-1.0), D(1.0)), initial(D(0.0))})},
        {"Pressure1AcceptInstallOffset",
         {{kSL, 3}, {"lPressure1InstallOffset", -1.0}, {"uPressure1InstallOffset", 1.0},
          {"lPressure1AcceptInstallOffset", -2.0}, {"uPressure1AcceptInstallOffset", 2.0}},
         {kSL, "lPressure1AcceptInstallOffset", "uPressure1AcceptInstallOffset"},
         with({handling("read write"), floatFormat(".7f"), range(D(-2.0), D(2.0)), initial(D(0.0))})},

        // Alarm window and simulated pressure: one pair for the three.
        {"Pressure1UserLowLimit",
         {{kSL, 3}, {"lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits", -1e7},
          {"uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits", 1e9}},
         {kSL, "lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits",
          "uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits"},
         with({handling("read write"), floatFormat(".7f"), range(D(-1e7), D(1e9)), initial(D(-55000.0))})},
        {"Pressure1UserHighLimit",
         {{kSL, 4}, {"lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits", -3.0},
          {"uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits", 3.0}},
         {kSL, kSL, "lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits",
          "uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits"},
         with({handling("read write"), floatFormat(".7f"), range(D(-3.0), D(3.0)), initial(D(55000.0))})},
        {"Pressure1SimulationValue",
         {{kSL, 2}, {"lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits", -3.0},
          {"uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits", 3.0}},
         {kSL, kSL, "lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits",
          "uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits"},
         with({handling("read"), floatFormat(".7f"), range(D(-3.0), D(3.0)), initial(D(0.0))})},

        // Pressure unit, user unit text and factor.
        {"Pressure1Unit", {{kSL, 3}, {kOnline, 0}}, {kSL, kOnline},
         with({handling("read write"), enumerated(2, 1138, kPressureCodes), {{"post", "set_LSLevelUnit_offline"}}})},
        {"Pressure1UnitText", {{kSL, 3}}, {kSL},
         with({handling("read write"), {{"type", "7"}, {"size", "8"}, {"default", "string '________'"}}})},
        {"Pressure1UnitScale", {{kSL, 3}}, {kSL},
         with({handling("read write"), floatFormat(".6f"), range(D(1e-06), D(1e6)), initial(D(1.0))})},

        // Sensor pressure.
        {"Pressure1AfterSensor", {{kSL, 3}, {kDMF, 2}, {kPU, 1138}}, {kDMF, kDMF, kDMF, kDMF, kDMF, kDMF, kPU, kPU},
         with({handling("read"), floatFormat(".2f"), range(D(-1e8), D(1e8)), initial(D(0.0))})},

        // Linearisation table line: the number is always writable, without a
        // lookup; X and Y keep their editor methods while read only.
        {"LinearisationTableIndex", {{kSL, 0}}, {},
         with({handling("read write"), {{"type", "3"}, {"size", "1"}, {"scaling", "1"}, {"display", "3u"},
                                        {"edit", "3u"}, {"rangeNo", "0"}}, range(I(1), I(32)), initial(I(1))})},
        {"LinearisationTableXValue",
         {{kSL, 2}, {"lLinearisationTableXValue", -1e7}, {"uLinearisationTableXValue", 1e9}},
         {kSL, kSL, "lLinearisationTableXValue", "uLinearisationTableXValue"},
         with({handling("read"), floatFormat(".3f"), range(D(-1e7), D(1e9)), initial(D(0.0)),
               {{"pre", "fncLinearisationTableXValue"}, {"post", "method_table_modified"}}})},
        {"LinearisationTableYValue",
         {{kSL, 3}, {"lLinearisationTableYValue", 4.0}, {"uLinearisationTableYValue", 8.0}},
         {kSL, "lLinearisationTableYValue", "uLinearisationTableYValue"},
         with({handling("read write"), floatFormat(".3f"), range(D(4.0), D(8.0)), initial(D(0.0)),
               {{"pre", "fncLinearisationTableYValue"}, {"post", "method_table_modified"}}})},

        // Flow maximum and creep flow: the hysteresis opens to service
        // unlocked (4) alone.
        {"FlowMax", {{kSL, 3}, {"lFlowMax", -1e7}, {"uFlowMax", 1e9}}, {kSL, "lFlowMax", "uFlowMax"},
         with({handling("read write"), floatFormat(".6f"), range(D(-1e7), D(1e9)), initial(D(1.0))})},
        {"CreepFlowSuppressionHysteresis", {{kSL, 3}}, {kSL},
         with({handling("read"), floatFormat(".2f"), range(D(0.0), D(50.0)), initial(D(1.0)), {{"unit", "|en|%"}}})},
        {"CreepFlowSuppressionOffThreshold", {{kSL, 3}}, {kSL},
         with({handling("read write"), floatFormat(".2f"), range(D(0.0), D(50.0)), initial(D(5.0)),
               {{"unit", "|en|%"}}})},
        {"CreepFlowSuppressionEnable", {{kSL, 3}}, {kSL}, with({handling("read write"), enumerated(1, 0, "0,1")})},

        // User unit factors.
        {"Totalizer1UnitScale", {{kSL, 3}}, {kSL},
         with({handling("read write"), floatFormat(".6f"), range(D(1e-06), D(1e6)), initial(D(1.0))})},
        {"Totalizer2UnitScale", {{kSL, 13}}, {kSL, kSL},
         with({handling("read"), floatFormat(".6f"), range(D(1e-06), D(1e6)), initial(D(1.0))})},
        {"MassUnitScale", {{kSL, 4}}, {kSL, kSL},
         with({handling("read write"), floatFormat(".6f"), range(D(1e-06), D(1e6)), initial(D(1.0))})},

        // Totaliser reset and modes.
        {"Totalizer1Reset", {{kSL, 3}}, {kSL}, with({handling("read write"), enumerated(1, 0, "0,1")})},
        {"Totalizer1Mode", {{kSL, 3}}, {kSL}, with({handling("read write"), enumerated(1, 0, "0,1,2")})},
        {"Totalizer2Mode", {{kSL, 0}}, {kSL, kSL}, with({handling("read"), enumerated(1, 0, "0,1,2")})},

        // Suppressed flow.
        {"FlowAfterSuppression", {{kSL, 3}, {kDMF, 0}, {kLS, 0}, {kFU, 1322}}, {kDMF, kDMF, kLS, kFU, kLS, kFU},
         with({handling("read"), floatFormat(".0f"), range(D(-1e10), D(1e10)), initial(D(0.0))})},

        // Flow and totaliser units with their post-edit actions.
        {"MassFlowUnit", {{kSL, 3}, {kOnline, 0}}, {kSL, kOnline},
         with({handling("read write"), enumerated(2, 1322, kMassFlowCodes),
               {{"post", "update_MassFlowUnit,set_LSFLowUnit_offline"}}})},
        {"VolumeFlowUnit", {{kSL, 4}, {kOnline, 1}}, {kSL, kSL, kOnline},
         with({handling("read write"), enumerated(2, 1347, kVolumeFlowCodes), {{"post", "update_VolumeFlowUnit"}}})},
        {"Totalizer1VolumeUnit", {{kSL, 3}, {kOnline, 1}}, {kSL, kOnline},
         with({handling("read write"), enumerated(2, 1034, kTotalizerVolumeCodes), {{"post", ""}}})},
        {"Totalizer2VolumeUnit", {{kSL, 3}, {kOnline, 0}}, {kSL},
         with({handling("read write"), enumerated(2, 1034, kTotalizerVolumeCodes)})},
    };
    // Each case is checked on its own, with the shell reset between them by request().
    for (const Case& c : cases) check(c);

    // The six diagnosis words: read only, hex display, no range, no lookup.
    for (const char* word : {"PaPbDiagnosisAddExtension1", "PaPbDiagnosisAddExtension2", "PaPbDiagnosisAddExtension3",
                             "PaPbDiagnosisMaskAddExtension1", "PaPbDiagnosisMaskAddExtension2",
                             "PaPbDiagnosisMaskAddExtension3"}) {
        // The diagnosis words expect range number -1, hex display "x" with edit "%u", and no
        // bounds; with() leaves min and max as kUnset.
        check({word, {{kSL, 3}}, {},
               with({handling("read"), {{"type", "3"}, {"size", "2"}, {"scaling", "1"}, {"display", "x"},
                                        {"edit", "%u"}, {"rangeNo", "-1"}}, initial(I(0))})});
    }

    // Every variable of the range has its case above.
    int variables = 0;
    // Counts the catalogue's variables among ids 344 to 468 inclusive; the expected 52 must also
    // equal the case table plus the six diagnosis words, so a variable added to the range without
    // a case fails here.
    for (int32_t id = 344; id <= 468; ++id) variables += dtm::hasKind(id, eDDVariable) ? 1 : 0;
    EXPECT_EQ(variables, 52);
    EXPECT_EQ(std::size(cases) + 6, 52u);
}

// Twins whose labels differ in one letter or digit, and the enumerator texts
// of the lists of this range.
TEST_F(ScalingItemsTest, TwinsKeepTheirOwnLabelsAndListsTheirTexts) {
    // Labels are compared byte for byte, including the non-ASCII bytes written as escapes; each
    // twin must keep its own letter or digit.
    const std::pair<const char*, const char*> labels[] = {
        {"PaPbDiagnosisAddExtension1", "|en|DIAG_ADD_EXT. A|de|DIAG_ADD_EXT. A|es|DIAG_ADD_EXT. A|it|DIAG_ADD_EXT. A|nl|DIAG_ADD_EXT. A|fr|AJOUT.EXT. A"},
        {"PaPbDiagnosisAddExtension2", "|en|DIAG_ADD_EXT. B|de|DIAG_ADD_EXT. B|es|DIAG_ADD_EXT. B|it|DIAG_ADD_EXT. B|nl|DIAG_ADD_EXT. B|fr|AJOUT.EXT. B"},
        {"PaPbDiagnosisAddExtension3", "|en|DIAG_ADD_EXT. C|de|DIAG_ADD_EXT. C|es|DIAG_ADD_EXT. C|it|DIAG_ADD_EXT. C|nl|DIAG_ADD_EXT. C|fr|AJOUT.EXT. C"},
        {"PaPbDiagnosisMaskAddExtension1", "|en|DIAG_MASK_ADD_EX|de|DIAG_MASK_ADD_EX|es|DIAG_MASK_ADD_EX|it|DIAG_MASK_ADD_EX|nl|DIAG_MASK_ADD_EX|fr|EXT.MASQ.AJOUT A"},
        {"PaPbDiagnosisMaskAddExtension2", "|en|DIAG_MASK_ADD_EX|de|DIAG_MASK_ADD_EX|es|DIAG_MASK_ADD_EX|it|DIAG_MASK_ADD_EX|nl|DIAG_MASK_ADD_EX|fr|EXT.MASQ.AJOUT B"},
        {"PaPbDiagnosisMaskAddExtension3", "|en|DIAG_MASK_ADD_EX|de|DIAG_MASK_ADD_EX|es|DIAG_MASK_ADD_EX|it|DIAG_MASK_ADD_EX|nl|DIAG_MASK_ADD_EX|fr|EXT.MASQ.AJOUT C"},
        {"Totalizer1UnitScale", "|en|FACT.U.U.TOTAL.1|de|FAKT.BEN.EINH.S1|es|FACTOR TOTALIZ.1|it|FATT. TOTALIZZ.1|nl|FACTOR TELLER 1|fr|FACT.TOTALISAT1"},
        {"Totalizer2UnitScale", "|en|FACT.U.U.TOTAL.2|de|FAKT.BEN.EINH.S2|es|FACTOR TOTALIZ.2|it|FATT.TOTALIZZ. 2|nl|FACTOR TELLER 2|fr|FACT.TOTALISAT2"},
        {"Temperature1UserLowLimit", "|en|TminALARM WINDOW|de|Tmin PROZESS|es|Tmin PROCESO|it|PROCESSO Tmin|nl|T.min. PROCES|fr|TEMPERATURE mini"},
        {"PaPbPaInputValueComStat", "|en|COM_STAT|de|COM_STAT|es|VALOR|it|COM_STAT|nl|COM_STAT|fr|ETAT COM"},
        {"ProcessConnectionMaterialNegative", "|en|MAT.PROC.CONN. -|de|MAT. ANSCHL. -|es|MAT CONEX. -|it|MAT.CONN.PROC.-|nl|MAT. AANSL. -|fr|MAT\xC9RIAU COTE -"},
    };
    // Each label request runs with no preset values; the label must not depend on any lookup
    // result.
    for (const auto& [name, label] : labels) {
        const auto v = request(name, {});
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(text(v->getLabel()), label) << name;
    }

    // Collects each enumerator's value and description in type order from a fresh request with no
    // preset values.
    const auto descriptions = [](const char* name) {
        std::vector<std::pair<int32_t, std::string>> out;
        const auto v = request(name, {});
        for (const CDDEnumerator& e : v->getTypeInfo()->enumerators().items())
            out.emplace_back(e.getValue(), e.getDescription().str());
        return out;
    };
    using Texts = std::vector<std::pair<int32_t, std::string>>;
    // The same table is expected for both material lists, including entries that carry one plain
    // text instead of per-language texts.
    const Texts materials = {
        {250, "|en|Not used|de|Nicht benutzt|es|No utilizado|it|Non usato|nl|Niet gebruikt|fr|Non utililis\xE9"},
        {252, "|en|Unknown|de|Unbekannt|es|Desconocido|it|Sconosciuto|nl|Onbekend|fr|Non d\xE9" "fini"},
        {253, "|en|Special|de|Spezial|es|Especial|it|Speciale|nl|Speciaal|fr|Sp\xE9" "cial"},
        {0, "|en|Carbon steel|de|Stahl|es|Acero al carbono|it|Carbon steel|nl|Staal|fr|Acier"},
        {1, "|en|304 St. St.|de|304 St. rostfrei|es|Acero carbono 304|it|304 St. St.|nl|RVS 304|fr|304"},
        {2, "|en|316 St. St.|de|316 St. rostfrei|es|Acero inox 316|it|316 St. St.|nl|RVS 316|fr|316"},
        {3, "|en|Alloy C|de|Alloy C|es|Alloy C|it|Alloy C|nl|Alloy C|fr|Alloy C"},
        {4, "|en|Monel|de|Monel|es|Monel|it|Monel|nl|Monel|fr|Monel"},
        {5, "|en|Tantalum|de|Tantal|es|T\xE1ntalo|it|Tantalio|nl|Tantalum|fr|Tantale"},
        {6, "|en|Titanium|de|Titan|es|Titanio|it|Titanio|nl|Titaan|fr|Titane"},
        {10, "|en|PTFE|de|PTFE (Teflon)|es|PTFE|it|PTFE|nl|PTFE (Teflon)|fr|PTFE"},
        {19, "|en|316L|de|316L rostfrei|es|Acero inox 316L|it|316L St. St.|nl|RVS 316L|fr|316L"},
        {20, "PVC"},
        {23, "|en|Inconel|de|Inconel|es|Inconel|it|Inconel|nl|Inconel|fr|Inconel"},
        {41008, "ECTFE"},
        {41009, "PVDF"},
    };
    // Both sides of the process connection must carry identical enumerator texts.
    EXPECT_EQ(descriptions("ProcessConnectionMaterialPositive"), materials);
    EXPECT_EQ(descriptions("ProcessConnectionMaterialNegative"), materials);
    // Both totaliser modes share these texts.
    const Texts modes = {
        {0, "|en|Inc. on neg. flow|de|Neg.flow: aufw.|es|Caud.neg.: inc.|it|Port.neg.: anum.|nl|Flow neg.: opl.|fr|D\xE9" "b.n\xE9g.: inc"},
        {1, "|en|Dec. on neg. flow|de|Neg.flow: abw.|es|Caud.neg.: dec.|it|Port.neg.: dec.|nl|Flow neg.: afn.|fr|D\xE9" "b.n\xE9g.: d\xE9" "c"},
        {2, "|en|Stop on neg. flow|de|Neg.flow: stop|es|Caud.neg.: stop|it|Port.neg.: stop|nl|Flow neg.: stop|fr|D\xE9" "b.n\xE9g.: stop"},
    };
    EXPECT_EQ(descriptions("Totalizer1Mode"), modes);
    EXPECT_EQ(descriptions("Totalizer2Mode"), modes);
    // The reset list holds two entries with per-language texts, 0 first.
    EXPECT_EQ(descriptions("Totalizer1Reset"),
              (Texts{{0, "|en|Abort|de|Abbrechen|es|Salir|it|Interrompi|nl|Afbreken|fr|Interrompre"},
                     {1, "|en|Reset|de|R\xFC" "cksetzen|es|Reset|it|Reset|nl|Reset|fr|Remise \xE0 z\xE9ro"}}));
    // The creep-flow switch holds off (0) and on (1), in that order.
    EXPECT_EQ(descriptions("CreepFlowSuppressionEnable"),
              (Texts{{0, "|en|Off|de|Aus|es|Apagado|it|Off|nl|Uit|fr|Arr\xEAt"},
                     {1, "|en|On|de|An|es|Encendido|it|On|nl|Aan|fr|Marche"}}));
}

// --- Write access ---------------------------------------------------------------

// The scaling write conditions, term by term: every comparison asks the shell
// again, so the lookups show which terms were tried and where each stopped.
TEST_F(ScalingItemsTest, ScalingValuesOpenByLockStateModeAndLevelConfiguration) {
    // One write-condition row: preset values, the variable, whether write access must result, and
    // the condition's own lookups.
    struct Row {
        std::vector<NamedValue> values;
        const char* variable;
        bool writable;
        Names lookups;  // of the write condition; the range's two follow
    };
    // A locked state fails the lock test of every term, and each failed term asks the lock state
    // again; the Out100 value has the most terms, so it makes eight lookups.
    const Names sl4 = {kSL, kSL, kSL, kSL};
    const Names sl6 = {kSL, kSL, kSL, kSL, kSL, kSL};
    const Names sl8 = {kSL, kSL, kSL, kSL, kSL, kSL, kSL, kSL};
    // Pressure mode with lock 3 or 4; only these two lock states open anything.
    const std::vector<NamedValue> pressure3 = {{kSL, 3}, {kOM, 0}};
    const std::vector<NamedValue> pressure4 = {{kSL, 4}, {kOM, 0}};
    const std::vector<NamedValue> mode2 = {{kSL, 3}, {kOM, 2}};
    // Easy configurations under the level mode: 1 with dry adjustment, 1 with wet, and 2 (height).
    const std::vector<NamedValue> easyDry = {{kSL, 3}, {kOM, 1}, {kCT, 1}, {kLAE, 1}};
    const std::vector<NamedValue> easyWet = {{kSL, 3}, {kOM, 1}, {kCT, 1}, {kLAE, 0}};
    const std::vector<NamedValue> easyHeight = {{kSL, 3}, {kOM, 1}, {kCT, 2}, {kLAE, 1}};
    // A standard level configuration: lock state, wet (0) or other adjustment, and the level type,
    // with the easy flag set to 1 so it never opens the easy term.
    const auto standard = [](int lock, int adjust, int type) {
        return std::vector<NamedValue>{{kSL, lock}, {kOM, 1}, {kCT, 0}, {kLAM, adjust}, {kLT, type}, {kLAE, 1}};
    };
    // Rows are grouped by which term opens or by where every term stops; the lookup lists show
    // each term's lock, mode, configuration and level tests in the order tried.
    const Row rows[] = {
        // Pressure mode, unlocked: two lookups; service unlocked: three.
        {pressure3, "PaTbScaleIn0", true, {kSL, kOM}},
        {pressure3, "PaTbScaleIn100", true, {kSL, kOM}},
        {pressure3, "PaTbScaleOut0", true, {kSL, kOM}},
        {pressure3, "PaTbScaleOut100", true, {kSL, kOM}},
        {pressure4, "PaTbScaleIn0", true, {kSL, kSL, kOM}},
        {pressure4, "PaTbScaleOut100", true, {kSL, kSL, kOM}},
        // Locked: the lock state alone, once per term.
        {{{kSL, 2}, {kOM, 0}}, "PaTbScaleIn0", false, sl4},
        {{{kSL, 0}, {kOM, 0}}, "PaTbScaleIn100", false, sl6},
        {{{kSL, 5}, {kOM, 1}}, "PaTbScaleOut0", false, sl6},
        {{{kSL, 13}, {kOM, 2}}, "PaTbScaleOut100", false, sl8},
        // Mode 2 opens the 100 % values only.
        {mode2, "PaTbScaleIn100", true, {kSL, kOM, kSL, kSL, kOM}},
        {mode2, "PaTbScaleOut100", true, {kSL, kOM, kSL, kSL, kOM}},
        {mode2, "PaTbScaleIn0", false, {kSL, kOM, kSL, kSL, kOM, kSL}},
        {mode2, "PaTbScaleOut0", false, {kSL, kOM, kSL, kSL, kOM, kSL, kSL, kOM, kSL}},
        // Easy pressure, dry: all four.
        {easyDry, "PaTbScaleIn0", true, {kSL, kOM, kSL, kSL, kOM, kCT, kLAE}},
        {easyDry, "PaTbScaleIn100", true, {kSL, kOM, kSL, kSL, kOM, kSL, kSL, kOM, kCT, kLAE}},
        {easyDry, "PaTbScaleOut0", true, {kSL, kOM, kSL, kSL, kOM, kCT}},
        {easyDry, "PaTbScaleOut100", true, {kSL, kOM, kSL, kSL, kOM, kSL, kSL, kOM, kCT}},
        // Easy wet or easy height: the output pair alone.
        {easyWet, "PaTbScaleIn0", false, {kSL, kOM, kSL, kSL, kOM, kCT, kLAE, kSL}},
        {easyWet, "PaTbScaleOut0", true, {kSL, kOM, kSL, kSL, kOM, kCT}},
        {easyHeight, "PaTbScaleIn0", false, {kSL, kOM, kSL, kSL, kOM, kCT, kSL}},
        {easyHeight, "PaTbScaleOut100", true, {kSL, kOM, kSL, kSL, kOM, kSL, kSL, kOM, kCT}},
        // Standard, wet: the output pair with a linear or height-linearised
        // level type, LevelType asked twice for 2.
        {standard(3, 0, 0), "PaTbScaleOut0", true, {kSL, kOM, kSL, kSL, kOM, kCT, kSL, kSL, kOM, kCT, kLAM, kLT}},
        {standard(3, 0, 2), "PaTbScaleOut0", true,
         {kSL, kOM, kSL, kSL, kOM, kCT, kSL, kSL, kOM, kCT, kLAM, kLT, kLT}},
        {standard(3, 0, 1), "PaTbScaleOut0", false,
         {kSL, kOM, kSL, kSL, kOM, kCT, kSL, kSL, kOM, kCT, kLAM, kLT, kLT, kSL}},
        {standard(3, 1, 0), "PaTbScaleOut0", false, {kSL, kOM, kSL, kSL, kOM, kCT, kSL, kSL, kOM, kCT, kLAM, kSL}},
        {standard(3, 0, 0), "PaTbScaleIn0", false, {kSL, kOM, kSL, kSL, kOM, kCT, kSL}},
        {standard(3, 0, 2), "PaTbScaleIn100", false, {kSL, kOM, kSL, kSL, kOM, kSL, kSL, kOM, kCT, kSL}},
        // Service unlocked: every term's lock test fails once before its twin.
        {standard(4, 0, 2), "PaTbScaleOut100", true,
         {kSL, kSL, kOM, kSL, kSL, kOM, kSL, kSL, kOM, kCT, kSL, kSL, kOM, kCT, kLAM, kLT, kLT}},
        // No lock state at all: nothing compares equal.
        {{{kSL, CDDCommonVariant()}, {kOM, 0}}, "PaTbScaleOut100", false, sl8},
    };
    // Each row's lookups are followed by the range's two unit lookups: the primary value unit for
    // the Out values, the pressure unit for the In values; for PaTbScaleOut0 the list ends in two
    // PaTbPrimaryValueUnit entries.
    for (const Row& row : rows) {
        const bool output = std::string(row.variable).find("Out") != std::string::npos;
        Names lookups = row.lookups;
        lookups.insert(lookups.end(), 2, output ? kPVU : kPU);
        // Only the handling is compared here; the full pictures are covered by the first test.
        check({row.variable, row.values, lookups, {{"handling", row.writable ? "read write" : "read"}}});
    }
}

// Every lock state against every operating mode: unlocked (3), service
// unlocked (4) and locked, with the pressure mode (0), the level mode (1), mode
// 2 and a mode of no term (7). The level configuration stays standard with a
// height-linearised, wet adjustment, the easy adjustment dry. The count is that
// of the condition's lookups; the unit's two follow.
TEST_F(ScalingItemsTest, ScalingConditionAtEveryLockStateAndOperatingMode) {
    // The count of lookups the write condition makes; the two unit lookups of the range are added
    // by the loop.
    struct Row {
        const char* variable;
        int lock;
        int mode;
        bool writable;
        std::size_t lookups;
    };
    // Each scaling value at lock 3, 4 and 0 against modes 0, 1, 2 and 7; for example, PaTbScaleIn0
    // at lock 3 and mode 0 opens after two lookups, four in all with the pressure unit's two.
    const Row rows[] = {
        {"PaTbScaleIn0", 3, 0, true, 2},      {"PaTbScaleIn0", 3, 1, false, 7},     {"PaTbScaleIn0", 3, 2, false, 6},
        {"PaTbScaleIn0", 3, 7, false, 6},     {"PaTbScaleIn0", 4, 0, true, 3},      {"PaTbScaleIn0", 4, 1, false, 7},
        {"PaTbScaleIn0", 4, 2, false, 6},     {"PaTbScaleIn0", 4, 7, false, 6},     {"PaTbScaleIn0", 0, 0, false, 4},
        {"PaTbScaleIn0", 0, 1, false, 4},     {"PaTbScaleIn0", 0, 2, false, 4},     {"PaTbScaleIn0", 0, 7, false, 4},
        {"PaTbScaleIn100", 3, 0, true, 2},    {"PaTbScaleIn100", 3, 1, false, 10},  {"PaTbScaleIn100", 3, 2, true, 5},
        {"PaTbScaleIn100", 3, 7, false, 9},   {"PaTbScaleIn100", 4, 0, true, 3},    {"PaTbScaleIn100", 4, 1, false, 10},
        {"PaTbScaleIn100", 4, 2, true, 6},    {"PaTbScaleIn100", 4, 7, false, 9},   {"PaTbScaleIn100", 0, 0, false, 6},
        {"PaTbScaleIn100", 0, 1, false, 6},   {"PaTbScaleIn100", 0, 2, false, 6},   {"PaTbScaleIn100", 0, 7, false, 6},
        {"PaTbScaleOut0", 3, 0, true, 2},     {"PaTbScaleOut0", 3, 1, true, 13},    {"PaTbScaleOut0", 3, 2, false, 9},
        {"PaTbScaleOut0", 3, 7, false, 9},    {"PaTbScaleOut0", 4, 0, true, 3},     {"PaTbScaleOut0", 4, 1, true, 14},
        {"PaTbScaleOut0", 4, 2, false, 9},    {"PaTbScaleOut0", 4, 7, false, 9},    {"PaTbScaleOut0", 0, 0, false, 6},
        {"PaTbScaleOut0", 0, 1, false, 6},    {"PaTbScaleOut0", 0, 2, false, 6},    {"PaTbScaleOut0", 0, 7, false, 6},
        {"PaTbScaleOut100", 3, 0, true, 2},   {"PaTbScaleOut100", 3, 1, true, 16},  {"PaTbScaleOut100", 3, 2, true, 5},
        {"PaTbScaleOut100", 3, 7, false, 12}, {"PaTbScaleOut100", 4, 0, true, 3},   {"PaTbScaleOut100", 4, 1, true, 17},
        {"PaTbScaleOut100", 4, 2, true, 6},   {"PaTbScaleOut100", 4, 7, false, 12}, {"PaTbScaleOut100", 0, 0, false, 8},
        {"PaTbScaleOut100", 0, 1, false, 8},  {"PaTbScaleOut100", 0, 2, false, 8},  {"PaTbScaleOut100", 0, 7, false, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.variable) + " StatusLocking=" + std::to_string(row.lock) +
                     " OperatingMode=" + std::to_string(row.mode));
        const bool output = std::string(row.variable).find("Out") != std::string::npos;
        // The level values are fixed so that mode 1 reaches the standard wet path, and the unit
        // codes give every range a value to read.
        const auto v = request(row.variable, {{kSL, row.lock}, {kOM, row.mode}, {kCT, 0}, {kLAE, 1}, {kLAM, 0},
                                              {kLT, 2}, {kPU, 1138}, {kPVU, 1138}});
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getHandling(eDDHandlingWrite), row.writable);
        EXPECT_TRUE(v->getHandling(eDDHandlingRead));
        const Names lookups = shell().lookups();
        // The total is the condition's count plus two: PaTbScaleOut100 at lock 4 and mode 1
        // expects 17 + 2 = 19 lookups.
        ASSERT_EQ(lookups.size(), row.lookups + 2);
        // Every condition begins with the lock state, whatever the mode.
        EXPECT_EQ(lookups.front(), kSL);
        // The last two lookups are always the range's unit, after the whole condition.
        EXPECT_EQ(Names(lookups.end() - 2, lookups.end()), Names(2, output ? kPVU : kPU));
    }
}

// The write-unlock rule: 3 opens after one lookup, 4 after two, anything else
// leaves read access after two; the hysteresis opens to 4 alone, one lookup.
TEST_F(ScalingItemsTest, LockRuleOpensDeviceParametersAndTheServiceParameter) {
    // Variables whose write access follows the lock rule alone: lock 3 or 4 opens them, and any
    // other state leaves them read only.
    const char* unlocked[] = {
        "ProcessConnectionMaterialPositive", "ProcessConnectionMaterialNegative", "ProcessConnectionPressureHighLimit",
        "Temperature1UserLowLimit", "Temperature1UserHighLimit", "TemperatureUnit", "ActivePressure1Damping",
        "Pressure1LowerCalWritten", "Pressure1UpperCalWritten", "Pressure1InstallOffset", "Pressure1AcceptInstallOffset",
        "Pressure1UserLowLimit", "Pressure1UserHighLimit", "Pressure1SimulationValue", "Pressure1Unit",
        "Pressure1UnitText", "Pressure1UnitScale", "LinearisationTableXValue", "LinearisationTableYValue", "FlowMax",
        "CreepFlowSuppressionOffThreshold", "Totalizer1UnitScale", "Totalizer2UnitScale", "Totalizer1Reset",
        "MassFlowUnit", "CreepFlowSuppressionEnable", "MassUnitScale", "VolumeFlowUnit", "Totalizer1VolumeUnit",
        "Totalizer2VolumeUnit", "Totalizer1Mode", "Totalizer2Mode",
    };
    // Lock states to try: 3, 4, four other integers, a double 3.5 that equals neither 3 nor 4, and
    // no value at all.
    const CDDCommonVariant locks[] = {CDDCommonVariant(3), CDDCommonVariant(4),  CDDCommonVariant(0),
                                      CDDCommonVariant(2), CDDCommonVariant(5),  CDDCommonVariant(13),
                                      CDDCommonVariant(3.5), CDDCommonVariant()};
    for (const CDDCommonVariant& lock : locks) {
        // Lock states are matched by variant equality, so 3.5 and the empty variant count as
        // locked.
        const bool three = lock == CDDCommonVariant(3), four = lock == CDDCommonVariant(4);
        for (const char* name : unlocked) {
            SCOPED_TRACE(std::string(name) + " StatusLocking=" + describe(lock));
            const auto v = request(name, {{kSL, lock}});
            ASSERT_NE(v, nullptr);
            EXPECT_TRUE(v->getHandling(eDDHandlingRead));
            EXPECT_EQ(v->getHandling(eDDHandlingWrite), three || four);
            const Names lookups = shell().lookups();
            // State 3 passes on the first lookup; every other state makes two, and the two must
            // come first in the lookup list.
            const Names expected(three ? 1 : 2, kSL);
            ASSERT_GE(lookups.size(), expected.size());
            EXPECT_EQ(Names(lookups.begin(), lookups.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
            // The lock state must not be asked again later in the request, so its total count
            // equals the prefix length.
            EXPECT_EQ(std::count(lookups.begin(), lookups.end(), kSL), static_cast<std::ptrdiff_t>(expected.size()));
        }
        // The hysteresis opens only at lock 4, and makes exactly one lookup in every state,
        // including 3.
        SCOPED_TRACE("CreepFlowSuppressionHysteresis StatusLocking=" + describe(lock));
        const auto hysteresis = request("CreepFlowSuppressionHysteresis", {{kSL, lock}});
        ASSERT_NE(hysteresis, nullptr);
        EXPECT_EQ(hysteresis->getHandling(eDDHandlingWrite), four);
        EXPECT_TRUE(hysteresis->getHandling(eDDHandlingRead));
        EXPECT_EQ(shell().lookups(), Names{kSL});
    }
    // The measured and read-only values never ask the lock state.
    for (const char* name : {"Pressure1LowerCalMeasured", "Pressure1UpperCalMeasured", "MeasuredTemperature3",
                             "Pressure1AfterSensor", "PaPbPaInputValueValue", "FlowAfterSuppression",
                             "LinearisationTableIndex", "PaPbDiagnosisMaskAddExtension3"}) {
        const auto v = request(name, {{kSL, 3}});
        ASSERT_NE(v, nullptr);
        const Names lookups = shell().lookups();
        EXPECT_EQ(std::count(lookups.begin(), lookups.end(), kSL), 0) << name;
    }
}

// --- Ranges -----------------------------------------------------------------------

// Every pressure value of the range follows the pressure unit by its list
// position; the output pair gives +-1e10 for every primary value unit and
// still asks it once per bound.
TEST_F(ScalingItemsTest, PressureValuesFollowThePressureUnitAndTheOutputPairNone) {
    // A pressure unit value and the bound magnitude it gives; the expected bounds are minus and
    // plus this limit.
    struct Unit {
        CDDCommonVariant code;
        double limit;
    };
    // Eight known codes with their limits, then list positions, codes from other lists and no
    // value at all, which all fall back to 1e10.
    const Unit units[] = {
        {CDDCommonVariant(1995), 1e10},       {CDDCommonVariant(1138), 1e8},    {CDDCommonVariant(1137), kBar},
        {CDDCommonVariant(1149), 1.01973e9},  {CDDCommonVariant(1132), 10000.0}, {CDDCommonVariant(34664), kPoundPerSquareFoot},
        {CDDCommonVariant(1140), 98692.7},    {CDDCommonVariant(34573), 101973.0},
        // Positions and unknown codes take the else bounds.
        {CDDCommonVariant(1), 1e10},          {CDDCommonVariant(2), 1e10},      {CDDCommonVariant(21), 1e10},
        {CDDCommonVariant(-1), 1e10},         {CDDCommonVariant(1053), 1e10},   {CDDCommonVariant(), 1e10},
    };
    // The six pressure values share the same unit-to-bound mapping, whatever their write condition
    // or format rule.
    for (const char* name : {"PaTbScaleIn0", "PaTbScaleIn100", "ProcessConnectionPressureHighLimit",
                             "Pressure1LowerCalMeasured", "Pressure1UpperCalMeasured", "Pressure1AfterSensor"}) {
        for (const Unit& u : units) {
            SCOPED_TRACE(std::string(name) + " Pressure1Unit=" + describe(u.code));
            // Lock 7 and decimals 9 give the lock and format lookups a value to read; only the
            // bounds and the pressure unit lookups are checked.
            const auto v = request(name, {{kPU, u.code}, {kSL, 7}, {kDMF, 9}});
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(bound(v->getTypeInfo()->getMinValues()), D(-u.limit));
            EXPECT_EQ(bound(v->getTypeInfo()->getMaxValues()), D(u.limit));
            const Names lookups = shell().lookups();
            // The pressure unit is asked exactly twice, once per bound, and last, so the range is
            // worked out after handling and format.
            EXPECT_EQ(std::count(lookups.begin(), lookups.end(), kPU), 2);
            EXPECT_EQ(lookups.back(), kPU);
        }
    }
    // The output pair keeps plus or minus 1e10 for every primary value unit, including no value,
    // and still makes exactly these four lookups at lock 3 and mode 0.
    for (const char* name : {"PaTbScaleOut0", "PaTbScaleOut100"}) {
        for (const CDDCommonVariant& unit : {CDDCommonVariant(1995), CDDCommonVariant(1053), CDDCommonVariant(1998),
                                             CDDCommonVariant(1138), CDDCommonVariant(0), CDDCommonVariant(84),
                                             CDDCommonVariant(-1), CDDCommonVariant()}) {
            check({name, {{kSL, 3}, {kOM, 0}, {kPVU, unit}}, {kSL, kOM, kPVU, kPVU},
                   {{"min", D(-1e10)}, {"max", D(1e10)}}});
        }
    }
}

// The electronics temperature by the temperature unit's list position.
TEST_F(ScalingItemsTest, ElectronicsTemperatureFollowsTheTemperatureUnit) {
    // Temperature unit codes and the bounds each gives; codes 0 and 3 fall back to plus or minus
    // 1e10, as code 1000 does.
    const std::pair<CDDCommonVariant, std::pair<double, double>> rows[] = {
        {CDDCommonVariant(1001), {-10000000273.15, 9999999726.85}},
        {CDDCommonVariant(1002), {-18000000459.67, 17999999540.33}},
        {CDDCommonVariant(1000), {-1e10, 1e10}},
        {CDDCommonVariant(1003), {-1.8e10, 1.8e10}},
        {CDDCommonVariant(0), {-1e10, 1e10}},
        {CDDCommonVariant(3), {-1e10, 1e10}},
    };
    // The electronics temperature asks only the temperature unit, twice, and never the lock state.
    for (const auto& [unit, limits] : rows)
        check({"MeasuredTemperature3", {{kTU, unit}, {kSL, 3}}, {kTU, kTU},
               {{"min", D(limits.first)}, {"max", D(limits.second)}}});
}

// Bounds from edit-limit variables are asked for even while the shell holds no
// value for them, one lookup each, the minimum's first.
TEST_F(ScalingItemsTest, EditLimitsAreAskedForEvenWithoutAValue) {
    // Each variable and its pair of edit-limit items, lower first; the three alarm-window values
    // share one pair.
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"Temperature1UserLowLimit", "lCalculateTemperature1UserLowHighLimitEditLimits",
         "uCalculateTemperature1UserLowHighLimitEditLimits"},
        {"Temperature1UserHighLimit", "lCalculateTemperature1UserLowHighLimitEditLimits",
         "uCalculateTemperature1UserLowHighLimitEditLimits"},
        {"Pressure1LowerCalWritten", "lCalculateLimitsPressure1CalWrittenParamters",
         "uCalculateLimitsPressure1CalWrittenParamters"},
        {"Pressure1UpperCalWritten", "lCalculateLimitsPressure1CalWrittenParamters",
         "uCalculateLimitsPressure1CalWrittenParamters"},
        {"Pressure1InstallOffset", "lPressure1InstallOffset", "uPressure1InstallOffset"},
        {"Pressure1AcceptInstallOffset", "lPressure1AcceptInstallOffset", "uPressure1AcceptInstallOffset"},
        {"Pressure1UserLowLimit", "lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits",
         "uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits"},
        {"Pressure1UserHighLimit", "lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits",
         "uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits"},
        {"Pressure1SimulationValue", "lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits",
         "uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits"},
        {"LinearisationTableXValue", "lLinearisationTableXValue", "uLinearisationTableXValue"},
        {"LinearisationTableYValue", "lLinearisationTableYValue", "uLinearisationTableYValue"},
        {"FlowMax", "lFlowMax", "uFlowMax"},
    };
    // With both limits empty, the request still asks lock, lower and upper in that order, keeps
    // range number 0 and opens write access at lock 3.
    for (const auto& [variable, lower, upper] : rows)
        check({variable, {{kSL, 3}, {lower, CDDCommonVariant()}, {upper, CDDCommonVariant()}}, {kSL, lower, upper},
               {{"handling", "read write"}, {"rangeNo", "0"}}});
}

// --- Formats ----------------------------------------------------------------------

// The main-line rule, edit then display, one lookup per test; the PA input
// value tests 1, 0, 5, 3, 2, 4, the others 0 to 5.
TEST_F(ScalingItemsTest, MainlineFormatsFollowTheDisplayDecimals) {
    // lookupsPerPass counts the decimal lookups made for one format; the rule runs once for the
    // edit format and once for the display format, so the total is twice that count.
    struct Row {
        const char* variable;
        CDDCommonVariant decimals;
        const char* format;
        int lookupsPerPass;
    };
    // For Pressure1AfterSensor, 5 decimals pass on the sixth test (0 to 5), while 6 fails all six
    // and gives "%G". For the input value, 3 is the fourth test in the order 1, 0, 5, 3, 2, 4.
    const Row rows[] = {
        {"Pressure1AfterSensor", CDDCommonVariant(0), ".0f", 1},
        {"Pressure1AfterSensor", CDDCommonVariant(5), ".5f", 6},
        {"Pressure1AfterSensor", CDDCommonVariant(6), "%G", 6},
        {"FlowAfterSuppression", CDDCommonVariant(0), ".0f", 1},
        {"FlowAfterSuppression", CDDCommonVariant(5), ".5f", 6},
        {"FlowAfterSuppression", CDDCommonVariant(-1), "%G", 6},
        {"PaPbPaInputValueValue", CDDCommonVariant(1), ".1f", 1},
        {"PaPbPaInputValueValue", CDDCommonVariant(0), ".0f", 2},
        {"PaPbPaInputValueValue", CDDCommonVariant(3), ".3f", 4},
        {"PaPbPaInputValueValue", CDDCommonVariant(4), ".4f", 6},
        {"PaPbPaInputValueValue", CDDCommonVariant(7), "%G", 6},
        {"PaPbPaInputValueValue", CDDCommonVariant(), "%G", 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.variable) + " " + describe(row.decimals));
        // Selector 9 is outside the flow-unit lists, so FlowAfterSuppression's range asks only
        // LSFLowUnit; the assertions count only the decimal lookups.
        const auto v = request(row.variable, {{kDMF, row.decimals}, {kLS, 9}});
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(text(v->getTypeInfo()->getEditFormat()), row.format);
        EXPECT_EQ(text(v->getTypeInfo()->getDisplayFormat()), row.format);
        const Names lookups = shell().lookups();
        EXPECT_EQ(std::count(lookups.begin(), lookups.end(), kDMF), 2 * row.lookupsPerPass);
        // The decimal lookups come first: all of them precede any range lookup.
        EXPECT_EQ(Names(lookups.begin(), lookups.begin() + 2 * row.lookupsPerPass), Names(static_cast<std::size_t>(2 * row.lookupsPerPass), kDMF));
    }
}

// --- The suppressed flow -------------------------------------------------------------

// The flow unit within the list that LSFLowUnit chooses: every unit of every
// list gives +-(1e10 x its factor) as the double product, the user unit 1e10;
// an unknown unit gives +-1e10, an unknown list the integer 1 without asking
// the unit.
TEST_F(ScalingItemsTest, SuppressedFlowAtEveryFlowUnitList) {
    // The four flow-unit lists, indexed by the LSFLowUnit value 0 to 3; each begins with code
    // 1995, which must give exactly 1e10.
    const std::vector<std::vector<int>> lists = {
        {1995, 1318, 1322, 1323, 1324, 1326, 1327, 1328, 1329, 33280, 33281, 1330, 1331, 1332, 1338, 1339, 1340, 1341},
        {1995,  32768, 32769, 32770, 1347,  1348,  1349,  1350,  1351, 1352, 1353, 32776,
         32777, 32778, 32779, 1356,  1357,  1358,  1359,  32815, 32785, 32786, 32787, 32791,
         32792, 1362,  1363,  1364,  1365,  1367,  1368,  1369,  1371, 1372, 1373, 1374},
        {1995, 1522, 1523, 1524, 1525},
        {1995, 1527, 1528, 1529, 1530, 33028, 1360, 1361, 33031},
    };
    // Decimals 0 pass the first test in each pass, so two decimal lookups; then LSFLowUnit and
    // FlowUnit once for the minimum and once for the maximum.
    const Names both = {kDMF, kDMF, kLS, kFU, kLS, kFU};
    for (int list = 0; list < 4; ++list) {
        for (int code : lists[static_cast<std::size_t>(list)]) {
            SCOPED_TRACE("LSFLowUnit=" + std::to_string(list) + " FlowUnit=" + std::to_string(code));
            const auto v = request("FlowAfterSuppression", {{kDMF, 0}, {kLS, list}, {kFU, code}});
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(shell().lookups(), both);
            // Only range 0 is read; at() fails the test if that range is missing.
            const CDDCommonVariant& minimum = v->getTypeInfo()->getMinValues().at(0);
            const CDDCommonVariant& maximum = v->getTypeInfo()->getMaxValues().at(0);
            // The maximum must be a double; only an unknown list selector gives an integer.
            ASSERT_EQ(maximum.getType(), CDDCommonVariant::Type::Double);
            // The minimum must be exactly the negated maximum.
            EXPECT_EQ(describe(minimum), D(-maximum.getDouble()));
            // The magnitude is 1e10 times a factor of at most six significant
            // digits, multiplied in double precision.
            char factor[32];
            // Recovers the factor by dividing by 1e10 and keeping six significant digits, then
            // recomputes 1e10 times it in double precision; for example 9.84206e6 / 1e10 gives
            // "0.000984206", and the product must render identically to the maximum.
            std::snprintf(factor, sizeof factor, "%.6g", maximum.getDouble() / 1e10);
            EXPECT_EQ(D(maximum.getDouble()), D(1e10 * std::strtod(factor, nullptr))) << factor;
            if (code == 1995) {
                EXPECT_EQ(D(maximum.getDouble()), D(1e10));
            }
        }
    }
    // Spot values, bit for bit: the three products off their short decimals,
    // and units of the same factor within and across lists.
    const std::tuple<int, int, double> spots[] = {
        {0, 1322, 1e10},
        {0, 1330, 0x1.4883942ffffffp+34},  // lb/s, one step below 2.20462e10
        {0, 1331, 0x1.33fb3c687ffffp+40},  // lb/min, one step below 1.32277e12
        {0, 1338, 9.84206e6},
        {1, 1362, 0x1.3389641f00001p+41},  // USgal/s, one step above 2.64172e12
        {1, 32770, 3.6e16},
        {1, 1353, 3.6e16},
        {1, 32815, 3.53147e11},
        {1, 1374, 5.4344e15},
        {2, 1522, 1e10},
        {2, 1525, 8.64e14},
        {3, 33031, 3.05119e16},
        {3, 1360, 2.11888e13},
    };
    // Spot rows are list index, unit code and exact magnitude; codes 32770 and 1353 share 3.6e16
    // within list 1, and 1522 shares 1e10 with code 1995 and with 1322 of list 0.
    for (const auto& [list, code, magnitude] : spots)
        check({"FlowAfterSuppression", {{kDMF, 0}, {kLS, list}, {kFU, code}}, both,
               {{"min", D(-magnitude)}, {"max", D(magnitude)}}});
    // A unit that its list does not hold, a position, no value: +-1e10.
    for (const auto& [list, unit] : {std::pair{0, CDDCommonVariant(1347)}, std::pair{1, CDDCommonVariant(1322)},
                                     std::pair{2, CDDCommonVariant(1527)}, std::pair{3, CDDCommonVariant(9)},
                                     std::pair{0, CDDCommonVariant(2)}, std::pair{2, CDDCommonVariant()}})
        check({"FlowAfterSuppression", {{kDMF, 0}, {kLS, list}, {kFU, unit}}, both,
               {{"min", D(-1e10)}, {"max", D(1e10)}}});
    // A list selector outside 0 to 3: the integer 1 for both bounds; the unit
    // is not asked.
    for (const CDDCommonVariant& selector : {CDDCommonVariant(4), CDDCommonVariant(-1), CDDCommonVariant()})
        check({"FlowAfterSuppression", {{kDMF, 0}, {kLS, selector}, {kFU, 1322}}, {kDMF, kDMF, kLS, kLS},
               {{"min", I(1)}, {"max", I(1)}, {"default", D(0.0)}}});
}

// --- Edit actions ---------------------------------------------------------------------

// Lists built afresh at every request from isOnline, asked once after the
// handling; an online request hands over what is left, an empty list too.
TEST_F(ScalingItemsTest, PostEditActionsFollowIsOnline) {
    // One unit variable, an isOnline value and the expected post-edit list as joined names, "" for
    // a list that was handed over empty.
    struct Row {
        const char* variable;
        CDDCommonVariant online;
        const char* post;
    };
    // Offline (0) adds the offline action after any update action; online values 1 and 2, and no
    // value at all, leave only the update action, or an empty list.
    const Row rows[] = {
        {"Pressure1Unit", CDDCommonVariant(0), "set_LSLevelUnit_offline"},
        {"Pressure1Unit", CDDCommonVariant(1), ""},
        {"Pressure1Unit", CDDCommonVariant(), ""},
        {"MassFlowUnit", CDDCommonVariant(0), "update_MassFlowUnit,set_LSFLowUnit_offline"},
        {"MassFlowUnit", CDDCommonVariant(2), "update_MassFlowUnit"},
        {"VolumeFlowUnit", CDDCommonVariant(0), "update_VolumeFlowUnit,set_LSFLowUnit_offline"},
        {"VolumeFlowUnit", CDDCommonVariant(1), "update_VolumeFlowUnit"},
        {"Totalizer1VolumeUnit", CDDCommonVariant(0), "set_LSTotalizer1Unit_offline"},
        {"Totalizer1VolumeUnit", CDDCommonVariant(1), ""},
    };
    for (const Row& row : rows) {
        // Lock 3 makes one lock lookup and lock 2 makes two; isOnline comes after either and the
        // result does not depend on the lock state.
        for (int lock : {3, 2}) {
            Names lookups(lock == 3 ? 1 : 2, kSL);
            lookups.push_back(kOnline);
            // Only the post-edit list may be set; the pre-edit, post-read and post-write lists
            // must stay unset.
            check({row.variable, {{kSL, lock}, {kOnline, row.online}}, lookups,
                   {{"post", row.post}, {"pre", kUnset}, {"postRead", kUnset}, {"postWrite", kUnset}}});
        }
    }
    // Totaliser 2 has no edit actions and does not ask isOnline.
    check({"Totalizer2VolumeUnit", {{kSL, 4}, {kOnline, 0}}, {kSL, kSL}, {{"post", kUnset}}});
    // The table line values keep their methods in every lock state.
    for (int lock : {3, 4, 0}) {
        // The Y value asks lock, then its two edit limits, and keeps both editor methods whether
        // it ends read only or writable.
        Names lookups(lock == 3 ? 1 : 2, kSL);
        lookups.insert(lookups.end(), {"lLinearisationTableYValue", "uLinearisationTableYValue"});
        check({"LinearisationTableYValue", {{kSL, lock}}, lookups,
               {{"pre", "fncLinearisationTableYValue"}, {"post", "method_table_modified"}}});
    }
}

}  // namespace
