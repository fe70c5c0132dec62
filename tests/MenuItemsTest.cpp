// The parameter menus and the placeholder variable (ids 1338 to 1480, 1536
// to 1539 and 1543) as the shell receives them: the counts over all menus,
// the entries that follow the device's configuration with the exact lookups
// they make, the online and offline twins, and a few menus exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ScriptedShellFixture.h"
#include "ShellFixture.h"
#include "core/Catalog.h"
#include "module/AttributeCalculation.h"

namespace {

using dtmtest::NamedValue;
using dtmtest::ShellTest;
using Names = std::vector<std::string>;

// The context handed to every attribute request that request() makes, and the first argument of
// each getItemValue call that lookupCalls expects, so the two must stay equal for the call lists
// to match.
constexpr int32_t kContext = 9;
// The SWLock value that offers the service branch with no PrintActivate lookup. In the cases
// below, one more than it does not offer the branch.
constexpr int32_t kServiceCode = 40693;
// An SWLock value that does not offer the service branch on its own; PrintActivate then decides.
constexpr int32_t kUnlockCode = 8026;

// Short aliases for the items whose values steer the conditional menus. The same strings are the
// names passed to setValue, the keys of the scripted answers and the expected lookups.
constexpr const char* kOM = "OperatingMode";
constexpr const char* kCT = "ConfigurationType";
constexpr const char* kLT = "LevelType";
constexpr const char* kLAM = "LevelAdjustMode";
constexpr const char* kLAME = "LevelAdjustModeEasy";
constexpr const char* kSW = "SWLock";
constexpr const char* kPA = "PrintActivate";

// A default-constructed variant, set as a value to show how a condition treats an item with
// nothing usable in it. In the cases it fails its comparison: SWLock without a value still offers
// the service branch when PrintActivate is 2, but not when PrintActivate has no value either.
const CDDCommonVariant kNoValue;

// The entries as names, a qualified one marked " (q)".
Names entries(const CDDMenu& menu) {
    Names out;
    // A menu without an item list yields a sentinel name, so it compares unequal to every expected
    // list, the empty one included.
    if (!menu.getMenuItems()) return {"no list"};
    for (const CDDMenuItem& e : menu.getMenuItems()->items())
        out.push_back(e.getItem().getName().str() + (e.getQualification(eDDMenuItemQualified) ? " (q)" : ""));
    return out;
}

// 142 ids from 1339 to 1480 plus five more make the 147 parameter menus counted below; 1338 is not
// among them.
std::vector<int32_t> menuIds() {
    std::vector<int32_t> ids;
    for (int32_t id = 1339; id <= 1480; ++id) ids.push_back(id);
    for (int32_t id : {1536, 1537, 1538, 1539, 1543}) ids.push_back(id);
    return ids;
}

// Turns a catalogue id into the item name by which item() and request() fetch the object.
std::string name(int32_t id) { return std::string(dtm::catalogRow(id).name); }

// The calls of a request that looks up the given items in order.
std::vector<refshell::Call> lookupCalls(const Names& items) {
    std::vector<refshell::Call> calls;
    for (const std::string& item : items) {
        calls.push_back({"getCatalog", {}});
        calls.push_back({"getItemValue", {std::to_string(kContext), item}});
    }
    return calls;
}

// Maps each online menu name to its offline twin's name and leaves every other name, such as a
// variable's, unchanged.
Names offlineTwins(const Names& online) {
    Names out;
    for (std::string n : online) {
        // rfind finds the last "_MENU", and the size check below requires it to end the string. So
        // "Settings_MENU" becomes "Settings_OFFLINEMENU", while "SWLock" or a name with text after
        // "_MENU" passes unchanged.
        const std::size_t at = n.rfind("_MENU");
        if (at != std::string::npos && at + 5 == n.size()) n = n.substr(0, at) + "_OFFLINEMENU";
        out.push_back(n);
    }
    return out;
}

class MenuItemsTest : public ShellTest {
protected:
    // Sets the values (over the defaults, unless `fromDefaults` is false) and
    // asks for the menu's attributes, which must come with `access`.
    static std::unique_ptr<CDDMenu> request(const std::string& menu, const std::vector<NamedValue>& values = {},
                                            bool fromDefaults = true, enumDDAccessType access = eDDAccessOffline) {
        // With fromDefaults false nothing is reset, so values set by earlier requests stay and
        // these are applied on top of them.
        if (fromDefaults) shell().reset();
        for (const NamedValue& v : values) shell().setValue(v.name, v.value);
        // Calls are cleared after the values are set, so the calls recorded afterwards begin with
        // this request.
        shell().clearCalls();
        std::unique_ptr<CDDObject> object = item(menu);
        // A non-menu is reported as a failure and returns null; every caller asserts the result is
        // not null before using it.
        if (!dynamic_cast<CDDMenu*>(object.get())) {
            ADD_FAILURE() << menu << " is not a menu";
            return nullptr;
        }
        // Ownership moves out of the generic pointer with release. The dynamic_cast check above is
        // what makes this static_cast valid.
        std::unique_ptr<CDDMenu> typed(static_cast<CDDMenu*>(object.release()));
        // The calculation returns the object it was given. Its access must equal the caller's
        // expectation, which is offline unless one is passed.
        EXPECT_EQ(calc().calculateAttributes05(kContext, typed.get()), typed.get());
        EXPECT_TRUE(typed->getAttributesAvailable());
        EXPECT_EQ(typed->getAccess(), access);
        return typed;
    }
};

// --- Counts --------------------------------------------------------------------

// What the entries of some menus add up to.
struct EntryCounts {
    std::size_t entries = 0, variables = 0, submenus = 0, methods = 0, qualified = 0, qualifyingMenus = 0;
    bool operator==(const EntryCounts&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const EntryCounts& c) {
        return out << c.entries << " entries: " << c.variables << " variables, " << c.submenus << " submenus, "
                   << c.methods << " methods; " << c.qualified << " qualified in " << c.qualifyingMenus << " menus";
    }
};

// Every menu of the catalogue, in groups: the entries each group's menus
// hold over values that together offer every conditional entry at least once,
// each counted once whatever condition it has (an item a menu lists twice
// counts twice), by kind; the qualified ones; the access; the actions. The
// 147 parameter menus hold 932 entries, 786 variables and 146 submenus, 59
// qualified in 17 menus; only offline twins, the communication menu and the
// download list qualify entries; only the two transfer lists are online and
// have actions. Every menu has a label, no help, and is valid without a
// lookup.
TEST_F(MenuItemsTest, AllMenusHoldTheirEntries) {
    // Together these values offer every conditional entry at least once.
    const std::vector<std::vector<NamedValue>> states = {
        {{kSW, kServiceCode}, {kOM, 1}, {kCT, 0}, {kLT, 2}, {kLAM, 0}},
        {{kOM, 2}},
        {{kOM, 1}, {kCT, 1}, {kLAME, 0}},
        {{kOM, 1}, {kCT, 2}, {kLAME, 0}},
    };
    // One group of menus with the access, the summed counts and the sizes of the four action lists
    // that each of its menus must show.
    struct Group {
        const char* what;
        std::vector<int32_t> menus;
        enumDDAccessType access;
        EntryCounts counts;
        std::vector<std::size_t> actions;  // pre-read, post-read, pre-write, post-write; 0 for none
    };
    // Counts read as entries, variables, submenus, methods, qualified, qualifying menus. For
    // example, the table editor's 74 entries are 72 variables plus 2 methods, and the download
    // list's 9 qualified entries are all in its one menu.
    const Group groups[] = {
        {"parameter menus", menuIds(), eDDAccessOffline, {932, 786, 146, 0, 59, 17}, {0, 0, 0, 0}},
        {"channel setup", {30}, eDDAccessOffline, {3, 3, 0, 0, 0, 0}, {0, 0, 0, 0}},
        {"table editor", {1334}, eDDAccessOffline, {74, 72, 0, 2, 0, 0}, {0, 0, 0, 0}},
        {"download list", {1481}, eDDAccessOnline, {360, 360, 0, 0, 9, 1}, {0, 0, 4, 2}},
        {"upload list", {1482}, eDDAccessOnline, {401, 401, 0, 0, 0, 0}, {1, 1, 0, 0}},
    };
    // Sizes of the four action lists, with 0 for a missing one. A list that is present but empty
    // is flagged, so the expected 0 can only mean the list is absent.
    const auto actions = [](const CDDMenu& m) {
        std::vector<std::size_t> sizes;
        for (const CDDDefinitionList* list :
             {m.getPreReadActions(), m.getPostReadActions(), m.getPreWriteActions(), m.getPostWriteActions()}) {
            if (list) {
                EXPECT_FALSE(list->items().empty()) << "an empty action list instead of none";
            }
            sizes.push_back(list ? list->items().size() : 0);
        }
        return sizes;
    };

    // Every requested id is later erased from the shell's menu ids, so a menu left out, requested
    // twice or not a menu at all shows up.
    std::vector<int32_t> covered;  // the groups' menus
    std::set<std::string> qualifyingMenus;
    for (const Group& group : groups) {
        SCOPED_TRACE(group.what);
        // Counts restart for each group and are compared with its figures after its last menu.
        EntryCounts counts;
        for (int32_t id : group.menus) {
            covered.push_back(id);
            const std::string menuName = name(id);
            SCOPED_TRACE(menuName);
            // Each entry as its item and the how-manieth time the menu lists
            // it, with its qualification.
            std::map<std::pair<std::string, int>, bool> seen;
            // The kind of each listed item; later states overwrite it, and the count relies on an
            // item's kind being the same in every state.
            std::map<std::string, enumDDObjectKind> kinds;
            // Each entry is keyed by its item and its occurrence number within one response. An
            // entry offered in several states is therefore counted once, while an item a menu
            // lists twice gives keys (item, 1) and (item, 2) and counts twice.
            for (const auto& values : states) {
                // No reset between requests, so the states accumulate. The second state only moves
                // OperatingMode to 2 and keeps SWLock at the service code and the level values of
                // the first, and each menu starts from whatever the previous menu's last state
                // left.
                auto menu = request(menuName, values, false, group.access);
                ASSERT_NE(menu, nullptr);
                ASSERT_TRUE(menu->getLabel().has_value());
                EXPECT_FALSE(menu->getHelp().has_value());
                EXPECT_EQ(actions(*menu), group.actions);
                ASSERT_NE(menu->getMenuItems(), nullptr);
                // Occurrence numbers restart with each response, so the n-th listing of an item
                // matches the n-th listing in other states.
                std::map<std::string, int> listed;
                for (const CDDMenuItem& e : menu->getMenuItems()->items()) {
                    const std::string entry = e.getItem().getName().str();
                    const bool q = e.getQualification(eDDMenuItemQualified);
                    // emplace keeps the first qualification recorded for a key. The next check
                    // then demands that every later state qualifies that entry the same way.
                    const auto [it, added] = seen.emplace(std::pair{entry, ++listed[entry]}, q);
                    EXPECT_EQ(it->second, q) << entry;
                    kinds[entry] = e.getItem().getKind();
                }
                // Validity is computed with the calls cleared first, so the empty check after it
                // proves validity needs no lookup.
                shell().clearCalls();
                EXPECT_TRUE(calc().calculateMenuValidity(kContext, menu.get()));
                EXPECT_TRUE(shell().calls().empty());
            }
            // Each menu offers at least one entry in some state.
            EXPECT_FALSE(seen.empty());
            bool qualifies = false;
            for (const auto& [entry, q] : seen) {
                ++counts.entries;
                const enumDDObjectKind kind = kinds[entry.first];
                counts.variables += kind == eDDVariable;
                counts.submenus += kind == eDDMenu;
                counts.methods += kind == eDDMethod;
                counts.qualified += q;
                qualifies = qualifies || q;
            }
            // A menu counts as qualifying once, however many of its entries are qualified.
            counts.qualifyingMenus += qualifies;
            if (qualifies) qualifyingMenus.insert(menuName);
        }
        // Any entry whose kind is none of variable, submenu or method breaks this sum.
        EXPECT_EQ(counts.entries, counts.variables + counts.submenus + counts.methods);
        EXPECT_EQ(counts, group.counts);
    }
    // The menus that qualified any entry must be offline twins, the communication menu or the
    // download list.
    for (const std::string& m : qualifyingMenus)
        EXPECT_TRUE(m.ends_with("_OFFLINEMENU") || m == "__ZVX__CommunicationMenu" || m == "Menu_Write_to_Device")
            << m;

    // The groups hold every menu the shell received, each once.
    std::set<int32_t> missed;
    // Collects the ids of all menus the shell holds. erase returns 1 only on the first removal of
    // an id that is there, so an id in two groups, or one that is no menu, gives 0.
    for (const auto& object : shell().objects())
        if (object->getcDefinition()->getKind() == eDDMenu) missed.insert(object->getcDefinition()->getID());
    // Whatever stays after the erasures is a menu that no group requested.
    for (int32_t id : covered) EXPECT_EQ(missed.erase(id), 1u) << id << " is no menu, or in two groups";
    EXPECT_EQ(missed, std::set<int32_t>{}) << "menus in no group";
}

// Only the five menus with entry conditions ask the shell for anything.
TEST_F(MenuItemsTest, OnlyConditionalMenusReadValues) {
    // BasicSetup_MENU is listed but its offline twin is not, matching the check that the twin
    // never asks.
    const std::set<std::string> conditional = {"OperatingMenu_MENU", "OperatingMenu_OFFLINEMENU", "Settings_MENU",
                                               "Settings_OFFLINEMENU", "BasicSetup_MENU"};
    // request() resets to the defaults each time, so every menu is judged at the default values.
    for (int32_t id : menuIds()) {
        const std::string menuName = name(id);
        auto menu = request(menuName);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(shell().calls().empty(), !conditional.count(menuName)) << menuName;
    }
}

// --- Entry conditions ----------------------------------------------------------------

const Names kOperatingFixed = {"Settings_MENU",    "Display_MENU",   "TransmitterInfo_MENU",
                               "ProcessInfo_MENU", "Operation_MENU", "Diagnostics_MENU"};

// The service branch, last, while SWLock holds the service code (PrintActivate
// is then not read) or else PrintActivate is above 0; the same in both twins.
TEST_F(MenuItemsTest, OperatingMenusOfferTheServiceBranch) {
    // The values set over the defaults, whether the service branch is offered, and the items
    // looked up in order.
    struct Case {
        std::vector<NamedValue> values;
        bool service;
        Names lookups;
    };
    // SWLock is compared first. At the service code PrintActivate is skipped; otherwise
    // PrintActivate above 0 decides. For example, SWLock 0 with PrintActivate 1 fails the first
    // test, reads PrintActivate, and offers the branch.
    const Case cases[] = {
        {{{kSW, kServiceCode}, {kPA, 0}}, true, {kSW}},
        {{{kSW, kServiceCode}, {kPA, 7}}, true, {kSW}},
        {{}, false, {kSW, kPA}},  // the defaults: unlock code, no print
        {{{kSW, kUnlockCode}, {kPA, 0}}, false, {kSW, kPA}},
        {{{kSW, kServiceCode + 1}, {kPA, 0}}, false, {kSW, kPA}},
        {{{kSW, 0}, {kPA, 1}}, true, {kSW, kPA}},
        {{{kSW, kUnlockCode}, {kPA, 65535}}, true, {kSW, kPA}},
        {{{kSW, kNoValue}, {kPA, kNoValue}}, false, {kSW, kPA}},
        {{{kSW, kNoValue}, {kPA, 2}}, true, {kSW, kPA}},
    };
    // Both twins run the same cases; the offline one expects the twin names of the fixed entries.
    for (const bool offline : {false, true}) {
        const std::string menuName = offline ? "OperatingMenu_OFFLINEMENU" : "OperatingMenu_MENU";
        Names expected = offline ? offlineTwins(kOperatingFixed) : kOperatingFixed;
        for (const Case& c : cases) {
            // The pointer difference gives the case's index for the trace message.
            SCOPED_TRACE(menuName + " case " + std::to_string(&c - cases));
            auto menu = request(menuName, c.values);
            ASSERT_NE(menu, nullptr);
            Names want = expected;
            // The service branch is always appended after the six fixed entries.
            if (c.service) want.push_back(offline ? "Service_OFFLINEMENU" : "Service_MENU");
            EXPECT_EQ(entries(*menu), want);
            EXPECT_EQ(shell().calls(), lookupCalls(c.lookups));
        }
    }
}

// Linearisation for level, standard configuration and a linearised type;
// totaliser for operating mode 2, with a lookup of its own.
TEST_F(MenuItemsTest, SettingsMenusOfferLinearisationAndTotaliser) {
    // Values over the defaults, the entries added after the three fixed ones, and the lookups in
    // order.
    struct Case {
        std::vector<NamedValue> values;
        Names added;
        Names lookups;
    };
    // OperatingMode is read twice in every case: once for the linearisation test and once for the
    // totaliser. ConfigurationType and LevelType are read only while the earlier comparisons hold.
    // OperatingMode 1 with ConfigurationType 1 stops before LevelType; LevelType 1 or 2 adds
    // Linearisation, while 0 or no value does not.
    const Case cases[] = {
        {{{kOM, 0}}, {}, {kOM, kOM}},
        {{{kOM, 1}, {kCT, 0}, {kLT, 0}}, {}, {kOM, kCT, kLT, kOM}},
        {{{kOM, 1}, {kCT, 0}, {kLT, 1}}, {"Linearisation"}, {kOM, kCT, kLT, kOM}},
        {{{kOM, 1}, {kCT, 0}, {kLT, 2}}, {"Linearisation"}, {kOM, kCT, kLT, kOM}},
        {{{kOM, 1}, {kCT, 0}, {kLT, kNoValue}}, {}, {kOM, kCT, kLT, kOM}},
        {{{kOM, 1}, {kCT, 1}, {kLT, 1}}, {}, {kOM, kCT, kOM}},
        {{{kOM, 1}, {kCT, 3}}, {}, {kOM, kCT, kOM}},
        {{{kOM, 2}, {kCT, 0}, {kLT, 1}}, {"TotalizerSetup"}, {kOM, kOM}},
        {{{kOM, 3}}, {}, {kOM, kOM}},
        {{{kOM, kNoValue}}, {}, {kOM, kOM}},
    };
    // Unlike the basic setup, both twins of the settings menu ask and give the same entries for
    // the same cases.
    for (const char* suffix : {"_MENU", "_OFFLINEMENU"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(suffix) + " case " + std::to_string(&c - cases));
            auto menu = request(std::string("Settings") + suffix, c.values);
            ASSERT_NE(menu, nullptr);
            Names want;
            // The three fixed entries come first in the twin's suffix, then the added ones in the
            // same suffix.
            for (const char* n : {"PositionAdjustment", "BasicSetup", "ExtendedSetup"})
                want.push_back(n + std::string(suffix));
            for (const std::string& n : c.added) want.push_back(n + suffix);
            EXPECT_EQ(entries(*menu), want);
            EXPECT_EQ(shell().calls(), lookupCalls(c.lookups));
        }
    }
}

// The basic setup shows one measured value for a wet calibration, chosen by
// the level configuration: 25th for the standard one, 38th for the easy ones.
TEST_F(MenuItemsTest, BasicSetupOffersTheMeasuredValueOfTheConfiguration) {
    // Values over the defaults, the entry added and its 1-based place, and the lookups in order.
    struct Case {
        std::vector<NamedValue> values;
        const char* added;  // and where it stands (1-based), if any
        std::size_t place;
        Names lookups;
    };
    // The lookups fall into three condition blocks, each starting with OperatingMode and
    // ConfigurationType. With LevelType 0, one LevelType lookup is followed by LevelAdjustMode.
    // With 1, LevelType is read twice and LevelAdjustMode never. With 2, both LevelType reads pass
    // and LevelAdjustMode decides.
    const Case cases[] = {
        {{{kOM, 0}}, nullptr, 0, {kOM, kOM, kOM}},
        {{{kOM, 1}, {kCT, 0}, {kLT, 0}, {kLAM, 0}}, "PaTbTrimmedValueValue", 25,
         {kOM, kCT, kLT, kLAM, kOM, kCT, kOM, kCT}},
        {{{kOM, 1}, {kCT, 0}, {kLT, 0}, {kLAM, 1}}, nullptr, 0, {kOM, kCT, kLT, kLAM, kOM, kCT, kOM, kCT}},
        {{{kOM, 1}, {kCT, 0}, {kLT, 1}, {kLAM, 0}}, nullptr, 0, {kOM, kCT, kLT, kLT, kOM, kCT, kOM, kCT}},
        {{{kOM, 1}, {kCT, 0}, {kLT, 2}, {kLAM, 0}}, "PaTbTrimmedValueValue", 25,
         {kOM, kCT, kLT, kLT, kLAM, kOM, kCT, kOM, kCT}},
        {{{kOM, 1}, {kCT, 1}, {kLAME, 0}}, "PaTbTrimmedValueValue_DIAG", 38, {kOM, kCT, kOM, kCT, kLAME, kOM, kCT}},
        {{{kOM, 1}, {kCT, 2}, {kLAME, 0}}, "MeasuredActualLevelEasy", 38, {kOM, kCT, kOM, kCT, kOM, kCT, kLAME}},
        {{{kOM, 1}, {kCT, 2}, {kLAME, 1}}, nullptr, 0, {kOM, kCT, kOM, kCT, kOM, kCT, kLAME}},
        {{{kOM, 1}, {kCT, 3}}, nullptr, 0, {kOM, kCT, kOM, kCT, kOM, kCT}},
        {{{kOM, 2}}, nullptr, 0, {kOM, kOM, kOM}},
        {{{kOM, 1}, {kCT, 0}, {kLT, 0}, {kLAM, kNoValue}}, nullptr, 0, {kOM, kCT, kLT, kLAM, kOM, kCT, kOM, kCT}},
    };
    // The offline twin at the default values gives the fixed list that every online result is
    // built from.
    auto offline = request("BasicSetup_OFFLINEMENU");
    ASSERT_NE(offline, nullptr);
    const Names fixed = entries(*offline);
    // The 24th entry is LowLevel and the 37th LevelAdjustModeEasy, so places 25 and 38 put the
    // measured value right after them.
    ASSERT_EQ(fixed.size(), 55u);
    Names plain;  // the offline entries without their qualification marks
    // The " (q)" marks are cut off because the online menu never qualifies entries.
    for (const std::string& e : fixed) plain.push_back(e.substr(0, e.find(' ')));
    EXPECT_EQ(plain[23], "LowLevel");
    EXPECT_EQ(plain[36], "LevelAdjustModeEasy");
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        auto menu = request("BasicSetup_MENU", c.values);
        ASSERT_NE(menu, nullptr);
        Names want = plain;
        // A 1-based place becomes index place - 1; place 25 inserts at index 24, just after
        // LowLevel.
        if (c.added) want.insert(want.begin() + static_cast<std::ptrdiff_t>(c.place - 1), c.added);
        EXPECT_EQ(entries(*menu), want);
        EXPECT_EQ(shell().calls(), lookupCalls(c.lookups));
        // The offline twin never changes and never asks.
        auto twin = request("BasicSetup_OFFLINEMENU", c.values);
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(entries(*twin), fixed);
        EXPECT_TRUE(shell().calls().empty());
    }
}

// Every comparison is a lookup of its own: a shell whose answers change
// within one request gets entries that no single set of values gives.
using ChangingMenuValuesTest = dtmtest::ScriptedShellTest<&CAttributeCalculationBase::calculateAttributes02>;

// The scripted shell answers each lookup of an item with the next value in its script.
// Settings_MENU therefore sees OperatingMode 1 for the linearisation test and 2 for the totaliser
// test, and lists both entries.
TEST_F(ChangingMenuValuesTest, EachComparisonReadsAnew) {
    shell.script[kOM] = {1, 2};
    shell.script[kCT] = {0};
    shell.script[kLT] = {1};
    auto settings = request<CDDMenu>("Settings_MENU");
    EXPECT_EQ(entries(*settings), (Names{"PositionAdjustment_MENU", "BasicSetup_MENU", "ExtendedSetup_MENU",
                                         "Linearisation_MENU", "TotalizerSetup_MENU"}));
    EXPECT_EQ(shell.lookups(), (Names{kOM, kCT, kLT, kOM}));

    // Each of the three condition blocks reads ConfigurationType anew and gets 0, 1 and 2 in turn.
    // All three measured values appear, giving 55 + 3 = 58 entries.
    shell.script[kOM] = {1, 1, 1};
    shell.script[kCT] = {0, 1, 2};
    shell.script[kLT] = {2, 2};
    shell.script[kLAM] = {0};
    shell.script[kLAME] = {0, 0};
    auto basic = request<CDDMenu>("BasicSetup_MENU");
    const Names all = entries(*basic);
    ASSERT_EQ(all.size(), 58u);
    // The first insert shifts the later ones: the diagnostic value lands at index 38, right after
    // LevelAdjustModeEasy, and the easy measured value follows at 39.
    EXPECT_EQ(all[24], "PaTbTrimmedValueValue");
    EXPECT_EQ(all[38], "PaTbTrimmedValueValue_DIAG");
    EXPECT_EQ(all[39], "MeasuredActualLevelEasy");
    EXPECT_EQ(shell.lookups(), (Names{kOM, kCT, kLT, kLT, kLAM, kOM, kCT, kLAME, kOM, kCT, kLAME}));
}

// A shell that gives no value object for an item: every comparison of that
// item fails, its entry is left out, and the request goes on with the next
// test or entry.
TEST_F(ChangingMenuValuesTest, AMissingValueLeavesTheEntryOut) {
    // For absent names the shell gives no value object. The SWLock comparison fails, so
    // PrintActivate decides, and its 0 leaves only the six fixed entries.
    shell.absent = {kSW, kLT};
    shell.setValue(kPA, 0);
    auto operating = request<CDDMenu>("OperatingMenu_MENU");
    EXPECT_EQ(entries(*operating).size(), 6u);
    EXPECT_EQ(shell.lookups(), (Names{kSW, kPA}));

    // With SWLock still absent, PrintActivate 3 alone adds the service branch to the offline twin.
    shell.setValue(kPA, 3);
    operating = request<CDDMenu>("OperatingMenu_OFFLINEMENU");
    ASSERT_EQ(entries(*operating).size(), 7u);
    EXPECT_EQ(entries(*operating).back(), "Service_OFFLINEMENU");
    EXPECT_EQ(shell.lookups(), (Names{kSW, kPA}));

    // With LevelType absent, the linearisation test fails after its lookup, and OperatingMode 1
    // offers no totaliser.
    shell.setValue(kOM, 1);
    shell.setValue(kCT, 0);
    shell.setValue(kLAM, 0);
    auto settings = request<CDDMenu>("Settings_MENU");
    EXPECT_EQ(entries(*settings), (Names{"PositionAdjustment_MENU", "BasicSetup_MENU", "ExtendedSetup_MENU"}));
    EXPECT_EQ(shell.lookups(), (Names{kOM, kCT, kLT, kOM}));

    // Both LevelType comparisons fail, so LevelAdjustMode is never read and nothing is inserted
    // among the 55 entries.
    auto basic = request<CDDMenu>("BasicSetup_MENU");
    EXPECT_EQ(entries(*basic).size(), 55u);
    EXPECT_EQ(shell.lookups(), (Names{kOM, kCT, kLT, kLT, kOM, kCT, kOM, kCT}));

    // With OperatingMode absent, each of the three blocks stops after its first lookup.
    shell.absent = {kOM};
    basic = request<CDDMenu>("BasicSetup_MENU");
    EXPECT_EQ(entries(*basic).size(), 55u);
    EXPECT_EQ(shell.lookups(), (Names{kOM, kOM, kOM}));
}

// --- Online and offline twins ---------------------------------------------------------

// A twin has its online menu's label and entries, each submenu replaced by
// its twin, but for the entries the seven differing pairs add or leave out;
// only offline menus qualify entries.
TEST_F(MenuItemsTest, OfflineTwinsFollowTheirOnlineMenus) {
    // Entries found in only one twin, named as they appear after offlineTwins maps the online
    // names.
    struct Difference {
        Names onlineOnly, offlineOnly;
    };
    // Keyed by the online menu name. The listed names are variables, which offlineTwins leaves
    // unchanged.
    const std::map<std::string, Difference> differences = {
        {"PBParameter_MENU", {{"ResetInputValue"}, {}}},
        {"PBParameterOV_MENU", {{"PaPbPaSetUnitToBus"}, {}}},
        {"TotalizerSetup_MENU", {{"Totalizer1Reset"}, {}}},
        {"BasicSetup_MENU", {{}, {}}},  // its conditional entries are not offered at these values
        {"Operation_MENU", {{"ResetInputValue"}, {}}},
        {"SensorData_MENU", {{}, {"SensorMinAbsoluteLimit", "SensorMaxAbsoluteLimit"}}},
        {"PAData_MENU", {{"PaPbPaSetUnitToBus"}, {}}},
    };
    std::size_t pairs = 0;
    for (int32_t id : menuIds()) {
        const std::string online = name(id);
        // Only names ending in "_MENU" but not "_DTM_MENU" are paired; offlineTwins would
        // otherwise rename the latter too.
        if (!online.ends_with("_MENU") || online.ends_with("_DTM_MENU")) continue;
        const std::string offline = offlineTwins({online})[0];
        SCOPED_TRACE(online);
        // These values keep the conditional entries out: no totaliser, linearisation or measured
        // value, and no service branch. The twins are therefore compared on their unconditional
        // entries.
        const std::vector<NamedValue> values = {{kOM, 0}, {kSW, 0}, {kPA, 0}};
        auto on = request(online, values);
        auto off = request(offline, values);
        ASSERT_NE(on, nullptr);
        ASSERT_NE(off, nullptr);
        ++pairs;
        EXPECT_EQ(off->getLabel()->str(), on->getLabel()->str());
        // Online entries are put into twin form, so an online submenu matches its offline twin in
        // the comparison.
        Names onNames = offlineTwins(entries(*on)), offNames;
        // Online menus never qualify an entry.
        for (const std::string& e : entries(*on)) EXPECT_EQ(e.find(" (q)"), std::string::npos) << e;
        for (const std::string& e : entries(*off)) offNames.push_back(e.substr(0, e.find(' ')));
        Names onlineOnly, offlineOnly;
        // Set differences in listing order, compared with the expected pairs; every menu not in
        // the map must have none.
        for (const std::string& e : onNames)
            if (std::find(offNames.begin(), offNames.end(), e) == offNames.end()) onlineOnly.push_back(e);
        for (const std::string& e : offNames)
            if (std::find(onNames.begin(), onNames.end(), e) == onNames.end()) offlineOnly.push_back(e);
        const auto diff = differences.find(online);
        EXPECT_EQ(onlineOnly, diff == differences.end() ? Names{} : diff->second.onlineOnly);
        EXPECT_EQ(offlineOnly, diff == differences.end() ? Names{} : diff->second.offlineOnly);
        // What both list stands in the same order.
        Names common;
        // The entries both twins share must stand in the same order in each, so a reordering fails
        // even when no entry is missing.
        for (const std::string& e : onNames)
            if (std::find(offNames.begin(), offNames.end(), e) != offNames.end()) common.push_back(e);
        Names offCommon;
        for (const std::string& e : offNames)
            if (std::find(onNames.begin(), onNames.end(), e) != onNames.end()) offCommon.push_back(e);
        EXPECT_EQ(common, offCommon);
    }
    // 66 online menus pass the name filter, and each has a twin.
    EXPECT_EQ(pairs, 66u);
}

// --- Menus exactly ------------------------------------------------------------------

TEST_F(MenuItemsTest, MenusExactly) {
    struct Case {
        const char* menu;
        std::string label;
        Names entries;
    };
    // Labels are compared byte for byte. The split literals keep a hex escape from absorbing the
    // letter after it: "\xDC" "CKSETZEN" and "\xE9" "arisation" would otherwise run on into C and
    // a, which are hex digits.
    const Case cases[] = {
        {"Root", "Online  |fr|Exploitation  |de|Online  |kt|onnrainn", {"matrix_parameters_online"}},
        {"Menu_OFFLINE_Root", "|en|OFFLINE", {"matrix_parameters_offline"}},
        {"matrix_parameters_online",
         "Device setup  |fr|Config. instrument  |de|Ger\xE4te Einstellng  |kt|debaisu seltutoaltupu",
         {"QuickSetup_MENU", "ManufactorView_MENU", "ProfileView_MENU"}},
        {"menu_Print_Offline", "", {"QuickSetup_OFFLINEMENU", "ManufactorView_OFFLINEMENU", "ProfileView_OFFLINEMENU"}},
        {"menu_Header",
         "",
         {"PaTbPrimaryValueValue", "PaTbTemperatureValue", "OperatingMode", "ActualAlarmInfo_io", "StatusLocking",
          "PaPbSoftwareRevision", "PaPbTagDesc", "DeviceOrderCode"}},
        {"__ZVX__CommunicationMenu",
         "Communication|de|Kommunikation",
         {"PaPbTagDesc", "__ZVX__BusAddress (q)", "__ZVX__DynAvailability", "__ZVX__StaticAvailability"}},
        {"NE107_Diagnosis_DTM_MENU", "|en|Instrument health status|de|Ger\xE4testatus", {"ActualAlarmInfo_io"}},
        {"Reset_DTM_MENU",
         "|en|RESET|de|R\xDC" "CKSETZEN|es|RESET|it|RESET|nl|RESET|fr|RESET",
         {"ResetInputValue", "ResetAlarmHistory", "ResetTransmitterObservation"}},
        {"Diagnostics_OFFLINEMENU",
         "|en|DIAGNOSTICS|de|DIAGNOSE|es|DIAGN\xD3STICO|it|DIAGNOSTICA|nl|DIAGNOSE|fr|DIAGNOSTIQUE",
         {"Simulation_OFFLINEMENU", "Messages_OFFLINEMENU", "UserLimits_OFFLINEMENU"}},
        {"Messages_OFFLINEMENU",
         "|en|MESSAGES|de|MELDUNGEN|es|ALARMAS|it|MESSAGGI|nl|ALARMEN|fr|ALARMES",
         {"ActualAlarmInfo_io", "LastAlarmInfo", "AcknowledgeAlarmMode (q)", "AcknowledgeAlarm (q)",
          "ResetAlarmHistory (q)", "ReactionOnAlarmNr (q)", "ChooseErrorOrWarning (q)", "AlarmSetupTime",
          "AlarmHoldTime"}},
        {"Linearisation_OFFLINEMENU",
         "|en|LINEARIZATION|de|LINEARISIERUNG|es|linearizaci\xF3n|it|Linearizzazione|nl|linearisering|fr|Lin\xE9"
         "arisation",
         {"TankContentMin", "TankContentMax", "LinearizationTableSelection", "LinearisationTableMode (q)",
          "LinearizationTablePreEdit (q)", "LinearisationTableIndex (q)", "LinearisationTableXValue (q)",
          "ReadOnlyLinearisationTableXValue", "LinearisationTableYValue (q)", "LinearisationTableXBuffer",
          "LinearisationTableYBuffer", "LinearizationTablePostEdit (q)", "LevelTankDescription"}},
        {"Operation_OFFLINEMENU",
         "|en|OPERATION|de|BETRIEB|es|OPERACI\xD3N|it|OPERAZIONE|nl|BEDRIJF|fr|SERVICE",
         {"OperatingHoursValue", "SWLock", "TessalyAvailable", "DownloadOverwriteSelection", "DatHandling (q)"}},
        {"SensorData_OFFLINEMENU",
         "|en|SENSOR DATA|de|SENSORDATEN|es|DATOS DE SENSOR|it|DATI SENSORE|nl|SENSOR DATA|fr|DONNEES CELLULE",
         {"PaSensorSerialNumber", "Pressure1SensorLowLimit", "Pressure1SensorHighLimit", "MinSpan",
          "SensorMeasurementType", "SensorMinAbsoluteLimit", "SensorMaxAbsoluteLimit", "SensorDiaphragmMaterial",
          "PaTbSensorFillFluid", "Temperature1SensorLowLimit", "Temperature1SensorHighLimit",
          "SensorHardwareRevision"}},
        {"PBParameterOV_OFFLINEMENU",
         "|en|PB O+V PARAMETER|de|PB O+V PARAMETER|es|PARAMETRO O+V PB|it|PARAMETRO PB O+V|nl|PB O+V PARAMETER|fr|"
         "PARAMETRE PB O+V",
         {"ActualAlarmInfo_io", "LastAlarmInfo", "PaPbUpDownFeatSupport", "PaPbBusAddress",
          "PaPbPaInputValue_OFFLINEMENU", "PaPbPaSelectV0h0", "PaPbPaProfileRevision", "ResetAlarmHistory (q)",
          "PaPbPaIdentNumber", "PaPbPaSelectSecondCyclicValue", "DeviceOrderCode", "PaPbUserDescription",
          "PaPbPaSelectThirdCyclicValue", "DiagnosisAddExtension_OFFLINEMENU",
          "DiagnosisMaskAddExtension_OFFLINEMENU"}},
        {"TBBlockObject_MENU",
         "|en|BLOCK OBJECT|de|BLOCK OBJECT|es|BLOQUE OBJETO|it|BLOCK OBJECT|nl|BLOCK OBJECT|fr|BLOC OBJET",
         {"PaTbBlockObjectReserved", "PaTbBlockObjectBlockObject", "PaTbBlockObjectParentClass",
          "PaTbBlockObjectClass", "PaTbBlockObjectDdReference", "PaTbBlockObjectDdRevision", "PaTbBlockObjectProfile",
          "PaTbBlockObjectProfileRevision", "PaTbBlockObjectExecutionTime", "PaTbBlockObjectNumberOfParameters",
          "PaTbBlockObjectAddressOfView1", "PaTbBlockObjectNumberOfViews"}},
        {"TBModeBlk_OFFLINEMENU",
         "|en|MODE BLK|de|MODE BLK|es|MODO BLK|it|MODE BLK|nl|MODE BLK|fr|MODR BLK",
         {"PaTbModeBlkActual", "PaTbModeBlkPermitted", "PaTbModeBlkNormal"}},
        {"TBScaleIn_MENU",
         "|en|SCALE IN|de|SCALE IN|es|ESCALA ENTRADA|it|SCALE IN|nl|SCALE_IN|fr|ECHELLE D'ENTREE",
         {"PaTbScaleIn100", "PaTbScaleIn0"}},
        {"AIParameter_OFFLINEMENU",
         "|en|AI PARAMETER|de|AI PARAMETER|es|PARAMETRO AI|it|PARAMETRO AI|nl|AI PARAMETER|fr|PARAMETRE AI",
         {"AIBatch_OFFLINEMENU", "AIOut_OFFLINEMENU", "AIPvScale_OFFLINEMENU", "AIOutScale_OFFLINEMENU", "PaAiChannel",
          "PaAiPvFtime", "PaAiFsafeType", "PaAiFsafeValue", "PaAiAlarmHys", "PaAiHiHiLim (q)", "PaAiHiLim (q)",
          "PaAiLoLim (q)", "PaAiLoLoLim (q)", "AIHiHiAlarm_OFFLINEMENU", "AIHiAlarm_OFFLINEMENU",
          "AILoAlarm_OFFLINEMENU", "AILoLoAlarm_OFFLINEMENU", "AISimulate_OFFLINEMENU", "PaAiOutUnitText"}},
        {"AISimulate_MENU",
         "|en|SIMULATE|de|SIMULATE|es|SIMULTANEO|it|SIMULATE|nl|SIMULATE|fr|SIMULATION",
         {"PaAiSimulateSimulateStatus", "PaAiSimulateSimulateValue", "PaAiSimulateSimulateEnabled"}},
        {"Simulation_DTM_MENU",
         "|en|SIMULATION|de|SIMULATION|es|SIMULACI\xD3N|it|SIMULAZIONE|nl|SIMULATIE|fr|SIMULATION",
         {"SimulationMode", "Pressure1SimulationValue", "FlowSimulationValue", "LevelSimulationValue",
          "TankContentSimulationValue", "AlarmSimulationValue"}},
        {"Diagnosis_DTM_MENU",
         "|en|DIAGNOSIS|de|DIAGNOSE|es|DIAGNOSIS|it|DIAGNOSIS|nl|DIAGNOSIS|fr|DIAGNOSTIC",
         {"ActualAlarmInfo_io", "LastAlarmInfo", "ResetAlarmHistory", "Diagnosis_MENU", "DiagnosisExtension_MENU",
          "DiagnosisMask_MENU", "DiagnosisMaskExtension_MENU", "DiagnosisAddExtension_MENU",
          "DiagnosisMaskAddExtension_MENU"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        // Two contexts must give the same label and entries, and neither may make a call.
        for (int32_t context : {0, 1234}) {
            shell().clearCalls();
            auto object = item(c.menu);
            auto* menu = dynamic_cast<CDDMenu*>(object.get());
            ASSERT_NE(menu, nullptr);
            // These menus use calculateAttributes18, which returns its argument; all of them come
            // out offline.
            EXPECT_EQ(calc().calculateAttributes18(context, menu), menu);
            EXPECT_TRUE(menu->getAttributesAvailable());
            EXPECT_EQ(menu->getAccess(), eDDAccessOffline);
            ASSERT_TRUE(menu->getLabel().has_value());
            EXPECT_EQ(menu->getLabel()->str(), c.label);
            EXPECT_EQ(entries(*menu), c.entries);
            EXPECT_TRUE(shell().calls().empty());
        }
    }
}

// --- The placeholder variable -----------------------------------------------------------

TEST_F(MenuItemsTest, PlaceholderVariableIsAReadOnlyInteger) {
    // The item named dummy_menu must be a variable.
    auto object = item("dummy_menu");
    auto* v = dynamic_cast<CDDVariable*>(object.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(calc().calculateAttributes03(kContext, v), v);
    EXPECT_TRUE(v->getAttributesAvailable());
    ASSERT_TRUE(v->getLabel().has_value());
    EXPECT_EQ(v->getLabel()->str(), "");
    EXPECT_FALSE(v->getHelp().has_value());
    // The class mask must be exactly bit 12 and nothing else.
    EXPECT_EQ(v->variableClass().getMask(), 1u << 12);
    // Readable but not writable, as the test's name states.
    EXPECT_TRUE(v->getHandling(eDDHandlingRead));
    EXPECT_FALSE(v->getHandling(eDDHandlingWrite));
    const CDDType* type = v->getTypeInfo();
    ASSERT_NE(type, nullptr);
    // A one-byte integer that scales by 1 and shows and edits with "%d".
    EXPECT_EQ(type->getType(), eDDInteger);
    EXPECT_EQ(type->getSize(), 1);
    EXPECT_EQ(type->getScalingFactor(), 1.0);
    EXPECT_EQ(type->getDisplayFormat()->str(), "%d");
    EXPECT_EQ(type->getEditFormat()->str(), "%d");
    EXPECT_EQ(type->getMaxRangeNo(), -1);
    // No minimum values, no default and no enumerators are set.
    EXPECT_TRUE(type->getMinValues().empty());
    EXPECT_FALSE(type->getDefaultValue().has_value());
    EXPECT_TRUE(type->enumerators().items().empty());
    EXPECT_FALSE(v->getConstantUnit().has_value());
    EXPECT_EQ(v->getPreEditActions(), nullptr);
    // Validity needs no lookup; the empty call list covers the attribute request as well.
    EXPECT_TRUE(calc().calculateVariableValidity(kContext, v));
    EXPECT_TRUE(shell().calls().empty());
}

}  // namespace
