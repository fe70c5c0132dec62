// Attributes of the linearisation table items as the shell receives them: the
// 64 table points and the two axis variables with their ranges and lookups,
// the working variables, the collection tree, the point arrays, the editor
// menu and the attributes of the table methods; and the runs of the table
// methods through the simulated device, every send failing in turn, and of
// the edit methods.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "core/Catalog.h"

namespace refshell {

// A recorded call as text, for readable failures.
[[maybe_unused]] static void PrintTo(const Call& call, std::ostream* os) {
    *os << call.operation;
    for (const std::string& argument : call.arguments) *os << " " << argument;
}

}  // namespace refshell

namespace {

using dtmtest::NamedValue;
using dtmtest::ShellTest;
using dtmtest::describe;
using Names = std::vector<std::string>;

constexpr int32_t kContext = 23;


// Minimum / maximum of range 0.
std::string bounds(const CDDVariable& v) {
    // Only range 0 is compared. A type whose minimum or maximum list does not hold exactly one
    // entry yields the text "not one range", so a variable with no range or with several still
    // compares as a string and does not fail on at().
    const CDDType& type = *v.getTypeInfo();
    if (type.getMinValues().size() != 1 || type.getMaxValues().size() != 1) return "not one range";
    return describe(type.getMinValues().at(0)) + " / " + describe(type.getMaxValues().at(0));
}
// Builds the same "min / max" text from plain doubles, so expected values can be written as
// numbers, e.g. bounds(-20.0, 220.0) gives describe(-20.0) + " / " + describe(220.0).
std::string bounds(double minimum, double maximum) { return describe(minimum) + " / " + describe(maximum); }

std::string handling(const CDDVariable& v) {
    // Two letters, read then write: "rw", "r-" for read only, "--" for neither.
    return std::string(v.getHandling(eDDHandlingRead) ? "r" : "-") + (v.getHandling(eDDHandlingWrite) ? "w" : "-");
}

// Renders an optional attribute for the summary text: an empty optional becomes "unset", a CStrPP
// its string, a variant its describe() text, and any other type goes through std::to_string, so a
// double scaling of 1 prints as "1.000000".
template <typename T>
std::string optional(const std::optional<T>& value) {
    // Unset and set-but-empty stay apart: an empty optional gives "unset", while a present empty
    // string gives nothing after the "=", as in "help=" of the lock copies.
    if (!value) return "unset";
    if constexpr (std::is_same_v<T, CStrPP>)
        return value->str();
    else if constexpr (std::is_same_v<T, CDDCommonVariant>)
        return describe(*value);
    else
        return std::to_string(*value);
}

// Everything a working variable of the table carries but its ranges and
// enumerators.
std::string summary(const CDDVariable& v) {
    // The pieces are joined in a fixed order with single spaces, so an expected summary must list
    // label, help, class, handling, type, size, scaling, display, edit, ranges, default and
    // enumIndex in that order.
    const CDDType& type = *v.getTypeInfo();
    std::string text = "label=" + optional(v.getLabel()) + " help=" + optional(v.getHelp()) +
                       " class=" + std::to_string(v.variableClass().getMask()) + " handling=" + handling(v) +
                       " type=" + std::to_string(type.getType()) + " size=" + optional(type.getSize()) +
                       " scaling=" + optional(type.getScalingFactor()) + " display=" + optional(type.getDisplayFormat()) +
                       " edit=" + optional(type.getEditFormat()) + " ranges=" + optional(type.getMaxRangeNo()) +
                       " default=" + optional(type.getDefaultValue()) + " enumIndex=" + optional(type.getMaxEnumIndex());
    // The bounds part is appended only when the type has a minimum or a maximum value, so
    // variables without a range end at "enumIndex=..." with no " bounds=" part.
    if (!type.getMinValues().empty() || !type.getMaxValues().empty()) text += " bounds=" + bounds(v);
    return text;
}

// One text per enumerator in list order: the value, a space, the description, and " +help" only
// when the enumerator's help text is non-empty, e.g. "3 UPLOAD_CANCELED".
Names enumerators(const CDDVariable& v) {
    Names texts;
    for (const CDDEnumerator& e : v.getTypeInfo()->enumerators().items())
        texts.push_back(std::to_string(e.getValue()) + " " + e.getDescription().str() + (e.getHelp().str().empty() ? "" : " +help"));
    return texts;
}

// A null action list gives an empty vector, so a variable without post-edit actions compares equal
// to Names{}.
Names actionNames(const CDDDefinitionList* list) {
    Names names;
    if (list)
        for (const CDDDefinition& d : list->items()) names.push_back(d.getName().str());
    return names;
}

// Table point names are the axis letter, "Value", the point number in two digits and "_00_00",
// e.g. ('Y', 7) gives "YValue07_00_00"; the 32-byte buffer leaves room for any two-digit number.
std::string pointName(char axis, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%cValue%02d_00_00", axis, n);
    return text;
}

// Fixture for the attribute tests; request() is static, so the loops below can call it many times
// within one test, each call yielding one freshly calculated item.
class LinearisationItemsTest : public ShellTest {
protected:
    // The values, then the item's attributes through one of the attribute
    // operations; every lookup carries the request's context.
    template <typename T = CDDVariable>
    static std::unique_ptr<T> request(const std::string& name, const std::vector<NamedValue>& values = {}) {
        // Reset comes first and clearCalls comes after the values are set, so the recorded calls
        // and lookups that the tests compare are those of the attribute calculation alone.
        shell().reset();
        for (const NamedValue& v : values) shell().setValue(v.name, v.value);
        shell().clearCalls();
        std::unique_ptr<CDDObject> object = item(name);
        // The calculation must hand back the very object it was given.
        EXPECT_EQ(calc().calculateAttributes11(kContext, object.get()), object.get());
        // Every value lookup made during the calculation must carry the request's context as its
        // first argument.
        for (const refshell::Call& call : shell().calls())
            if (call.operation == "getItemValue") {
                EXPECT_EQ(call.arguments.at(0), std::to_string(kContext));
            }
        EXPECT_TRUE(shell().messages().empty()) << name;
        EXPECT_TRUE(object->getAttributesAvailable()) << name;
        // On a class mismatch the failure is recorded and null is returned. Otherwise the object's
        // ownership moves from the CDDObject pointer to a pointer of the requested type; release()
        // comes first so the object is owned by one unique_ptr only.
        auto* typed = dynamic_cast<T*>(object.get());
        if (!typed) {
            ADD_FAILURE() << name << " has another class";
            return nullptr;
        }
        object.release();
        return std::unique_ptr<T>(typed);
    }
};

// --- Table points -------------------------------------------------------

// The lookups of one X bound: LevelType, then the pair twice, then the
// bound's own item.
Names xBound(const std::string& lower, const std::string& upper, bool maximum) {
    // Example: xBound("A", "B", true) is {"LevelType", "A", "B", "A", "B", "B"}; for a minimum the
    // last entry is "A" instead.
    return {"LevelType", lower, upper, lower, upper, maximum ? upper : lower};
}
// The first list is taken by value and extended, so callers' lists are left unchanged.
Names concat(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Names xLookups(const std::string& lower, const std::string& upper) {
    // The maximum bound is looked up before the minimum, so its six lookups come first; an X point
    // makes twelve lookups in all.
    return concat(xBound(lower, upper, true), xBound(lower, upper, false));
}
// The lookups of one Y bound: the linearised-level test as far as it gets,
// then the tank-content pair twice and the bound's own item.
Names yBound(const Names& test, bool linearised, bool maximum) {
    // When the test does not find a linearised level, the bound stops after the test's own lookups
    // and the tank-content items are never read.
    if (!linearised) return test;
    return concat(test, {"TankContentMin", "TankContentMax", "TankContentMin", "TankContentMax",
                         maximum ? "TankContentMax" : "TankContentMin"});
}
Names yLookups(const Names& test, bool linearised) {
    // As for X, the maximum's lookups precede the minimum's.
    return concat(yBound(test, linearised, true), yBound(test, linearised, false));
}

// The margin rule in double arithmetic over the values as the shell holds
// them (a float widened first).
double widened(double lower, double upper, bool maximum) {
    // The distance is the absolute difference, so an inverted pair widens outward from each end as
    // written. For example, lower 100 and upper 0 give distance 100, a minimum of 100 - 10 = 90
    // and a maximum of 0 + 10 = 10, which is the expected "90 / 10".
    const double distance = upper > lower ? upper - lower : -upper + lower;
    return maximum ? upper + distance * 0.1 : lower - distance * 0.1;
}
std::string marginBounds(double lower, double upper) {
    // The minimum is produced first, matching the "min / max" order of bounds().
    return bounds(widened(lower, upper, false), widened(lower, upper, true));
}

// One attribute case: the trace label, the values set before the request, the expected range text
// and the expected lookups in order.
struct PointCase {
    const char* what;
    std::vector<NamedValue> values;
    std::string bounds;
    Names lookups;
};

TEST_F(LinearisationItemsTest, XPointsWidenThePairThatLevelTypeSelects) {
    // Float references are not the decimal values they print as, so their expectations go through
    // marginBounds on the widened floats rather than through decimal literals.
    const float lowLevel = 0.3f, highLevel = 1.7f;
    const PointCase cases[] = {
        {"pressure linearised",
         {{"LevelType", 1}, {"LinearPressureMin", 0.0}, {"LinearPressureMax", 200.0}},
         bounds(-20.0, 220.0), xLookups("LinearPressureMin", "LinearPressureMax")},
        {"height linearised, float references",
         {{"LevelType", 2}, {"LinearLevelMin", lowLevel}, {"LinearLevelMax", highLevel}},
         marginBounds(double(lowLevel), double(highLevel)), xLookups("LinearLevelMin", "LinearLevelMax")},
        {"linear: the sensor limits at their defaults", {{"LevelType", 0}},
         bounds(-60000.0, 60000.0), xLookups("Pressure1SensorLowLimit", "Pressure1SensorHighLimit")},
        {"any other level type",
         {{"LevelType", 7}, {"Pressure1SensorLowLimit", 0.0}, {"Pressure1SensorHighLimit", 10.0}},
         marginBounds(0.0, 10.0), xLookups("Pressure1SensorLowLimit", "Pressure1SensorHighLimit")},
        {"an inverted pair: the minimum above the maximum",
         {{"LevelType", 2}, {"LinearLevelMin", 100.0}, {"LinearLevelMax", 0.0}},
         bounds(90.0, 10.0), xLookups("LinearLevelMin", "LinearLevelMax")},
        {"an equal pair", {{"LevelType", 1}, {"LinearPressureMin", 5.0}, {"LinearPressureMax", 5.0}},
         bounds(5.0, 5.0), xLookups("LinearPressureMin", "LinearPressureMax")},
        {"integer references", {{"LevelType", 1}, {"LinearPressureMin", 0}, {"LinearPressureMax", 100}},
         bounds(0 - 100 * 0.1, 100 + 100 * 0.1), xLookups("LinearPressureMin", "LinearPressureMax")},
        {"a missing reference value: passed on empty",
         {{"LevelType", 1}, {"LinearPressureMax", CDDCommonVariant()}},
         "empty / empty", xLookups("LinearPressureMin", "LinearPressureMax")},
    };
    // Each case starts from a reset shell inside request(), and point 00 stands for the whole axis
    // here.
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto x = request("XValue00_00_00", c.values);
        EXPECT_EQ(bounds(*x), c.bounds);
        EXPECT_EQ(shell().lookups(), c.lookups);
    }
}

TEST_F(LinearisationItemsTest, YPointsWidenTheTankContentWhileLinearised) {
    // How far the linearised-level test reads, as these cases show: OperatingMode alone when it is
    // 0, then ConfigurationType when that is 2, then LevelType once when it is 2 and twice for any
    // other level type.
    const Names om{"OperatingMode"}, omCt{"OperatingMode", "ConfigurationType"};
    const Names height{"OperatingMode", "ConfigurationType", "LevelType"};
    const Names pressure{"OperatingMode", "ConfigurationType", "LevelType", "LevelType"};
    // Tank content 0 to 1000 is added to most cases. A linearised level widens it to -100 / 1100,
    // while the other cases expect 0 / 100 whatever the tank holds.
    const std::vector<NamedValue> tank{{"TankContentMin", 0.0}, {"TankContentMax", 1000.0}};
    // Appends the tank pair to a copy of the case's own values; the lambda takes the list by
    // value, so each case gets its own list.
    auto with = [&](std::vector<NamedValue> values) {
        values.insert(values.end(), tank.begin(), tank.end());
        return values;
    };
    const PointCase cases[] = {
        {"pressure mode", with({{"OperatingMode", 0}}), bounds(0.0, 100.0), yLookups(om, false)},
        {"easy configuration", with({{"OperatingMode", 1}, {"ConfigurationType", 2}}), bounds(0.0, 100.0),
         yLookups(omCt, false)},
        {"linear level", with({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}}),
         bounds(0.0, 100.0), yLookups(pressure, false)},
        {"height linearised", with({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}}),
         bounds(-100.0, 1100.0), yLookups(height, true)},
        {"pressure linearised", with({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}}),
         bounds(-100.0, 1100.0), yLookups(pressure, true)},
        {"tank content at its defaults",
         {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}}, bounds(-10.0, 110.0),
         yLookups(pressure, true)},
        {"float tank content",
         {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"TankContentMin", 0.1f},
          {"TankContentMax", 33.3f}},
         marginBounds(double(0.1f), double(33.3f)), yLookups(height, true)},
        {"an inverted pair", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2},
                              {"TankContentMin", 1000.0}, {"TankContentMax", 0.0}},
         bounds(900.0, 100.0), yLookups(height, true)},
        {"an equal pair", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2},
                           {"TankContentMin", 50.0}, {"TankContentMax", 50.0}},
         bounds(50.0, 50.0), yLookups(height, true)},
        {"a missing reference value", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2},
                                       {"TankContentMin", CDDCommonVariant()}},
         "empty / empty", yLookups(height, true)},
    };
    // The tank-content default case expects -10 / 110, which is the margin rule applied to 0 and
    // 100.
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto y = request("YValue00_00_00", c.values);
        EXPECT_EQ(bounds(*y), c.bounds);
        EXPECT_EQ(shell().lookups(), c.lookups);
    }
}

// Every point of an axis answers alike but for its label, and the axis
// variable carries the same range.
TEST_F(LinearisationItemsTest, EveryPointAnswersAsPointZeroButForItsLabel) {
    // With LevelType 2, OperatingMode 1 and ConfigurationType 0, both axes take their linearised
    // range. X comes from 2..12 and widens to 1 / 13; Y comes from 10..30 and widens to 8 / 32.
    const std::vector<NamedValue> values{{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2},
                                         {"LinearLevelMin", 2.0}, {"LinearLevelMax", 12.0},
                                         {"TankContentMin", 10.0}, {"TankContentMax", 30.0}};
    for (const char axis : {'X', 'Y'}) {
        const std::string expected = axis == 'X' ? marginBounds(2.0, 12.0) : marginBounds(10.0, 30.0);
        // The lookups of point 00 become the reference that every other point's lookups must
        // equal.
        auto first = request(pointName(axis, 0), values);
        const Names lookups = shell().lookups();
        for (int n = 0; n < 32; ++n) {
            const std::string name = pointName(axis, n);
            SCOPED_TRACE(name);
            auto point = request(name, values);
            char label[16];
            // The label has the axis letter and the number with spaces, e.g. "X Value 07", unlike
            // the item name.
            std::snprintf(label, sizeof label, "%c Value %02d", axis, n);
            EXPECT_EQ(point->getLabel()->str(), label);
            EXPECT_FALSE(point->getHelp());
            // Only class bit 12 is set on every point.
            EXPECT_EQ(point->variableClass().getMask(), 1u << 12);
            EXPECT_EQ(handling(*point), "--");
            const CDDType& type = *point->getTypeInfo();
            EXPECT_EQ(type.getType(), eDDFloat);
            EXPECT_FALSE(type.getSize());
            EXPECT_EQ(type.getScalingFactor(), 1.0);
            EXPECT_EQ(type.getDisplayFormat()->str(), "5.3f");
            EXPECT_EQ(type.getEditFormat()->str(), "5.3f");
            // The points carry range index 0, the one whose bounds are checked below.
            EXPECT_EQ(type.getMaxRangeNo(), 0);
            EXPECT_FALSE(type.getDefaultValue());
            EXPECT_EQ(bounds(*point), expected);
            EXPECT_EQ(shell().lookups(), lookups);
            EXPECT_FALSE(point->getPreEditActions() || point->getPostEditActions() || point->getPostReadActions() ||
                         point->getPostWriteActions());
        }
        // The axis variable: the same label-free attributes and range, then
        // its write rule.
        auto axisVariable = request(axis == 'X' ? "LinTypeX_00" : "LinTypeY_00",
                                    {values.begin(), values.end()});
        // The axis variable has a label of its own but shares the points' range, display and edit
        // formats.
        EXPECT_EQ(axisVariable->getLabel()->str(), axis == 'X' ? "X-Value" : "Y-Value");
        EXPECT_EQ(bounds(*axisVariable), expected);
        EXPECT_EQ(axisVariable->getTypeInfo()->getDisplayFormat()->str(), "5.3f");
        EXPECT_EQ(axisVariable->getTypeInfo()->getEditFormat()->str(), "5.3f");
        // The axis variable makes the same range lookups and then two more for its write rule;
        // with isOnline unset in these values, that rule reads SWLock once.
        EXPECT_EQ(shell().lookups(), concat(lookups, {"isOnline", "SWLock"}));
    }
}

TEST_F(LinearisationItemsTest, AxisVariablesAreWritableByTheLockCodeOfflineAndTheLockStateOnline) {
    // One handling case: the three values given, the expected handling, and the lookups that
    // follow those of the range.
    struct Case {
        int isOnline;
        int swLock;
        int statusLocking;
        const char* handling;
        Names lookups;  // after those of the range
    };
    // Offline (isOnline 0), SWLock 8026 gives write access after one SWLock lookup and 40693 after
    // a second one; other codes stay read only. Online, as every non-zero isOnline in these cases
    // shows, StatusLocking decides: 3 after one lookup, 4 after two, and 2 or 5 leave the variable
    // read only.
    const Case cases[] = {
        {0, 8026, 2, "rw", {"isOnline", "SWLock"}},
        {0, 40693, 2, "rw", {"isOnline", "SWLock", "SWLock"}},
        {0, 0, 3, "r-", {"isOnline", "SWLock", "SWLock"}},
        {0, 2457, 4, "r-", {"isOnline", "SWLock", "SWLock"}},
        {1, 8026, 2, "r-", {"isOnline", "StatusLocking", "StatusLocking"}},
        {1, 0, 3, "rw", {"isOnline", "StatusLocking"}},
        {1, 0, 4, "rw", {"isOnline", "StatusLocking", "StatusLocking"}},
        {2, 8026, 5, "r-", {"isOnline", "StatusLocking", "StatusLocking"}},
        {7, 0, 4, "rw", {"isOnline", "StatusLocking", "StatusLocking"}},
    };
    for (const char* name : {"LinTypeX_00", "LinTypeY_00"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + " isOnline " + std::to_string(c.isOnline) + " SWLock " +
                         std::to_string(c.swLock) + " StatusLocking " + std::to_string(c.statusLocking));
            // OperatingMode 0 and LevelType 0 fix the range lookups: twelve for the X axis (its
            // sensor-limit pair) and two for the Y axis (OperatingMode once per bound).
            auto v = request(name, {{"isOnline", c.isOnline}, {"SWLock", c.swLock}, {"StatusLocking", c.statusLocking},
                                    {"OperatingMode", 0}, {"LevelType", 0}});
            EXPECT_EQ(handling(*v), c.handling);
            const Names lookups = shell().lookups();
            // Only the tail after the range lookups is compared here; the size check below covers
            // the part before it.
            const Names tail(lookups.end() - static_cast<std::ptrdiff_t>(c.lookups.size()), lookups.end());
            EXPECT_EQ(tail, c.lookups);
            // name[7] is the axis letter of "LinTypeX_00" or "LinTypeY_00", which picks 12 or 2
            // range lookups.
            EXPECT_EQ(lookups.size(), (name[7] == 'X' ? 12u : 2u) + c.lookups.size());
        }
    }
}

// --- Working variables --------------------------------------------------

TEST_F(LinearisationItemsTest, WorkingVariablesCarryFixedAttributes) {
    // The shared tail of the three lock copies: an empty but present help, read-write, a 0..65535
    // range and a default of 8026.
    const std::string lockCopy =
        " help= class=4096 handling=rw type=3 size=2 scaling=1.000000 display=5u edit=5u ranges=0"
        " default=int 8026 enumIndex=unset bounds=int 0 / int 65535";
    // The shared tail of the four user-value variables: no help, neither read nor write, and no
    // range part at all.
    const std::string userValue =
        " help=unset class=4096 handling=-- type=2 size=1 scaling=1.000000 display=%d edit=%d ranges=-1"
        " default=int 1995 enumIndex=unset";
    // LinTable and QelDeviceChannel1 carry the same label.
    const std::string tableLabel = "|en|linearis. table|de|Linearis.Tabelle|fr|Table de Lin\xE9" "ar.|it|Lineariz.tabella";
    const std::pair<const char*, std::string> cases[] = {
        {"SWLock_BACKUP", "label=SWLock_BACKUP" + lockCopy},
        {"SWLock_LOCAL", "label=SWLock_LOCAL" + lockCopy},
        {"SWLock_DIAGNOSTIC", "label=SWLock_DIAGNOSTIC" + lockCopy},
        {"MassUnitUserValue", "label=MassUnitUserValue" + userValue},
        {"VolumeUnitUserValue", "label=VolumeUnitUserValue" + userValue},
        {"HeightUnitUserValue", "label=HeightUnitUserValue" + userValue},
        {"Pressure1UnitUserValue", "label=Pressure1UnitUserValue" + userValue},
        {"parLocalTableModified",
         "label=Trigger table modified help=unset class=4096 handling=rw type=2 size=2 scaling=1.000000 display=%d"
         " edit=%d ranges=-1 default=int 0 enumIndex=unset"},
        {"StatusCallback_00",
         "label=Status Callback help=unset class=4096 handling=-- type=4 size=1 scaling=unset display=unset"
         " edit=unset ranges=unset default=int 0 enumIndex=0"},
        {"ProgressCallback_00",
         "label=Progress Callback help=unset class=4096 handling=-- type=2 size=1 scaling=1.000000 display=%d"
         " edit=%d ranges=-1 default=int 0 enumIndex=unset"},
        {"LinTankList_00",
         "label=LinTankList_00 help=unset class=4096 handling=-- type=4 size=1 scaling=unset display=unset"
         " edit=unset ranges=unset default=unset enumIndex=9"},
        {"LinMode",
         "label=LinMode help=unset class=4096 handling=-- type=4 size=1 scaling=unset display=unset edit=unset"
         " ranges=unset default=unset enumIndex=1"},
        {"LinearizationTableSelection_BACKUP",
         "label=|en|TABLE SELECTION|de|TABELLENAUSWAHL|fr|SELECT. TABLE L.|it|TABELLA DI SELEZ help=unset"
         " class=4096 handling=r- type=4 size=1 scaling=unset display=unset edit=unset ranges=unset default=unset"
         " enumIndex=1"},
        {"LinTable",
         "label=" + tableLabel + " help=unset class=4096 handling=-- type=3 size=1 scaling=1.000000 display=%u"
         " edit=%u ranges=-1 default=unset enumIndex=unset"},
        {"QelDeviceChannel1",
         "label=" + tableLabel + " help=unset class=4096 handling=-- type=7 size=2 scaling=unset display=unset"
         " edit=unset ranges=unset default=string '0' enumIndex=unset"},
    };
    // Structured bindings over the pair array give the item name and the full expected summary.
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        // Other items' values change nothing: no lookup is made.
        auto v = request(name, {{"StatusLocking", 2}, {"isOnline", 1}, {"OperatingMode", 1}});
        EXPECT_EQ(summary(*v), expected);
        EXPECT_TRUE(shell().lookups().empty());
        EXPECT_FALSE(v->getPreEditActions() || v->getPostEditActions() || v->getPostReadActions() ||
                     v->getPostWriteActions());
    }
}

TEST_F(LinearisationItemsTest, EnumeratedWorkingVariablesListTheirValues) {
    // Enumerators come in list order with their values, and none of these carries help text, since
    // no entry ends in " +help".
    EXPECT_EQ(enumerators(*request("StatusCallback_00")),
              (Names{"0 IDLE", "1 UPLOAD_STARTED", "2 UPLOAD_ENDED", "3 UPLOAD_CANCELED", "4 DOWNLOAD_STARTED",
                     "5 DOWNLOAD_ENDED", "6 DOWNLOAD_CANCELED", "7 ENTRY_READ_TABLE", "8 EXIT_READ_TABLE",
                     "9 ENTRY_WRITE_TABLE", "10 EXIT_WRITE_TABLE", "11 ENTRY_PRE_UPLOAD", "12 EXIT_PRE_UPLOAD",
                     "13 ENTRY_POST_UPLOAD", "14 EXIT_POST_UPLOAD", "15 ENTRY_PRE_DOWNLOAD", "16 EXIT_PRE_DOWNLOAD",
                     "17 ENTRY_POST_DOWNLOAD", "18 EXIT_POST_DOWNLOAD", "19 PRE_ACTIVATE", "20 POST_ACTIVATE",
                     "21 INVALID"}));
    EXPECT_EQ(enumerators(*request("LinTankList_00")),
              (Names{"5 HydrostaticCircularModules", "6 HydrostaticCylinder", "7 HydrostaticCylinder90",
                     "8 HydrostaticRectangularModules", "9 HydrostaticSphere"}));
    EXPECT_EQ(enumerators(*request("LinMode")),
              (Names{"0 |en|Manual|de|Manuell|fr|Manuel|it|Manuale",
                     "1 |en|Semiautomatic|de|Halbautomatisch|fr|Semi-automatique|it|Semiautomatica"}));
    EXPECT_EQ(enumerators(*request("LinearizationTableSelection_BACKUP")),
              (Names{"0 |en|View meas.Table|de|Messtabellenansicht|fr|Table de Mesure|it|View meas.Table",
                     "1 |en|Editor Table|de|Tabelleneditor|fr|Tableau Edition|it|Editor di tabella"}));
}

// Unlike the working variables above, the local tank description looks up StatusLocking for its
// handling.
TEST_F(LinearisationItemsTest, LocalTankDescriptionIsWritableWhileUnlocked) {
    // StatusLocking 3 gives write access after one lookup and 4 after two; 2 and 0 stay read only
    // after two lookups. The third element is the expected lookup count.
    for (const auto& [locking, expected, lookups] :
         {std::tuple{3, "rw", 1u}, std::tuple{4, "rw", 2u}, std::tuple{2, "r-", 2u}, std::tuple{0, "r-", 2u}}) {
        SCOPED_TRACE(locking);
        auto v = request("LevelTankDescription_LOCAL", {{"StatusLocking", locking}});
        EXPECT_EQ(summary(*v),
                  "label=|en|TANK DESCRIPTION|de|TANKBESCHREIBUNG|es|DESCRIPCI\xD3N TANQ|it|DESCR. SERBATOIO|nl|SOORT"
                  " TANK|fr|DESCRIPTION CUVE help= class=4096 handling=" + std::string(expected) +
                      " type=7 size=32 scaling=unset display=unset edit=unset ranges=unset"
                      " default=string '________________________________' enumIndex=unset");
        // Names(count, text) builds the expected list of that many StatusLocking lookups.
        EXPECT_EQ(shell().lookups(), Names(lookups, "StatusLocking"));
        // Editing the local description triggers the copy method to the device item, which is
        // tested among the edit methods below.
        EXPECT_EQ(actionNames(v->getPostEditActions()), Names{"m_CopyLocalToDevice_LevelTankDescription"});
        EXPECT_FALSE(v->getPreEditActions() || v->getPostReadActions() || v->getPostWriteActions());
    }
}

// --- Collections, arrays, menu --------------------------------------------

using Members = std::vector<std::pair<std::string, std::string>>;

// Collects each member's key and the name of its definition, or "none" when it has no definition,
// and expects every member to have an empty description and help.
Members members(const CDDCollection& c) {
    Members list;
    for (const CDDMember& m : c.getMemberSet()->items()) {
        EXPECT_EQ(m.getDescription().str(), "");
        EXPECT_EQ(m.getHelp().str(), "");
        list.emplace_back(m.getKey().str(), m.getDefinition() ? m.getDefinition()->getName().str() : "none");
    }
    return list;
}

TEST_F(LinearisationItemsTest, CollectionTreeLeadsTheEditorToTheTable) {
    // The chain runs from the four top-level collections through the _00 collections down to the
    // arrays, variables, menu and the two table methods, one key per member except where two are
    // listed.
    const std::pair<const char*, Members> cases[] = {
        {"LinearisationTables", {{"DDLin_00", "LinearisationArrays_00"}}},
        {"LinearisationMethods", {{"DDLin_00", "LinearisationMethods_00"}}},
        {"LinearisationVariables", {{"DDLin_00", "LinearisationVariables_00"}}},
        {"LinearisationMenus", {{"DDLin_00", "LinearisationMenus_00"}}},
        {"LinearisationArrays_00", {{"DDLin_XValArr_00", "XValue_00_00"}, {"DDLin_YValArr_00", "YValue_00_00"}}},
        {"LinearisationMethods_00", {{"DDLin_00", "LinearisationMethods_00_00"}}},
        {"LinearisationVariables_00", {{"DDLin_00", "LinearisationVariables_00_00"}}},
        {"LinearisationMenus_00", {{"DDLin_00", "LinearisationMenu_00_00"}}},
        {"LinearisationMethods_00_00",
         {{"DDLin_WriteTable", "WriteTableToDevice_00"}, {"DDLin_ReadTable", "ReadTableFromDevice_00"}}},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        auto collection = request<CDDCollection>(name);
        EXPECT_EQ(collection->getLabel()->str(), "");
        EXPECT_EQ(members(*collection), expected);
    }
}

TEST_F(LinearisationItemsTest, VariablesCollectionNamesThirtyEightVariablesUnderTheirKeys) {
    // The variables collection is the one place in the tree with a label of its own.
    auto collection = request<CDDCollection>("LinearisationVariables_00_00");
    EXPECT_EQ(collection->getLabel()->str(), "Dip Table");
    const Members list = members(*collection);
    // The positional checks below need all 38 members, so a shorter list ends the test here.
    ASSERT_EQ(list.size(), 38u);
    // The keys that name another item than their own name says, and the two
    // keys of the status; positions counted from 1.
    const std::pair<std::size_t, std::pair<std::string, std::string>> checks[] = {
        {1, {"DD_MassUnitUserValue", "MassUnitUserValue"}},
        {4, {"DD_MassUnit", "MassUnit"}},
        {9, {"DD_DistanceUnitUserValue", "HeightUnitUserValue"}},
        {12, {"DD_DistanceUnit", "HeightUnit"}},
        {13, {"DD_PressureUnitUserValue", "Pressure1UnitUserValue"}},
        {16, {"DD_PressureUnit", "Pressure1Unit"}},
        {19, {"DD_PressureLevelType", "LevelType"}},
        {20, {"DDLin_TankID", "LevelTankDescription_LOCAL"}},
        {21, {"DDLin_StatusCB", "StatusCallback_00"}},
        {22, {"DDLin_Availability", "StatusCallback_00"}},
        {27, {"DDLin_TriggerModified", "parLocalTableModified"}},
        {32, {"DD_QelDeviceTableID", "LinTable"}},
        {33, {"DD_QelDeviceChannelID", "QelDeviceChannel1"}},
        {34, {"DD_DeviceState", "ActualAlarmInfo_io"}},
        {35, {"DD_Tag", "phys_tag_desc"}},
        {37, {"DD_DeviceAddress", "PaPbBusAddress"}},
        {38, {"DD_DeviceSerialNumber", "ElectronicSerialNumber"}},
    };
    // Positions in the table are counted from 1, hence position - 1.
    for (const auto& [position, member] : checks) EXPECT_EQ(list[position - 1], member) << position;
    // No key may appear twice; each key is compared with every key before it.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(list[i].first, list[j].first);
    // A second request hands over a new set with the same members.
    EXPECT_EQ(members(*request<CDDCollection>("LinearisationVariables_00_00")), list);
}

// Both point arrays hold the 32 points of their axis as elements.
TEST_F(LinearisationItemsTest, PointArraysHoldEveryPointUnderItsNumber) {
    for (const char axis : {'X', 'Y'}) {
        // The array name has no number after "Value", e.g. "XValue_00_00", while its elements are
        // "XValue00_00_00" to "XValue31_00_00".
        auto array = request<CDDItemArray>(std::string(1, axis) + "Value_00_00");
        EXPECT_EQ(array->getLabel()->str(), "");
        const auto& elements = array->getElementSet()->items();
        ASSERT_EQ(elements.size(), 32u);
        int n = 0;
        // The counter n assumes the element set yields its entries in ascending index order
        // starting at 0.
        for (const auto& [index, element] : elements) {
            EXPECT_EQ(index, n);
            EXPECT_EQ(element.getValue(), n);
            EXPECT_EQ(element.getDefinition()->getName().str(), pointName(axis, n));
            // The IDs interleave the axes: X point n has 1200 + 2n and Y point n has 1201 + 2n, so
            // XValue05 is 1210 and YValue05 is 1211.
            EXPECT_EQ(element.getDefinition()->getID(), (axis == 'X' ? 1200 : 1201) + 2 * n);
            EXPECT_EQ(element.getDescription().str(), "");
            EXPECT_EQ(element.getHelp().str(), "");
            ++n;
        }
    }
}

TEST_F(LinearisationItemsTest, EditorMenuListsUnitsMethodsStatusAndEveryPoint) {
    auto menu = request<CDDMenu>("LinearisationMenu_00_00");
    EXPECT_EQ(menu->getLabel()->str(), "LinMenu_00_00");
    EXPECT_EQ(menu->getAccess(), eDDAccessOffline);
    // Ten fixed entries come first, then the points as pairs per number: X00, Y00, X01, Y01 and so
    // on up to 31.
    Names expected{"MassUnit", "VolumeUnit", "HeightUnit", "LevelTankDescription_LOCAL", "ReadTableFromDevice_00",
                   "WriteTableToDevice_00", "StatusCallback_00", "ProgressCallback_00", "LevelUnit", "TankContentUnit"};
    for (int n = 0; n < 32; ++n) {
        expected.push_back(pointName('X', n));
        expected.push_back(pointName('Y', n));
    }
    Names entries;
    for (const CDDMenuItem& entry : menu->getMenuItems()->items()) {
        entries.push_back(entry.getItem().getName().str());
        // No menu entry carries the qualified flag.
        EXPECT_FALSE(entry.getQualification(eDDMenuItemQualified));
    }
    EXPECT_EQ(entries, expected);
    EXPECT_FALSE(menu->getPreReadActions() || menu->getPostReadActions() || menu->getPreWriteActions() ||
                 menu->getPostWriteActions());
}

// --- Method attributes ---------------------------------------------------

TEST_F(LinearisationItemsTest, MethodAttributes) {
    // One method case: its name, the expected label, the single class bit set and the access.
    struct Case {
        const char* method;
        const char* label;
        int32_t classBit;
        enumDDAccessType access;
    };
    // method_pre_upload is the only case with an empty label, and the two tank-description copies
    // are the only offline methods.
    const Case cases[] = {
        {"abort_ReadTableFromDevice_00", "abort_ReadTableFromDevice_00", 12, eDDAccessOnline},
        {"ReadTableFromDevice_00", "ReadTableFromDevice_00", 12, eDDAccessOnline},
        {"abort_WriteTableToDevice_00", "abort_WriteTableToDevice_00", 12, eDDAccessOnline},
        {"WriteTableToDevice_00", "WriteTableToDevice_00", 12, eDDAccessOnline},
        {"method_post_download", "method_post_download", 12, eDDAccessOnline},
        {"method_pre_upload", "", 14, eDDAccessOnline},
        {"m_CopyLocalToDevice_LevelTankDescription", "CopyLocalToDevice_LevelTankDescription", 14, eDDAccessOffline},
        {"m_CopyDeviceToLocal_LevelTankDescription", "CopyDeviceToLocal_LevelTankDescription", 14, eDDAccessOffline},
        {"fncLinearisationTableXValue", "fncLinearisationTableXValue", 1, eDDAccessOnline},
        {"fncLinearisationTableYValue", "fncLinearisationTableYValue", 1, eDDAccessOnline},
        {"method_table_modified_lin", "method_table_modified_lin", 14, eDDAccessOnline},
        {"method_table_modified", "method_table_modified", 14, eDDAccessOnline},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // OperatingMode is set so that a method reading it would show a lookup; none of them may.
        auto method = request<CDDMethod>(c.method, {{"OperatingMode", 0}});
        EXPECT_EQ(method->getLabel()->str(), c.label);
        EXPECT_EQ(method->methodClass().getMask(), 1u << c.classBit);
        EXPECT_EQ(method->getAccess(), c.access);
        EXPECT_EQ(method->getValidity(), true);
        EXPECT_TRUE(shell().lookups().empty());
    }
}

// --- Method runs through the simulated device --------------------------------

using Calls = std::vector<refshell::Call>;

// Sums of call lists and name lists let each expected run read as the statements of the method in
// order.
Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Delegates to concat, so both list types are joined with +.
Names operator+(Names a, const Names& b) { return concat(std::move(a), b); }
// The runtime calls of the statements, as short-hands.
Calls assignLong(const std::string& item, int64_t value) { return {{"assignLong", {item, std::to_string(value)}}}; }
Calls assignInt(const std::string& item, int value) { return {{"assignInt", {item, std::to_string(value)}}}; }
Calls copy(const std::string& destination, const std::string& source) {
    return {{"assignVariable", {destination, source}}};
}
Calls getInt(std::initializer_list<const char*> items) {
    Calls calls;
    for (const char* item : items) calls.push_back({"getIntValue", {item}});
    return calls;
}
Calls getLong(const std::string& item) { return {{"getLongValue", {item}}}; }
// A send is always followed by the method asking whether it failed, so a read or write short-hand
// is the two calls together.
Calls read(const std::string& command) { return {{"sendReadCommand", {command}}, {"lastCommandFailed", {}}}; }
Calls write(const std::string& command) { return {{"sendWriteCommand", {command}}, {"lastCommandFailed", {}}}; }
// The commit that follows most assignments in the expected runs.
const Calls commit{{"commitValues", {}}};

// One command per point number covers both axes, e.g. ("write", 3) gives "write_XYValue03_00_00".
std::string pointCommand(const char* direction, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%s_XYValue%02d_00_00", direction, n);
    return text;
}

// The device's table before a read, and the table the editor then writes.
CDDCommonVariant deviceX(int n) { return CDDCommonVariant(10.0 * n - 5.0); }
CDDCommonVariant deviceY(int n) { return CDDCommonVariant(0.5 * n * n); }
CDDCommonVariant editedX(int n) { return CDDCommonVariant(10.0 * n + 2.5); }

// Passed as the start argument of every run and expected back as the third argument of
// beginMethod.
constexpr int kStartArgument = 5;

// Fixture for the method runs; the helpers below slice the runtime calls recorded by the shell
// around the last run() call.
class LinearisationMethodsTest : public ShellTest {
protected:
    // Values the shell and the device hold alike.
    static void both(const std::vector<NamedValue>& values) {
        // Each value is set both in the shell and on the device, so reads and writes start out in
        // agreement.
        for (const NamedValue& v : values) {
            shell().setValue(v.name, v.value);
            shell().setDeviceValue(v.name, v.value);
        }
    }
    // The call count before the run is stored first, so runCalls() returns only what this run
    // produced. The result is executeMethod's return value, 0 or -2 in the tests below.
    static int run(const std::string& method, bool continueOnFailure = false) {
        auto object = item(method);
        firstCall() = shell().runtimeCalls().size();
        return calc().executeMethod(kContext, object.get(), kStartArgument, continueOnFailure);
    }
    // A function-local static keeps the start index shared by the static helpers; each run()
    // overwrites it.
    static std::size_t& firstCall() {
        static std::size_t first = 0;
        return first;
    }
    // The runtime calls of the last run, those of the abort methods that the
    // runtime ran inside it included.
    static Calls runCalls() {
        const Calls& all = shell().runtimeCalls();
        // std::min keeps the start inside the list when it holds fewer calls than when the run
        // began.
        return Calls(all.begin() + static_cast<std::ptrdiff_t>(std::min(firstCall(), all.size())), all.end());
    }
    // The runtime calls of the run itself, without those of the abort methods.
    static Calls ownCalls() {
        Calls calls;
        int depth = 0;
        for (const refshell::Call& call : runCalls()) {
            if (call.operation == "beginMethod") ++depth;
            if (depth == 1) calls.push_back(call);
            if (call.operation == "delete") --depth;
        }
        return calls;
    }
    // The abort methods the runtime ran.
    static Names abortMethodsRun() {
        Names names;
        int depth = 0;
        for (const refshell::Call& call : runCalls()) {
            // A beginMethod at depth 2 belongs to a nested method; its second argument is the
            // method's name, as framed() builds it.
            if (call.operation == "beginMethod" && ++depth == 2) names.push_back(call.arguments.at(1));
            if (call.operation == "delete") --depth;
        }
        return names;
    }
    // Only the run's own sends count, so the writes of an abort method run inside it are not
    // listed.
    static Names sends() {
        Names names;
        for (const refshell::Call& call : ownCalls())
            if (call.operation == "sendReadCommand" || call.operation == "sendWriteCommand")
                names.push_back(call.arguments.at(0));
        return names;
    }
    // The values the run itself assigned to an item, in order.
    static Names assigned(const std::string& item) {
        Names values;
        for (const refshell::Call& call : ownCalls())
            if ((call.operation == "assignLong" || call.operation == "assignInt") && call.arguments.at(0) == item)
                values.push_back(call.arguments.at(1));
        return values;
    }
    // Every run is bracketed by beginMethod with the context, the method and the start argument,
    // and by endMethod and delete.
    static Calls framed(const std::string& method, const Calls& statements) {
        return Calls{{"beginMethod", {std::to_string(kContext), method, std::to_string(kStartArgument)}}} +
               statements + Calls{{"endMethod", {}}, {"delete", {}}};
    }
    // Type and value must both match, so an int 8 does not pass for a long 8; the tests therefore
    // build long values with fromLong.
    static bool holds(const std::string& item, const CDDCommonVariant& value) {
        return shell().value(item) == value && shell().value(item).getType() == value.getType();
    }
    // Unlike holds(), the device check compares values only.
    static bool deviceHolds(const std::string& item, const CDDCommonVariant& value) {
        return shell().deviceValue(item) == value;
    }
    // Sets the table on the device only; the shell learns it only through a read.
    static void deviceTable() {
        for (int n = 0; n < 32; ++n) {
            shell().setDeviceValue(pointName('X', n), deviceX(n));
            shell().setDeviceValue(pointName('Y', n), deviceY(n));
        }
    }
    // A device set up for a table write: switch off, locked with the code
    // 1234, the measured table shown in semiautomatic mode; the shell holds
    // what it last read.
    static void lockedDevice(bool edited = true) {
        both({{"SwitchStatus", 0}, {"SWLock", 1234}, {"SWLock_DIAGNOSTIC", 1234}, {"LinearizationTableSelection", 0},
              {"LinearisationTableMode", 1}, {"ValidateLinearisationTable", 0}, {"LevelTankDescription", "TANK 7"}});
        deviceTable();
        if (edited) editTable();
    }
    // The editor's change: new X values.
    static void editTable() {
        for (int n = 0; n < 32; ++n) shell().setValue(pointName('X', n), editedX(n));
    }
    // Lock code, table selection and mode as the device held them before.
    static void expectDeviceAsBefore() {
        // The lock's actual device value is printed on failure.
        EXPECT_TRUE(deviceHolds("SWLock", 1234)) << "lock " << describe(shell().deviceValue("SWLock"));
        EXPECT_TRUE(deviceHolds("LinearizationTableSelection", 0));
        EXPECT_TRUE(deviceHolds("LinearisationTableMode", 1));
    }
};

// --- Table read ---

TEST_F(LinearisationMethodsTest, ReadTableBringsTheConfigurationItsUnitsAndEveryPoint) {
    // Height linearised with mass: the mass unit and then the height unit,
    // both the user unit (1995), so each with its scale and text.
    both({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 1},
          {"LevelAdjustMode", 0}, {"MassUnit", 1995}, {"HeightUnit", 1995}, {"Pressure1Unit", 1138}});
    // The configuration selects a height-linearised level with mass, and every unit is the user
    // unit 1995, so the mass and height units each bring their scale and text reads.
    deviceTable();
    EXPECT_EQ(run("ReadTableFromDevice_00"), 0);

    // The read rules re-read OperatingMode, ConfigurationType and LevelType at the start of each
    // term, which is why this triple recurs.
    const auto om_ct_lt = getInt({"OperatingMode", "ConfigurationType", "LevelType"});
    Calls points;
    // After each point read the progress counts the points read so far, 1 to 32, and is committed.
    for (int n = 0; n < 32; ++n) points = points + read(pointCommand("read", n)) + assignLong("ProgressCallback_00", n + 1) + commit;
    // The status goes 0, then 7 before the reads, and 8 at the end, with the progress reset to 0.
    // The abort method is registered before the first send and removed after the last point.
    const Calls expected =
        assignLong("StatusCallback_00", 0) + commit + assignLong("StatusCallback_00", 7) + commit +
        assignLong("ProgressCallback_00", 0) + commit +
        Calls{{"addAbortMethod", {"abort_ReadTableFromDevice_00"}}} +
        // Linearised: each term read again from its start.
        om_ct_lt + om_ct_lt + read("read_LevelTankDescription") +
        om_ct_lt + read("read_MeasurandCombined") + om_ct_lt +
        getInt({"OperatingMode"}) + read("read_LevelType") +
        // Mass: its third term holds; the user unit tested first in each term.
        om_ct_lt + om_ct_lt + om_ct_lt + getInt({"MeasurandCombined"}) + read("read_MassUnit") +
        getInt({"MassUnit", "ConfigurationType", "OperatingMode", "LevelType"}) +
        getInt({"MassUnit", "ConfigurationType", "OperatingMode", "LevelType"}) +
        getInt({"MassUnit", "ConfigurationType", "OperatingMode", "LevelType", "MeasurandCombined"}) +
        read("read_MassUnitScale") + read("read_MassUnitText") +
        // Volume: no term holds.
        om_ct_lt + om_ct_lt + om_ct_lt + getInt({"MeasurandCombined"}) + om_ct_lt + getInt({"MeasurandCombined"}) +
        // First height condition: its fourth term holds.
        om_ct_lt + om_ct_lt + om_ct_lt + getInt({"MeasurandCombined"}) + om_ct_lt + getInt({"MeasurandCombined"}) +
        read("read_HeightUnit") +
        getInt({"HeightUnit", "OperatingMode", "ConfigurationType", "LevelType"}) +
        getInt({"HeightUnit", "OperatingMode", "ConfigurationType", "LevelType"}) +
        getInt({"HeightUnit", "OperatingMode", "ConfigurationType", "LevelType", "MeasurandCombined"}) +
        getInt({"HeightUnit", "OperatingMode", "ConfigurationType", "LevelType", "MeasurandCombined"}) +
        read("read_HeightUnitScale") + read("read_HeightUnitText") +
        // Second height condition: none of its four terms.
        om_ct_lt + getInt({"MeasurandCombined"}) + om_ct_lt + getInt({"MeasurandCombined"}) + om_ct_lt +
        getInt({"MeasurandCombined"}) + om_ct_lt + getInt({"MeasurandCombined"}) +
        read("read_Pressure1Unit") + getInt({"Pressure1Unit"}) + points +
        Calls{{"removeAbortMethod", {"abort_ReadTableFromDevice_00"}}} + assignLong("StatusCallback_00", 8) +
        assignLong("ProgressCallback_00", 0) + commit;
    // runCalls() rather than ownCalls(), because no abort method may run inside a successful read.
    EXPECT_EQ(runCalls(), framed("ReadTableFromDevice_00", expected));
    for (int n = 0; n < 32; ++n) {
        EXPECT_TRUE(holds(pointName('X', n), deviceX(n))) << n;
        EXPECT_TRUE(holds(pointName('Y', n), deviceY(n))) << n;
    }
    // The final status and progress must be held as long values in the shell.
    EXPECT_TRUE(holds("StatusCallback_00", CDDCommonVariant::fromLong(8)));
    EXPECT_TRUE(holds("ProgressCallback_00", CDDCommonVariant::fromLong(0)));
}

TEST_F(LinearisationMethodsTest, ReadTableReadsTheUnitsTheMeasurandCallsFor) {
    // One case: the values shared by shell and device, and the configuration reads expected before
    // the 32 point reads.
    struct Case {
        const char* what;
        std::vector<NamedValue> values;  // the shell's and the device's
        Names reads;                     // before the points
    };
    const NamedValue level{"OperatingMode", 1}, standard{"ConfigurationType", 0};
    const Names pressure{"read_Pressure1Unit"};
    // Without a linearised level, LevelTankDescription and the measurand are not read. Pressure
    // mode reads only the pressure unit, and each linearised case reads its own measurand item.
    const Case cases[] = {
        {"pressure mode", {{"OperatingMode", 0}, standard, {"LevelType", 2}}, pressure},
        {"easy configuration", {level, {"ConfigurationType", 2}, {"LevelType", 2}}, {"read_LevelType", "read_Pressure1Unit"}},
        {"linear, height", {level, standard, {"LevelType", 0}, {"MeasurandLinear", 0}},
         {"read_LevelType", "read_HeightUnit", "read_Pressure1Unit"}},
        {"linear, volume", {level, standard, {"LevelType", 0}, {"MeasurandLinear", 1}},
         {"read_LevelType", "read_VolumeUnit", "read_Pressure1Unit"}},
        {"linear, % dry", {level, standard, {"LevelType", 0}, {"MeasurandLinear", 3}, {"LevelAdjustMode", 1}},
         {"read_LevelType", "read_HeightUnit", "read_Pressure1Unit"}},
        {"linear, % wet", {level, standard, {"LevelType", 0}, {"MeasurandLinear", 3}, {"LevelAdjustMode", 0}},
         {"read_LevelType", "read_Pressure1Unit"}},
        {"linear, mass", {level, standard, {"LevelType", 0}, {"MeasurandLinear", 128}},
         {"read_LevelType", "read_MassUnit", "read_Pressure1Unit"}},
        {"pressure linearised, volume", {level, standard, {"LevelType", 1}, {"MeasurandLinearized", 0}},
         {"read_LevelTankDescription", "read_MeasurandLinearized", "read_LevelType", "read_VolumeUnit",
          "read_Pressure1Unit"}},
        {"pressure linearised, mass", {level, standard, {"LevelType", 1}, {"MeasurandLinearized", 1}},
         {"read_LevelTankDescription", "read_MeasurandLinearized", "read_LevelType", "read_MassUnit",
          "read_Pressure1Unit"}},
        {"pressure linearised, %", {level, standard, {"LevelType", 1}, {"MeasurandLinearized", 2}},
         {"read_LevelTankDescription", "read_MeasurandLinearized", "read_LevelType", "read_Pressure1Unit"}},
        {"height linearised, volume", {level, standard, {"LevelType", 2}, {"MeasurandCombined", 0}},
         {"read_LevelTankDescription", "read_MeasurandCombined", "read_LevelType", "read_VolumeUnit",
          "read_HeightUnit", "read_Pressure1Unit"}},
        {"height linearised, %", {level, standard, {"LevelType", 2}, {"MeasurandCombined", 2}},
         {"read_LevelTankDescription", "read_MeasurandCombined", "read_LevelType", "read_HeightUnit",
          "read_Pressure1Unit"}},
        {"height linearised, % height and volume, dry",
         {level, standard, {"LevelType", 2}, {"MeasurandCombined", 3}, {"LevelAdjustMode", 1}},
         {"read_LevelTankDescription", "read_MeasurandCombined", "read_LevelType", "read_VolumeUnit",
          "read_HeightUnit", "read_Pressure1Unit"}},
        {"height linearised, % height and volume, wet",
         {level, standard, {"LevelType", 2}, {"MeasurandCombined", 3}, {"LevelAdjustMode", 0}},
         {"read_LevelTankDescription", "read_MeasurandCombined", "read_LevelType", "read_VolumeUnit",
          "read_Pressure1Unit"}},
        {"height linearised, % height and mass, dry",
         {level, standard, {"LevelType", 2}, {"MeasurandCombined", 4}, {"LevelAdjustMode", 1}},
         {"read_LevelTankDescription", "read_MeasurandCombined", "read_LevelType", "read_MassUnit",
          "read_HeightUnit", "read_Pressure1Unit"}},
        {"height linearised, % height and mass, wet",
         {level, standard, {"LevelType", 2}, {"MeasurandCombined", 4}, {"LevelAdjustMode", 0}},
         {"read_LevelTankDescription", "read_MeasurandCombined", "read_LevelType", "read_MassUnit",
          "read_Pressure1Unit"}},
        {"height linearised, % and %, dry",
         {level, standard, {"LevelType", 2}, {"MeasurandCombined", 5}, {"LevelAdjustMode", 1}},
         {"read_LevelTankDescription", "read_MeasurandCombined", "read_LevelType", "read_HeightUnit",
          "read_Pressure1Unit"}},
        {"height linearised, % and %, wet",
         {level, standard, {"LevelType", 2}, {"MeasurandCombined", 5}, {"LevelAdjustMode", 0}},
         {"read_LevelTankDescription", "read_MeasurandCombined", "read_LevelType", "read_Pressure1Unit"}},
        {"the user pressure unit", {{"OperatingMode", 0}, {"Pressure1Unit", 1995}},
         {"read_Pressure1Unit", "read_Pressure1UnitScale", "read_Pressure1UnitText"}},
        {"the user volume unit", {level, standard, {"LevelType", 1}, {"MeasurandLinearized", 0}, {"VolumeUnit", 1995}},
         {"read_LevelTankDescription", "read_MeasurandLinearized", "read_LevelType", "read_VolumeUnit",
          "read_VolumeUnitScale", "read_VolumeUnitText", "read_Pressure1Unit"}},
    };
    // Each case resets the shell and runs a complete read; the configuration part is everything
    // before the last 32 sends.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell().reset();
        both(c.values);
        run("ReadTableFromDevice_00");
        Names reads = sends();
        ASSERT_EQ(reads.size(), c.reads.size() + 32);
        EXPECT_EQ(Names(reads.begin(), reads.end() - 32), c.reads);
        // The last send must be the read of point 31.
        EXPECT_EQ(reads.back(), "read_XYValue31_00_00");
    }
    // The linearised tests before the level type's read follow the shell's
    // value, the unit tests after it the device's.
    shell().reset();
    both({level, standard, {"MeasurandLinearized", 1}, {"MeasurandCombined", 1}});
    // The shell's LevelType 1 makes the linearised tests read MeasurandLinearized. The device's
    // LevelType 2, read back by read_LevelType, then selects the height-linearised units, which
    // MeasurandCombined 1 turns into mass and height.
    shell().setValue("LevelType", 1);
    shell().setDeviceValue("LevelType", 2);
    run("ReadTableFromDevice_00");
    const Names reads = sends();
    EXPECT_EQ(Names(reads.begin(), reads.begin() + 6),
              (Names{"read_LevelTankDescription", "read_MeasurandLinearized", "read_LevelType", "read_MassUnit",
                     "read_HeightUnit", "read_Pressure1Unit"}));
}

// The runtime reports a unit as its code: the user unit is 1995, the first of
// each unit list, and only it brings its scale and text along. Any other
// code, among them 0 (the user unit's list position, no code), reads the
// unit alone.
TEST_F(LinearisationMethodsTest, ReadTableBringsScaleAndTextForTheUserUnitOnly) {
    // One unit under test: its name, a configuration that makes the read fetch it, a second code
    // from its list, and the sends expected before and after it.
    struct Unit {
        const char* name;
        std::vector<NamedValue> configuration;
        int secondCode;  // the second code of the unit's list
        Names before;    // the sends before the unit's
        Names after;     // and after it, before the points
    };
    const NamedValue level{"OperatingMode", 1}, standard{"ConfigurationType", 0};
    const Names linearised{"read_LevelTankDescription", "read_MeasurandCombined", "read_LevelType"};
    const Names pressure{"read_Pressure1Unit"};
    const Unit units[] = {
        {"MassUnit", {level, standard, {"LevelType", 0}, {"MeasurandLinear", 128}}, 1089, {"read_LevelType"}, pressure},
        {"VolumeUnit", {level, standard, {"LevelType", 0}, {"MeasurandLinear", 1}}, 1038, {"read_LevelType"}, pressure},
        // Both height conditions: the first, and the second.
        {"HeightUnit", {level, standard, {"LevelType", 0}, {"MeasurandLinear", 0}}, 1013, {"read_LevelType"}, pressure},
        {"HeightUnit", {level, standard, {"LevelType", 2}, {"MeasurandCombined", 2}}, 1013, linearised, pressure},
        {"Pressure1Unit", {{"OperatingMode", 0}}, 1138, {}, {}},
    };
    for (const Unit& unit : units) {
        const std::string read = std::string("read_") + unit.name;
        // Each unit is tried with the user code 1995, its list's second code, 0 and 1998; only
        // 1995 may add the Scale and Text reads.
        for (const int code : {1995, unit.secondCode, 0, 1998}) {
            SCOPED_TRACE(std::string(unit.name) + " = " + std::to_string(code) + " after " +
                         std::to_string(unit.before.size()) + " sends");
            shell().reset();
            both(unit.configuration);
            both({{unit.name, code}});
            run("ReadTableFromDevice_00");
            // For example, HeightUnit 1995 expects read_HeightUnit, read_HeightUnitScale and
            // read_HeightUnitText, while any other code expects read_HeightUnit alone.
            const Names unitReads = code == 1995 ? Names{read, read + "Scale", read + "Text"} : Names{read};
            const Names expected = unit.before + unitReads + unit.after;
            const Names reads = sends();
            ASSERT_EQ(reads.size(), expected.size() + 32);
            EXPECT_EQ(Names(reads.begin(), reads.end() - 32), expected);
        }
    }
}

// Every send failing in turn: without continue-on-failure the read stops
// there with the status and the points read so far, and the runtime runs the
// abort method, which reports the table invalid; with it, every send is made
// and the read ends as a complete one.
TEST_F(LinearisationMethodsTest, ReadTableStopsAtAFailedSendUnlessToldToContinue) {
    // Every unit is the user unit, so the complete read has the most configuration sends: three
    // for the linearised level and three each for the mass, height and pressure units, twelve in
    // all.
    const std::vector<NamedValue> configuration{{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2},
                                                {"MeasurandCombined", 1}, {"MassUnit", 1995}, {"HeightUnit", 1995},
                                                {"Pressure1Unit", 1995}};
    both(configuration);
    // A clean run first records the complete send list, which the loop then fails at each
    // position.
    run("ReadTableFromDevice_00");
    const Names complete = sends();
    ASSERT_EQ(complete.size(), 12u + 32u);
    // Each position is failed both without and with continue-on-failure.
    for (std::size_t failing = 0; failing < complete.size(); ++failing) {
        for (const bool continueOnFailure : {false, true}) {
            SCOPED_TRACE(complete[failing] + (continueOnFailure ? ", continuing" : ""));
            shell().reset();
            both(configuration);
            shell().failCommand(complete[failing]);
            const int result = run("ReadTableFromDevice_00", continueOnFailure);
            const Names status = assigned("StatusCallback_00");
            const Names progress = assigned("ProgressCallback_00");
            if (continueOnFailure) {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(sends(), complete);
                EXPECT_EQ(status, (Names{"0", "7", "8"}));
                // 34 progress assignments: the 0 at the start, one per point and the 0 at the end.
                EXPECT_EQ(progress.size(), 34u);
                EXPECT_TRUE(abortMethodsRun().empty());
                EXPECT_TRUE(holds("StatusCallback_00", CDDCommonVariant::fromLong(8)));
                continue;
            }
            // A failed send without continue-on-failure ends the run with -2.
            EXPECT_EQ(result, -2);
            EXPECT_EQ(sends(), Names(complete.begin(), complete.begin() + static_cast<std::ptrdiff_t>(failing) + 1));
            // From index 12 on, the failing send is point failing - 12, so that many points
            // completed before it. For example, failing 15 is point 3's command and leaves the
            // progress at 3; a configuration failure leaves 0.
            const std::size_t pointsRead = failing < 12 ? 0 : failing - 12;
            EXPECT_EQ(status, (Names{"0", "7"}));
            EXPECT_EQ(progress.back(), std::to_string(pointsRead));
            const Calls own = ownCalls();
            // The run's own last six calls: the failed send, its check, the failure report, the
            // abort with -2 and the frame's close; the abort method's calls lie outside
            // ownCalls().
            EXPECT_EQ(Calls(own.end() - 6, own.end()),
                      (Calls{{"sendReadCommand", {complete[failing]}}, {"lastCommandFailed", {}},
                             {"reportCommandFailure", {"0"}}, {"abortMethod", {"-2"}}, {"endMethod", {}},
                             {"delete", {}}}));
            EXPECT_EQ(abortMethodsRun(), Names{"abort_ReadTableFromDevice_00"});
            // Status 21 and progress 0 are the abort method's assignments, tested directly below.
            EXPECT_TRUE(holds("StatusCallback_00", CDDCommonVariant::fromLong(21)));
            EXPECT_TRUE(holds("ProgressCallback_00", CDDCommonVariant::fromLong(0)));
        }
    }
}

TEST_F(LinearisationMethodsTest, AbortReadTableReportsTheTableInvalid) {
    // The abort method sends nothing; it sets the status and progress and commits.
    EXPECT_EQ(run("abort_ReadTableFromDevice_00"), 0);
    EXPECT_EQ(runCalls(),
              framed("abort_ReadTableFromDevice_00",
                     assignLong("StatusCallback_00", 21) + assignLong("ProgressCallback_00", 0) + commit));
}

// --- Table write ---

// The sends of a confirmed write: the switch, the lock backup, the selection
// and mode backups, the unlock, the switch to the editor table and its
// read-back, the tank description and the points, the activation, and the
// restore.
Names confirmedWriteSends() {
    // Eleven sends before the points, 32 point writes and four after them, 47 in all.
    // read_LinearizationTableSelection, read_LinearisationTableMode, write_SWLock and the
    // selection and mode writes each occur twice.
    Names names{"read_SwitchStatus",
                "read_SWLock_DIAGNOSTIC",
                "read_LinearizationTableSelection",
                "read_LinearisationTableMode",
                "write_SWLock",
                "read_SWLock",
                "write_LinearizationTableSelection",
                "write_LinearisationTableMode",
                "read_LinearizationTableSelection",
                "read_LinearisationTableMode",
                "write_LevelTankDescription"};
    for (int n = 0; n < 32; ++n) names.push_back(pointCommand("write", n));
    return names + Names{"write_ValidateLinearisationTable", "write_LinearizationTableSelection",
                         "write_LinearisationTableMode", "write_SWLock"};
}

TEST_F(LinearisationMethodsTest, TableReadThenWrittenBackReachesTheDeviceWithTheLockRestored) {
    // The shell's points are left unedited here, so the read below must be what fills them from
    // the device.
    lockedDevice(false);
    both({{"OperatingMode", 0}});
    ASSERT_EQ(run("ReadTableFromDevice_00"), 0);
    for (int n = 0; n < 32; ++n) {
        ASSERT_TRUE(holds(pointName('X', n), deviceX(n))) << n;
        ASSERT_TRUE(holds(pointName('Y', n), deviceY(n))) << n;
    }
    // The editor changes the X values, then writes the table.
    editTable();
    ASSERT_EQ(run("WriteTableToDevice_00"), 0);

    Calls points;
    for (int n = 0; n < 32; ++n)
        points = points + write(pointCommand("write", n)) + assignLong("ProgressCallback_00", n + 1) + commit;
    // The backups are taken before the abort method is registered, so a failure before the unlock
    // needs no restore. The lock is then set to 8026 locally and on the device, the editor table
    // (selection 1, mode 0) is written and read back, and the mode and selection are checked
    // before the description and points go out. Activation follows with status 19, then 20 and 10,
    // and the selection, mode and lock are restored from the backups.
    const Calls expected =
        assignLong("StatusCallback_00", 0) + assignLong("ProgressCallback_00", 0) + commit +
        assignLong("StatusCallback_00", 9) + commit + read("read_SwitchStatus") + getLong("SwitchStatus") +
        read("read_SWLock_DIAGNOSTIC") + getLong("SWLock_DIAGNOSTIC") + assignLong("SWLock_BACKUP", 1234) + commit +
        read("read_LinearizationTableSelection") +
        copy("LinearizationTableSelection_BACKUP", "LinearizationTableSelection") + commit +
        read("read_LinearisationTableMode") + copy("LinMode", "LinearisationTableMode") + commit +
        Calls{{"addAbortMethod", {"abort_WriteTableToDevice_00"}}} + assignLong("SWLock_LOCAL", 8026) + commit +
        assignLong("SWLock", 8026) + commit + write("write_SWLock") + read("read_SWLock") +
        assignInt("LinearizationTableSelection", 1) + commit + write("write_LinearizationTableSelection") +
        assignInt("LinearisationTableMode", 0) + commit + write("write_LinearisationTableMode") +
        read("read_LinearizationTableSelection") + read("read_LinearisationTableMode") +
        getInt({"LinearisationTableMode", "LinearizationTableSelection"}) + write("write_LevelTankDescription") +
        points + assignLong("StatusCallback_00", 19) + commit + assignInt("ValidateLinearisationTable", 1) +
        write("write_ValidateLinearisationTable") + assignLong("StatusCallback_00", 20) + commit +
        assignLong("StatusCallback_00", 10) + commit + assignLong("ProgressCallback_00", 0) + commit +
        copy("LinearizationTableSelection", "LinearizationTableSelection_BACKUP") + commit +
        write("write_LinearizationTableSelection") + copy("LinearisationTableMode", "LinMode") + commit +
        write("write_LinearisationTableMode") + getLong("SWLock_BACKUP") + assignLong("SWLock", 1234) + commit +
        write("write_SWLock") + getLong("SWLock_BACKUP") + assignLong("SWLock_LOCAL", 1234) + commit +
        Calls{{"removeAbortMethod", {"abort_WriteTableToDevice_00"}}};
    EXPECT_EQ(runCalls(), framed("WriteTableToDevice_00", expected));
    EXPECT_EQ(sends(), confirmedWriteSends());
    for (int n = 0; n < 32; ++n) {
        EXPECT_TRUE(deviceHolds(pointName('X', n), editedX(n))) << n;
        // The Y values reach the device unchanged, because each point command carries both axes.
        EXPECT_TRUE(deviceHolds(pointName('Y', n), deviceY(n))) << n;
    }
    EXPECT_TRUE(deviceHolds("LevelTankDescription", "TANK 7"));
    EXPECT_TRUE(deviceHolds("ValidateLinearisationTable", 1));
    expectDeviceAsBefore();
    EXPECT_TRUE(holds("SWLock_LOCAL", CDDCommonVariant::fromLong(1234)));
    EXPECT_TRUE(holds("StatusCallback_00", CDDCommonVariant::fromLong(10)));
    EXPECT_TRUE(holds("ProgressCallback_00", CDDCommonVariant::fromLong(0)));
}

TEST_F(LinearisationMethodsTest, WriteTableStopsBeforeTheLockWhenTheSwitchIsOn) {
    lockedDevice();
    // The switch read back as 1 ends the run before the lock is read, so the preset backup value
    // stays.
    both({{"SwitchStatus", 1}, {"SWLock_BACKUP", 555}});
    EXPECT_EQ(run("WriteTableToDevice_00"), -2);
    // No abort method is registered before the switch test, so only requestAbort and abortMethod
    // follow status 6, and no abort method runs.
    EXPECT_EQ(runCalls(),
              framed("WriteTableToDevice_00",
                     assignLong("StatusCallback_00", 0) + assignLong("ProgressCallback_00", 0) + commit +
                         assignLong("StatusCallback_00", 9) + commit + read("read_SwitchStatus") +
                         getLong("SwitchStatus") + assignLong("StatusCallback_00", 6) + commit +
                         Calls{{"requestAbort", {}}, {"abortMethod", {"-2"}}}));
    EXPECT_TRUE(holds("SWLock_BACKUP", 555));
    expectDeviceAsBefore();
    for (int n = 0; n < 32; ++n) EXPECT_TRUE(deviceHolds(pointName('X', n), deviceX(n))) << n;
}

// A device that keeps its mode or its selection (its write fails, and the
// run goes on): no table data, status 6, and the full restore.
TEST_F(LinearisationMethodsTest, WriteTableSendsNoPointWhenTheDeviceDoesNotConfirmTheEditorTable) {
    // Each of the two writes that switch to the editor table is refused in turn, with
    // continue-on-failure so the run goes on.
    for (const char* refused : {"write_LinearisationTableMode", "write_LinearizationTableSelection"}) {
        SCOPED_TRACE(refused);
        shell().reset();
        lockedDevice();
        shell().failCommand(refused);
        EXPECT_EQ(run("WriteTableToDevice_00", true), 0);
        const bool modeRefused = std::string(refused) == "write_LinearisationTableMode";
        Calls confirmation;
        for (const refshell::Call& call : ownCalls())
            if (call.operation == "getIntValue") confirmation.push_back(call);
        // The selection is tested only when the mode reads back manual.
        EXPECT_EQ(confirmation, modeRefused ? getInt({"LinearisationTableMode"})
                                            : getInt({"LinearisationTableMode", "LinearizationTableSelection"}));
        const Names all = confirmedWriteSends();
        // The ten sends up to the read-backs, then only the three restores: selection, mode and
        // lock. The description, the points and the activation are skipped, 13 sends in all.
        EXPECT_EQ(sends(), Names(all.begin(), all.begin() + 10) + Names(all.end() - 3, all.end()));
        EXPECT_EQ(assigned("StatusCallback_00"), (Names{"0", "9", "6"}));
        EXPECT_EQ(assigned("ProgressCallback_00"), Names{"0"});
        expectDeviceAsBefore();
        for (int n = 0; n < 32; ++n) EXPECT_TRUE(deviceHolds(pointName('X', n), deviceX(n))) << n;
    }
}

// Every send failing in turn. Without continue-on-failure the write stops at
// the failed send; from the unlock on the runtime then runs the abort method,
// which puts selection, mode and lock back and reports the table invalid,
// also where its own writes fail. With continue-on-failure every step runs.
// Either way the device ends with the lock, selection and mode it had.
TEST_F(LinearisationMethodsTest, WriteTableLeavesTheDeviceLockedAfterEveryFailedSend) {
    const Names complete = confirmedWriteSends();
    const std::size_t unlock = 4;  // the first send that the abort method covers
    ASSERT_EQ(complete[unlock], "write_SWLock");
    // Each send position is tried once; positions whose command already occurred earlier are
    // skipped.
    for (std::size_t failing = 0; failing < complete.size(); ++failing) {
        // A command sent twice fails the first time.
        if (std::find(complete.begin(), complete.begin() + static_cast<std::ptrdiff_t>(failing), complete[failing]) !=
            complete.begin() + static_cast<std::ptrdiff_t>(failing))
            continue;
        for (const bool continueOnFailure : {false, true}) {
            const std::string command = complete[failing];
            SCOPED_TRACE(command + (continueOnFailure ? ", continuing" : ""));
            shell().reset();
            lockedDevice();
            shell().failCommand(command);
            const int result = run("WriteTableToDevice_00", continueOnFailure);
            // Whatever failed and however the run ended, the device must end with the lock,
            // selection and mode it started with.
            expectDeviceAsBefore();
            const Names status = assigned("StatusCallback_00");
            if (continueOnFailure) {
                EXPECT_EQ(result, 0);
                EXPECT_TRUE(abortMethodsRun().empty());
                // A refused selection or mode write leads to status 6 and no points; any other
                // failed send, when continuing, leaves the full send list and the complete status
                // sequence.
                const bool refused =
                    command == "write_LinearizationTableSelection" || command == "write_LinearisationTableMode";
                EXPECT_EQ(status, refused ? Names({"0", "9", "6"}) : Names({"0", "9", "19", "20", "10"}));
                if (!refused) {
                    EXPECT_EQ(sends(), complete);
                }
                EXPECT_TRUE(holds("ProgressCallback_00", CDDCommonVariant::fromLong(0)));
                continue;
            }
            EXPECT_EQ(result, -2);
            EXPECT_EQ(sends(), Names(complete.begin(), complete.begin() + static_cast<std::ptrdiff_t>(failing) + 1));
            const Calls own = ownCalls();
            // The run's own last four calls: the failure report, the abort with -2 and the frame's
            // close.
            EXPECT_EQ(Calls(own.end() - 4, own.end()),
                      (Calls{{"reportCommandFailure", {"0"}}, {"abortMethod", {"-2"}}, {"endMethod", {}},
                             {"delete", {}}}));
            if (failing < unlock) {
                // Nothing of the device was touched yet.
                EXPECT_TRUE(abortMethodsRun().empty());
                EXPECT_EQ(status, (Names{"0", "9"}));
                continue;
            }
            EXPECT_EQ(abortMethodsRun(), Names{"abort_WriteTableToDevice_00"});
            EXPECT_TRUE(holds("StatusCallback_00", CDDCommonVariant::fromLong(21)));
            EXPECT_TRUE(holds("ProgressCallback_00", CDDCommonVariant::fromLong(0)));
            // The abort method also puts the local lock copy back to the backed-up code.
            EXPECT_TRUE(holds("SWLock_LOCAL", CDDCommonVariant::fromLong(1234)));
        }
    }
}

TEST_F(LinearisationMethodsTest, AbortWriteTableRestoresFromTheBackupsAndGoesOnPastAFailedWrite) {
    // The device is in the editing state: editor selection, mode 0 and the unlock code.
    both({{"LinearizationTableSelection", 1}, {"LinearisationTableMode", 0}, {"SWLock", 8026}});
    given({{"LinearizationTableSelection_BACKUP", 0}, {"LinMode", 1}, {"SWLock_BACKUP", 4321}});
    // The abort method copies the selection and mode from their backups and writes each, then sets
    // the lock from its backup locally and on the device, and finally reports the table invalid.
    const Calls statements =
        copy("LinearizationTableSelection", "LinearizationTableSelection_BACKUP") + commit +
        write("write_LinearizationTableSelection") + copy("LinearisationTableMode", "LinMode") + commit +
        write("write_LinearisationTableMode") + getLong("SWLock_BACKUP") + assignLong("SWLock", 4321) + commit +
        write("write_SWLock") + getLong("SWLock_BACKUP") + assignLong("SWLock_LOCAL", 4321) + commit +
        assignLong("StatusCallback_00", 21) + assignLong("ProgressCallback_00", 0) + commit;
    EXPECT_EQ(run("abort_WriteTableToDevice_00"), 0);
    EXPECT_EQ(runCalls(), framed("abort_WriteTableToDevice_00", statements));
    EXPECT_TRUE(deviceHolds("SWLock", 4321));
    EXPECT_TRUE(deviceHolds("LinearizationTableSelection", 0));
    EXPECT_TRUE(deviceHolds("LinearisationTableMode", 1));

    // A selection the device refuses is reported, and the lock still goes
    // back.
    shell().reset();
    both({{"LinearizationTableSelection", 1}, {"LinearisationTableMode", 0}, {"SWLock", 8026}});
    given({{"LinearizationTableSelection_BACKUP", 0}, {"LinMode", 1}, {"SWLock_BACKUP", 4321}});
    shell().failCommand("write_LinearizationTableSelection");
    EXPECT_EQ(run("abort_WriteTableToDevice_00"), 0);
    Calls reported = statements;
    // Index 4 follows the selection write and its check: copy, commit, send, lastCommandFailed,
    // then the report.
    reported.insert(reported.begin() + 4, {"reportCommandFailure", {"0"}});
    EXPECT_EQ(runCalls(), framed("abort_WriteTableToDevice_00", reported));
    EXPECT_TRUE(deviceHolds("SWLock", 4321));
    EXPECT_TRUE(deviceHolds("LinearisationTableMode", 1));
}

// --- Post-download write and pre-upload read ---

Names postDownloadSends() {
    // The post-download sends differ from a confirmed write by having no lock handling and no
    // description: six, then 32 points, then three, 41 in all.
    Names names{"read_LinearizationTableSelection", "read_LinearisationTableMode",
                "write_LinearizationTableSelection", "write_LinearisationTableMode",
                "read_LinearizationTableSelection", "read_LinearisationTableMode"};
    for (int n = 0; n < 32; ++n) names.push_back(pointCommand("write", n));
    return names + Names{"write_ValidateLinearisationTable", "write_LinearizationTableSelection",
                         "write_LinearisationTableMode"};
}

TEST_F(LinearisationMethodsTest, PostDownloadWritesTheTableOnlyInALinearisedLevelSetup) {
    const auto setup = getInt({"OperatingMode", "ConfigurationType", "LevelType"});
    // Only OperatingMode 1, ConfigurationType 0 and LevelType 1 or 2 write the table; these five
    // setups read the three items and end.
    for (const auto& [om, ct, lt] : {std::tuple{0, 0, 1}, std::tuple{1, 1, 2}, std::tuple{1, 2, 1},
                                     std::tuple{1, 0, 0}, std::tuple{1, 0, 3}}) {
        SCOPED_TRACE(std::to_string(om) + " " + std::to_string(ct) + " " + std::to_string(lt));
        shell().reset();
        // The progress is preset to 9 here; the expected calls contain no progress assignment for
        // these setups.
        both({{"OperatingMode", om}, {"ConfigurationType", ct}, {"LevelType", lt}, {"ProgressCallback_00", 9}});
        EXPECT_EQ(run("method_post_download"), 0);
        EXPECT_EQ(runCalls(), framed("method_post_download", setup));
    }

    for (const int levelType : {1, 2}) {
        SCOPED_TRACE(levelType);
        shell().reset();
        lockedDevice();
        // SWLock 8026 is set in both places; the post-download run does not touch the lock.
        both({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", levelType}, {"SWLock", 8026},
              {"ProgressCallback_00", 9}});
        EXPECT_EQ(run("method_post_download"), 0);
        Calls points;
        for (int n = 0; n < 32; ++n)
            points = points + write(pointCommand("write", n)) + assignLong("ProgressCallback_00", n + 1) + commit;
        // The activation test reads its three items again; with level type
        // 2 its first term fails on the level type.
        const Calls activation = levelType == 1 ? setup : setup + setup;
        // The status goes 17, then 19 after the points with the progress reset, then 20 and, after
        // the restore, 18. Status 20 is assigned without its own commit.
        const Calls expected =
            setup + assignLong("StatusCallback_00", 17) + commit + read("read_LinearizationTableSelection") +
            copy("LinearizationTableSelection_BACKUP", "LinearizationTableSelection") + commit +
            read("read_LinearisationTableMode") + copy("LinMode", "LinearisationTableMode") + commit +
            Calls{{"addAbortMethod", {"abort_method_post_download"}}} + assignInt("LinearizationTableSelection", 1) +
            commit + write("write_LinearizationTableSelection") + assignInt("LinearisationTableMode", 0) + commit +
            write("write_LinearisationTableMode") + read("read_LinearizationTableSelection") +
            read("read_LinearisationTableMode") + getInt({"LinearisationTableMode", "LinearizationTableSelection"}) +
            points + assignLong("ProgressCallback_00", 0) + commit + assignLong("StatusCallback_00", 19) +
            activation + assignInt("ValidateLinearisationTable", 1) + write("write_ValidateLinearisationTable") +
            assignLong("StatusCallback_00", 20) +
            copy("LinearizationTableSelection", "LinearizationTableSelection_BACKUP") + commit +
            write("write_LinearizationTableSelection") + copy("LinearisationTableMode", "LinMode") + commit +
            write("write_LinearisationTableMode") + Calls{{"removeAbortMethod", {"abort_method_post_download"}}} +
            assignLong("StatusCallback_00", 18) + commit;
        EXPECT_EQ(runCalls(), framed("method_post_download", expected));
        EXPECT_EQ(sends(), postDownloadSends());
        // The shell's edited X values are what reach the device.
        for (int n = 0; n < 32; ++n) EXPECT_TRUE(deviceHolds(pointName('X', n), editedX(n))) << n;
        EXPECT_TRUE(deviceHolds("ValidateLinearisationTable", 1));
        EXPECT_TRUE(deviceHolds("LinearizationTableSelection", 0));
        EXPECT_TRUE(deviceHolds("LinearisationTableMode", 1));
        EXPECT_TRUE(holds("StatusCallback_00", CDDCommonVariant::fromLong(18)));
        EXPECT_TRUE(holds("ProgressCallback_00", CDDCommonVariant::fromLong(0)));
    }
}

// Every send failing in turn: once the device is switched to the editor
// table, an abort runs the abort method, which puts selection and mode back;
// with continue-on-failure every step runs.
TEST_F(LinearisationMethodsTest, PostDownloadPutsSelectionAndModeBackAfterEveryFailedSend) {
    const Names complete = postDownloadSends();
    // The abort method is registered after the two backup reads, so failures at index 0 or 1 run
    // no abort method.
    const std::size_t switched = 2;  // the first send that the abort method covers
    for (std::size_t failing = 0; failing < complete.size(); ++failing) {
        if (std::find(complete.begin(), complete.begin() + static_cast<std::ptrdiff_t>(failing), complete[failing]) !=
            complete.begin() + static_cast<std::ptrdiff_t>(failing))
            continue;
        for (const bool continueOnFailure : {false, true}) {
            const std::string command = complete[failing];
            SCOPED_TRACE(command + (continueOnFailure ? ", continuing" : ""));
            shell().reset();
            lockedDevice();
            both({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"SWLock", 8026}});
            shell().failCommand(command);
            const int result = run("method_post_download", continueOnFailure);
            EXPECT_TRUE(deviceHolds("LinearizationTableSelection", 0));
            EXPECT_TRUE(deviceHolds("LinearisationTableMode", 1));
            const Names status = assigned("StatusCallback_00");
            if (continueOnFailure) {
                EXPECT_EQ(result, 0);
                const bool refused =
                    command == "write_LinearizationTableSelection" || command == "write_LinearisationTableMode";
                // A refused switch gives statuses 17, 6 and 18 without the activation; any other
                // failed send gives the full 17, 19, 20, 18 and every send.
                EXPECT_EQ(status, refused ? Names({"17", "6", "18"}) : Names({"17", "19", "20", "18"}));
                if (!refused) {
                    EXPECT_EQ(sends(), complete);
                }
                continue;
            }
            EXPECT_EQ(result, -2);
            EXPECT_EQ(sends(), Names(complete.begin(), complete.begin() + static_cast<std::ptrdiff_t>(failing) + 1));
            if (failing < switched) {
                EXPECT_TRUE(abortMethodsRun().empty());
                // A failure before the switch leaves the starting status 17 as the last
                // assignment.
                EXPECT_TRUE(holds("StatusCallback_00", CDDCommonVariant::fromLong(17)));
                continue;
            }
            EXPECT_EQ(abortMethodsRun(), Names{"abort_method_post_download"});
            // An aborted run never reaches the final status 18.
            EXPECT_NE(status.back(), "18");
        }
    }
}

TEST_F(LinearisationMethodsTest, PreUploadReadsConfigurationAndPointsWhateverTheSetup) {
    // Pre-upload reads the same six configuration items and all the points, whether OperatingMode
    // is 0 or 1.
    for (const int operatingMode : {0, 1}) {
        SCOPED_TRACE(operatingMode);
        shell().reset();
        both({{"OperatingMode", operatingMode}, {"LevelType", 0}, {"ProgressCallback_00", 9}});
        deviceTable();
        EXPECT_EQ(run("method_pre_upload"), 0);
        Calls points;
        for (int n = 0; n < 32; ++n)
            points = points + read(pointCommand("read", n)) + assignLong("ProgressCallback_00", n + 1) + commit;
        // The status goes 0, 11, then 12 and 13 after the points, with the progress reset to 0; no
        // abort method is registered.
        EXPECT_EQ(runCalls(),
                  framed("method_pre_upload",
                         assignLong("StatusCallback_00", 0) + commit + assignLong("StatusCallback_00", 11) + commit +
                             read("read_OperatingMode") + read("read_ConfigurationType") + read("read_LevelType") +
                             read("read_LevelTankDescription") + read("read_MeasurandCombined") +
                             read("read_MeasurandLinearized") + points + assignLong("StatusCallback_00", 12) +
                             commit + assignLong("StatusCallback_00", 13) + commit +
                             assignLong("ProgressCallback_00", 0) + commit));
        for (int n = 0; n < 32; ++n) EXPECT_TRUE(holds(pointName('Y', n), deviceY(n))) << n;
    }
    // A failed point read stops the run with the points read so far; no
    // abort method is registered.
    shell().reset();
    both({{"ProgressCallback_00", 9}});
    // Points 0 to 4 complete before point 5 fails, so the progress stays at 5.
    shell().failCommand("read_XYValue05_00_00");
    EXPECT_EQ(run("method_pre_upload"), -2);
    EXPECT_EQ(sends().back(), "read_XYValue05_00_00");
    EXPECT_EQ(assigned("StatusCallback_00"), (Names{"0", "11"}));
    EXPECT_TRUE(holds("ProgressCallback_00", CDDCommonVariant::fromLong(5)));
    EXPECT_TRUE(abortMethodsRun().empty());
    // A failed configuration read leaves the progress from before the run.
    shell().reset();
    both({{"ProgressCallback_00", 9}});
    // The progress is assigned only after a point read, so a failed first send leaves the preset 9
    // untouched.
    shell().failCommand("read_OperatingMode");
    EXPECT_EQ(run("method_pre_upload"), -2);
    EXPECT_EQ(sends(), Names{"read_OperatingMode"});
    EXPECT_TRUE(holds("ProgressCallback_00", 9));
    // Continuing past the last point's failure completes the run.
    shell().reset();
    shell().failCommand("read_XYValue31_00_00");
    EXPECT_EQ(run("method_pre_upload", true), 0);
    // 38 sends: six configuration reads and 32 point reads, the failed last one included.
    EXPECT_EQ(sends().size(), 38u);
    EXPECT_EQ(assigned("StatusCallback_00"), (Names{"0", "11", "12", "13"}));
    EXPECT_TRUE(holds("ProgressCallback_00", CDDCommonVariant::fromLong(0)));
}

// --- Edit methods ---

TEST_F(LinearisationMethodsTest, TankDescriptionCopiesAssignWithoutSending) {
    // Each copy method assigns the destination from the source and commits, in either direction.
    for (const auto& [method, destination, source] :
         {std::tuple{"m_CopyLocalToDevice_LevelTankDescription", "LevelTankDescription", "LevelTankDescription_LOCAL"},
          std::tuple{"m_CopyDeviceToLocal_LevelTankDescription", "LevelTankDescription_LOCAL", "LevelTankDescription"}}) {
        for (const bool continueOnFailure : {false, true}) {
            SCOPED_TRACE(method);
            shell().reset();
            // Only the source holds the new text before the run.
            given({{source, "NEW TANK"}});
            EXPECT_EQ(run(method, continueOnFailure), 0);
            EXPECT_EQ(runCalls(), framed(method, copy(destination, source) + commit));
            EXPECT_TRUE(holds(destination, "NEW TANK"));
        }
    }
}

// The pre-edit methods of the single-point entries begin and end the run
// and do nothing else.
TEST_F(LinearisationMethodsTest, PointEditMethodsChangeNothing) {
    // Both pre-edit methods produce only the frame and change no value, with or without
    // continue-on-failure.
    for (const char* method : {"fncLinearisationTableXValue", "fncLinearisationTableYValue"}) {
        for (const bool continueOnFailure : {false, true}) {
            SCOPED_TRACE(method);
            shell().reset();
            EXPECT_EQ(run(method, continueOnFailure), 0);
            EXPECT_EQ(runCalls(), framed(method, {}));
            EXPECT_TRUE(shell().changedValues().empty());
        }
    }
}

TEST_F(LinearisationMethodsTest, TableModifiedCountsEveryRunAndWrapsAtTheLargestValue) {
    // A counted run reads the counter as a long, assigns the next value and commits.
    const auto counted = [](int64_t after) {
        return getLong("parLocalTableModified") + assignLong("parLocalTableModified", after) + commit;
    };
    // The counter wraps in 32-bit arithmetic: INT32_MAX is followed by INT32_MIN, and negative
    // values count up, e.g. -7 becomes -6.
    for (const auto& [before, after] : {std::pair<int64_t, int64_t>{0, 1}, {41, 42}, {-7, -6},
                                        {INT32_MAX, INT32_MIN}}) {
        SCOPED_TRACE(before);
        shell().reset();
        // The values are stored as longs built from int32_t, the width at which the counter wraps.
        given({{"parLocalTableModified", CDDCommonVariant::fromLong(static_cast<int32_t>(before))}});
        EXPECT_EQ(run("method_table_modified"), 0);
        EXPECT_EQ(runCalls(), framed("method_table_modified", counted(after)));
        EXPECT_TRUE(holds("parLocalTableModified", CDDCommonVariant::fromLong(static_cast<int32_t>(after))));
    }
    // The editor-table choice counts only as New Table (1).
    for (const int choice : {0, 1, 2}) {
        SCOPED_TRACE(choice);
        shell().reset();
        given({{"LinearizationTablePreEdit", choice}, {"parLocalTableModified", CDDCommonVariant::fromLong(41)}});
        EXPECT_EQ(run("method_table_modified_lin"), 0);
        EXPECT_EQ(runCalls(),
                  framed("method_table_modified_lin",
                         getInt({"LinearizationTablePreEdit"}) + (choice == 1 ? counted(42) : Calls{})));
    }
}

}  // namespace
