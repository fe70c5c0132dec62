// Attributes of the device-data and unit variables (ids 575 to 680 and 895
// to 935) as the shell receives them: write access at every lock state with
// the exact lookups of each request, the level type's nested write rule, the
// fixed attributes of every variable, the unit lists that each selector value
// chooses, the edit actions online and offline, the ranges that follow the
// edit-limit variables and the density unit, and the commands that transfer
// each variable at its device address.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "core/Catalog.h"
#include "core/ItemIndex.h"

namespace {

using dtmtest::NamedValue;
using dtmtest::ShellTest;
using dtmtest::describe;
using Names = std::vector<std::string>;
using Codes = std::vector<int32_t>;

// Drives the attribute calculation of each device-data and unit variable through the test shell
// and compares the results with tables of expected values. Every variable test goes through the
// fixture's request helper. It sets the shell's item values, clears the recorded calls, builds the
// item and runs calculateAttributes09, so the lookups a test reads afterwards belong to that one
// calculation only. The command test instead builds every command the shell registered transaction
// sets for, runs calculateAttributes03 on each, and matches their addresses and data items against
// the parameter table. kContext is the context every request passes and every item value lookup
// must carry.
constexpr int32_t kContext = 9;

// Short aliases for the item names that recur in the expected lookup lists; each is set with the
// shell's setValue and then read back by the calculation.
constexpr const char* kSL = "StatusLocking";
constexpr const char* kOnline = "isOnline";
constexpr const char* kOM = "OperatingMode";
constexpr const char* kCT = "ConfigurationType";

// The description expected for the first enumerator both of StandardFlowUnit's list and of the
// volume list that LevelUnit gets at LSLevelUnit 1; its segments pair a language tag with its
// text.
const std::string kUserUnit =
    "|en|User unit|de|Benutzereinheit|es|Unidad usuario|it|Limiti Utente|nl|Eenheid|fr|Unit\xE9 utilisateur";


// Turns an optional CStrPP into an optional std::string, so that an absent text compares as
// nullopt and an empty text as the empty string.
std::optional<std::string> text(const std::optional<CStrPP>& s) {
    return s ? std::optional<std::string>(s->str()) : std::nullopt;
}

// Collects the action names of a definition list in list order; a null list yields an empty
// vector, so a missing list and an empty one compare alike.
Names actions(const CDDDefinitionList* list) {
    Names names;
    for (int32_t i = 0; list && i < list->GetCount(); ++i) names.push_back(list->GetAt(i).getName().str());
    return names;
}

// The enumerator values of the variable's type in their stored order; a type without enumerators
// gives an empty vector.
Codes codes(const CDDVariable& v) {
    Codes out;
    for (const CDDEnumerator& e : v.getTypeInfo()->enumerators().items()) out.push_back(e.getValue());
    return out;
}

// The reset bits that the class step clears; switched on before a request.
constexpr int32_t kResetBits[] = {2, 15, 14, 9, 10, 11, 16, 13, 18, 12};

// Fixture whose only member, request, is the common entry point of every variable test below.
class UnitItemsTest : public ShellTest {
protected:
    // Sets the values, then asks for the variable's attributes with write
    // handling and every reset class bit switched on beforehand; checks what
    // every request must do (the same object back, attributes available, only
    // item value lookups with the request's context).
    static std::unique_ptr<CDDVariable> request(const std::string& name, const std::vector<NamedValue>& values = {}) {
        // The values are set before the calls are cleared, so the setValue calls never show up
        // among the lookups the tests compare.
        for (const NamedValue& v : values) shell().setValue(v.name, v.value);
        shell().clearCalls();
        // The item comes back as a generic object; ownership moves into the variable pointer only
        // when the cast succeeds, otherwise the test fails and the caller gets null.
        std::unique_ptr<CDDObject> object = item(name);
        std::unique_ptr<CDDVariable> variable(dynamic_cast<CDDVariable*>(object.release()));
        if (!variable) {
            ADD_FAILURE() << name << " is not a variable";
            return nullptr;
        }
        // Switching the reset bits on first lets the write access test check that the class step
        // leaves the catalogue's class mask and nothing that was set before.
        for (int32_t bit : kResetBits) variable->getClass()->putClassInfo(bit, true);
        // Write handling starts on, so a variable whose rule denies writing must have it switched
        // off by the calculation itself.
        variable->putHandling(eDDHandlingWrite, true);
        // The calculation must hand back the very object it was given, not a copy.
        EXPECT_EQ(calc().calculateAttributes09(kContext, variable.get()), variable.get());
        EXPECT_TRUE(variable->getAttributesAvailable());
        // Each recorded call is either an item value lookup whose first argument is the request's
        // context (9) or a catalogue query; any other operation fails the request.
        for (const refshell::Call& call : shell().calls()) {
            if (call.operation == "getItemValue")
                EXPECT_EQ(call.arguments.at(0), std::to_string(kContext));
            else
                EXPECT_EQ(call.operation, "getCatalog");
        }
        return variable;
    }
};

// --- Write access ---------------------------------------------------------------

enum class Rule { ReadOnly, Always, Unlocked, Service };

// One row per variable: its name, the write rule it follows, and the names it looks up after the
// lock state lookups.
struct Access {
    const char* variable;
    Rule rule;
    // For example TankContentMax looks up its lower and upper limit variables after StatusLocking;
    // the selector-driven units look up their selector.
    Names after = {};  // the lookups that follow the handling's
};

// Every variable of the device-data and unit items but LevelType (below), with the lookups its
// request makes after those of its write access.
const Access kAccess[] = {
    {"DeviceManufacturerId", Rule::ReadOnly},
    {"DeviceSerialNumber", Rule::Service},
    {"DeviceOrderCode", Rule::Service},
    {"MassUnitText", Rule::Unlocked},
    {"ElectronicSerialNumber", Rule::ReadOnly},
    {"LevelTankDescription", Rule::Unlocked},
    {"ChooseErrorOrWarning", Rule::Unlocked},
    {"ReactionOnAlarmNr", Rule::Always},
    {"ResetAlarmHistory", Rule::Unlocked},
    {"TankContentMax", Rule::Unlocked, {"lTankContentMax", "uTankContentMax"}},
    {"LevelSimulationValue", Rule::Unlocked, {"lLevelSimulationValue", "uLevelSimulationValue"}},
    {"VolumeUnitScale", Rule::Unlocked},
    {"VolumeUnitText", Rule::Unlocked},
    {"FlowUnitScale", Rule::Unlocked},
    {"FlowUnitText", Rule::Unlocked},
    {"Totalizer1UnitText", Rule::Unlocked},
    {"Totalizer2UnitText", Rule::Unlocked},
    {"DeviceNameStringVarne", Rule::ReadOnly},
    {"StandardFlowUnit", Rule::Unlocked, {kOnline}},
    {"FlowMaxPressure", Rule::Unlocked, {"lFlowMaxPressure", "uFlowMaxPressure"}},
    {"FlowSimulationValue", Rule::Unlocked, {"lFlowSimulationValue", "uFlowSimulationValue"}},
    {"NormFlowUnit", Rule::Unlocked, {kOnline}},
    {"FlowType", Rule::Unlocked, {kOnline}},
    {"Totalizer1StringValue", Rule::ReadOnly},
    {"Totalizer1StringOverflow", Rule::ReadOnly},
    {"Totalizer2StringValue", Rule::ReadOnly},
    {"Totalizer2StringOverflow", Rule::ReadOnly},
    {"HeightUnit", Rule::Unlocked, {kOnline}},
    {"Totalizer1MassUnit", Rule::Unlocked, {kOnline}},
    {"Totalizer2MassUnit", Rule::Unlocked},
    {"Totalizer1StandardVolumeUnit", Rule::Unlocked, {kOnline}},
    {"Totalizer2StandardVolumeUnit", Rule::Unlocked},
    {"Totalizer1NormVolumeUnit", Rule::Unlocked, {kOnline}},
    {"Totalizer2NormVolumeUnit", Rule::Unlocked},
    {"MassUnit", Rule::Unlocked, {kOnline}},
    {"HeightUnitScale", Rule::Unlocked},
    {"HeightUnitText", Rule::Unlocked},
    {"LSFLowUnit", Rule::Always},
    {"FlowUnit", Rule::Unlocked, {"LSFLowUnit"}},
    {"LSTotalizer1Unit", Rule::Always},
    {"Totalizer1Unit", Rule::Unlocked, {"LSTotalizer1Unit"}},
    {"Totalizer2Unit", Rule::Unlocked, {"LSTotalizer1Unit"}},
    {"DeviceNameString", Rule::ReadOnly},
    {"LSLevelUnit", Rule::Always},
    {"LevelUnit", Rule::ReadOnly, {"LSLevelUnit"}},
    {"LSTankContentUnit", Rule::Always},
    {"TankContentUnit", Rule::ReadOnly, {"LSTankContentUnit"}},
    {"LevelUnitScale", Rule::Unlocked},
    {"TankContentUnitScale", Rule::Unlocked},
    {"LevelUnitText", Rule::Unlocked},
    {"TankContentUnitText", Rule::Unlocked},
    {"LinearMin", Rule::Unlocked},
    {"LinearMax", Rule::Unlocked},
    {"VirtualLevelAdjustDensity", Rule::Unlocked, {"VirtualLevelUnitDensity", "VirtualLevelUnitDensity"}},
    {"VirtualVolumeUnit", Rule::Unlocked},
};

TEST_F(UnitItemsTest, WriteAccessFollowsTheLockStateWithItsOwnLookups) {
    // 55 rows, which together with LevelType make the 56 variables that the fixed-attribute and
    // command tables list.
    ASSERT_EQ(std::size(kAccess), 55u);
    // The lock states, with the write access of the unlock and service rules
    // and the lookups of StatusLocking each makes.
    struct Lock {
        // The StatusLocking value set in the shell; a default-constructed variant stands for a
        // value of no type.
        CDDCommonVariant value;
        // Whether a variable under the unlock rule becomes writable at this lock state.
        bool unlockedWrites;
        // How many StatusLocking lookups the unlock rule makes: one when the first check already
        // settles it, two otherwise.
        std::size_t unlockedLookups;
        // Whether a variable under the service rule becomes writable; the service rule always
        // makes exactly one StatusLocking lookup.
        bool serviceWrites;
    };
    // Lock 3 unlocks with one lookup; lock 4 unlocks and also allows service writes, after two
    // lookups; 0, 2, 5, 12 and a value of no type deny both after two lookups.
    const Lock locks[] = {
        {3, true, 1, false},  {4, true, 2, true},  {0, false, 2, false},          {2, false, 2, false},
        {5, false, 2, false}, {12, false, 2, false}, {CDDCommonVariant(), false, 2, false},
    };
    // Every variable is requested at every lock state, 55 × 7 requests, with isOnline at 1 so the
    // online lookups listed in the table happen.
    for (const Access& a : kAccess) {
        for (const Lock& lock : locks) {
            SCOPED_TRACE(std::string(a.variable) + " at " + describe(lock.value));
            auto v = request(a.variable, {{kSL, lock.value}, {kOnline, 1}});
            ASSERT_NE(v, nullptr);
            bool writes = false;
            std::size_t lockLookups = 0;
            // ReadOnly never writes and never looks at StatusLocking; Always writes without a lock
            // lookup; the other two rules take their outcome from the lock row.
            switch (a.rule) {
                case Rule::ReadOnly: break;
                case Rule::Always: writes = true; break;
                case Rule::Unlocked:
                    writes = lock.unlockedWrites;
                    lockLookups = lock.unlockedLookups;
                    break;
                case Rule::Service:
                    writes = lock.serviceWrites;
                    lockLookups = 1;
                    break;
            }
            // Builds the expected lookups as the lock lookups followed by the row's own. For
            // example TankContentMax at lock 4 gives StatusLocking, StatusLocking,
            // lTankContentMax, uTankContentMax.
            Names expected(lockLookups, kSL);
            expected.insert(expected.end(), a.after.begin(), a.after.end());
            EXPECT_EQ(shell().lookups(), expected);
            // Read handling is on for every variable and lock state, whatever the write rule
            // decides.
            EXPECT_TRUE(v->getHandling(eDDHandlingRead));
            EXPECT_EQ(v->getHandling(eDDHandlingWrite), writes);
            // The class mask must equal the catalogue row's mask even though request set the reset
            // bits beforehand.
            EXPECT_EQ(v->variableClass().getMask(), dtm::findItem(std::string_view(a.variable))->classMask);
        }
    }
}

// The level type is writable only in the standard level configuration of the
// level mode, and then by the unlock rule: one to four lookups.
TEST_F(UnitItemsTest, LevelTypeIsWritableOnlyInTheStandardLevelConfiguration) {
    // operatingMode and configuration are the OperatingMode and ConfigurationType values; lookups
    // are the lock-related lookups expected before the isOnline one.
    struct Case {
        int operatingMode, configuration, lock;
        Names lookups;
        bool writes;
    };
    // The lookups stop at the first failing condition. A mode other than 1 ends after
    // OperatingMode, a configuration other than 0 ends after ConfigurationType, and only mode 1
    // with configuration 0 reaches StatusLocking, which then follows the unlock rule: one lookup
    // at 3, two otherwise, writable at 3 and 4.
    const Case cases[] = {
        {0, 0, 3, {kOM}, false},
        {2, 0, 4, {kOM}, false},
        {1, 1, 3, {kOM, kCT}, false},
        {1, 2, 4, {kOM, kCT}, false},
        {1, 0, 3, {kOM, kCT, kSL}, true},
        {1, 0, 4, {kOM, kCT, kSL, kSL}, true},
        {1, 0, 2, {kOM, kCT, kSL, kSL}, false},
        {1, 0, 0, {kOM, kCT, kSL, kSL}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.operatingMode << "/" << c.configuration << "/" << c.lock);
        // isOnline is set because LevelType's edit action lists read it; its lookup therefore
        // always comes last.
        auto v = request("LevelType", {{kOM, c.operatingMode}, {kCT, c.configuration}, {kSL, c.lock}, {kOnline, 1}});
        Names expected = c.lookups;
        expected.push_back(kOnline);
        EXPECT_EQ(shell().lookups(), expected);
        EXPECT_TRUE(v->getHandling(eDDHandlingRead));
        EXPECT_EQ(v->getHandling(eDDHandlingWrite), c.writes);
    }
}

// --- Fixed attributes -----------------------------------------------------------

struct Shape {
    // The variable and the size its type must report; floats have no size.
    const char* variable;
    // Only float rows have a format, and that also decides whether the type must report a scaling
    // factor and a maximum range number.
    std::optional<int32_t> size;
    std::optional<std::string> format;  // both the edit and the display format
    // The single min/max pair; strings and enumerations have no range at all.
    std::optional<std::pair<CDDCommonVariant, CDDCommonVariant>> range;
    // The default the type must carry; string defaults must be exactly as long as the size.
    CDDCommonVariant defaultValue;
    // The enumerator codes in order; empty for every type without enumerators.
    Codes enumerators = {};
    // The constant unit text; only LinearMin and LinearMax have one.
    std::optional<std::string> unit = {};
};

// The attributes that no other item's value changes (the selectors at 0).
TEST_F(UnitItemsTest, EveryVariableCarriesItsTypeFormatsRangeAndDefault) {
    using R = std::pair<CDDCommonVariant, CDDCommonVariant>;
    // Must match the lower and upper limit values the request below sets, since those four floats
    // copy their range from them.
    const R limits{-1e7, 1e9};  // the edit-limit variables at their defaults
    // The range of every unit scale variable.
    const R factor{1e-6, 1e6};
    const std::string blanks10(10, ' '), blanks7(7, ' ');
    const std::string zeros16(16, '0'), underscores32(32, '_'), underscores16(16, '_'), underscores8(8, '_');
    const Codes height = {1995, 1013, 1012, 35584, 1010, 1018, 1019};
    const Codes mass = {1995, 1089, 1088, 1092, 1093, 1094, 1096};
    const Codes volume = {1995, 1038, 1041, 1036, 1035, 1034, 33548, 1043, 33549, 1048, 1049, 33541};
    const Shape shapes[] = {
        {"DeviceManufacturerId", 2, "5u", R{0, 65535}, 17},
        {"DeviceSerialNumber", 16, {}, {}, zeros16.c_str()},
        {"DeviceOrderCode", 32, {}, {}, underscores32.c_str()},
        {"MassUnitText", 8, {}, {}, underscores8.c_str()},
        {"ElectronicSerialNumber", 16, {}, {}, ("123456" + blanks10).c_str()},
        {"LevelTankDescription", 32, {}, {}, underscores32.c_str()},
        {"ChooseErrorOrWarning", 1, {}, {}, 0, {0, 1}},
        {"ReactionOnAlarmNr", 2, "5u", R{0, 65535}, 0},
        {"ResetAlarmHistory", 1, {}, {}, 0, {0, 1}},
        {"TankContentMax", {}, ".4f", limits, 100.0},
        {"LevelSimulationValue", {}, ".3f", limits, 0.0},
        {"VolumeUnitScale", {}, ".6f", factor, 1.0},
        {"VolumeUnitText", 8, {}, {}, underscores8.c_str()},
        {"FlowUnitScale", {}, ".6f", factor, 1.0},
        {"FlowUnitText", 8, {}, {}, underscores8.c_str()},
        {"LevelType", 1, {}, {}, 0, {0, 1, 2}},
        {"Totalizer1UnitText", 8, {}, {}, underscores8.c_str()},
        {"Totalizer2UnitText", 8, {}, {}, underscores8.c_str()},
        {"DeviceNameStringVarne", 16, {}, {}, ("Mirrack S" + blanks7).c_str()},
        {"StandardFlowUnit", 2, {}, {}, 1527, {1995, 1527, 1528, 1529, 1530, 33028, 1360, 1361, 33031}},
        {"FlowMaxPressure", {}, ".4f", limits, 50000.0},
        {"FlowSimulationValue", {}, ".4f", limits, 0.0},
        {"NormFlowUnit", 2, {}, {}, 1522, {1995, 1522, 1523, 1524, 1525}},
        {"FlowType", 1, {}, {}, 1, {0, 1, 2, 3}},
        {"Totalizer1StringValue", 8, {}, {}, underscores8.c_str()},
        {"Totalizer1StringOverflow", 8, {}, {}, underscores8.c_str()},
        {"Totalizer2StringValue", 8, {}, {}, underscores8.c_str()},
        {"Totalizer2StringOverflow", 8, {}, {}, underscores8.c_str()},
        {"HeightUnit", 2, {}, {}, 1010, height},
        {"Totalizer1MassUnit", 2, {}, {}, 1088, mass},
        {"Totalizer2MassUnit", 2, {}, {}, 1088, mass},
        {"Totalizer1StandardVolumeUnit", 2, {}, {}, 1526, {1995, 36352, 1526, 36353, 1053}},
        {"Totalizer2StandardVolumeUnit", 2, {}, {}, 1526, {1995, 36352, 1526, 36353, 1053}},
        {"Totalizer1NormVolumeUnit", 2, {}, {}, 1521, {1995, 36608, 1521}},
        {"Totalizer2NormVolumeUnit", 2, {}, {}, 1521, {1995, 36608, 1521}},
        {"MassUnit", 2, {}, {}, 1088, mass},
        {"HeightUnitScale", {}, ".6f", factor, 1.0},
        {"HeightUnitText", 8, {}, {}, underscores8.c_str()},
        {"LSFLowUnit", 1, {}, {}, 0, {0, 1, 2, 3}},
        {"FlowUnit", 2, {}, {}, 1318,
         {1995, 1318, 1322, 1323, 1324, 1326, 1327, 1328, 1329, 33280, 33281, 1330, 1331, 1332, 1338, 1339, 1340, 1341}},
        {"LSTotalizer1Unit", 1, {}, {}, 0, {0, 1, 2, 3}},
        {"Totalizer1Unit", 2, {}, {}, 1089, mass},
        {"Totalizer2Unit", 2, {}, {}, 1089, mass},
        {"DeviceNameString", 16, {}, {}, underscores16.c_str()},
        {"LSLevelUnit", 1, {}, {}, 0, {0, 1, 2, 3, 4, 5}},
        {"LevelUnit", 2, {}, {}, 1012, height},
        {"LSTankContentUnit", 1, {}, {}, 0, {0, 1, 2}},
        {"TankContentUnit", 2, {}, {}, 1038, volume},
        {"LevelUnitScale", {}, ".6f", factor, 1.0},
        {"TankContentUnitScale", {}, ".4f", factor, 1.0},
        {"LevelUnitText", 8, {}, {}, underscores8.c_str()},
        {"TankContentUnitText", 8, {}, {}, underscores8.c_str()},
        {"LinearMin", {}, ".4f", R{-1e10, 1e10}, 0.0, {}, "|en|mbar"},
        {"LinearMax", {}, ".4f", R{-1e10, 1e10}, 0.0, {}, "|en|mbar"},
        {"VirtualLevelAdjustDensity", {}, ".3f", R{-15000.0, 15000.0}, 1.0},
        {"VirtualVolumeUnit", 2, {}, {}, 1034, volume},
    };
    // 56 rows: the 55 write access variables plus LevelType.
    ASSERT_EQ(std::size(shapes), 56u);
    // With every selector at 0, the unlocked lock state, the standard level configuration and the
    // limits at their defaults. The density unit 1097 gives VirtualLevelAdjustDensity its ±15000
    // range, as the density test shows.
    const std::vector<NamedValue> values = {
        {kSL, 3}, {kOnline, 1}, {kOM, 1}, {kCT, 0}, {"LSFLowUnit", 0}, {"LSTotalizer1Unit", 0}, {"LSLevelUnit", 0},
        {"LSTankContentUnit", 0}, {"VirtualLevelUnitDensity", 1097},
        {"lTankContentMax", -1e7}, {"uTankContentMax", 1e9}, {"lLevelSimulationValue", -1e7},
        {"uLevelSimulationValue", 1e9}, {"lFlowMaxPressure", -1e7}, {"uFlowMaxPressure", 1e9},
        {"lFlowSimulationValue", -1e7}, {"uFlowSimulationValue", 1e9},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.variable);
        const dtm::CatalogRow& row = *dtm::findItem(std::string_view(s.variable));
        // Each name must resolve to a catalogue row whose id lies in the 575 to 935 span this test
        // covers.
        ASSERT_TRUE(row.id >= 575 && row.id <= 935);
        auto v = request(s.variable, values);
        ASSERT_NE(v, nullptr);
        const CDDType& type = *v->getTypeInfo();
        EXPECT_EQ(type.getType(), row.typeCode);
        EXPECT_TRUE(v->getLabel().has_value());
        // The help text must be present but empty; an absent help would fail, since nullopt
        // differs from the empty string.
        EXPECT_EQ(text(v->getHelp()), std::optional<std::string>(""));
        EXPECT_EQ(type.getSize(), s.size);
        const bool numeric = s.format.has_value();
        // Numeric (formatted) variables carry a scaling factor of exactly 1.0; all others carry
        // none.
        EXPECT_EQ(type.getScalingFactor(), numeric ? std::optional<double>(1.0) : std::nullopt);
        EXPECT_EQ(text(type.getEditFormat()), s.format);
        EXPECT_EQ(text(type.getDisplayFormat()), s.format);
        // Numeric variables also report a maximum range number of 0, matching the single min/max
        // pair.
        EXPECT_EQ(type.getMaxRangeNo(), numeric ? std::optional<int32_t>(0) : std::nullopt);
        if (s.range) {
            ASSERT_EQ(type.getMinValues().size(), 1u);
            ASSERT_EQ(type.getMaxValues().size(), 1u);
            EXPECT_EQ(describe(type.getMinValues().at(0)), describe(s.range->first));
            EXPECT_EQ(describe(type.getMaxValues().at(0)), describe(s.range->second));
        } else {
            EXPECT_TRUE(type.getMinValues().empty() && type.getMaxValues().empty());
        }
        ASSERT_TRUE(type.getDefaultValue().has_value());
        EXPECT_EQ(describe(*type.getDefaultValue()), describe(s.defaultValue));
        // A string default must fill its declared size; strings always have a size in the table,
        // so the dereference holds for every string row.
        if (s.defaultValue.getType() == CDDCommonVariant::Type::String) {
            EXPECT_EQ(static_cast<int32_t>(s.defaultValue.getString().size()), *s.size) << "fills its size";
        }
        // Only enumerated types report a maximum enumerator index, always 0.
        EXPECT_EQ(type.getMaxEnumIndex(), row.typeCode == eDDEnumerated ? std::optional<int32_t>(0) : std::nullopt);
        EXPECT_EQ(codes(*v), s.enumerators);
        for (const CDDEnumerator& e : type.enumerators().items()) EXPECT_EQ(e.getHelp().str(), "");
        EXPECT_EQ(text(v->getConstantUnit()), s.unit);
        // No variable gets a pre-edit or post-write list; post-edit and post-read lists are the
        // edit action test's concern.
        EXPECT_FALSE(v->getPreEditActions() || v->getPostWriteActions());
    }
}

// Texts whose bytes matter: the ordinal and degree signs, the segment order
// of one label, the labels left empty, and the selectors' descriptions.
TEST_F(UnitItemsTest, TextsKeepTheirBytesAndOrder) {
    // The exact label bytes, including single-byte characters written as hex escapes and string
    // literals split so a following hex letter does not join the escape; an empty label means
    // present but empty, not absent.
    const std::pair<const char*, std::string> labels[] = {
        {"DeviceManufacturerId",
         "|en|MANUFACTOR ID|de|HERSTELLERNR.|es|N.\xBA FABRICANTE|it|NUM.DI FABBR.|nl|FABRICAGE NR.|fr|NR. FABRICANT"},
        {"ElectronicSerialNumber",
         "|en|ELECTR.SERIAL No|de|SERIENNR ELEKTR.|es|N\xBA SERIE SIS. EL|it|N. SERIE. ELETT.|nl|SERIENNR ELEKTR.|fr|N\xB0S\xC9RIE \xC9LECTRON"},
        {"DeviceNameStringVarne",
         "|en|DEVICE NAME STR.|de|GER\xC4TE NAME STR.|fr|NOM APPAREIL|it|NOME STRINGA STR|es|NOMBRE EQUIPO ST|nl|INSTRUMENT NAAM"},
        {"DeviceNameString",
         "|en|DEVICE NAME STR.|de|GER\xC4TE NAME STR.|es|NOMBRE EQUIPO ST|it|NOME STRINGA STR|nl|INSTRUMENT NAAM|fr|NOM APPAREIL"},
        {"FlowMaxPressure",
         "|en|MAX PRESS. FLOW|de|MAX.DRUCK FLUSS|es|PRESI\xD3N  M\xC1XIMA|it|MAX PRESS PORT.|nl|MAXIMALE DRUK|fr|PRESS.MAX D\xC9" "BIT"},
        {"Totalizer2StringOverflow",
         "|en|TOTAL.2 OVERFLOW|de|SUMMENZ.2 \xDC" "BERL.|es|OVERFLOW TOT. 2|it|OVERFLOW TOT. 2|nl|TOT.1 OVERFLOW|fr|TOT. 2 D\xC9PASSEMT"},
        {"Totalizer2MassUnit",
         "|en|TOTALIZER 2 UNIT|de|EINH.SUMMENZ. 2|es|UNIDAD TOTALIZ 2|it|UNIT\xC0 TOTALIZZ 2|nl|EENHEID TELLER 2|fr|UNIT\xC9 TOTALIS.2"},
        {"LSFLowUnit", ""}, {"LSTotalizer1Unit", ""}, {"LSLevelUnit", ""}, {"LSTankContentUnit", ""},
        {"TankContentUnitScale", ""}, {"VirtualVolumeUnit", ""},
    };
    for (const auto& [name, label] : labels) {
        SCOPED_TRACE(name);
        // Requested at StatusLocking 0; the label must not depend on the write access.
        EXPECT_EQ(text(request(name, {{kSL, 0}})->getLabel()), std::optional<std::string>(label));
    }

    // The descriptions of the variable's enumerators in list order.
    auto descriptions = [](const CDDVariable& v) {
        Names out;
        for (const CDDEnumerator& e : v.getTypeInfo()->enumerators().items()) out.push_back(e.getDescription().str());
        return out;
    };
    const std::string volumeKind =
        "|en|Volume Unit|de|Volumen Einheit|es|Unidad volumen|it|Unit\xE0 Volume|nl|Volume Unit|fr|Unit\xE9 Volume";
    const std::string massKind = "|en|Mass Unit|de|Masse Einheit|es|Unidad m\xE1sica|it|Unit\xE0 massa|nl|Mass Unit|fr|Unit\xE9 Masse";
    const std::string percentKind = "|en|% Unit|de|% Einheit|es|% Unidad|it|% Unit\xE0|nl|% Unit|fr|% Unit\xE9";
    // Six descriptions, one per LSLevelUnit value 0 to 5; the last has every language segment
    // empty.
    EXPECT_EQ(descriptions(*request("LSLevelUnit")),
              (Names{"|en|Height Unit|de|Einheit H\xF6he|es||it||nl||fr|", volumeKind, massKind, percentKind,
                     "|en|Output Unit|de|Ausgabeeinheit|es||it||nl||fr|", "|en||de||es||it||nl||fr|"}));
    EXPECT_EQ(descriptions(*request("LSTankContentUnit")), (Names{volumeKind, massKind, percentKind}));
    // All four LSTotalizer1Unit values carry the same description.
    EXPECT_EQ(descriptions(*request("LSTotalizer1Unit")), Names(4, "|en|TOTALIZER UNIT|de|EINH.SUMMENZ.|es||it||nl||fr|"));
    EXPECT_EQ(descriptions(*request("LSFLowUnit")),
              (Names{"|en|MASS FLOW UNIT|de|EINH. MASSEFLUSS|es||it||nl||fr|", "|en|UNIT FLOW|de|EINH. DURCHFLUSS|es||it||nl||fr|",
                     "|en|NORM FLOW UNIT|de|NORM.DURCHFL.EIN|es||it||nl||fr|", "|en|STD. FLOW UNIT|de|STD.DURCHFL.EINH|es||it||nl||fr|"}));
    // StandardFlowUnit is requested online because its edit actions read isOnline.
    const Names standardFlow = descriptions(*request("StandardFlowUnit", {{kOnline, 1}}));
    EXPECT_EQ(standardFlow, (Names{kUserUnit, "Sm\xB3/s", "Sm\xB3/min", "Sm\xB3/h", "Sm\xB3/d", "SCFS", "SCFM", "SCFH", "SCFD"}));
}

// --- The unit lists the selectors choose ------------------------------------------

TEST_F(UnitItemsTest, EachSelectorValueChoosesOneListAndAnyOtherNone) {
    // The unit lists, keyed by the selector value that chooses them; several are shared between
    // selectors.
    const Codes massFlow = {1995, 1318, 1322, 1323, 1324, 1326, 1327, 1328, 1329,
                            33280, 33281, 1330, 1331, 1332, 1338, 1339, 1340, 1341};
    const Codes volumeFlow = {1995,  32768, 32769, 32770, 1347,  1348,  1349, 1350, 1351, 1352, 1353, 32776,
                              32777, 32778, 32779, 1356,  1357,  1358,  1359, 32815, 32785, 32786, 32787, 32791,
                              32792, 1362,  1363,  1364,  1365,  1367,  1368, 1369, 1371, 1372, 1373, 1374};
    const Codes normFlow = {1995, 1522, 1523, 1524, 1525};
    const Codes standardFlow = {1995, 1527, 1528, 1529, 1530, 33028, 1360, 1361, 33031};
    const Codes height = {1995, 1013, 1012, 35584, 1010, 1018, 1019};
    const Codes mass = {1995, 1089, 1088, 1092, 1093, 1094, 1096};
    const Codes volume = {1995, 1038, 1041, 1036, 1035, 1034, 33548, 1043, 33549, 1048, 1049, 33541};
    // The volume list with one more code, 33283, just before the last; only the totalizer units
    // get it.
    const Codes totalizerVolume = {1995, 1038, 1041, 1036, 1035, 1034, 33548, 1043, 33549, 1048, 1049, 33283, 33541};
    const Codes normVolume = {1995, 36608, 1521};
    const Codes standardVolume = {1995, 36352, 1526, 36353, 1053};
    const Codes percent = {1342};
    // The list for LSLevelUnit 4 does not start with 1995 and is not sorted; its order must be
    // kept as it stands.
    const Codes easyOutput = {1012, 1036, 35584, 1035, 1018, 1043, 33549, 1089, 1041, 1049, 1019, 1088,
                              1038, 1094, 1096, 1010, 1034, 33548, 1013, 1093, 1342, 1092, 1048, 33541};
    const Codes pressure = {1995, 1138, 1137, 1149, 34575, 1152, 1146, 1130, 1136, 1133, 1132,
                            1141, 1157, 1155, 1139, 1144, 1145, 34664, 1140, 34574, 34573};
    // Any selector value outside its list of cases must leave the unit with no enumerators.
    const Codes none = {};
    // selector and value choose the list; units are the variables that follow the selector; list
    // and defaultCode are what each must show.
    struct Case {
        const char* selector;
        CDDCommonVariant value;
        std::vector<const char*> units;
        Codes list;
        int32_t defaultCode;
    };
    // Each selector's valid values each pick one list; values past the end, negative, equal to a
    // unit code or of no type all pick none. Both totalizer units follow LSTotalizer1Unit.
    const Case cases[] = {
        {"LSFLowUnit", 0, {"FlowUnit"}, massFlow, 1318},
        {"LSFLowUnit", 1, {"FlowUnit"}, volumeFlow, 1318},
        {"LSFLowUnit", 2, {"FlowUnit"}, normFlow, 1318},
        {"LSFLowUnit", 3, {"FlowUnit"}, standardFlow, 1318},
        {"LSFLowUnit", 4, {"FlowUnit"}, none, 1318},
        {"LSFLowUnit", 1318, {"FlowUnit"}, none, 1318},
        {"LSTotalizer1Unit", 0, {"Totalizer1Unit", "Totalizer2Unit"}, mass, 1089},
        {"LSTotalizer1Unit", 1, {"Totalizer1Unit", "Totalizer2Unit"}, totalizerVolume, 1089},
        {"LSTotalizer1Unit", 2, {"Totalizer1Unit", "Totalizer2Unit"}, normVolume, 1089},
        {"LSTotalizer1Unit", 3, {"Totalizer1Unit", "Totalizer2Unit"}, standardVolume, 1089},
        {"LSTotalizer1Unit", 4, {"Totalizer1Unit", "Totalizer2Unit"}, none, 1089},
        {"LSLevelUnit", 0, {"LevelUnit"}, height, 1012},
        {"LSLevelUnit", 1, {"LevelUnit"}, volume, 1012},
        {"LSLevelUnit", 2, {"LevelUnit"}, mass, 1012},
        {"LSLevelUnit", 3, {"LevelUnit"}, percent, 1012},
        {"LSLevelUnit", 4, {"LevelUnit"}, easyOutput, 1012},
        {"LSLevelUnit", 5, {"LevelUnit"}, pressure, 1012},
        {"LSLevelUnit", 6, {"LevelUnit"}, none, 1012},
        {"LSLevelUnit", -1, {"LevelUnit"}, none, 1012},
        {"LSTankContentUnit", 0, {"TankContentUnit"}, volume, 1038},
        {"LSTankContentUnit", 1, {"TankContentUnit"}, mass, 1038},
        {"LSTankContentUnit", 2, {"TankContentUnit"}, percent, 1038},
        {"LSTankContentUnit", 3, {"TankContentUnit"}, none, 1038},
        {"LSTankContentUnit", CDDCommonVariant(), {"TankContentUnit"}, none, 1038},
    };
    for (const Case& c : cases) {
        for (const char* unit : c.units) {
            SCOPED_TRACE(std::string(unit) + " with " + c.selector + " " + describe(c.value));
            // Lock 3 means one StatusLocking lookup precedes the selector's.
            auto v = request(unit, {{c.selector, c.value}, {kSL, 3}});
            EXPECT_EQ(codes(*v), c.list);
            // Everything else is set as with any selector value.
            EXPECT_EQ(describe(*v->getTypeInfo()->getDefaultValue()), describe(c.defaultCode));
            EXPECT_EQ(v->getTypeInfo()->getSize(), std::optional<int32_t>(2));
            EXPECT_EQ(v->getTypeInfo()->getMaxEnumIndex(), std::optional<int32_t>(0));
            EXPECT_TRUE(v->getLabel().has_value() && !v->getLabel()->str().empty());
            const Names lookups = shell().lookups();
            ASSERT_FALSE(lookups.empty());
            // The selector is looked up exactly once, and as the last lookup of the request.
            EXPECT_EQ(lookups.back(), c.selector);
            EXPECT_EQ(std::count(lookups.begin(), lookups.end(), c.selector), 1);
        }
    }
    // The copies of the shared lists carry the user unit's text and the
    // single-byte superscripts.
    auto level = request("LevelUnit", {{"LSLevelUnit", 1}});
    const auto& enumerators = level->getTypeInfo()->enumerators().items();
    EXPECT_EQ(enumerators.front().getDescription().str(), kUserUnit);
    // Position 6 of the volume list holds the code 33548; its description uses single-byte
    // characters.
    EXPECT_EQ(enumerators[6].getDescription().str(), "m\xB3" "E\xB3");
    auto totalizer = request("Totalizer2Unit", {{"LSTotalizer1Unit", 1}, {kSL, 2}});
    // Index 11 of the totalizer volume list is 33283, the code only that list has; the lock state
    // 2 shows the description does not depend on write access.
    EXPECT_EQ(totalizer->getTypeInfo()->enumerators().items()[11].getDescription().str(), "Mgal");
}

// --- Edit actions ---------------------------------------------------------------

TEST_F(UnitItemsTest, EditActionsFollowTheOnlineFlag) {
    // Online lists; each offline list below has the same entries with an _offline suffix.
    const Names levelOnline = {"updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE",
                               "updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE",
                               "updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE",
                               "updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE",
                               "set_LSLevelUnit",
                               "set_LSTankContentUnit"};
    const Names levelOffline = {"updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE_offline",
                                "updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE_offline",
                                "updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE_offline",
                                "updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE_offline",
                                "set_LSLevelUnit_offline",
                                "set_LSTankContentUnit_offline"};
    // FlowType's post-read list, which is also its online post-edit list; offline, only the set
    // actions switch to their offline names.
    const Names flowRead = {"update_FlowUnits", "set_LSTotalizer1Unit", "set_LSFLowUnit"};
    const Names flowOffline = {"update_FlowUnits", "set_LSTotalizer1Unit_offline", "set_LSFLowUnit_offline"};
    const std::optional<Names> noList;
    // variable names the item; offlineEdit and onlineEdit are the post-edit lists for isOnline 0
    // and for any other value.
    struct Case {
        const char* variable;
        Names offlineEdit;
        Names onlineEdit;
        // For example LevelType reads back with the online list even when offline.
        std::optional<Names> read;  // the same online and offline; none: no list
        // Without a post-edit list the actions helper yields an empty vector, so both edit lists
        // must be empty for those rows.
        bool postEdit = true;       // a post-edit list is handed over
    };
    // Online, the unit variables either keep only their update action or get an empty list, while
    // offline they also set their selectors. The second totalizer units get no list at all, and
    // LevelTankDescription has the same list either way.
    const Case cases[] = {
        {"LevelType", levelOffline, levelOnline, levelOnline},
        {"FlowType", flowOffline, flowRead, flowRead},
        {"StandardFlowUnit", {"update_StandardFlowUnit", "set_LSFLowUnit_offline"}, {"update_StandardFlowUnit"}, noList},
        {"NormFlowUnit", {"update_NormFlowUnit", "set_LSFLowUnit_offline"}, {"update_NormFlowUnit"}, noList},
        {"HeightUnit", {"set_LSLevelUnit_offline"}, {}, noList},
        {"MassUnit", {"set_LSTankContentUnit_offline", "set_LSLevelUnit_offline"}, {}, noList},
        {"Totalizer1MassUnit", {"set_LSTotalizer1Unit_offline"}, {}, noList},
        {"Totalizer1StandardVolumeUnit", {"set_LSTotalizer1Unit_offline"}, {}, noList},
        {"Totalizer1NormVolumeUnit", {"set_LSTotalizer1Unit_offline"}, {}, noList},
        {"Totalizer2MassUnit", {}, {}, noList, false},
        {"Totalizer2StandardVolumeUnit", {}, {}, noList, false},
        {"Totalizer2NormVolumeUnit", {}, {}, noList, false},
        {"LevelTankDescription", {"m_CopyDeviceToLocal_LevelTankDescription", "method_table_modified"},
         {"m_CopyDeviceToLocal_LevelTankDescription", "method_table_modified"},
         Names{"m_CopyDeviceToLocal_LevelTankDescription"}},
    };
    for (const Case& c : cases) {
        // Any nonzero isOnline counts as online; 7 checks that only zero selects the offline
        // lists.
        for (const CDDCommonVariant& online : {CDDCommonVariant(0), CDDCommonVariant(1), CDDCommonVariant(7)}) {
            SCOPED_TRACE(std::string(c.variable) + " online " + describe(online));
            // Read only at StatusLocking 2: the lists do not depend on it.
            auto v = request(c.variable, {{kOnline, online}, {kSL, 2}, {kOM, 1}, {kCT, 0}});
            const bool offline = online.getInt() == 0;
            // A post-edit list must be present exactly for the rows that expect one.
            EXPECT_EQ(v->getPostEditActions() != nullptr, c.postEdit);
            EXPECT_EQ(actions(v->getPostEditActions()), offline ? c.offlineEdit : c.onlineEdit);
            EXPECT_EQ(v->getPostReadActions() != nullptr, c.read.has_value());
            if (c.read) {
                EXPECT_EQ(actions(v->getPostReadActions()), *c.read);
            }
            EXPECT_FALSE(v->getPreEditActions() || v->getPostWriteActions());
            const Names lookups = shell().lookups();
            // isOnline is looked up once for every variable whose post-edit list depends on it;
            // LevelTankDescription's list does not, and the variables without a list never ask.
            const auto onlineLookups = std::count(lookups.begin(), lookups.end(), kOnline);
            EXPECT_EQ(onlineLookups, c.postEdit && c.variable != std::string("LevelTankDescription") ? 1 : 0);
        }
    }
}

// --- Ranges from other items ------------------------------------------------------

TEST_F(UnitItemsTest, FloatsTakeTheirEditRangeFromTheLimitVariablesUnchanged) {
    // Each float paired with the base name its limit variables use; prefixing l and u gives the
    // lower and upper limit item.
    const std::pair<const char*, const char*> floats[] = {
        {"TankContentMax", "TankContentMax"}, {"LevelSimulationValue", "LevelSimulationValue"},
        {"FlowMaxPressure", "FlowMaxPressure"}, {"FlowSimulationValue", "FlowSimulationValue"}};
    // An ordinary pair, an inverted pair and values of other types are all
    // passed on as the shell holds them.
    const std::pair<CDDCommonVariant, CDDCommonVariant> limits[] = {
        {-1e7, 1e9}, {250.5, -3.25}, {CDDCommonVariant(-2), CDDCommonVariant(7)}};
    // Every float is tried with every limit pair, including an inverted pair and integer values,
    // which must reach the type unchanged.
    for (const auto& [variable, base] : floats) {
        for (const auto& [low, high] : limits) {
            SCOPED_TRACE(std::string(variable) + " " + describe(low) + " " + describe(high));
            // For example TankContentMax reads lTankContentMax and uTankContentMax.
            const std::string l = std::string("l") + base, u = std::string("u") + base;
            auto v = request(variable, {{l, low}, {u, high}, {kSL, 3}});
            EXPECT_EQ(describe(v->getTypeInfo()->getMinValues().at(0)), describe(low));
            EXPECT_EQ(describe(v->getTypeInfo()->getMaxValues().at(0)), describe(high));
            // Lock 3 gives one StatusLocking lookup, then the lower and the upper limit in that
            // order.
            EXPECT_EQ(shell().lookups(), (Names{kSL, l, u}));
        }
    }
}

TEST_F(UnitItemsTest, AdjustDensityRangeFollowsTheDensityUnitCode) {
    // The density unit code set in the shell and the bound it must produce.
    struct Case {
        CDDCommonVariant unit;
        double limit;
    };
    // 1100 and 1099 give 15, 1097 gives 15000, 1106 gives 0.5419095 and 1107 gives 936.42. Every
    // other code, list positions and a value of no type included, falls back to 15000.
    const Case cases[] = {
        {1100, 15.0},   {1097, 15000.0}, {1099, 15.0}, {1106, 0.5419095}, {1107, 936.42},
        // Positions of the list and other codes take the kg/m3 bounds.
        {0, 15000.0},   {1, 15000.0},    {4, 15000.0}, {1995, 15000.0},   {CDDCommonVariant(), 15000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.unit));
        auto v = request("VirtualLevelAdjustDensity", {{"VirtualLevelUnitDensity", c.unit}, {kSL, 3}});
        // The range is symmetric: the minimum is the negated bound, the maximum the bound itself.
        EXPECT_EQ(describe(v->getTypeInfo()->getMinValues().at(0)), describe(-c.limit));
        EXPECT_EQ(describe(v->getTypeInfo()->getMaxValues().at(0)), describe(c.limit));
        // The default stays 1.0 whatever the density unit.
        EXPECT_EQ(describe(*v->getTypeInfo()->getDefaultValue()), describe(1.0));
        // After the single StatusLocking lookup of lock 3, the density unit is looked up twice.
        EXPECT_EQ(shell().lookups(), (Names{kSL, "VirtualLevelUnitDensity", "VirtualLevelUnitDensity"}));
    }
}


// --- Commands -------------------------------------------------------------------

// The device parameter of every device-data and unit variable: its block slot and
// index, and whether a read and a write command transfer it. Variables that
// stay in the module have no command at all.
struct Parameter {
    // variable names the catalogue item; a row with only this field has no command at all.
    const char* variable;
    // The block slot of the variable's command; -1 means it has no device address.
    int32_t slot = -1;
    // The index within the slot; -1 together with the slot.
    int32_t index = -1;
    // Whether a command named read_ plus the variable exists.
    bool read = false;
    // Whether a command named write_ plus the variable exists.
    bool write = false;
};

// 56 rows, one per variable. The six rows with no address (DeviceNameStringVarne, the four
// selectors and VirtualVolumeUnit) must be carried by no command; the other 50 all have a read
// command and 41 of them also a write command.
const Parameter kParameters[] = {
    {"DeviceManufacturerId", 0, 26, true},
    {"DeviceSerialNumber", 0, 28, true, true},
    {"DeviceOrderCode", 0, 69, true, true},
    {"MassUnitText", 2, 176, true, true},
    {"ElectronicSerialNumber", 0, 97, true},
    {"LevelTankDescription", 2, 119, true, true},
    {"ChooseErrorOrWarning", 0, 87, true, true},
    {"ReactionOnAlarmNr", 0, 88, true, true},
    {"ResetAlarmHistory", 0, 65, true, true},
    {"TankContentMax", 2, 188, true, true},
    {"LevelSimulationValue", 2, 182, true, true},
    {"VolumeUnitScale", 2, 148, true, true},
    {"VolumeUnitText", 2, 147, true, true},
    {"FlowUnitScale", 2, 113, true, true},
    {"FlowUnitText", 2, 112, true, true},
    {"LevelType", 2, 184, true, true},
    {"Totalizer1UnitText", 2, 106, true, true},
    {"Totalizer2UnitText", 2, 107, true, true},
    {"DeviceNameStringVarne"},
    {"StandardFlowUnit", 2, 166, true, true},
    {"FlowMaxPressure", 2, 81, true, true},
    {"FlowSimulationValue", 2, 165, true, true},
    {"NormFlowUnit", 2, 167, true, true},
    {"FlowType", 2, 111, true, true},
    {"Totalizer1StringValue", 2, 93, true},
    {"Totalizer1StringOverflow", 2, 94, true},
    {"Totalizer2StringValue", 2, 95, true},
    {"Totalizer2StringOverflow", 2, 96, true},
    {"HeightUnit", 2, 177, true, true},
    {"Totalizer1MassUnit", 2, 168, true, true},
    {"Totalizer2MassUnit", 2, 169, true, true},
    {"Totalizer1StandardVolumeUnit", 2, 170, true, true},
    {"Totalizer2StandardVolumeUnit", 2, 171, true, true},
    {"Totalizer1NormVolumeUnit", 2, 172, true, true},
    {"Totalizer2NormVolumeUnit", 2, 173, true, true},
    {"MassUnit", 2, 174, true, true},
    {"HeightUnitScale", 2, 178, true, true},
    {"HeightUnitText", 2, 179, true, true},
    {"LSFLowUnit"},
    {"FlowUnit", 2, 78, true, true},
    {"LSTotalizer1Unit"},
    {"Totalizer1Unit", 2, 102, true, true},
    {"Totalizer2Unit", 2, 103, true, true},
    {"DeviceNameString", 0, 27, true},
    {"LSLevelUnit"},
    {"LevelUnit", 2, 145, true},
    {"LSTankContentUnit"},
    {"TankContentUnit", 2, 77, true},
    {"LevelUnitScale", 2, 124, true, true},
    {"TankContentUnitScale", 2, 126, true, true},
    {"LevelUnitText", 2, 123, true, true},
    {"TankContentUnitText", 2, 125, true, true},
    {"LinearMin", 2, 195, true, true},
    {"LinearMax", 2, 196, true, true},
    {"VirtualLevelAdjustDensity", 2, 187, true, true},
    {"VirtualVolumeUnit"},
};

// A command's address and data items as its attribute request gives them.
struct CommandSeen {
    // Slot and index stay at -1 when the command reports none.
    int32_t slot = -1;
    int32_t index = -1;
    // The command's operation, read or write.
    std::optional<enumDDCommandOperationType> operation;
    // The names of the variables in the request and reply data items.
    Names request, reply;
};

// Takes ownership of the built command object, which is freed on return; only the copied values in
// the result outlive it.
CommandSeen requestCommand(const std::string& name, CAttributeCalculationBase& calc, std::unique_ptr<CDDObject> object) {
    CommandSeen seen;
    // The command calculation must also return the same object it was given.
    EXPECT_EQ(calc.calculateAttributes03(kContext, object.get()), object.get());
    const auto* command = dynamic_cast<const CDDCommand*>(object.get());
    // Anything but a command with exactly one transaction fails the test, and the caller gets a
    // result with no address and no items.
    if (!command || !command->getTransactionSet() || command->getTransactionSet()->GetCount() != 1) {
        ADD_FAILURE() << name << " is no command with one transaction";
        return seen;
    }
    EXPECT_TRUE(command->getAttributesAvailable()) << name;
    if (command->getSlot()) seen.slot = command->getSlot()->getSlot();
    if (command->getIndex()) seen.index = command->getIndex()->getIndex();
    seen.operation = command->getOperation();
    const CDDTransaction& transaction = command->getTransactionSet()->GetAt(0);
    // The single transaction must be numbered 0.
    EXPECT_EQ(transaction.getNumber(), 0) << name;
    // Each data item must be a plain variable reference with mask 0; its definition's name is
    // collected in list order.
    auto names = [](const CDDDataItemList* list) {
        Names out;
        for (const CDDDataItem& item : list->items()) {
            EXPECT_EQ(item.getKind(), eDDDataItemVariable);
            EXPECT_EQ(item.getMask(), 0);
            out.push_back(item.reference().getDefinition()->getName().str());
        }
        return out;
    };
    // A missing request or reply list leaves that side empty, which is what a read command's
    // request and a write command's reply must be.
    if (transaction.getRequest()) seen.request = names(transaction.getRequest());
    if (transaction.getReply()) seen.reply = names(transaction.getReply());
    return seen;
}

TEST_F(UnitItemsTest, CommandsTransferTheirOneVariableAtItsAddress) {
    ASSERT_EQ(std::size(kParameters), 56u);
    // Every command of the catalogue, by the transaction sets it registered.
    std::vector<std::pair<std::string, CommandSeen>> all;
    // Each registered transaction set names one command; building and calculating all of them
    // first lets every parameter search the full set.
    for (const refshell::TransactionSets& sets : shell().transactionSets()) {
        const std::string name = sets.command.getName().str();
        all.emplace_back(name, requestCommand(name, calc(), item(name)));
    }
    // The catalogue holds 567 commands in all, not just those of these variables.
    ASSERT_EQ(all.size(), 567u);

    std::size_t commands = 0;
    for (const Parameter& p : kParameters) {
        SCOPED_TRACE(p.variable);
        const Names own{p.variable};
        // The commands that transfer the variable, and those at its address.
        Names carrying, atAddress;
        for (const auto& [name, seen] : all) {
            // A command carries the variable if its name appears in either the request or the
            // reply items.
            const bool carries = std::find(seen.request.begin(), seen.request.end(), p.variable) != seen.request.end() ||
                                 std::find(seen.reply.begin(), seen.reply.end(), p.variable) != seen.reply.end();
            if (carries) carrying.push_back(name);
            // Only variables with an address are matched by slot and index; both must agree.
            if (p.slot >= 0 && seen.slot == p.slot && seen.index == p.index) atAddress.push_back(name);
        }
        // The expected names are already in sorted order, since read_ sorts before write_, so only
        // the found lists need sorting.
        Names expected;
        if (p.read) expected.push_back(std::string("read_") + p.variable);
        if (p.write) expected.push_back(std::string("write_") + p.variable);
        std::sort(carrying.begin(), carrying.end());
        std::sort(atAddress.begin(), atAddress.end());
        // No other command may carry the variable, and a variable without commands must be carried
        // by none.
        EXPECT_EQ(carrying, expected);
        if (p.slot >= 0) {
            // Nothing else may sit at the same slot and index as the variable's own commands.
            EXPECT_EQ(atAddress, expected);
        }
        for (const std::string& name : expected) {
            SCOPED_TRACE(name);
            const auto found = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.first == name; });
            ASSERT_NE(found, all.end());
            const CommandSeen& seen = found->second;
            // A prefix test: rfind starting at position 0 only matches at the start of the name.
            const bool write = name.rfind("write_", 0) == 0;
            EXPECT_EQ(seen.slot, p.slot);
            EXPECT_EQ(seen.index, p.index);
            EXPECT_EQ(seen.operation, write ? eDDOperationWrite : eDDOperationRead);
            // A write command sends the variable in its request and expects an empty reply; a read
            // command is the reverse.
            EXPECT_EQ(seen.request, write ? own : Names{});
            EXPECT_EQ(seen.reply, write ? Names{} : own);
            ++commands;
        }
    }
    // 91 commands: 50 reads plus 41 writes, one of each at most per variable.
    EXPECT_EQ(commands, 91u);
}

}  // namespace
