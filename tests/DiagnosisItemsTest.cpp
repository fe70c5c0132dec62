// Attributes of the diagnosis, sensor-limit and limit-alarm variables (ids
// 262 to 343) as the shell receives them: the whole filled object and the
// exact item value lookups of each request, by group of items; the one
// pressure and the one temperature table on every variable that carries it;
// lookups that answer differently within one request, or not at all; the
// commands of the range; and a sweep over the whole range.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ScriptedShellFixture.h"
#include "ShellFixture.h"
#include "core/Catalog.h"
#include "module/AttributeCalculation.h"

namespace {

using dtmtest::AttributeOperation;
using dtmtest::kAttributeOperations;
using dtmtest::NamedValue;
using dtmtest::ShellTest;
using dtmtest::describe;
using Names = std::vector<std::string>;

// The items whose values these variables read.
constexpr const char* kSL = "StatusLocking";
// Number of decimals that the edit and display formats of the primary and simulated values are
// chosen from; the tests set it to 0 through 6, or to values that match no format.
constexpr const char* kDMF = "DisplayMainlineFormat";
constexpr const char* kPVU = "PaTbPrimaryValueUnit";
constexpr const char* kAOU = "PaAiOutScaleUnitsIndex";
constexpr const char* kPU = "Pressure1Unit";
constexpr const char* kTU = "TemperatureUnit";

// Context number passed to every attribute operation. `request` checks that each `getItemValue`
// call carries it as its first argument.
constexpr int32_t kContext = 11;

// Renders a value the same way `describe` renders bounds and defaults, so `State` compares these
// texts instead of doubles and a mismatch prints both sides in one form.
std::string dbl(double v) { return describe(v); }
std::string num(int v) { return describe(v); }

using Enums = std::vector<std::pair<int32_t, std::string>>;

// Everything a variable request leaves in the object. The label and the
// enumerators of an expectation may be left out (not compared).
struct State {
    // An empty label in an expectation is not compared, because `check` copies the actual label
    // into it.
    std::optional<std::string> label = {};
    // Defaults to the empty string rather than to absence, so every expectation demands an empty
    // help text; the sweep checks this for every variable.
    std::optional<std::string> help = "";
    // Class mask from `variableClass().getMask()`; the shapes below use 0x4, 0x204 and 0x804.
    uint32_t mask = 0;
    // Defaults describe a readable, read-only variable; `writable()` flips only the write flag.
    bool read = true;
    bool write = false;
    int32_t type = 0;
    // Stays absent for floats; the sweep requires a size for every other type.
    std::optional<int32_t> size = {};
    std::optional<double> scaling = {};
    std::optional<std::string> display = {};
    std::optional<std::string> edit = {};
    // Number of the highest range: 0 for the one-range variables here, -1 for the diagnosis words,
    // which have no bounds.
    std::optional<int32_t> maxRangeNo = {};
    std::optional<std::string> minimum = {};
    std::optional<std::string> maximum = {};
    std::optional<std::string> defaultValue = {};
    std::optional<std::string> constantUnit = {};
    std::optional<int32_t> maxEnumIndex = {};
    // Defaults to an empty list, not absence, so non-enumerated expectations demand that no
    // enumerators exist. An expectation with absent enumerators skips the comparison, because
    // `check` copies the actual ones in.
    std::optional<Enums> enumerators = Enums{};
    bool actions = false;
    // The defaulted comparison checks every field, optionals included, so an absent value and an
    // empty string differ.
    friend bool operator==(const State&, const State&) = default;
};

// Prints one named field, or "-" when it is absent, so failure output tells a missing value from
// an empty one.
template <typename T>
void print(std::ostream& os, const char* name, const std::optional<T>& v) {
    os << "\n  " << name << ": ";
    if (v)
        os << ::testing::PrintToString(*v);
    else
        os << "-";
}
// Googletest finds this overload by argument-dependent lookup and uses it to print a `State` in
// `EXPECT_EQ` failures, one field per line.
void PrintTo(const State& s, std::ostream* os) {
    print(*os, "label", s.label);
    print(*os, "help", s.help);
    *os << "\n  mask: 0x" << std::hex << s.mask << std::dec << ", read " << s.read << ", write " << s.write
        << ", type " << s.type;
    print(*os, "size", s.size);
    print(*os, "scaling", s.scaling);
    print(*os, "display", s.display);
    print(*os, "edit", s.edit);
    print(*os, "range number", s.maxRangeNo);
    print(*os, "minimum", s.minimum);
    print(*os, "maximum", s.maximum);
    print(*os, "default", s.defaultValue);
    print(*os, "constant unit", s.constantUnit);
    print(*os, "largest enumerator index", s.maxEnumIndex);
    print(*os, "enumerators", s.enumerators);
    *os << "\n  edit actions: " << s.actions;
}

// Keeps absence as absence and turns a present `CStrPP` into its `str()` text.
std::optional<std::string> text(const std::optional<CStrPP>& s) {
    return s ? std::optional<std::string>(s->str()) : std::nullopt;
}
// The bound of range 0; every ranged variable here has that one range.
std::optional<std::string> bound(const std::map<int32_t, CDDCommonVariant>& bounds) {
    // No bounds at all gives an absent bound, as for the diagnosis words. Otherwise the map must
    // hold exactly range 0. A wrong size or key only records a failure, and the first entry is
    // still returned.
    if (bounds.empty()) return std::nullopt;
    EXPECT_EQ(bounds.size(), 1u);
    EXPECT_EQ(bounds.begin()->first, 0) << "range number";
    return describe(bounds.begin()->second);
}

// Snapshot of every attribute a request leaves in the variable. Without type info it records a
// failure and returns only the label, help, mask and handling fields, with type 0.
State stateOf(const CDDVariable& v) {
    State s{.label = text(v.getLabel()),
            .help = text(v.getHelp()),
            .mask = v.variableClass().getMask(),
            .read = v.getHandling(eDDHandlingRead),
            .write = v.getHandling(eDDHandlingWrite)};
    const CDDType* type = v.getTypeInfo();
    if (!type) {
        ADD_FAILURE() << "no type";
        return s;
    }
    s.type = type->getType();
    s.size = type->getSize();
    s.scaling = type->getScalingFactor();
    s.display = text(type->getDisplayFormat());
    s.edit = text(type->getEditFormat());
    s.maxRangeNo = type->getMaxRangeNo();
    s.minimum = bound(type->getMinValues());
    s.maximum = bound(type->getMaxValues());
    // The default is recorded only when the type has one; otherwise it stays absent and fails any
    // expectation that names a default.
    if (const auto& d = type->getDefaultValue()) s.defaultValue = describe(*d);
    s.constantUnit = text(v.getConstantUnit());
    s.maxEnumIndex = type->getMaxEnumIndex();
    // Makes the list present and empty even for types without enumerators, matching the `Enums{}`
    // default of the expectations.
    s.enumerators.emplace();
    // Enumerators are kept in the order the type returns them, so expected lists must use that
    // order rather than a sorted one.
    for (const CDDEnumerator& e : type->enumerators().items()) {
        s.enumerators->push_back({e.getValue(), e.getDescription().str()});
        // Every enumerator must have an empty help text, checked on every request rather than per
        // case.
        EXPECT_EQ(e.getHelp().str(), "") << "help of enumerator " << e.getValue();
    }
    // No variable in this range may carry bit enumerators.
    EXPECT_TRUE(type->bitEnumerators().items().empty());
    // True when any of the four edit, read or write action lists is present; every expectation
    // here wants false.
    s.actions = v.getPreEditActions() || v.getPostEditActions() || v.getPostReadActions() ||
                v.getPostWriteActions();
    return s;
}

// --- The shapes of these variables, as the shell sees them --------------------

State floatValue(uint32_t mask, const std::string& format, const std::string& minimum,
                 const std::string& maximum, double initial) {
    // A float with scaling 1.0, the same display and edit format, range 0 with the given bounds
    // and a double default. It has no size.
    return {.mask = mask, .type = eDDFloat, .scaling = 1.0, .display = format, .edit = format, .maxRangeNo = 0,
            .minimum = minimum, .maximum = maximum, .defaultValue = dbl(initial)};
}
// Symmetric bounds: a limit of 1e10 gives minimum dbl(-1e10) and maximum dbl(1e10).
State floatValue(uint32_t mask, const std::string& format, double limit, double initial) {
    return floatValue(mask, format, dbl(-limit), dbl(limit), initial);
}
// Unsigned value with bounds 0 to `maximum`, for example size 1 with 255 or size 2 with 65535. The
// default is 0 unless given, as with the status default of 128.
State unsignedValue(uint32_t mask, int32_t size, const std::string& format, int maximum, int initial = 0) {
    return {.mask = mask, .type = eDDUnsigned, .size = size, .scaling = 1.0, .display = format, .edit = format,
            .maxRangeNo = 0, .minimum = num(0), .maximum = num(maximum), .defaultValue = num(initial)};
}
// Eight-character string whose default is the variant of "00000000"; it has no scaling, formats or
// range.
State timeStamp() {
    return {.mask = 0x204, .type = eDDString, .size = 8, .defaultValue = describe(CDDCommonVariant("00000000"))};
}
// Two-byte enumeration whose default is an enumerator value such as 250 or 252, with largest
// enumerator index 0 and no range.
State enumerated(int initial, Enums enumerators) {
    return {.mask = 0x4, .type = eDDEnumerated, .size = 2, .defaultValue = num(initial), .maxEnumIndex = 0,
            .enumerators = std::move(enumerators)};
}
// Takes the state by value and returns the changed copy, so shared base states such as `measured`
// stay unchanged.
State labelled(State s, std::string label) {
    s.label = std::move(label);
    return s;
}
State writable(State s) {
    s.write = true;
    return s;
}

// Expected lookups are ordered lists of item names; they are compared as sequences, so order and
// repetition both matter.
const Names kNone = {};
const Names kOneLock = {kSL};
const Names kTwoLocks = {kSL, kSL};
Names repeat(const char* name, std::size_t times) { return Names(times, name); }
// Concatenates in order: `kTwoLocks` + `repeat(kDMF, 12)` + two unit names gives 16 lookups, lock
// state first.
Names operator+(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Bounds of the pressure range table by unit code.
constexpr double kNextAbove100000 = 0x1.86a0000000001p+16;   // 100000.00000000001
constexpr double kNextBelow208854000 = 0x1.8e5b7dfffffffp+27;  // 208853999.99999997

// One request: the variable's name, the item values preset in the shell, the exact ordered lookups
// expected, and the expected attributes.
struct Case {
    const char* variable;
    std::vector<NamedValue> values;
    Names lookups;
    State state;
};

// Fixture whose requests run against the shared shell, `item()` objects and `calc()` calculator.
class DiagnosisItemsTest : public ShellTest {
protected:
    // Sets the values, asks for the attributes through one of the attribute
    // operations and checks what every request must do: the same object
    // back, attributes available, only item value lookups with the
    // request's context, nothing after the return.
    static State request(const std::string& name, const std::vector<NamedValue>& values, Names* lookups,
                         AttributeOperation operation = &CAttributeCalculationBase::calculateAttributes07) {
        // Resets the shell, then sets the case's values. Calls are cleared after setting them, so
        // the recorded calls and lookups are those of the request alone.
        shell().reset();
        for (const NamedValue& v : values) shell().setValue(v.name, v.value);
        shell().clearCalls();
        // The object is owned here; releasing it after the snapshot shows whether destruction
        // still calls the shell.
        std::unique_ptr<CDDObject> object = item(name);
        auto* variable = dynamic_cast<CDDVariable*>(object.get());
        // A name that is not a variable fails the case and returns a default state, which then
        // fails the comparison too.
        if (!variable) {
            ADD_FAILURE() << name << " is not a variable";
            return {};
        }
        // Stale attributes the request must clear.
        for (int32_t bit : {2, 9, 11, 12}) variable->getClass()->putClassInfo(bit, true);
        // Presetting write handling means a read-only expectation proves the request resets it
        // rather than leaving it alone.
        variable->putHandling(eDDHandlingWrite, true);
        // Calls the chosen member operation, the version-07 one by default, which must return the
        // same variable it was given.
        EXPECT_EQ((calc().*operation)(kContext, variable), variable);
        EXPECT_TRUE(variable->getAttributesAvailable());
        // Any call other than `getItemValue` with this context, or `getCatalog`, fails the case.
        // The second argument, presumably the item, labels a failure.
        for (const refshell::Call& call : shell().calls()) {
            if (call.operation == "getItemValue")
                EXPECT_EQ(call.arguments.at(0), std::to_string(kContext)) << call.arguments.at(1);
            else
                EXPECT_EQ(call.operation, "getCatalog");
        }
        *lookups = shell().lookups();
        State state = stateOf(*variable);
        // The number of calls at return is recorded; destroying the object must not add any.
        const std::size_t callsAtReturn = shell().calls().size();
        object.reset();
        EXPECT_EQ(shell().calls().size(), callsAtReturn) << "the shell was called after the request returned";
        return state;
    }

    // Runs each case under a trace of its variable and preset values, for example
    // "NumberOfSensorChanges StatusLocking=" followed by the described value.
    static void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            std::string trace = c.variable;
            for (const NamedValue& v : c.values) trace += " " + v.name + "=" + describe(v.value);
            SCOPED_TRACE(trace);
            Names lookups;
            State actual = request(c.variable, c.values, &lookups);
            State expected = c.state;
            // Only expectations that leave label or enumerators absent borrow them from the actual
            // state; present ones are compared strictly.
            if (!expected.label) expected.label = actual.label;
            if (!expected.enumerators) expected.enumerators = actual.enumerators;
            // Lookups and state are checked separately, so a wrong lookup order is reported even
            // when the attributes match.
            EXPECT_EQ(lookups, c.lookups);
            EXPECT_EQ(actual, expected);
        }
    }
};

// --- Requests by group of items -------------------------------------------------

TEST_F(DiagnosisItemsTest, PrimaryValueFormatsFollowTheMainLineDecimalsAndItsRangeReadsTheUnitTwice) {
    // Base expectation for the measured value: float, mask 0x204, ".3f", bounds ±1e10, default 0.
    const State measured = labelled(floatValue(0x204, ".3f", 1e10, 0.0),
                                    "|en|MEASURED VALUE|de|MESSWERT|es|VALOR MEDIDO|it|VALORE DI MISURA"
                                    "|nl|GEMETEN WAARDE|fr|VALEUR MESUR\xC9" "E");
    // Replaces both formats at once, since the edit and display chains must reach the same result
    // when the value does not change.
    auto withFormat = [&](const char* format) {
        State s = measured;
        s.display = s.edit = format;
        return s;
    };
    // Two unit lookups, one per bound. In every case here the primary value's bounds stay ±1e10
    // whatever unit code is set, even an empty one.
    const Names units = {kPVU, kPVU};
    // Counts follow the value's position in the order 3, 0, 1, 4, 2, 5. Value 2 is fifth, so 5
    // edit plus 5 display lookups; 5 is sixth, so 12; 0 is second, so 4. Values 6 and -1 match
    // nothing, so all 12 are made and the format is "%G". The double 3.0 matches like 3.
    check({
        // Tested in the order 3, 0, 1, 4, 2, 5, one lookup per test, for the
        // edit format and then again for the display format; the lock state
        // is never read.
        {"PaTbPrimaryValueValue", {{kSL, 3}, {kDMF, 3}, {kPVU, 1138}}, Names{kDMF, kDMF} + units, measured},
        {"PaTbPrimaryValueValue", {{kSL, 4}, {kDMF, 2}, {kPVU, 1138}},
         repeat(kDMF, 5) + repeat(kDMF, 5) + units, withFormat(".2f")},
        {"PaTbPrimaryValueValue", {{kDMF, 5}, {kPVU, 1342}}, repeat(kDMF, 12) + units, withFormat(".5f")},
        {"PaTbPrimaryValueValue", {{kDMF, 0}, {kPVU, 1995}}, repeat(kDMF, 4) + units, withFormat(".0f")},
        {"PaTbPrimaryValueValue", {{kDMF, 6}, {kPVU, 1998}}, repeat(kDMF, 12) + units, withFormat("%G")},
        {"PaTbPrimaryValueValue", {{kDMF, -1}, {kPVU, 46}}, repeat(kDMF, 12) + units, withFormat("%G")},
        {"PaTbPrimaryValueValue", {{kDMF, 3.0}, {kPVU, CDDCommonVariant()}}, Names{kDMF, kDMF} + units, measured},
        {"PaTbPrimaryValueStatus", {{kSL, 3}, {kDMF, 3}}, kNone,
         labelled(unsignedValue(0x204, 1, "3u", 255),
                  "|en|MEASURED STATUS|de|MESSWERT STATUS|es|ESTADO PRIM. VAL|it|MEASURED STATUS"
                  "|nl|MEASURED STATUS|fr|STATUS VAL.PRIM.")},
    });
}

// Pressure limits read the pressure unit once per bound and never the lock state.
TEST_F(DiagnosisItemsTest, SensorPressureLimitsAreReadOnlyPressuresWithTwoUnitLookups) {
    const Names units = {kPU, kPU};
    // High limit for a given unit limit; its default stays 50000 whatever the bounds.
    auto highLimit = [](double limit) { return floatValue(0x4, ".7f", limit, 50000.0); };
    check({
        // A non-default unit, at every lock state: never writable, and the
        // lock state is not read.
        {"Pressure1SensorHighLimit", {{kSL, 3}, {kPU, 1137}}, units,
         labelled(floatValue(0x4, ".7f", kNextAbove100000, 50000.0),
                  "|en|PRESS.SENS HILIM|de|URL SENSOR|es|PRESS.SENS HILIM|it|LIM.SUP.SENS.P."
                  "|nl|DRUK HOOGLIMIET|fr|LIMITE SUP.CELLU")},
        {"Pressure1SensorHighLimit", {{kSL, 4}, {kPU, 1137}}, units, highLimit(kNextAbove100000)},
        {"Pressure1SensorHighLimit", {{kSL, 0}, {kPU, 34664}}, units, highLimit(kNextBelow208854000)},
        // The default is not clamped to a narrower range.
        {"Pressure1SensorHighLimit", {{kSL, 2}, {kPU, 1132}}, units, highLimit(10000)},
        {"Pressure1SensorHighLimit", {{kPU, 1138}}, units, highLimit(1e8)},
        // List positions are not codes: 1 and 21 are no unit, as -1.
        {"Pressure1SensorHighLimit", {{kPU, 1}}, units, highLimit(1e10)},
        {"Pressure1SensorHighLimit", {{kPU, 21}}, units, highLimit(1e10)},
        {"Pressure1SensorHighLimit", {{kPU, -1}}, units, highLimit(1e10)},
        {"Pressure1SensorLowLimit", {{kSL, 3}, {kPU, 1132}}, units,
         labelled(floatValue(0x4, ".7f", 10000, -50000.0),
                  "|en|PRESS.SENS LOLIM|de|LRL SENSOR|es|PRESS.SENS LOLIM|it|LIM.INF.SENS.P."
                  "|nl|DRUK LAAGLIMIET|fr|LIMITE INF.CELLU")},
        {"Pressure1AbsoluteRange", {{kPU, 1140}}, units,
         labelled(floatValue(0x4, ".7f", 98692.7, 0.0),
                  "|en|PRESSURE ABS RNG|de|DRUCK Ab BEREICH|fr|PRESSION ABS RNG|it|PRESSURE ABS RNG"
                  "|es|PRESSURE ABS RNG|nl|PRESSURE ABS RNG")},
        {"SensorMinAbsoluteLimit", {{kPU, 1146}}, units, floatValue(0x4, ".7f", 40147700, 0.0)},
        {"SensorMaxAbsoluteLimit", {{kPU, 34573}}, units, floatValue(0x4, ".7f", 101973, 50000.0)},
    });
    // Every lock state the device knows: read only, after the two unit
    // lookups and nothing else.
    std::vector<Case> everyLock;
    // Lock states 0 through 13, each with unit 1141, which gives ±1450330 as in the table test
    // below.
    for (int lock = 0; lock <= 13; ++lock)
        everyLock.push_back({"Pressure1SensorHighLimit", {{kSL, lock}, {kPU, 1141}}, units, highLimit(1450330)});
    // Runs as a separate batch, so each lock state has its own trace.
    check(everyLock);
}

TEST_F(DiagnosisItemsTest, TrimmedAndSecondaryValuesFollowThePressureUnitAndTheirStatusBytesReadNothing) {
    // Pressure-unit lookups shared by the trimmed and secondary values.
    const Names units = {kPU, kPU};
    // With unit 1138 the trimmed value takes ±1e8. Unit 999 is not in the table and falls to
    // ±1e10.
    check({
        {"PaTbTrimmedValueValue", {{kSL, 3}, {kPU, 1138}}, units,
         labelled(floatValue(0x204, ".4f", 1e8, 0.0),
                  "|en|CORRECTED PRESS.|de|DRUCK N. LAGEKOR|es|PRESS. A. CORR.|it|PRESS.CORRETTA"
                  "|nl|DRUK. A. CORR.|fr|PRESS.APRES CORR")},
        // The secondary value's own unit does not change its range.
        {"PaTbSecondaryValue1Value", {{kPU, 1137}, {"PaTbSecondaryValue1Unit", 1138}}, units,
         labelled(floatValue(0x204, ".4f", kNextAbove100000, 0.0),
                  "|en|PRESSURE|de|DRUCK GEMESSEN|es|PRESS. A. CORR.|it|PRESSIONE|nl|DRUK"
                  "|fr|PRESSION MESUR\xC9" "E")},
        {"PaTbSecondaryValue1Value", {{kPU, 999}, {"PaTbSecondaryValue1Unit", 1137}}, units,
         floatValue(0x204, ".4f", 1e10, 0.0)},
        {"PaTbTrimmedValueStatus", {{kSL, 4}, {kPU, 1137}}, kNone,
         labelled(unsignedValue(0x204, 1, "3u", 255), "|en|STATUS|de|STATUS|fr|STATUT|it|STATUS|es|ESTADO|nl|STATUS")},
        {"PaTbSecondaryValue1Status", {}, kNone,
         labelled(unsignedValue(0x204, 1, "3u", 255),
                  "|en|SEC_VAL1_STATUS|de|SEC_VAL1_STATUS|fr|STATUS VAL1.SEC.|it|SEC_VAL1_STATUS"
                  "|es|ESTADO VALOR|nl|SEC_VAL1_STATUS")},
    });
}

// Temperature bounds follow the temperature unit, while the defaults 233.15 and 358.15 stay the
// same under every unit.
TEST_F(DiagnosisItemsTest, TemperaturesTakeTheTemperatureTableAndKeepTheirKelvinDefaults) {
    const Names units = {kTU, kTU};
    // The ±1e10 kelvin bounds minus 273.15: -1e10 - 273.15 = -10000000273.15 and 1e10 - 273.15 =
    // 9999999726.85.
    const std::string celsiusMin = dbl(-10000000273.15), celsiusMax = dbl(9999999726.85);
    // The same bounds times 1.8 minus 459.67: -1.8e10 - 459.67 = -18000000459.67 and 1.8e10 -
    // 459.67 = 17999999540.33.
    const std::string fahrenheitMin = dbl(-18000000459.67), fahrenheitMax = dbl(17999999540.33);
    // `Temperature3Max` under 1003 takes ±1.8e10 with default -1e10, unlike the converted pairs.
    // The counters and status read no unit at all.
    check({
        {"Temperature3LowLimit", {{kSL, 3}, {kTU, 1002}}, units,
         labelled(floatValue(0x4, ".1f", fahrenheitMin, fahrenheitMax, 233.15),
                  "|en|Allowed Min.TEMP|de|Tmin ELEKTRONIK|es|Tmin SIST. ELECT|it|Tmin ELETTRON."
                  "|nl|T.min. ELEKTR.|fr|Tmin \xC9LECTRONIQ.")},
        {"Temperature3HighLimit", {{kTU, 1001}}, units, floatValue(0x4, ".1f", celsiusMin, celsiusMax, 358.15)},
        // A list position is no code: 0 takes the kelvin bounds.
        {"Temperature3HighLimit", {{kTU, 0}}, units, floatValue(0x4, ".1f", 1e10, 358.15)},
        {"Temperature3Max", {{kTU, 1003}}, units,
         labelled(floatValue(0x204, ".1f", 1.8e10, -1e10),
                  "|en|PCB MAX. TEMP.|de|MAX  EL. TEMP|es|EL. MAX TEMP|it|EL. MAX TEMP|nl|EL. MAX. TEMP."
                  "|fr|Tmax \xC9LECTRONIQ")},
        {"PaTbTemperatureValue", {{kTU, 1000}}, units,
         labelled(floatValue(0x204, ".1f", 1e10, 0.0),
                  "|en|SENSOR TEMP.|de|TEMP. SENSOR|es|TEMP. SENSOR|it|SENS. DI TEMP.|nl|TEMP. SENSOR"
                  "|fr|TEMP. CELLULE")},
        {"TemperatureAbsoluteRange", {{kTU, 1001}}, units,
         labelled(floatValue(0x4, ".1f", celsiusMin, celsiusMax, 0.0),
                  "|en|TEMP Abs RANGE|de|TEMP Abs BEREICH|fr|TEMP Abs RANGE|it|TEMP Abs RANGE"
                  "|es|TEMP Abs RANGE|nl|TEMP Abs RANGE")},
        {"Temperature1SensorLowLimit", {{kSL, 4}, {kTU, 1002}}, units,
         floatValue(0x4, ".1f", fahrenheitMin, fahrenheitMax, 233.15)},
        {"Temperature1SensorHighLimit", {{kTU, 1002}}, units,
         floatValue(0x4, ".1f", fahrenheitMin, fahrenheitMax, 358.15)},
        {"UnderTemperature3Counter", {{kSL, 3}, {kTU, 1002}}, kNone,
         labelled(unsignedValue(0x204, 2, "5u", 65535),
                  "|en|PCB COUNT:T<Tmin|de|Z\xC4HL. EL. T<Tmin|es|EL. NUMB T<Tmin|it|NUM. T<Tmin EL"
                  "|nl|EL.AANTAL T<Tmin|fr|NBRE T<Tmin \xC9L")},
        {"OverTemperature3Counter", {}, kNone, unsignedValue(0x204, 2, "5u", 65535)},
        {"PaTbTemperatureStatus", {{kTU, 1002}}, kNone,
         labelled(unsignedValue(0x204, 1, "3u", 255),
                  "|en|TEMP. STATUS|de|TEMP. STATUS|es|ESTADO|it|TEMP. STATUS|nl|TEMP. STATUS|fr|TEMP. STATUT")},
    });
}

// Two-byte unsigned word, displayed with "x" and edited with "%u", with range number -1. Minimum
// and maximum are absent because the type has no bounds.
TEST_F(DiagnosisItemsTest, DiagnosisWordsAreShownInHexadecimalWithoutARange) {
    auto word = [](uint32_t mask, const char* label) {
        return State{.label = label, .mask = mask, .type = eDDUnsigned, .size = 2, .scaling = 1.0,
                     .display = "x", .edit = "%u", .maxRangeNo = -1, .defaultValue = num(0)};
    };
    // None of the words reads an item, whatever the lock state.
    check({
        {"PaPbDiagnosis1", {{kSL, 3}}, kNone,
         word(0x204, "|en|DIAGNOSIS A|de|DIAGNOSIS A|es|DIAGNOSIS A|it|DIAGNOSIS A|nl|DIAGNOSIS A|fr|DIAGNOSTIC A")},
        {"PaPbDiagnosisExtension3", {}, kNone,
         word(0x204, "|en|DIAG_EXTENSION C|de|DIAG_EXTENSION C|es|DIAG_EXTENSION C|it|DIAG_EXTENSION C"
                     "|nl|DIAG_EXTENSION C|fr|EXT.DIAGNOSTIC C")},
        {"PaPbDiagnosisMask2", {}, kNone,
         word(0x4, "|en|DIAG_MASK B|de|DIAG_MASK B|es|DIAG_MASK B|it|DIAG_MASK B|nl|DIAG_MASK B|fr|MASQ.DIAGNOST.B")},
        {"PaPbDiagnosisMaskExtension3", {{kSL, 4}}, kNone,
         word(0x4, "|en|DIAG_MASK_EXT. C|de|DIAG_MASK_EXT. C|es|DIAG_MASK_EXT. C|it|DIAG_MASK_EXT. C"
                   "|nl|DIAG_MASK_EXT. C|fr|EXT.MASQ.DIAG. C")},
    });
}

// Enumerator descriptions shared by several enumerations; they are compared byte for byte,
// spelling included.
const std::string kUnknown =
    "|en|Unknown|de|Unbekannt|es|Desconocido|it|Sconosciuto|nl|Onbekend|fr|Non d\xE9" "fini";
const std::string kSpecial = "|en|Special|de|Spezial|es|Especial|it|Speciale|nl|Speciaal|fr|Sp\xE9" "cial";
const std::string kNotUsed =
    "|en|Not used|de|Nicht benutzt|es|No utilizado|it|Non usato|nl|Niet gebruikt|fr|Non utililis\xE9";

// The change counter differs from the other counters only in mask 0x804 and in reading the lock
// state.
TEST_F(DiagnosisItemsTest, SensorIdentificationAndTheServiceRuleOfTheChangeCounter) {
    const State counter = labelled(unsignedValue(0x804, 2, "5u", 65535),
                                   "|en|SENSOR CHANGES|de|SENSORWECHSEL|es|CAMBIOS SENSOR|it|CAMBIO SENSORE"
                                   "|nl|SENSOR VERVANGEN|fr|NBR. CHG. CELL.");
    // Listed in the order the type returns its enumerators, not by value.
    const Enums materials = {
        {252, kUnknown},
        {41082, "|en|316L SST AuRh|de|316LSST AuRh|es|316LSST AuRh|it|316LSST AuRh|nl|RVS 316L AuRh|fr|316L AuRh"},
        {19, "|en|316L|de|316L rostfrei|es|Acero inox 316L|it|316L St. St.|nl|RVS 316L|fr|316L"},
        {30, "|en|AlloyC22/C276|de|AlloyC22/C276|es|AlloyC22/C276|it|AlloyC22/C276|nl|AlloyC22/C276|fr|AlloyC22/C276"},
        {4, "|en|Monel|de|Monel|es|Monel|it|Monel|nl|Monel|fr|Monel"},
        {5, "|en|Tantalum|de|Tantalum|es|Tantalum|it|Tantalio|nl|Tantaal|fr|Tantalum"},
        {34, "316SST PTFE"},
        {253, kSpecial},
        {18, "|en|Ceramic|de|Keramik|es|Cer\xE1mico|it|Ceramica|nl|Keramiek|fr|C\xE9ramique"},
    };
    const Enums measurementTypes = {
        {252, kUnknown},
        {1, "|en|Differential|de|Differentiell|es|Diferencial|it|Differenziale|nl|Verschildruk|fr|Diff\xE9rentiel"},
        {2, "|en|Gauge|de|Relativ|es|Relativa|it|Relativa|nl|Relatief|fr|Relative"},
        {3, "|en|Absolut|de|Absolut|es|Absoluto|it|Assoluta|nl|Absoluut|fr|Absolu"},
        {4, "|en|multi|de|multi|es|multi|it|multi|nl|Multi|fr|multi"},
    };
    // Exactly one lock lookup in every case. The double 4.0 unlocks like 4, while an empty value,
    // 3 or 0 leaves the counter read-only.
    check({
        // Writable at service unlock (4) alone, after one lookup; 3 is not
        // enough here.
        {"NumberOfSensorChanges", {{kSL, 4}}, kOneLock, writable(counter)},
        {"NumberOfSensorChanges", {{kSL, 3}}, kOneLock, counter},
        {"NumberOfSensorChanges", {{kSL, 0}}, kOneLock, counter},
        {"NumberOfSensorChanges", {{kSL, 4.0}}, kOneLock, writable(counter)},
        {"NumberOfSensorChanges", {{kSL, CDDCommonVariant()}}, kOneLock, counter},
        {"SensorHardwareRevision", {{kSL, 4}}, kNone,
         labelled(unsignedValue(0x4, 1, "3u", 255),
                  "|en|SENS H/WARE REV|de|SENSOR HW REV.|es|SENS H/WARE REV|it|REV. HW SENSORE"
                  "|nl|SENSORHW. REV.|fr|REVIS.HW.CELLULE")},
        {"SensorDiaphragmMaterial", {{kSL, 3}}, kNone,
         labelled(enumerated(252, materials),
                  "|en|MAT. MEMBRANE|de|MAT. MEMBRAN|es|MEMBRANA|it|MEMBRANA|nl|MEMBRAAN MAT."
                  "|fr|MAT\xC9RIAU MEMBRA.")},
        {"SensorMeasurementType", {{kSL, 4}}, kNone,
         labelled(enumerated(252, measurementTypes),
                  "|en|SENSOR MEAS.TYPE|de|SENSORMESSTYP|es|SENSOR MEAS.TYPE|it|TIPO SENSORE"
                  "|nl|SENSOR MEETTYPE|fr|TYPE DE MESURE")},
    });
}

TEST_F(DiagnosisItemsTest, ProcessSealAndConnectionAreWritableWhileUnlocked) {
    // Seals and connections both start with 250, which is their default.
    const Enums seals = {
        {250, kNotUsed},
        {252, kUnknown},
        {253, kSpecial},
        {11, "|en|FKM Viton|de|FKM Viton|es|FPM Viton|it|FPM Viton|nl|FPM Viton|fr|FPM Viton"},
        {12, "NBR"},
        {13, "EPDM"},
        {14, "|en|Urethane|de|Urethan|es|Urethane|it|Uretano|nl|Urethaan|fr|Urethane"},
        {21, "IIR"},
        {22, "|en|Kalrez|de|Kalrez|es|Kalrez|it|Kalrez|nl|Kalrez|fr|Kalrez"},
        {41024, "|en|FKM Viton Oxyg|de|FKM Viton Sauerst|es|FKM Viton Oxygeno|it|FKM Viton OSSIGENO"
                "|nl|FKM Viton Zuurst.|fr|FKM Viton Oxyg"},
        {41039, "CR"},
        {41028, "MVQ"},
        {36, "|en|PTFE Glass|de|PTFE Glas|es|PTFE Glass|it|PTFE Glass|nl|PTFE Glas|fr|PTFE Verre"},
        {37, "|en|PTFE Graphite|de|PTFE Graphit|es|PTFE Grafito|it|PTFE Grafite|nl|PTFE Grafiet|fr|PTFE Graphite"},
        {41025, "|en|PTFE Oxygen|de|PTFE f. Sauerstoff|es|PTFE Oxigeno|it|PTFE per ossigeno|nl|PTFE Zuurst."
                "|fr|PTFE Oxyg\xE8ne"},
        {41026, "|en|Copper|de|Kupfer|es|Cobre|it|Rame|nl|Koper|fr|Cuivre"},
        {41027, "|en|Copper f. Oxygen|de|Kupfer f. Sauerst.|es|Cobre para oxigeno|it|Rame per Ossigeno"
                "|nl|Koper v. Zuurst.|fr|Cuivre p. Oxyg\xE8ne"},
    };
    const Enums connections = {
        {250, kNotUsed},
        {252, kUnknown},
        {253, kSpecial},
        {40980, "|en|Oval Flange|de|Ovalflansch|es|Brida oval|it|Flangia ovale|nl|DP aansluiting|fr|Type bride Ovale"},
        {40979, "|en|Thread female|de|Gewinde female|es|Rosca hembra|it|Filetto femmina|nl|Draad female"
                "|fr|Filetage femelle"},
        {40978, "|en|Thread male|de|Gewinde male|es|Rosca macho|it|Filetto maschio|nl|Draad male|fr|Filetage male"},
        {40977, "|en|Flange|de|Flansch|es|Brida|it|Flangia|nl|Flens|fr|Connection proc."},
        {40976, "|en|Remote Seal|de|Druckmittler|es|Sello remoto|it|Remote Seal|nl|Voorzet membr.|fr|S\xE9parateur"},
    };
    const State seal = labelled(enumerated(250, seals),
                                "|en|SEAL TYPE|de|MAT. DICHTUNG|es|MAT HERMETIZAC|it|MAT. GUARNIZ."
                                "|nl|MAT. AFDICHTING|fr|MAT\xC9RIAU JOINT");
    const State connection = labelled(enumerated(250, connections),
                                      "|en|PROC.CONN.TYPE|de|TYP ANSCHLUSS|es|PROC.CONN.TYPE|it|TIPO CONNESSIONE"
                                      "|nl|TYPE AANSLUITING|fr|RACCORD PROCESS");
    // Lock 3 grants write after one lookup. Any other value reads the lock again, and only 4 then
    // grants write, so 2, 13 and 0 stay read-only after two lookups.
    check({
        {"ProcessFlangeGasketMaterial", {{kSL, 3}}, kOneLock, writable(seal)},
        {"ProcessFlangeGasketMaterial", {{kSL, 4}}, kTwoLocks, writable(seal)},
        {"ProcessFlangeGasketMaterial", {{kSL, 2}}, kTwoLocks, seal},
        {"ProcessFlangeGasketMaterial", {{kSL, 13}}, kTwoLocks, seal},
        {"ProcessConnectionModel", {{kSL, 3}}, kOneLock, writable(connection)},
        {"ProcessConnectionModel", {{kSL, 0}}, kTwoLocks, connection},
    });
}

// Alarm values read the output scale unit once per bound. Time stamps, subcodes and states read
// nothing.
TEST_F(DiagnosisItemsTest, LimitAlarmRecordsAreReadOnlyAndTheirValueReadsTheOutputUnitTwice) {
    const Names units = {kAOU, kAOU};
    const State value = labelled(floatValue(0x204, ".4f", 1e10, 0.0),
                                 "|en|VALUE|de|VALUE|es|VALOR|it|VALUE|nl|VALUE|fr|VALEUR");
    // The two stamp labels hold the same texts with the language segments in different order. HiHi
    // and Hi use this one, Lo and LoLo the other, and labels are compared exactly.
    const std::string stampEnDeFr = "|en|TIME_STAMP|de|TIME_STAMP|fr|TEMPS ESTEMPILLE|it|TIME_STAMP"
                                    "|es|DATACI\xD3N|nl|TIME_STAMP";
    const std::string stampEnDeEs = "|en|TIME_STAMP|de|TIME_STAMP|es|DATACI\xD3N|it|TIME_STAMP"
                                    "|nl|TIME_STAMP|fr|TEMPS ESTEMPILLE";
    const State subcode = labelled(unsignedValue(0x204, 2, "5u", 65535),
                                   "|en|SUBCODE|de|SUBCODE|es|SUB C\xD3" "DIGO|it|SUBCODE|nl|SUBCODE|fr|CODE SUB");
    const State unacknowledged = labelled(unsignedValue(0x204, 1, "3u", 255),
                                          "|en|UNACKNOWLEDGED|de|UNACKNOWLEDGED|es|NO RECONOCIDO"
                                          "|it|UNACKNOWLEDGED|nl|UNACKNOWLEDGED|fr|NON RECONNU");
    const State alarmState = labelled(unsignedValue(0x204, 1, "3u", 255),
                                      "|en|ALARM_STATE|de|ALARM_STATE|es|ALARMA ESTADO|it|ALARM_STATE"
                                      "|nl|ALARM_STATE|fr|ETAT ALARME");
    check({
        // Every output unit, listed, unlisted or absent, gives +-1e10, after
        // exactly two lookups; the lock state is never read.
        {"PaAiHiHiAlmValue", {{kSL, 3}, {kAOU, 1342}}, units, value},
        {"PaAiHiHiAlmValue", {{kAOU, 45}}, units, value},
        {"PaAiHiAlmValue", {{kSL, 4}, {kAOU, 1138}}, units, value},
        {"PaAiLoAlmValue", {{kAOU, 133}}, units, value},
        {"PaAiLoLoAlmValue", {{kAOU, -1}}, units, value},
        {"PaAiLoLoAlmValue", {{kAOU, CDDCommonVariant()}}, units, value},
        {"PaAiHiHiAlmTimeStamp", {{kSL, 3}}, kNone, labelled(timeStamp(), stampEnDeFr)},
        {"PaAiHiAlmTimeStamp", {}, kNone, labelled(timeStamp(), stampEnDeFr)},
        {"PaAiLoAlmTimeStamp", {}, kNone, labelled(timeStamp(), stampEnDeEs)},
        {"PaAiLoLoAlmTimeStamp", {{kSL, 4}}, kNone, labelled(timeStamp(), stampEnDeEs)},
        {"PaAiHiHiAlmSubcode", {{kSL, 3}}, kNone, subcode},
        {"PaAiLoLoAlmSubcode", {}, kNone, subcode},
        {"PaAiHiAlmUnacknowledged", {{kSL, 4}}, kNone, unacknowledged},
        {"PaAiLoAlmAlarmState", {}, kNone, alarmState},
        {"PaAiLoLoAlmAlarmState", {{kSL, 3}}, kNone, alarmState},
    });
}

// The simulated value reads lock, decimals and pressure unit. Its write flag comes from the lock
// and its bounds from the unit.
TEST_F(DiagnosisItemsTest, SimulationRecordIsWritableWhileUnlockedAndItsValueFollowsDecimalsAndPressureUnit) {
    auto simulated = [](const char* format, double limit) {
        return floatValue(0x4, format, limit, 0.0);
    };
    const State status = labelled(unsignedValue(0x4, 1, "3u", 255, 128),
                                  "|en|SIM_STATUS|de|SIM_STATUS|es|ESTADO SIM.|it|SIM_STATUS|nl|SIM_STATUS"
                                  "|fr|STATUS SIMULAT.");
    const State enabled = labelled(unsignedValue(0x4, 1, "3u", 255),
                                   "|en|SIM_ENABLE|de|SIM_ENABLE|es|HABILITAR SIM.|it|SIM_ENABLE|nl|SIM_ENABLE"
                                   "|fr|SIMULATION VALID");
    // Lock 3 gives one lock lookup, and 2 is first in the order, so 1 + 1 decimal lookups. With
    // lock 4, decimals 4 are sixth, so 12 lookups and write. With lock 5, 5 is fourth, so 8
    // lookups and no write. Decimals 255 match nothing and give "%G"; unit 7 falls to ±1e10.
    check({
        // Lock state, then the decimals (order 2, 0, 1, 5, 3, 4) for edit and
        // display, then the pressure unit for each bound.
        {"PaAiSimulateSimulateValue", {{kSL, 3}, {kDMF, 2}, {kPU, 1137}}, Names{kSL, kDMF, kDMF, kPU, kPU},
         labelled(writable(simulated(".2f", kNextAbove100000)),
                  "|en|SIM_VALUE|de|SIM_VALUE|es|VALOR SIM.|it|SIM_VALUE|nl|SIM_VALUE|fr|VALEUR SIMULE")},
        {"PaAiSimulateSimulateValue", {{kSL, 4}, {kDMF, 4}, {kPU, 34664}},
         kTwoLocks + repeat(kDMF, 12) + Names{kPU, kPU}, writable(simulated(".4f", kNextBelow208854000))},
        {"PaAiSimulateSimulateValue", {{kSL, 5}, {kDMF, 5}, {kPU, 1138}},
         kTwoLocks + repeat(kDMF, 8) + Names{kPU, kPU}, simulated(".5f", 1e8)},
        {"PaAiSimulateSimulateValue", {{kSL, 0}, {kDMF, 255}, {kPU, 7}},
         kTwoLocks + repeat(kDMF, 12) + Names{kPU, kPU}, simulated("%G", 1e10)},
        {"PaAiSimulateSimulateStatus", {{kSL, 3}}, kOneLock, writable(status)},
        {"PaAiSimulateSimulateStatus", {{kSL, 2}}, kTwoLocks, status},
        {"PaAiSimulateSimulateEnabled", {{kSL, 4}}, kTwoLocks, writable(enabled)},
        {"PaAiSimulateSimulateEnabled", {{kSL, 1}}, kTwoLocks, enabled},
    });
}

// --- The shared tables on every variable that carries them ---------------------

TEST_F(DiagnosisItemsTest, EveryPressureAndTemperatureVariableCarriesTheOneTableOfItsUnit) {
    // Every variable bounded by the pressure table, including the simulated value, which also
    // reads lock and decimals first.
    const char* pressures[] = {"Pressure1AbsoluteRange", "Pressure1SensorLowLimit", "Pressure1SensorHighLimit",
                               "SensorMinAbsoluteLimit", "SensorMaxAbsoluteLimit", "PaTbTrimmedValueValue",
                               "PaTbSecondaryValue1Value", "PaAiSimulateSimulateValue"};
    const char* temperatures[] = {"TemperatureAbsoluteRange", "Temperature1SensorLowLimit",
                                  "Temperature1SensorHighLimit", "Temperature3Max", "Temperature3LowLimit",
                                  "Temperature3HighLimit", "PaTbTemperatureValue"};
    // One table entry: a unit code and the bounds it must produce; code 1995 and 3 show codes that
    // give ±1e10.
    struct Row {
        int unit;
        double minimum, maximum;
    };
    const Row pressureRows[] = {{1995, -1e10, 1e10},       {1138, -1e8, 1e8},
                                {1149, -1019730000, 1019730000}, {1152, -3345600, 3345600},
                                {1141, -1450330, 1450330}, {1144, -101973000, 101973000},
                                {1145, -101973, 101973},   {1155, -2953000, 2953000}};
    const Row temperatureRows[] = {{1001, -10000000273.15, 9999999726.85}, {1003, -1.8e10, 1.8e10}, {3, -1e10, 1e10}};
    // Structured bindings over two tuples pair each name list with its selector item and its rows,
    // so both tables share one loop.
    for (const auto& [names, selector, rows] :
         {std::tuple{std::vector<const char*>(std::begin(pressures), std::end(pressures)), kPU,
                     std::vector<Row>(std::begin(pressureRows), std::end(pressureRows))},
          std::tuple{std::vector<const char*>(std::begin(temperatures), std::end(temperatures)), kTU,
                     std::vector<Row>(std::begin(temperatureRows), std::end(temperatureRows))}}) {
        for (const char* name : names) {
            for (const Row& row : rows) {
                SCOPED_TRACE(std::string(name) + " " + selector + "=" + std::to_string(row.unit));
                Names lookups;
                // Lock and decimals are set to 1, so lookups that do not affect the bounds still
                // find a value. Only the bounds and the final lookups are checked.
                const State s = request(name, {{kSL, 1}, {kDMF, 1}, {selector, row.unit}}, &lookups);
                EXPECT_EQ(s.minimum, dbl(row.minimum));
                EXPECT_EQ(s.maximum, dbl(row.maximum));
                // The size is asserted first, so `end() - 2` cannot point before the start of the
                // list.
                ASSERT_GE(lookups.size(), 2u);
                // Whatever a variable reads first, its last two lookups must be the unit item,
                // once per bound.
                EXPECT_EQ(Names(lookups.end() - 2, lookups.end()), (Names{selector, selector}));
            }
        }
    }
}

// --- Lookups that answer differently within one request -------------------------

using DiagnosisItemsChangingValuesTest =
    dtmtest::ScriptedShellTest<&CAttributeCalculationBase::calculateAttributes12>;

// The scripted shell answers each lookup of an item with the next scripted value, keeping the last
// one. Requests here go through the version-12 operation.
TEST_F(DiagnosisItemsChangingValuesTest, EachFormatTestAndEachBoundReadsItsOwnValue) {
    // Edit chain (3, 0, ...): 9 fails the first test, 0 passes the second;
    // the display chain then reads 5 six times (the last value stays).
    shell.script[kDMF] = {9, 0, 5};
    shell.script[kPVU] = {1138, 1998};
    // Edit: 9 fails test 3 and 0 passes test 0, giving ".0f". Display: 5 fails tests 3, 0, 1, 4
    // and 2 and passes on the sixth lookup, giving ".5f". The two scripted units go to the two
    // bounds.
    auto measured = request("PaTbPrimaryValueValue");
    EXPECT_EQ(text(measured->getTypeInfo()->getEditFormat()), std::optional<std::string>(".0f"));
    EXPECT_EQ(text(measured->getTypeInfo()->getDisplayFormat()), std::optional<std::string>(".5f"));
    EXPECT_EQ(shell.lookups(), (repeat(kDMF, 2) + repeat(kDMF, 6) + Names{kPVU, kPVU}));

    // Simulated value (2, 0, 1, 5, 3, 4): the edit format from a 1, the
    // display format from a 2; minimum and maximum from different units.
    shell.script[kSL] = {2, 4};
    // Order 2, 0, 1, 5, 3, 4. Edit: 7 fails 2, 7 fails 0, and 1 passes 1, giving ".1f" after 3
    // lookups. Display: the next value, 2, passes the first test, giving ".2f" after one lookup.
    shell.script[kDMF] = {7, 7, 1, 2};
    // 1137 is read for the minimum, so -`kNextAbove100000`, and 1138 for the maximum, so 1e8. Each
    // bound takes its own lookup.
    shell.script[kPU] = {1137, 1138};
    auto simulated = request("PaAiSimulateSimulateValue");
    EXPECT_TRUE(simulated->getHandling(eDDHandlingWrite));
    EXPECT_EQ(text(simulated->getTypeInfo()->getEditFormat()), std::optional<std::string>(".1f"));
    EXPECT_EQ(text(simulated->getTypeInfo()->getDisplayFormat()), std::optional<std::string>(".2f"));
    EXPECT_EQ(describe(simulated->getTypeInfo()->getMinValues().at(0)), dbl(-kNextAbove100000));
    EXPECT_EQ(describe(simulated->getTypeInfo()->getMaxValues().at(0)), dbl(1e8));
    EXPECT_EQ(shell.lookups(), (kTwoLocks + repeat(kDMF, 3) + Names{kDMF} + Names{kPU, kPU}));

    // A temperature whose unit changes between its bounds.
    shell.script[kTU] = {1001, 1002};
    auto limit = request("Temperature3LowLimit");
    EXPECT_EQ(describe(limit->getTypeInfo()->getMinValues().at(0)), dbl(-10000000273.15));
    EXPECT_EQ(describe(limit->getTypeInfo()->getMaxValues().at(0)), dbl(17999999540.33));
    EXPECT_EQ(shell.lookups(), (Names{kTU, kTU}));
}

TEST_F(DiagnosisItemsChangingValuesTest, AShellWithoutValuesLeavesEveryTestUnmetAndEveryTableAtItsElseBounds) {
    // Every lookup is still made; a missing value passes no test, so the
    // formats stay "%G", the bounds are the tables' else bounds and nothing
    // becomes writable.
    shell.noValues = true;
    // The primary value makes six failed lookups for the edit format and six for the display
    // format, then one unit lookup per bound; both formats fall to "%G" and the bounds to ±1e10.
    auto measured = request("PaTbPrimaryValueValue");
    EXPECT_EQ(shell.lookups(), (repeat(kDMF, 12) + Names{kPVU, kPVU}));
    EXPECT_EQ(text(measured->getTypeInfo()->getEditFormat()), std::optional<std::string>("%G"));
    EXPECT_EQ(text(measured->getTypeInfo()->getDisplayFormat()), std::optional<std::string>("%G"));
    EXPECT_EQ(describe(measured->getTypeInfo()->getMinValues().at(0)), dbl(-1e10));
    EXPECT_EQ(describe(measured->getTypeInfo()->getMaxValues().at(0)), dbl(1e10));

    // Two lock lookups with no value grant no write, while reading stays allowed.
    auto simulated = request("PaAiSimulateSimulateValue");
    EXPECT_EQ(shell.lookups(), (kTwoLocks + repeat(kDMF, 12) + Names{kPU, kPU}));
    EXPECT_FALSE(simulated->getHandling(eDDHandlingWrite));
    EXPECT_TRUE(simulated->getHandling(eDDHandlingRead));
    EXPECT_EQ(describe(simulated->getTypeInfo()->getMaxValues().at(0)), dbl(1e10));

    // The counter still makes its single lock lookup and stays read-only.
    auto counter = request("NumberOfSensorChanges");
    EXPECT_EQ(shell.lookups(), kOneLock);
    EXPECT_FALSE(counter->getHandling(eDDHandlingWrite));

    // With no unit value the temperature limit keeps the kelvin bounds ±1e10.
    auto limit = request("Temperature1SensorHighLimit");
    EXPECT_EQ(shell.lookups(), (Names{kTU, kTU}));
    EXPECT_EQ(describe(limit->getTypeInfo()->getMinValues().at(0)), dbl(-1e10));
    EXPECT_EQ(describe(limit->getTypeInfo()->getMaxValues().at(0)), dbl(1e10));
}

// --- Commands ------------------------------------------------------------------------

TEST_F(DiagnosisItemsTest, EachCommandTransfersItsOneVariableAtItsSlotAndIndex) {
    // One command row: catalog id, transferred variable, direction, and the slot and index it
    // uses.
    struct Command {
        int32_t id;
        const char* variable;
        enumDDCommandOperationType operation;
        int32_t slot, index;
    };
    constexpr auto kRead = eDDOperationRead;
    constexpr auto kWrite = eDDOperationWrite;
    const Command commands[] = {
        {263, "Temperature3Max", kRead, 0, 102},
        {267, "UnderTemperature3Counter", kRead, 0, 103},
        {272, "OverTemperature3Counter", kRead, 0, 101},
        {278, "NumberOfSensorChanges", kRead, 2, 137},
        {279, "NumberOfSensorChanges", kWrite, 2, 137},
        {284, "Pressure1AbsoluteRange", kRead, 2, 206},
        {286, "Pressure1SensorLowLimit", kRead, 2, 26},
        {290, "Pressure1SensorHighLimit", kRead, 2, 25},
        {292, "TemperatureAbsoluteRange", kRead, 2, 97},
        {294, "Temperature1SensorLowLimit", kRead, 2, 98},
        {296, "Temperature1SensorHighLimit", kRead, 2, 99},
        {298, "Temperature3LowLimit", kRead, 0, 99},
        {300, "Temperature3HighLimit", kRead, 0, 100},
        {302, "SensorDiaphragmMaterial", kRead, 2, 37},
        {306, "SensorHardwareRevision", kRead, 2, 100},
        {310, "SensorMinAbsoluteLimit", kRead, 2, 143},
        {317, "SensorMaxAbsoluteLimit", kRead, 2, 144},
        {319, "SensorMeasurementType", kRead, 2, 32},
        {331, "ProcessFlangeGasketMaterial", kRead, 2, 40},
        {332, "ProcessFlangeGasketMaterial", kWrite, 2, 40},
        {339, "ProcessConnectionModel", kRead, 2, 41},
        {340, "ProcessConnectionModel", kWrite, 2, 41},
    };
    std::size_t inRange = 0;
    // Counts every command in ids 262 to 343; the count must equal the listed rows, so an extra or
    // missing command fails.
    for (int32_t id = 262; id <= 343; ++id) inRange += dtm::findItem(id)->kind == eDDCommand;
    EXPECT_EQ(inRange, std::size(commands));
    for (const Command& c : commands) {
        // Command names are "read_" or "write_" followed by the variable's name, and the catalog
        // row at the id must carry that name.
        const std::string name = std::string(c.operation == kRead ? "read_" : "write_") + c.variable;
        SCOPED_TRACE(name);
        const dtm::CatalogRow* row = dtm::findItem(c.id);
        ASSERT_TRUE(row && row->kind == eDDCommand && row->name == name) << "not at id " << c.id;
        auto object = item(name);
        shell().clearCalls();
        // Commands go through the version-05 operation, which must return the same object and make
        // no shell call.
        ASSERT_EQ(calc().calculateAttributes05(kContext, object.get()), object.get());
        EXPECT_TRUE(shell().calls().empty()) << "a command asks the shell nothing";
        const auto* command = dynamic_cast<const CDDCommand*>(object.get());
        ASSERT_NE(command, nullptr);
        EXPECT_TRUE(command->getAttributesAvailable());
        // Slot, index and transaction set are asserted present before use, so a missing one stops
        // this command instead of crashing.
        ASSERT_TRUE(command->getSlot() && command->getIndex() && command->getTransactionSet());
        EXPECT_EQ(command->getSlot()->getSlot(), c.slot);
        EXPECT_EQ(command->getIndex()->getIndex(), c.index);
        EXPECT_EQ(command->getOperation(), c.operation);
        ASSERT_EQ(command->getTransactionSet()->items().size(), 1u);
        const CDDTransaction& transaction = command->getTransactionSet()->items()[0];
        EXPECT_EQ(transaction.getNumber(), 0);
        ASSERT_TRUE(transaction.getRequest() && transaction.getReply());
        // A read carries the variable in its reply and a write in its request; the other list must
        // be empty.
        const CDDDataItemList& carrying = c.operation == kRead ? *transaction.getReply() : *transaction.getRequest();
        const CDDDataItemList& empty = c.operation == kRead ? *transaction.getRequest() : *transaction.getReply();
        EXPECT_TRUE(empty.items().empty());
        ASSERT_EQ(carrying.items().size(), 1u);
        EXPECT_EQ(carrying.items()[0].getKind(), eDDDataItemVariable);
        // The single data item refers to the variable by definition name, with mask 0.
        EXPECT_EQ(carrying.items()[0].getMask(), 0);
        EXPECT_EQ(carrying.items()[0].reference().getDefinition()->getName().str(), c.variable);
    }
}

// --- The whole range --------------------------------------------------------------

TEST_F(DiagnosisItemsTest, EveryVariableFrom262To343AnswersAndReadsOnlyItsOwnItems) {
    // The items each variable reads, with every value set to one that matches
    // no test; every other variable reads nothing.
    const Names pressureRange = {kPU, kPU};
    // Expected lookups per variable; the map holds all 25 variables here that read anything.
    const Names temperatureRange = {kTU, kTU};
    const Names outputRange = {kAOU, kAOU};
    const std::map<std::string, Names> reads = {
        {"PaTbPrimaryValueValue", repeat(kDMF, 12) + Names{kPVU, kPVU}},
        {"Pressure1AbsoluteRange", pressureRange},
        {"Pressure1SensorLowLimit", pressureRange},
        {"Pressure1SensorHighLimit", pressureRange},
        {"SensorMinAbsoluteLimit", pressureRange},
        {"SensorMaxAbsoluteLimit", pressureRange},
        {"PaTbTrimmedValueValue", pressureRange},
        {"PaTbSecondaryValue1Value", pressureRange},
        {"TemperatureAbsoluteRange", temperatureRange},
        {"Temperature1SensorLowLimit", temperatureRange},
        {"Temperature1SensorHighLimit", temperatureRange},
        {"Temperature3Max", temperatureRange},
        {"Temperature3LowLimit", temperatureRange},
        {"Temperature3HighLimit", temperatureRange},
        {"PaTbTemperatureValue", temperatureRange},
        {"NumberOfSensorChanges", kOneLock},
        {"PaAiHiHiAlmValue", outputRange},
        {"PaAiHiAlmValue", outputRange},
        {"PaAiLoAlmValue", outputRange},
        {"PaAiLoLoAlmValue", outputRange},
        {"ProcessFlangeGasketMaterial", kTwoLocks},
        {"ProcessConnectionModel", kTwoLocks},
        {"PaAiSimulateSimulateStatus", kTwoLocks},
        {"PaAiSimulateSimulateValue", kTwoLocks + repeat(kDMF, 12) + pressureRange},
        {"PaAiSimulateSimulateEnabled", kTwoLocks},
    };
    // 99 matches no lock, decimals or unit test, so formats, bounds and write handling take their
    // fallback outcomes.
    const std::vector<NamedValue> values = {{kSL, 99}, {kDMF, 99}, {kPVU, 99}, {kAOU, 99}, {kPU, 99}, {kTU, 99}};
    int variables = 0;
    for (int32_t id = 262; id <= 343; ++id) {
        const dtm::CatalogRow* row = dtm::findItem(id);
        ASSERT_NE(row, nullptr);
        // Commands and other kinds in the range are skipped; only variables are requested and
        // counted.
        if (row->kind != eDDVariable) continue;
        ++variables;
        const std::string name(row->name);
        SCOPED_TRACE(name);
        Names lookups;
        // The operation index is id modulo 18, so the variables are spread over the entries of
        // `kAttributeOperations`.
        const State s = request(name, values, &lookups, kAttributeOperations[static_cast<std::size_t>(id) % 18]);
        const auto it = reads.find(name);
        // A variable absent from the map must make no lookup at all.
        EXPECT_EQ(lookups, it == reads.end() ? kNone : it->second);
        // Mask and type must match the catalog row of the id, not a value written into this test.
        EXPECT_EQ(s.mask, row->classMask);
        EXPECT_EQ(s.type, row->typeCode);
        EXPECT_TRUE(s.read);
        EXPECT_FALSE(s.write);
        EXPECT_TRUE(s.label && !s.label->empty());
        EXPECT_EQ(s.help, std::optional<std::string>(""));
        // Every type except float must have a size, and floats must have none.
        EXPECT_EQ(s.size.has_value(), s.type != eDDFloat) << "a size for every type but float";
        EXPECT_TRUE(s.defaultValue.has_value());
        EXPECT_FALSE(s.constantUnit.has_value());
        EXPECT_FALSE(s.actions);
        if (s.type == eDDFloat) {
            // Floats: one range, its bounds and default doubles.
            EXPECT_EQ(s.maxRangeNo, std::optional<int32_t>(0));
            // `rfind(prefix, 0) == 0` is a starts-with test. The minimum must be a negative
            // double, and `value_or("")` makes a missing bound fail.
            EXPECT_EQ(s.minimum.value_or("").rfind("double -", 0), 0u) << s.minimum.value_or("-");
            EXPECT_EQ(s.maximum.value_or("").rfind("double ", 0), 0u) << s.maximum.value_or("-");
            EXPECT_EQ(s.defaultValue->rfind("double ", 0), 0u) << *s.defaultValue;
        }
    }
    // Exactly 60 of the ids from 262 to 343 are variables.
    EXPECT_EQ(variables, 60);
}

}  // namespace
