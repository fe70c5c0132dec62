// Attributes of the display, peak-hold, measurand, easy-setup and lock-status
// variables (ids 681 to 780) as the shell receives them: the lock state and
// the write rule of every variable at every lock state, the action lists
// online and offline, the unit range tables at every unit (minimum span,
// easy-setup heights and densities, tank volume, totaliser values), the
// main-line formats of the totaliser values, bounds taken from other items,
// and the fixed attributes the edge cases turn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "core/ItemIndex.h"

namespace {

using dtmtest::NamedValue;
using dtmtest::ShellTest;
using dtmtest::describe;
using Names = std::vector<std::string>;

// The context id handed to every calculation in this file; request() checks that each getItemValue
// call carries it, as a decimal string, as its first argument, so a lookup made under any other
// context fails the test that caused it.
constexpr int32_t kContext = 11;

// The lock-state item: tests set it through the shell and count how often, and in what order, it
// is looked up.
constexpr const char* kSL = "StatusLocking";
// The online flag; the action-list test sets it to choose between the online and offline method
// names.
constexpr const char* kOnline = "isOnline";


// Renders the single range of a variable's type as "min / max" through describe. Any other shape
// (no range, more than one, or one not numbered 0) yields a fixed text that no two-value rendering
// equals, so the comparison fails and shows why. The type info must be non-null.
std::string bounds(const CDDVariable& v) {
    const CDDType& type = *v.getTypeInfo();
    if (type.getMinValues().size() != 1 || type.getMaxValues().size() != 1 || !type.getMinValues().count(0) ||
        !type.getMaxValues().count(0))
        return "no range 0 alone";
    return describe(type.getMinValues().at(0)) + " / " + describe(type.getMaxValues().at(0));
}
// Builds the same text from two doubles, so expected bounds compare as strings. Because describe
// renders the variant, an integer bound does not match a double expectation; the selector cases
// below expect "int 1 / int 1" for that reason.
std::string bounds(double minimum, double maximum) { return describe(minimum) + " / " + describe(maximum); }

// The methods of an action list, or nullopt when none is handed over.
std::optional<Names> actions(const CDDDefinitionList* list) {
    // Returning nullopt rather than an empty vector keeps "no list handed over" apart from "an
    // empty list", which the OutUnitEasy online case depends on.
    if (!list) return std::nullopt;
    Names names;
    // Names are kept in list order, and the expectations compare them as ordered vectors.
    for (const CDDDefinition& d : list->items()) names.push_back(d.getName().str());
    return names;
}

// Enumerator values in the order the type lists them, so the fixed-attribute test checks their
// order as well as their set.
std::vector<int32_t> enumeratorValues(const CDDVariable& v) {
    std::vector<int32_t> values;
    for (const CDDEnumerator& e : v.getTypeInfo()->enumerators().items()) values.push_back(e.getValue());
    return values;
}

// Builds on the shell fixture: shell(), item() and calc() come from ShellTest, and every test
// below goes through request() so that each attribute calculation is checked the same way.
class DisplayItemsTest : public ShellTest {
protected:
    // The shell holds exactly `values` (over its defaults); one attribute
    // request; what every request must do is checked here: the same object
    // back, attributes available, only item value lookups with the request's
    // context, nothing called after the return.
    static std::unique_ptr<CDDVariable> request(const std::string& name, const std::vector<NamedValue>& values) {
        // Reset first so values set by an earlier request cannot leak into this one; calls are
        // cleared only after the values are set, so the log holds just what item() and the
        // calculation do.
        shell().reset();
        for (const NamedValue& v : values) shell().setValue(v.name, v.value);
        shell().clearCalls();
        std::unique_ptr<CDDObject> object = item(name);
        // A name that resolves to something other than a variable is reported; the unique_ptr
        // still owns the object on that path, so it is freed on return.
        auto* variable = dynamic_cast<CDDVariable*>(object.get());
        if (!variable) {
            ADD_FAILURE() << name << " is not a variable";
            return nullptr;
        }
        // Ownership moves from the CDDObject pointer to a CDDVariable pointer; release() must come
        // before the second unique_ptr takes the object, or it would be deleted twice.
        object.release();
        std::unique_ptr<CDDVariable> owned(variable);
        // The calculation must return the very object it was given, not a copy or a replacement.
        EXPECT_EQ(calc().calculateAttributes03(kContext, variable), variable);
        EXPECT_TRUE(variable->getAttributesAvailable());
        // Each recorded call must be either a getItemValue with this test's context or a
        // getCatalog; any other operation fails.
        for (const refshell::Call& call : shell().calls()) {
            if (call.operation == "getItemValue")
                EXPECT_EQ(call.arguments.at(0), std::to_string(kContext));
            else
                EXPECT_EQ(call.operation, "getCatalog");
        }
        return owned;
    }

    // Every variable of the range, by name.
    static Names variablesOfTheRange() {
        // Walks ids 681 to 780 inclusive in id order and keeps only catalogue rows of kind
        // variable; ids with no row, or with command rows, are skipped. The tests below expect 39
        // names.
        Names names;
        for (int32_t id = 681; id <= 780; ++id)
            if (const dtm::CatalogRow* row = dtm::findItem(id); row && row->kind == eDDVariable)
                names.emplace_back(row->name);
        return names;
    }
};

// --- Lock state and write rules ------------------------------------------------

TEST_F(DisplayItemsTest, LockStateOffersItsFourteenStatesAndReadsNothing) {
    // The expected enumerators as (value, description) pairs in catalogue order. Some literals are
    // split after a hex escape because a following letter that is also a hex digit would otherwise
    // be read as part of the escape.
    const std::vector<std::pair<int32_t, std::string>> states = {
        {0, "|en|Switch locked|de|HW verriegelt|es|Switch bloqueado|it|Switch locked|nl|Switch locked|fr|Verrou commutateur"},
        {1, "Reserved 1"},
        {2, "|en|SW Locked|de|Software verriegelt|es|SW locked|it|SW locked|nl|SW locked|fr|Verrou code"},
        {3, "|en|Unlocked|de|Entriegelt|es|Desbloqueado|it|Sbloccato|nl|Vrij|fr|Deverrouill\xE9"},
        {4, "|en|Service unlocked|de|Service entriegelt|es|Service unlocked|it|Service unlocked|nl|Service unlocked|fr|D\xE9"
            "bloqu\xE9 Service"},
        {5, "|en|Production unlocked|de|Produkt. entriegelt|es|Production unlocked|it|Production unlocked|nl|Production "
            "unlocked|fr|D\xE9" "bloqu\xE9 Production"},
        {6, "Reserved 2"},
        {7, "|en|SIL Locked|de|Sil verriegelt|es|SIL Locked|it|SIL locked|nl|SIL locked|fr|Verrouill\xE9 SIL"},
        {8, "Reserved 3"},
        {9, "Reserved 4"},
        {10, "Reserved 5"},
        {11, "Reserved 6"},
        {12, "|en|Upload Active|de|Upload aktiv|es|Upload active|it|Upload active|nl|Upload active|fr|Upload actif"},
        {13, "|en|Download Active|de|Downl. aktiv|es|Download active|it|Download active|nl|Download active|fr|Download actif"},
    };
    // Four sample lock states. The attributes of StatusLocking must not depend on its own value,
    // so every pass expects the same results.
    for (const int32_t lock : {0, 3, 4, 13}) {
        SCOPED_TRACE(lock);
        auto v = request(kSL, {{kSL, lock}});
        ASSERT_NE(v, nullptr);
        // Unlike every other variable of the range, StatusLocking looks nothing up, not even its
        // own value.
        EXPECT_EQ(shell().lookups(), Names{});
        EXPECT_EQ(v->getLabel()->str(), "|en|LOCKSTATE|de|VERR.STATUS|es|ESTADO BLOQ.|it|STATO BLOCCO|nl|LOCKSTATE|fr|ETAT VERROU");
        EXPECT_EQ(v->getHelp()->str(), "");
        EXPECT_TRUE(v->getHandling(eDDHandlingRead));
        EXPECT_FALSE(v->getHandling(eDDHandlingWrite));
        const CDDType& type = *v->getTypeInfo();
        EXPECT_EQ(type.getType(), eDDEnumerated);
        EXPECT_EQ(type.getSize(), 1);
        // One byte, with enumerator index 0 as the maximum, for every lock state.
        EXPECT_EQ(type.getMaxEnumIndex(), 0);
        EXPECT_EQ(describe(*type.getDefaultValue()), "int 3");
        std::vector<std::pair<int32_t, std::string>> offered;
        for (const CDDEnumerator& e : type.enumerators().items()) {
            offered.emplace_back(e.getValue(), e.getDescription().str());
            EXPECT_EQ(e.getHelp().str(), "");
        }
        EXPECT_EQ(offered, states);
        // No scaling factor, edit format or range number; the three are checked in one
        // expectation, so a failure does not say which one was present.
        EXPECT_FALSE(type.getScalingFactor() || type.getEditFormat() || type.getMaxRangeNo());
        EXPECT_FALSE(v->getConstantUnit().has_value());
        // No action list of any kind is attached.
        EXPECT_FALSE(v->getPostEditActions() || v->getPostReadActions() || v->getPostWriteActions() ||
                     v->getPreEditActions());
    }
}

// Every variable of the range at every lock state: the write-unlock rule
// (3 or 4, read once for 3 and twice otherwise), the service-level rule (4,
// read once), read only and always writable (no lookup). The lock lookups
// come first and are the only ones of StatusLocking.
TEST_F(DisplayItemsTest, WriteAccessFollowsTheLockRuleOfEachVariable) {
    // Each rule fixes two expectations: whether writing is allowed at a given lock state, and how
    // many StatusLocking lookups lead the call log.
    enum class Rule { ReadOnly, ReadWrite, Unlock, Service };
    // One entry per variable of the range. Both counts are asserted to be 39, and the loop asserts
    // that each variable has an entry, so a variable added to the range without a rule fails.
    const std::map<std::string, Rule> rules = {
        {"AutomaticMainLineFormat", Rule::ReadWrite},
        {"PeakHoldIncrementFaktor", Rule::Service},
        {"Temperature1PeakHoldIncrementOffset", Rule::Service},
        {"TessalySavingCycleTime", Rule::Service},
        {"LinearizationTablePostEdit", Rule::Unlock},
        {"Totalizer1Float", Rule::ReadOnly},
        {"Totalizer2Float", Rule::ReadOnly},
        {"MeasurandLinear", Rule::Unlock},
        {"MeasurandLinearized", Rule::Unlock},
        {"MeasurandCombined", Rule::Unlock},
        {"LinearizationTableSelection", Rule::Unlock},
        {"LinearizationTablePreEdit", Rule::Unlock},
        {"AccelerationOfGravity", Rule::Service},
        {"TessalyAvailable", Rule::ReadOnly},
        {"DatHandling", Rule::Unlock},
        {"SilLockStatus", Rule::ReadOnly},
        {"LevelTankVolume", Rule::Unlock},
        {"LevelTankHeight", Rule::Unlock},
        {"DensityUnitEasy", Rule::Unlock},
        {"HeightUnitEasy", Rule::Unlock},
        {"Level100PercentValueEasy", Rule::Unlock},
        {"LevelAdjustDensityEasy", Rule::Unlock},
        {"LevelAdjustModeEasy", Rule::Unlock},
        {"LevelOffsetEasy", Rule::Unlock},
        {"OutUnitEasy", Rule::Unlock},
        {"SecondUnit", Rule::ReadOnly},
        {"ConfigurationType", Rule::Unlock},
        {"MeasuredActualLevelEasy", Rule::ReadOnly},
        {"LevelMeasurementDensityEasy", Rule::Unlock},
        {"DownloadOverwriteSelection", Rule::Unlock},
        {"Pressure1InputInversion", Rule::Service},
        {"StatusLocking", Rule::ReadOnly},
        {"ConfigurationCounter", Rule::ReadOnly},
        {"Message", Rule::Unlock},
        {"SwitchStatus2", Rule::ReadOnly},
        {"MinSpan", Rule::ReadOnly},
        {"MaxTurnDown", Rule::Service},
        {"TankContentLowerRangeValue", Rule::Unlock},
        {"TankContentUpperRangeValue", Rule::Unlock},
    };
    const Names variables = variablesOfTheRange();
    ASSERT_EQ(variables.size(), 39u);
    ASSERT_EQ(rules.size(), 39u);

    // The lock state as the shell may report it: a state, a state as a
    // double, a value outside the table, none.
    const CDDCommonVariant locks[] = {CDDCommonVariant(3), CDDCommonVariant(4),  CDDCommonVariant(0),
                                      CDDCommonVariant(2), CDDCommonVariant(5),  CDDCommonVariant(7),
                                      CDDCommonVariant(13), CDDCommonVariant(99), CDDCommonVariant(4.0),
                                      CDDCommonVariant(3.0), CDDCommonVariant()};
    for (const std::string& name : variables) {
        ASSERT_TRUE(rules.count(name)) << name;
        const Rule rule = rules.at(name);
        for (const CDDCommonVariant& lock : locks) {
            SCOPED_TRACE(name + " at " + describe(lock));
            auto v = request(name, {{kSL, lock}});
            ASSERT_NE(v, nullptr);
            // The expected flags use the variant's own equality, so a double state counts as 3 or
            // 4 exactly when that equality says it matches.
            const bool three = lock == CDDCommonVariant(3), four = lock == CDDCommonVariant(4);
            bool writable = false;
            std::size_t reads = 0;
            switch (rule) {
                case Rule::ReadOnly: break;
                case Rule::ReadWrite: writable = true; break;
                case Rule::Unlock:
                    // Unlock is writable at 3 or 4. A lock of 3 matches the first test, so the
                    // lock is read once; any other value is read a second time to test for 4. For
                    // example, 4 gives two reads and write access, and 99 gives two reads and
                    // none.
                    writable = three || four;
                    reads = three ? 1 : 2;
                    break;
                case Rule::Service:
                    // Service is writable only at 4 and reads the lock once, whatever its value.
                    writable = four;
                    reads = 1;
                    break;
            }
            EXPECT_TRUE(v->getHandling(eDDHandlingRead));
            EXPECT_EQ(v->getHandling(eDDHandlingWrite), writable);
            const Names lookups = shell().lookups();
            // Counts the StatusLocking lookups at the head of the log. Requiring both this prefix
            // and the total count to equal reads means every lock lookup comes first. For example,
            // {SL, SL, HeightUnitEasy} gives leading 2 and count 2.
            std::size_t leading = 0;
            while (leading < lookups.size() && lookups[leading] == kSL) ++leading;
            EXPECT_EQ(leading, reads);
            EXPECT_EQ(std::count(lookups.begin(), lookups.end(), kSL), static_cast<std::ptrdiff_t>(reads));
        }
    }
}

// --- Action lists --------------------------------------------------------------

TEST_F(DisplayItemsTest, ActionListsNameTheOnlineOrOfflineMethods) {
    // Online list for ConfigurationType; the order matters because lists are compared as vectors.
    const Names configurationOnline = {
        "updateDisplays_PressureBasicSetupPage2_Visibility_VISIBLE",
        "updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE",
        "updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE",
        "updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE",
        "updateDisplays_PressureBasicSetupPage7_Visibility_VISIBLE",
        "updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE",
        "set_LSLevelUnit",
    };
    // The offline list names the same methods in the same order, each with the _offline suffix.
    const Names configurationOffline = {
        "updateDisplays_PressureBasicSetupPage2_Visibility_VISIBLE_offline",
        "updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE_offline",
        "updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE_offline",
        "updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE_offline",
        "updateDisplays_PressureBasicSetupPage7_Visibility_VISIBLE_offline",
        "updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE_offline",
        "set_LSLevelUnit_offline",
    };
    const std::string page3 = "updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE";
    const std::string page3Offline = page3 + "_offline";
    using Lists = std::optional<Names>;
    const Lists none = std::nullopt;
    // postWrite and preEdit have defaults, so a case of five values leaves them as "no list".
    struct Case {
        const char* variable;
        CDDCommonVariant online;
        Names lookups;
        Lists postEdit, postRead, postWrite = std::nullopt, preEdit = std::nullopt;
    };
    // The lock is read once, because every case runs at lock 3, followed by one read of the online
    // flag.
    const Names lockAndOnline = {kSL, kOnline};
    // For ConfigurationType only an online flag of 0 selects the offline post-edit list; 1, 2 and
    // the empty variant all give the online one. The post-read list is the online one in every
    // case.
    const Case cases[] = {
        {"ConfigurationType", 0, lockAndOnline, configurationOffline, configurationOnline},
        {"ConfigurationType", 1, lockAndOnline, configurationOnline, configurationOnline},
        {"ConfigurationType", 2, lockAndOnline, configurationOnline, configurationOnline},
        {"ConfigurationType", CDDCommonVariant(), lockAndOnline, configurationOnline, configurationOnline},
        {"MeasurandLinear", 0, lockAndOnline, Names{page3Offline, "set_LSLevelUnit_offline"},
         Names{page3, "set_LSLevelUnit"}},
        {"MeasurandLinear", 1, lockAndOnline, Names{page3, "set_LSLevelUnit"}, Names{page3, "set_LSLevelUnit"}},
        {"MeasurandLinearized", 0, lockAndOnline, Names{page3Offline, "set_LSTankContentUnit_offline"},
         Names{page3, "set_LSTankContentUnit"}},
        {"MeasurandLinearized", 1, lockAndOnline, Names{page3, "set_LSTankContentUnit"},
         Names{page3, "set_LSTankContentUnit"}},
        {"MeasurandCombined", 0, lockAndOnline,
         Names{page3Offline, "set_LSLevelUnit_offline", "set_LSTankContentUnit_offline"},
         Names{page3, "set_LSLevelUnit", "set_LSTankContentUnit"}},
        {"MeasurandCombined", 1, lockAndOnline, Names{page3, "set_LSLevelUnit", "set_LSTankContentUnit"},
         Names{page3, "set_LSLevelUnit", "set_LSTankContentUnit"}},
        // Offline only: online the list is handed over empty.
        {"OutUnitEasy", 0, lockAndOnline, Names{"set_LSLevelUnit_offline"}, none},
        {"OutUnitEasy", 1, lockAndOnline, Names{}, none},
        // Unconditional lists read nothing for them.
        {"DensityUnitEasy", 0, {kSL}, Names{"write_UnitDensity_DensityUnitEasy", "update_VirtualLevelUnitDensity"},
         Names{"update_VirtualLevelUnitDensity"}},
        {"LinearizationTablePreEdit", 0, {kSL}, Names{"method_table_modified_lin"}, none},
        {"TessalyAvailable", 0, {}, none, Names{"post_read_TessalyAvailable"}},
        {"DatHandling", 1, {kSL}, none, none, Names{"post_write_DatHandling"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + " online " + describe(c.online));
        // Lock 3 keeps the Unlock rule to a single lock read, which is why the unconditional lists
        // expect {kSL}, and the read-only TessalyAvailable expects no lookup at all.
        auto v = request(c.variable, {{kSL, 3}, {kOnline, c.online}});
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(shell().lookups(), c.lookups);
        EXPECT_EQ(actions(v->getPostEditActions()), c.postEdit);
        EXPECT_EQ(actions(v->getPostReadActions()), c.postRead);
        EXPECT_EQ(actions(v->getPostWriteActions()), c.postWrite);
        EXPECT_EQ(actions(v->getPreEditActions()), c.preEdit);
    }

    // No other variable of the range hands over an action list.
    for (const std::string& name : variablesOfTheRange()) {
        bool listed = false;
        // A variable is skipped if any case names it, however many cases it has.
        for (const Case& c : cases) listed |= name == c.variable;
        if (listed) continue;
        SCOPED_TRACE(name);
        auto v = request(name, {{kSL, 3}, {kOnline, 0}});
        ASSERT_NE(v, nullptr);
        EXPECT_FALSE(v->getPostEditActions() || v->getPostReadActions() || v->getPostWriteActions() ||
                     v->getPreEditActions());
    }
}

// --- Unit range tables ------------------------------------------------------------

struct UnitBounds {
    CDDCommonVariant unit;
    double minimum, maximum;
};

// Adds the cases of values that no row takes: positions, codes of no row, a
// value between two codes, none; each gets the else bounds.
void addMisses(std::vector<UnitBounds>& table, std::initializer_list<CDDCommonVariant> misses, double minimum,
               double maximum) {
    // Each miss gets the same fallback bounds.
    for (const CDDCommonVariant& unit : misses) table.push_back({unit, minimum, maximum});
}

TEST_F(DisplayItemsTest, MinimumSpanTakesTheBoundsOfItsPressureUnit) {
    // (code, L) in the order of the pressure unit list: the range is -L to L.
    const std::pair<int32_t, double> pressure[] = {
        {1995, 1e10},    {1138, 1e8},     {1137, 0x1.86a0000000001p+16},  // 100000 + 2^-36
        {1149, 1.01973e9}, {34575, 1019730}, {1152, 3345600},  {1146, 40147700},  {1130, 1e10},
        {1136, 1e8},     {1133, 1e7},     {1132, 10000},   {1141, 1450330},  {1157, 75006000}, {1155, 2953000},
        {1139, 75006000}, {1144, 101973000}, {1145, 101973}, {34664, 0x1.8e5b7dfffffffp+27},  // 208854000 - 2^-25
        {1140, 98692.7}, {34574, 101973000}, {34573, 101973},
    };
    // Guards the table's length, so an entry lost while editing is caught.
    ASSERT_EQ(std::size(pressure), 21u);
    // These confirm that the hex literals are exactly the values their trailing comments give.
    EXPECT_EQ(0x1.86a0000000001p+16, 100000.0 + 0x1p-36);
    EXPECT_EQ(0x1.8e5b7dfffffffp+27, 208854000.0 - 0x1p-25);
    std::vector<UnitBounds> table;
    for (const auto& [code, l] : pressure) table.push_back({code, -l, l});
    // Misses include low positions, a code that belongs to another unit list, a double between two
    // codes, and no value. All fall back to -1e10 to 1e10.
    addMisses(table, {0, 1, 2, 11, 20, 21, -1, 1034, 1138.5, CDDCommonVariant()}, -1e10, 1e10);
    // A double equal to a listed code must select that code's row, so units are matched by numeric
    // value.
    table.push_back({1141.0, -1450330, 1450330});  // compared by number

    for (const UnitBounds& b : table) {
        SCOPED_TRACE(describe(b.unit));
        // MinSpan is read-only and never reads the lock, so locks 3 and 4 must give the same
        // bounds and lookups.
        for (const int32_t lock : {3, 4}) {
            auto v = request("MinSpan", {{kSL, lock}, {"Pressure1Unit", b.unit}});
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(bounds(*v), bounds(b.minimum, b.maximum));
            // The unit is read exactly twice whether or not it matches a row, and StatusLocking is
            // not read at all.
            EXPECT_EQ(shell().lookups(), (Names{"Pressure1Unit", "Pressure1Unit"}));
            EXPECT_FALSE(v->getHandling(eDDHandlingWrite));
            EXPECT_EQ(v->getTypeInfo()->getEditFormat()->str(), ".7f");
            EXPECT_EQ(v->getTypeInfo()->getDisplayFormat()->str(), ".7f");
            EXPECT_EQ(describe(*v->getTypeInfo()->getDefaultValue()), describe(0.0));
        }
    }
}

TEST_F(DisplayItemsTest, EasySetupRangesFollowTheirHeightAndDensityUnits) {
    // Height units with their symmetric limits; each bound is ± the magnitude given.
    std::vector<UnitBounds> heights = {
        {1013, -1e13, 1e13},           {1012, -1e12, 1e12},           {35584, -1e11, 1e11},
        {1010, -1e10, 1e10},           {1018, -3.28084e10, 3.28084e10}, {1019, -3.93701e11, 3.93701e11},
    };
    // The user unit is no easy height unit.
    addMisses(heights, {1995, 0, 3, 5, 1342, 1013.5, CDDCommonVariant()}, -1e10, 1e10);
    // Density units. The fallback of ±15000 is also the bound of 1097, and ±15 appears for two
    // codes.
    std::vector<UnitBounds> densities = {
        {1100, -15, 15}, {1097, -15000, 15000}, {1099, -15, 15}, {1106, -0.5419095, 0.5419095}, {1107, -936.42, 936.42},
    };
    addMisses(densities, {0, 2, 4, 1995, CDDCommonVariant()}, -15000, 15000);

    // A variable, the unit item it follows, the table of that unit, the exact lookups expected,
    // and the default that must not change with the unit.
    struct Variable {
        const char* name;
        const char* unit;
        const std::vector<UnitBounds>& table;
        Names lookups;
        double initial;
    };
    // MeasuredActualLevelEasy is read-only, so it reads no lock; the others follow the Unlock rule
    // at lock 3, which adds one leading StatusLocking read before the two unit reads.
    const Variable variables[] = {
        {"MeasuredActualLevelEasy", "HeightUnitEasy", heights, {"HeightUnitEasy", "HeightUnitEasy"}, 0.0},
        {"Level100PercentValueEasy", "HeightUnitEasy", heights, {kSL, "HeightUnitEasy", "HeightUnitEasy"}, 1.0},
        {"LevelOffsetEasy", "HeightUnitEasy", heights, {kSL, "HeightUnitEasy", "HeightUnitEasy"}, 0.0},
        {"LevelMeasurementDensityEasy", "DensityUnitEasy", densities, {kSL, "DensityUnitEasy", "DensityUnitEasy"}, 1.0},
        // Its default stays 1000 whatever the unit, inside the range or not.
        {"LevelAdjustDensityEasy", "DensityUnitEasy", densities, {kSL, "DensityUnitEasy", "DensityUnitEasy"}, 1000.0},
    };
    for (const Variable& variable : variables) {
        for (const UnitBounds& b : variable.table) {
            SCOPED_TRACE(std::string(variable.name) + " at " + describe(b.unit));
            auto v = request(variable.name, {{kSL, 3}, {variable.unit, b.unit}});
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(bounds(*v), bounds(b.minimum, b.maximum));
            EXPECT_EQ(shell().lookups(), variable.lookups);
            EXPECT_EQ(describe(*v->getTypeInfo()->getDefaultValue()), describe(variable.initial));
        }
    }
}

TEST_F(DisplayItemsTest, TankVolumeTakesTheBoundsOfItsVolumeUnit) {
    // Volume bounds are positive at both ends, unlike the symmetric tables, and the minimum
    // changes with the unit as well as the maximum.
    std::vector<UnitBounds> volumes = {
        {1995, 1e-6, 1e10},
        {1038, 0.001, 1e13},
        {1041, 9.999999999999999e-6, 1e11},
        {1036, 1.0, 1e16},
        {1035, 0.001, 1e13},
        {1034, 1e-6, 1e10},
        {33548, 1e-9, 1e7},
        {1043, 3.53147e-5, 3.53147e11},
        {33549, 3.531469999999999e-8, 3.53147e8},
        {1048, 0.000264172, 2641720000000.0005},
        {1049, 0.00021996899999999998, 2.19969e12},
        {33541, 6.28981e-6, 6.28981e10},
    };
    // These show that each odd literal is one step of nextafter away from a round number, so the
    // exact double is intended.
    EXPECT_EQ(9.999999999999999e-6, std::nextafter(1e-5, 0.0));
    EXPECT_EQ(3.531469999999999e-8, std::nextafter(3.53147e-8, 0.0));
    EXPECT_EQ(2641720000000.0005, std::nextafter(2.64172e12, 1e13));
    EXPECT_EQ(0.00021996899999999998, std::nextafter(0.000219969, 0.0));
    // Misses include a code taken by the totaliser volume list but not this one (33283) and a
    // double between codes; they fall back to the same bounds as the first row.
    addMisses(volumes, {0, 2, 11, 12, 33283, 1034.5, CDDCommonVariant()}, 1e-6, 1e10);
    for (const UnitBounds& b : volumes) {
        SCOPED_TRACE(describe(b.unit));
        // At lock 4 the Unlock rule reads the lock twice, as the expected lookups show, and allows
        // writing.
        auto v = request("LevelTankVolume", {{kSL, 4}, {"VolumeUnit", b.unit}});
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(bounds(*v), bounds(b.minimum, b.maximum));
        EXPECT_EQ(shell().lookups(), (Names{kSL, kSL, "VolumeUnit", "VolumeUnit"}));
        EXPECT_TRUE(v->getHandling(eDDHandlingWrite));
    }
}

// Each totaliser value by the totaliser selector (which both follow) and its
// own totaliser unit; a selector outside 0 to 3 leaves the integer 1 as both
// bounds and its unit unread.
TEST_F(DisplayItemsTest, TotaliserValuesFollowTheSelectorListAndTheirOwnUnit) {
    struct Row {
        int32_t code;
        double magnitude;
    };
    // The unit rows valid for each selector value, as (code, magnitude) pairs giving the bounds
    // -magnitude to magnitude.
    const std::map<int32_t, std::vector<Row>> lists = {
        {0, {{1995, 1e10}, {1089, 1e13}, {1088, 1e10}, {1092, 1e7}, {1093, 3.5274e11},
             {1094, 22046199999.999996}, {1096, 9.84206e6}}},
        {1, {{1995, 1e10}, {1038, 1e13}, {1041, 1e11}, {1036, 1e16}, {1035, 1e13}, {1034, 1e10}, {33548, 1e7},
             {1043, 3.53147e11}, {33549, 3.53147e8}, {1048, 2641720000000.0005}, {1049, 2.19969e12},
             {33283, 2.64172e9}, {33541, 6.28981e10}}},
        {2, {{1995, 1e10}, {36608, 1e13}, {1521, 1e10}}},
        {3, {{1995, 1e10}, {36352, 1e13}, {1526, 1e10}, {36353, 6.10237e14}, {1053, 3.53147e11}}},
    };
    // As in the volume table, the literal is one nextafter step below a round number.
    EXPECT_EQ(22046199999.999996, std::nextafter(2.20462e10, 0.0));
    EXPECT_EQ(2641720000000.0005, std::nextafter(2.64172e12, 1e13));
    // Values no row of a list takes: positions, a code of another list.
    const std::map<int32_t, std::vector<CDDCommonVariant>> misses = {
        {0, {5, 7, 1038, CDDCommonVariant()}},
        {1, {9, 12, 1089, 1038.5}},
        {2, {0, 3, 1526}},
        {3, {4, 5, 1521}},
    };
    const char* const totalisers[][2] = {{"Totalizer1Float", "Totalizer1Unit"}, {"Totalizer2Float", "Totalizer2Unit"}};
    for (const auto& [variable, unit] : totalisers) {
        // The other totaliser's unit, which is given a code that the test must not pick up.
        const char* other = std::string(unit) == "Totalizer1Unit" ? "Totalizer2Unit" : "Totalizer1Unit";
        // The format item is read twice (once for each format at value 0, which needs one read),
        // then the selector and the variable's own unit, in that order, twice.
        const Names read = {"DisplayMainlineFormat", "DisplayMainlineFormat", "LSTotalizer1Unit", unit,
                            "LSTotalizer1Unit", unit};
        for (const auto& [selector, rows] : lists) {
            std::vector<UnitBounds> table;
            for (const Row& r : rows) table.push_back({r.code, -r.magnitude, r.magnitude});
            for (const CDDCommonVariant& miss : misses.at(selector)) table.push_back({miss, -1e10, 1e10});
            for (const UnitBounds& b : table) {
                SCOPED_TRACE(std::string(variable) + " selector " + std::to_string(selector) + " unit " +
                             describe(b.unit));
                // The other totaliser's unit holds a code that would give
                // other bounds.
                auto v = request(variable, {{"DisplayMainlineFormat", 0},
                                            {"LSTotalizer1Unit", selector},
                                            {unit, b.unit},
                                            {other, 1036},
                                            {"LSFLowUnit", 0}});
                ASSERT_NE(v, nullptr);
                EXPECT_EQ(bounds(*v), bounds(b.minimum, b.maximum));
                EXPECT_EQ(shell().lookups(), read);
                EXPECT_FALSE(v->getHandling(eDDHandlingWrite));
                EXPECT_EQ(describe(*v->getTypeInfo()->getDefaultValue()), describe(0.0));
            }
        }
        // Selectors 4, -1, the double 1.5 and none all fall outside 0 to 3. Each gives the integer
        // 1 as both bounds, and each reads the selector twice but never the unit.
        for (const CDDCommonVariant& selector : {CDDCommonVariant(4), CDDCommonVariant(-1), CDDCommonVariant(1.5),
                                                 CDDCommonVariant()}) {
            SCOPED_TRACE(std::string(variable) + " selector " + describe(selector));
            auto v = request(variable, {{"DisplayMainlineFormat", 0}, {"LSTotalizer1Unit", selector}, {unit, 1995}});
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(bounds(*v), "int 1 / int 1");
            EXPECT_EQ(shell().lookups(),
                      (Names{"DisplayMainlineFormat", "DisplayMainlineFormat", "LSTotalizer1Unit", "LSTotalizer1Unit"}));
        }
    }
}

// The formats follow the display's main-line format, each test one fresh
// read, edit format first: ".kf" for k in 0 to 5 after k + 1 reads, "%G"
// after six for any other value.
TEST_F(DisplayItemsTest, TotaliserFormatsFollowTheMainLineFormat) {
    struct Case {
        CDDCommonVariant decimals;
        std::string format;
        std::size_t reads;
    };
    // Each case is (main-line format, expected format, reads per format). The double 3.0 must
    // behave like 3, and 6, -1 and none fall through to "%G" after six reads.
    const Case cases[] = {
        {0, ".0f", 1}, {1, ".1f", 2}, {2, ".2f", 3}, {3, ".3f", 4}, {4, ".4f", 5}, {5, ".5f", 6},
        {6, "%G", 6},  {-1, "%G", 6}, {3.0, ".3f", 4}, {CDDCommonVariant(), "%G", 6},
    };
    for (const char* variable : {"Totalizer1Float", "Totalizer2Float"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(variable) + " " + describe(c.decimals));
            // Selector 9 lies outside 0 to 3, so the totaliser unit is not read, and the log holds
            // only format and selector lookups.
            auto v = request(variable, {{"DisplayMainlineFormat", c.decimals}, {"LSTotalizer1Unit", 9}});
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->getTypeInfo()->getEditFormat()->str(), c.format);
            EXPECT_EQ(v->getTypeInfo()->getDisplayFormat()->str(), c.format);
            // Both formats read the main-line format reads times each. For example, 2 gives three
            // reads per format, six in all, followed by the two selector reads.
            Names expected(2 * c.reads, "DisplayMainlineFormat");
            expected.insert(expected.end(), {"LSTotalizer1Unit", "LSTotalizer1Unit"});
            EXPECT_EQ(shell().lookups(), expected);
        }
    }
}

// Bounds from edit-limit variables are handed over as the shell reports them,
// an inverted pair and a missing value included.
TEST_F(DisplayItemsTest, BoundsFromEditLimitsArePassedOnUnchanged) {
    struct Limits {
        CDDCommonVariant lower, upper;
    };
    // The bounds are handed over unchanged, so an inverted pair stays inverted, a missing lower
    // bound stays missing, and the integer pair stays integer in the describe text.
    const Limits limits[] = {
        {-1e7, 1e9},
        {5.5, -5.5},
        {3, 7},
        {CDDCommonVariant(), 2.0},
    };
    const std::pair<const char*, const char*> pairs[] = {
        {"lCalculateTankContentRangeValueEditLimits", "uCalculateTankContentRangeValueEditLimits"},
        {"lLevel100PercentValue", "uLevel100PercentValue"},
    };
    // Each variable with the index of the limit pair it reads; both tank content values share the
    // first pair.
    const std::pair<const char*, std::size_t> variables[] = {
        {"TankContentLowerRangeValue", 0}, {"TankContentUpperRangeValue", 0}, {"LevelTankHeight", 1}};
    for (const auto& [variable, pair] : variables) {
        const auto& [lowerName, upperName] = pairs[pair];
        for (const Limits& l : limits) {
            SCOPED_TRACE(std::string(variable) + " " + describe(l.lower) + " " + describe(l.upper));
            // At lock 3 the lock is read once, then the lower limit, then the upper one.
            auto v = request(variable, {{kSL, 3}, {lowerName, l.lower}, {upperName, l.upper}});
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(bounds(*v), describe(l.lower) + " / " + describe(l.upper));
            EXPECT_EQ(shell().lookups(), (Names{kSL, lowerName, upperName}));
        }
    }
}

// --- Fixed attributes -------------------------------------------------------------

TEST_F(DisplayItemsTest, FixedAttributesOfTheRange) {
    // Each optional field is checked only when a case sets it; designated initializers leave the
    // rest empty.
    struct Case {
        const char* variable;
        std::optional<std::string> label = {};
        std::optional<int32_t> size = {};
        std::optional<std::string> format = {};  // edit and display
        std::optional<std::string> range = {};
        std::optional<std::string> initial = {};
        std::optional<std::vector<int32_t>> values = {};
        std::optional<std::string> unit = {};
    };
    const std::string noUnit = "none";
    const Case cases[] = {
        {.variable = "StatusLocking", .size = 1, .initial = "int 3"},
        {.variable = "ConfigurationCounter", .size = 2, .format = "5u", .range = "int 0 / int 65535",
         .initial = "int 0"},
        {.variable = "SwitchStatus2", .label = "", .size = 1, .format = "3u", .range = "int 0 / int 1",
         .initial = "int 1"},
        {.variable = "Message", .size = 32, .initial = "string '" + std::string(32, '_') + "'"},
        {.variable = "DownloadOverwriteSelection", .size = 1, .initial = "int 1", .values = std::vector<int32_t>{0, 1, 2}},
        {.variable = "ConfigurationType", .size = 1, .initial = "int 1", .values = std::vector<int32_t>{0, 1, 2}},
        {.variable = "MeasuredActualLevelEasy", .label = "|en|MEAS.LEVEL EASY", .format = ".7f"},
        {.variable = "LevelMeasurementDensityEasy", .format = ".3f"},
        {.variable = "Pressure1InputInversion", .size = 1, .initial = "int 0", .values = std::vector<int32_t>{0, 1}},
        {.variable = "MaxTurnDown", .format = ".1f", .range = bounds(1.0, 600.0), .initial = describe(100.0)},
        {.variable = "TankContentLowerRangeValue", .label = "", .format = ".4f", .initial = describe(0.0)},
        {.variable = "TankContentUpperRangeValue", .label = "", .format = ".4f", .initial = describe(100.0)},
        {.variable = "DensityUnitEasy", .size = 2, .initial = "int 1099",
         .values = std::vector<int32_t>{1100, 1097, 1099, 1106, 1107}},
        // The height units without the user unit.
        {.variable = "HeightUnitEasy",
         .label = "|en|HEIGHT UNIT|de|EINHEIT H\xD6HE|es|UNIDAD ALTURA|it|UNITA' ALTEZZA|nl|HOOGTE EENHEID|fr|UNIT\xC9 HAUTEUR",
         .size = 2, .initial = "int 1010", .values = std::vector<int32_t>{1013, 1012, 35584, 1010, 1018, 1019}},
        {.variable = "OutUnitEasy", .size = 2, .initial = "int 1342",
         .values = std::vector<int32_t>{1012, 1036, 35584, 1035, 1018, 1043, 33549, 1089, 1041, 1049, 1019, 1088,
                                        1038, 1094, 1096, 1010, 1034, 33548, 1013, 1093, 1342, 1092, 1048, 33541}},
        {.variable = "SecondUnit", .label = "", .size = 2, .initial = "int 1054", .values = std::vector<int32_t>{1054}},
        {.variable = "Level100PercentValueEasy", .format = ".4f"},
        {.variable = "LevelOffsetEasy", .format = ".4f"},
        {.variable = "LevelAdjustDensityEasy", .format = ".3f"},
        {.variable = "LevelAdjustModeEasy", .size = 1, .initial = "int 1", .values = std::vector<int32_t>{0, 1}},
        // The measurands default to their last entry; no enumerator 2 for
        // the linear one.
        {.variable = "MeasurandLinear", .size = 1, .initial = "int 3", .values = std::vector<int32_t>{0, 1, 128, 3}},
        {.variable = "MeasurandLinearized", .size = 1, .initial = "int 2", .values = std::vector<int32_t>{0, 1, 2}},
        {.variable = "MeasurandCombined", .size = 1, .initial = "int 5",
         .values = std::vector<int32_t>{0, 1, 2, 3, 4, 5}},
        {.variable = "LinearizationTableSelection", .size = 1, .initial = "int 0", .values = std::vector<int32_t>{0, 1}},
        {.variable = "LinearizationTablePreEdit",
         .label = "|en|EDITOR TABLE|de|TABELLENEDITOR|es|EDITOR TABLE|it|EDITOR DI TABELL|nl|TABEL EDITOR|fr|TABLE D\xB4\xC9"
                  "DITION",
         .size = 1, .initial = "int 0", .values = std::vector<int32_t>{0, 1, 2}},
        {.variable = "LinearizationTablePostEdit", .size = 1, .initial = "int 3",
         .values = std::vector<int32_t>{0, 1, 2, 3, 4, 5}},
        {.variable = "AutomaticMainLineFormat", .size = 1, .initial = "int 6",
         .values = std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}},
        {.variable = "PeakHoldIncrementFaktor", .format = ".3f", .range = bounds(0.001, 1.0),
         .initial = describe(0.01), .unit = "|en|FS"},
        {.variable = "Temperature1PeakHoldIncrementOffset", .format = ".1f", .range = bounds(0.1, 10.0),
         .initial = describe(1.0), .unit = "|en|K"},
        {.variable = "TessalySavingCycleTime", .size = 1, .format = "3u", .range = "int 3 / int 65",
         .initial = "int 45", .unit = "|en|*20s"},
        {.variable = "TessalyAvailable", .size = 1, .initial = "int 0", .values = std::vector<int32_t>{0, 1}},
        {.variable = "DatHandling", .size = 1, .initial = "int 0", .values = std::vector<int32_t>{0, 1, 2}},
        {.variable = "SilLockStatus", .label = "", .size = 1, .initial = "int 0", .values = std::vector<int32_t>{0, 1}},
        {.variable = "AccelerationOfGravity", .format = ".7f", .range = bounds(9.5, 10.0), .initial = describe(9.80665),
         .unit = "|en|m/s\xB2"},
        {.variable = "LevelTankVolume", .format = ".7f", .initial = describe(1.0)},
        {.variable = "LevelTankHeight", .format = ".4f", .initial = describe(1.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        // Lock 2 is used for every case, since none of these attributes may depend on it. The
        // height and density units are set to the codes their own variables give as defaults.
        auto v = request(c.variable, {{kSL, 2}, {"HeightUnitEasy", 1010}, {"DensityUnitEasy", 1099}});
        ASSERT_NE(v, nullptr);
        const CDDType& type = *v->getTypeInfo();
        if (c.label) {
            EXPECT_EQ(v->getLabel()->str(), *c.label);
        }
        if (c.size) {
            // A missing size shows as -1, so it cannot match any expected size.
            EXPECT_EQ(type.getSize().value_or(-1), *c.size);
        }
        if (c.format) {
            EXPECT_EQ(type.getEditFormat()->str(), *c.format);
            EXPECT_EQ(type.getDisplayFormat()->str(), *c.format);
            // Every variable with a format also has range number 0 and a scaling factor of 1.
            EXPECT_EQ(type.getMaxRangeNo(), 0);
            EXPECT_EQ(type.getScalingFactor(), 1.0);
        }
        if (c.range) {
            EXPECT_EQ(bounds(*v), *c.range);
        }
        if (c.initial) {
            // The default must exist before it is dereferenced, so this is an assertion rather
            // than an expectation.
            ASSERT_TRUE(type.getDefaultValue().has_value());
            EXPECT_EQ(describe(*type.getDefaultValue()), *c.initial);
        }
        if (c.values) {
            EXPECT_EQ(enumeratorValues(*v), *c.values);
        }
        if (c.unit) {
            // A missing constant unit shows as "none".
            EXPECT_EQ(v->getConstantUnit().value_or(CStrPP("none")).str(), *c.unit);
        }
    }
}

// Every variable of the range: the rules the family gives all of them.
TEST_F(DisplayItemsTest, EveryVariableOfTheRangeAnswersWithItsCatalogueTypeAndClass) {
    // Forty checks apply to each of the 39 variables; the count is asserted first, so a catalogue
    // change is reported before the per-variable loop runs.
    const Names variables = variablesOfTheRange();
    ASSERT_EQ(variables.size(), 39u);
    for (const std::string& name : variables) {
        SCOPED_TRACE(name);
        // The row must exist, since the name came from the same catalogue walk.
        const dtm::CatalogRow& row = *dtm::findItem(std::string_view(name));
        auto v = request(name, {{kSL, 4}, {kOnline, 1}});
        ASSERT_NE(v, nullptr);
        // The class mask and type code must match the catalogue row.
        EXPECT_EQ(v->variableClass().getMask(), row.classMask);
        ASSERT_NE(v->getTypeInfo(), nullptr);
        const CDDType& type = *v->getTypeInfo();
        EXPECT_EQ(type.getType(), row.typeCode);
        EXPECT_TRUE(v->getLabel().has_value());
        // A missing help text shows as "none", so a present, empty help text is required.
        EXPECT_EQ(v->getHelp().value_or(CStrPP("none")).str(), "");
        // Every type except float carries a size, and float carries none.
        EXPECT_EQ(type.getSize().has_value(), type.getType() != eDDFloat);
        if (type.getType() == eDDEnumerated) {
            EXPECT_EQ(type.getMaxEnumIndex(), 0);
            ASSERT_TRUE(type.getDefaultValue().has_value());
            bool listed = false;
            for (const CDDEnumerator& e : type.enumerators().items()) {
                // The default must equal the value of at least one enumerator.
                listed |= *type.getDefaultValue() == e.getValue();
                EXPECT_EQ(e.getHelp().str(), "");
            }
            EXPECT_TRUE(listed) << "default " << describe(*type.getDefaultValue()) << " is no enumerator value";
        } else {
            EXPECT_TRUE(type.enumerators().items().empty());
        }
        // Float and unsigned variables carry exactly one minimum and one maximum at range number
        // 0.
        if (type.getType() == eDDFloat || type.getType() == eDDUnsigned) {
            EXPECT_EQ(type.getMaxRangeNo(), 0);
            EXPECT_EQ(type.getMinValues().size(), 1u);
            EXPECT_EQ(type.getMaxValues().size(), 1u);
        }
    }
}

// --- Commands --------------------------------------------------------------------

// Every device parameter of the range is read, and written where it can be, by
// the commands that follow it (read_<name> at the next id, write_<name> after
// it), at its own slot and index, with one transaction 0 that carries the
// parameter alone: in the reply of the read, in the request of the write.
TEST_F(DisplayItemsTest, CommandsAddressTheirParameterAtItsSlotAndIndex) {
    // The slot and index of a parameter, and whether it has a write command.
    struct Address {
        const char* variable;
        int32_t slot, index;
        bool written;
    };
    const Address addresses[] = {
        {"AutomaticMainLineFormat", 0, 81, true},
        {"PeakHoldIncrementFaktor", 2, 138, true},
        {"Temperature1PeakHoldIncrementOffset", 2, 139, true},
        {"TessalySavingCycleTime", 0, 95, true},
        {"LinearizationTablePostEdit", 2, 192, true},
        {"Totalizer1Float", 2, 197, false},
        {"Totalizer2Float", 2, 198, false},
        {"MeasurandLinear", 2, 199, true},
        {"MeasurandLinearized", 2, 200, true},
        {"MeasurandCombined", 2, 201, true},
        {"LinearizationTableSelection", 2, 202, true},
        {"LinearizationTablePreEdit", 2, 203, true},
        {"AccelerationOfGravity", 2, 140, true},
        {"TessalyAvailable", 0, 94, false},
        {"DatHandling", 0, 96, true},
        {"LevelTankVolume", 2, 129, true},
        {"LevelTankHeight", 2, 130, true},
        {"DensityUnitEasy", 2, 244, true},
        {"HeightUnitEasy", 2, 240, true},
        {"Level100PercentValueEasy", 2, 243, true},
        {"LevelAdjustDensityEasy", 2, 245, true},
        {"LevelAdjustModeEasy", 2, 241, true},
        {"LevelOffsetEasy", 2, 242, true},
        {"OutUnitEasy", 2, 249, true},
        {"ConfigurationType", 2, 248, true},
        {"MeasuredActualLevelEasy", 2, 247, false},
        {"LevelMeasurementDensityEasy", 2, 246, true},
        {"DownloadOverwriteSelection", 0, 107, true},
        {"Pressure1InputInversion", 2, 207, true},
        {"StatusLocking", 0, 108, false},
        {"ConfigurationCounter", 0, 74, false},
        {"Message", 0, 37, true},
        {"MinSpan", 2, 29, false},
        {"MaxTurnDown", 2, 136, true},
    };
    // A missing list shows as the single name "no list", so it cannot be mistaken for an empty
    // list. Each data item must be a variable reference with mask 0.
    const auto dataItems = [](const CDDDataItemList* list) {
        Names names;
        if (!list) return Names{"no list"};
        for (const CDDDataItem& d : list->items()) {
            EXPECT_EQ(d.getKind(), eDDDataItemVariable);
            EXPECT_EQ(d.getMask(), 0);
            names.push_back(d.reference().getDefinition()->getName().str());
        }
        return names;
    };
    std::size_t commands = 0;
    for (const Address& a : addresses) {
        // The parameter must itself lie in the range, since its commands are looked up by offsets
        // from its id.
        const int32_t id = dtm::itemIdOf(a.variable);
        ASSERT_GE(id, 681) << a.variable;
        ASSERT_LE(id, 780) << a.variable;
        for (const bool write : {false, true}) {
            const std::string name = std::string(write ? "write_" : "read_") + a.variable;
            SCOPED_TRACE(name);
            // A parameter without a write command must have no write_ item in the catalogue at
            // all.
            if (write && !a.written) {
                EXPECT_EQ(dtm::itemIdOf(name), 0);
                continue;
            }
            // The read command sits at id + 1 and the write command at id + 2; the row's kind and
            // name must both match.
            const dtm::CatalogRow* row = dtm::findItem(id + (write ? 2 : 1));
            ASSERT_TRUE(row && row->kind == eDDCommand && row->name == name);
            auto object = item(name);
            shell().clearCalls();
            // Commands use calculateAttributes05, which must return the same object and make no
            // shell call.
            EXPECT_EQ(calc().calculateAttributes05(kContext, object.get()), object.get());
            const auto* command = dynamic_cast<const CDDCommand*>(object.get());
            ASSERT_NE(command, nullptr);
            ++commands;
            EXPECT_TRUE(command->getAttributesAvailable());
            EXPECT_TRUE(shell().calls().empty());
            EXPECT_EQ(command->getOperation(), write ? eDDOperationWrite : eDDOperationRead);
            ASSERT_TRUE(command->getSlot() && command->getIndex());
            EXPECT_EQ(command->getSlot()->getSlot(), a.slot);
            EXPECT_EQ(command->getIndex()->getIndex(), a.index);
            // Exactly one transaction, numbered 0.
            ASSERT_TRUE(command->getTransactionSet() && command->getTransactionSet()->GetCount() == 1);
            const CDDTransaction& transaction = command->getTransactionSet()->GetAt(0);
            EXPECT_EQ(transaction.getNumber(), 0);
            // A write sends the parameter in its request and has an empty reply; a read does the
            // reverse.
            EXPECT_EQ(dataItems(transaction.getRequest()), write ? Names{a.variable} : Names{});
            EXPECT_EQ(dataItems(transaction.getReply()), write ? Names{} : Names{a.variable});
        }
    }
    // Every command of the range is one of them.
    std::size_t inRange = 0;
    for (int32_t id = 681; id <= 780; ++id)
        if (const dtm::CatalogRow* row = dtm::findItem(id); row && row->kind == eDDCommand) ++inRange;
    // 34 parameters with a read command each, plus 27 that can also be written (all but the seven
    // marked false), make 61. Since the range holds exactly 61 commands, no command there is left
    // unchecked.
    EXPECT_EQ(commands, 61u);
    EXPECT_EQ(inRange, 61u);
}

}  // namespace
