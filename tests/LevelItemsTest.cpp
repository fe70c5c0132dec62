// Attributes of the level, operating-mode and alarm-handling variables (ids
// 469 to 574) as the shell receives them: the level and tank-content ranges by
// unit list and unit, the density ranges by unit code, the mainline formats,
// the write access of every variable, the edit actions online and offline,
// the simulation mode's enumerators, the bounds from edit-limit variables,
// and the 63 alarm texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ScriptedShellFixture.h"
#include "ShellFixture.h"
#include "core/Catalog.h"
#include "core/ItemIndex.h"
#include "module/AttributeCalculation.h"

namespace {

using dtmtest::NamedValue;
using dtmtest::ShellTest;
using dtmtest::describe;
using Names = std::vector<std::string>;

constexpr int32_t kContext = 11;

// Names of the shell values the tests set with setValue and then find again in shell().lookups().
// The same string serves as both the key that is set and the name of the lookup that is expected.
constexpr const char* kSL = "StatusLocking";
constexpr const char* kDMF = "DisplayMainlineFormat";
constexpr const char* kLSL = "LSLevelUnit";
constexpr const char* kLU = "LevelUnit";
constexpr const char* kLST = "LSTankContentUnit";
constexpr const char* kTU = "TankContentUnit";
constexpr const char* kDU = "DensityUnit";
constexpr const char* kOM = "OperatingMode";
constexpr const char* kCT = "ConfigurationType";
constexpr const char* kLT = "LevelType";

// The bounds of one range where the exact doubles matter: one step above
// 2.64172e12 (gal) and one step below 2.20462e10 (lb).
constexpr double kGallons = 0x1.3389641f00001p+41;
constexpr double kPounds = 0x1.4883942ffffffp+34;

// -x to x.
std::string span(double x) { return describe(-x) + " / " + describe(x); }
// describe renders an integer with an "int" prefix, so this is the bounds text when both min and
// max are the integer 1. The range cases expect it whenever the list selector lies outside the
// lists that are known.
const std::string kIntegerOne = "int 1 / int 1";

// Gives the type's single min and single max as "min / max". Only the value of each map entry is
// used; its key is ignored. A type with zero or several min or max entries yields "not one range".
// This lets enumerated types, such as SimulationMode, be checked with the same string.
std::string bounds(const CDDVariable& v) {
    const CDDType& type = *v.getTypeInfo();
    if (type.getMinValues().size() != 1 || type.getMaxValues().size() != 1) return "not one range";
    return describe(type.getMinValues().begin()->second) + " / " + describe(type.getMaxValues().begin()->second);
}

// A missing list gives nullopt, so a test can tell no list from an empty one (VolumeUnit online
// expects Names{}). Otherwise it gives the definitions' names in list order.
std::optional<Names> actions(const CDDDefinitionList* list) {
    if (!list) return std::nullopt;
    Names names;
    for (int32_t i = 0; i < list->GetCount(); ++i) names.push_back(list->GetAt(i).getName().str());
    return names;
}

// Copies the names in order, leaving out every occurrence of the dropped name. The tests use it to
// remove lookups of values they set only so the request can run, such as StatusLocking or the
// display format.
Names without(const Names& names, const std::string& dropped) {
    Names kept;
    for (const std::string& n : names)
        if (n != dropped) kept.push_back(n);
    return kept;
}

class LevelItemsTest : public ShellTest {
protected:
    // Sets the values and asks for the variable's attributes; every lookup
    // carries the request's context.
    static std::unique_ptr<CDDVariable> request(const std::string& name, const std::vector<NamedValue>& values) {
        // Reset comes first, so no value set by an earlier case carries over into this one.
        shell().reset();
        for (const NamedValue& v : values) shell().setValue(v.name, v.value);
        // Clearing after the setValue calls leaves in calls() and lookups() only what happens from
        // here on. The tests compare those lists exactly.
        shell().clearCalls();
        std::unique_ptr<CDDObject> object = item(name);
        // A name that is not a variable records a failure and returns nullptr. Every caller stops
        // on that with ASSERT_NE.
        if (!dynamic_cast<CDDVariable*>(object.get())) {
            ADD_FAILURE() << name << " is not a variable";
            return nullptr;
        }
        // The dynamic_cast just above has checked the type, so a static_cast is enough here.
        // release() hands the one ownership over to the typed pointer.
        std::unique_ptr<CDDVariable> variable(static_cast<CDDVariable*>(object.release()));
        // The calculation fills the variable in place and must return the very pointer it was
        // given.
        EXPECT_EQ(calc().calculateAttributes07(kContext, variable.get()), variable.get());
        EXPECT_TRUE(variable->getAttributesAvailable());
        for (const refshell::Call& call : shell().calls()) {
            if (call.operation == "getItemValue") {
                EXPECT_EQ(call.arguments.at(0), std::to_string(kContext));
            }
        }
        return variable;
    }
};

// --- Level and tank-content ranges ---------------------------------------------

struct RangeCase {
    // Value set for the list selector: LSLevelUnit or LSTankContentUnit, depending on the group.
    int32_t selector;
    // Value set for the unit variable. It may be a code, a list position, a non-integral double or
    // an empty variant.
    CDDCommonVariant unit;
    std::string bounds;
    // False when the selector is out of range: then the unit is never looked up.
    bool unitRead = true;
};

TEST_F(LevelItemsTest, LevelAndTankContentRangesFollowTheSelectedListAndUnit) {
    // Within a selected list, a known code picks its own span; for example, selector 1 with 1048
    // gives -kGallons / kGallons. A code of another list, a list position, a fractional value or
    // no value falls to the list's else span, which is 1e10 for lists 0, 1 and 2.
    const RangeCase levelCases[] = {
        {1, 1995, span(1e10)},   {1, 1036, span(1e16)},     {1, 33548, span(1e7)},  {1, 1048, span(kGallons)},
        {1, 33541, span(6.28981e10)},
        {2, 1089, span(1e13)},   {2, 1094, span(kPounds)},  {2, 1096, span(9.84206e6)},
        {3, 1342, span(1e10)},
        {0, 1012, span(1e12)},   // the default unit, cm
        {0, 1019, span(3.93701e11)}, {0, 1018, span(3.28084e10)},
        {4, 1013, span(1e10)},   {4, 1342, span(1e10)},
        {5, 1138, span(1e10)},   {5, 1995, span(1e10)},
        // A unit of another list, a list position, a value between codes, no
        // value: the else bounds of the selected list.
        {1, 1013, span(1e10)},   {0, 6, span(1e10)},        {2, 1088.5, span(1e10)}, {0, CDDCommonVariant(), span(1e10)},
        // A selector outside 0 to 5: the integer 1, the unit not read.
        {6, 1048, kIntegerOne, false}, {-1, 1012, kIntegerOne, false},
    };
    // The tank lists use selectors 0 to 2 only, so 3 already gives the integer 1. 1089 is a
    // level-list code and so hits tank list 0's else span. 0 is a list position, not a code.
    const RangeCase tankCases[] = {
        {0, 1038, span(1e13)},   // the default unit, l
        {0, 1048, span(kGallons)}, {0, 1049, span(2.19969e12)}, {0, 33549, span(3.53147e8)},
        {1, 1094, span(kPounds)}, {1, 1092, span(1e7)},     {1, 1093, span(3.5274e11)},
        {2, 1342, span(1e10)},   {2, 1038, span(1e10)},
        {0, 1089, span(1e10)},   {1, 0, span(1e10)},
        {3, 1038, kIntegerOne, false}, {-1, 1038, kIntegerOne, false},
    };
    // Variables that share one selector, one unit variable and one table of cases.
    struct Group {
        std::vector<const char*> variables;
        const char* selector;
        const char* unit;
        std::vector<RangeCase> cases;
    };
    const Group groups[] = {
        {{"MeasuredLevelAfterSimulation", "LinearisationTableXBuffer", "ReadOnlyLinearisationTableXValue"}, kLSL, kLU,
         {std::begin(levelCases), std::end(levelCases)}},
        {{"MeasuredTankContentAfterSimulation", "LinearisationTableYBuffer"}, kLST, kTU,
         {std::begin(tankCases), std::end(tankCases)}},
    };
    for (const Group& group : groups) {
        for (const char* name : group.variables) {
            for (const RangeCase& c : group.cases) {
                SCOPED_TRACE(std::string(name) + " " + std::to_string(c.selector) + " " + describe(c.unit));
                // The display format is set to 2 only so its lookups have a defined answer. They
                // are removed before the comparison below.
                auto v = request(name, {{group.selector, c.selector}, {group.unit, c.unit}, {kDMF, 2}});
                ASSERT_NE(v, nullptr);
                EXPECT_EQ(bounds(*v), c.bounds);
                // Selector and unit are each read once for the min and once more for the max. With
                // the selector out of range, both bounds read only the selector.
                const Names read = c.unitRead ? Names{group.selector, group.unit, group.selector, group.unit}
                                              : Names{group.selector, group.selector};
                EXPECT_EQ(without(shell().lookups(), kDMF), read);
                // The default is the double 0.0 whatever list or unit is selected.
                EXPECT_EQ(describe(*v->getTypeInfo()->getDefaultValue()), describe(0.0));
                EXPECT_TRUE(v->getHandling(eDDHandlingRead));
                EXPECT_FALSE(v->getHandling(eDDHandlingWrite));
            }
        }
    }
}

TEST_F(LevelItemsTest, MainlineFormatsFollowTheDisplayFormatInEachItemsOrder) {
    // lookupsPerFormat is how often DisplayMainlineFormat is read for each of the edit and display
    // formats. It depends on where the decimals value falls in each variable's order of tests.
    struct Case {
        const char* variable;
        int32_t decimals;
        const char* format;
        std::size_t lookupsPerFormat;
    };
    // Decimals 0 to 5 give ".Nf"; anything else gives "%G". The number of reads shows each
    // variable's order of tests: MeasuredLevelAfterSimulation settles 0 after one read and 5 after
    // six, while ReadOnlyLinearisationTableXValue settles 3 after one read and 0 after four.
    const Case cases[] = {
        {"MeasuredLevelAfterSimulation", 0, ".0f", 1},     {"MeasuredLevelAfterSimulation", 3, ".3f", 4},
        {"MeasuredLevelAfterSimulation", 5, ".5f", 6},     {"MeasuredLevelAfterSimulation", 6, "%G", 6},
        {"MeasuredLevelAfterSimulation", -1, "%G", 6},
        {"ReadOnlyLinearisationTableXValue", 3, ".3f", 1}, {"ReadOnlyLinearisationTableXValue", 5, ".5f", 3},
        {"ReadOnlyLinearisationTableXValue", 0, ".0f", 4}, {"ReadOnlyLinearisationTableXValue", 2, ".2f", 6},
        {"ReadOnlyLinearisationTableXValue", 7, "%G", 6},
        {"MeasuredTankContentAfterSimulation", 0, ".0f", 1}, {"MeasuredTankContentAfterSimulation", 3, ".3f", 4},
        {"MeasuredTankContentAfterSimulation", 9, "%G", 6},
        // The buffers keep three decimals and never read the display format.
        {"LinearisationTableXBuffer", 0, ".3f", 0},         {"LinearisationTableYBuffer", 5, ".3f", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + " " + std::to_string(c.decimals));
        // Both selectors are set to 7, outside every list. Each bound then reads only its
        // selector, which gives the two trailing lookups.
        auto v = request(c.variable, {{kDMF, c.decimals}, {kLSL, 7}, {kLST, 7}});
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getTypeInfo()->getEditFormat()->str(), c.format);
        EXPECT_EQ(v->getTypeInfo()->getDisplayFormat()->str(), c.format);
        // The formats' lookups come first, then the two selector lookups.
        const Names lookups = shell().lookups();
        // Two formats, each reading DisplayMainlineFormat lookupsPerFormat times, plus two
        // selector reads. MeasuredLevelAfterSimulation with 3 decimals gives 2 * 4 + 2 = 10.
        ASSERT_EQ(lookups.size(), 2 * c.lookupsPerFormat + 2);
        EXPECT_EQ(Names(lookups.begin(), lookups.end() - 2), Names(2 * c.lookupsPerFormat, kDMF));
    }
}

// Each bound follows the values read for it, also when the shell answers
// differently within one request.
class LevelItemsChangingValuesTest
    : public dtmtest::ScriptedShellTest<&CAttributeCalculationBase::calculateAttributes02> {
protected:
    // The scripted fixture answers each lookup from shell.script, so no values are set here. A
    // missing variable gives "no variable" instead of a crash.
    std::string boundsOf(const char* name) {
        const auto v = request(name);
        return v ? bounds(*v) : "no variable";
    }
};

TEST_F(LevelItemsChangingValuesTest, EachBoundReadsItsOwnSelectorAndUnit) {
    // The first selector read answers 1 and the unit 1048, so the min is -kGallons. The second
    // selector read answers 7, so the max is the integer 1 and the unit is read only once.
    shell.script[kLSL] = {1, 7};
    shell.script[kLU] = {1048};
    EXPECT_EQ(boundsOf("LinearisationTableXBuffer"), describe(-kGallons) + " / int 1");
    EXPECT_EQ(shell.lookups(), (Names{kLSL, kLU, kLSL}));

    // The min uses list 1 with 1094, giving -kPounds. The max sees list 0 with 1049, giving
    // 2.19969e12. The unit is therefore read twice, once per bound.
    shell.script[kLST] = {1, 0};
    shell.script[kTU] = {1094, 1049};
    EXPECT_EQ(boundsOf("LinearisationTableYBuffer"), describe(-kPounds) + " / " + describe(2.19969e12));
    EXPECT_EQ(shell.lookups(), (Names{kLST, kTU, kLST, kTU}));
}

// --- Densities -----------------------------------------------------------------

TEST_F(LevelItemsTest, DensityRangesAreKeyedOnTheUnitCode) {
    // Each pair is a unit code and the limit L, and the bounds must be -L / L. Any value not in
    // the code list, including a list position or no value, gives the else limit 15000.
    const std::pair<CDDCommonVariant, double> cases[] = {
        {1100, 15.0}, {1097, 15000.0}, {1099, 15.0}, {1106, 0.5419095}, {1107, 936.42},
        {1098, 15000.0},  // a code outside the list
        {0, 15000.0},     // a list position is no code
        {CDDCommonVariant(), 15000.0},
    };
    for (const char* name : {"LevelAdjustDensity", "ReadOnlyLevelAdjustDensity", "LevelMeasurementDensity"}) {
        for (const auto& [unit, limit] : cases) {
            SCOPED_TRACE(std::string(name) + " " + describe(unit));
            // StatusLocking 3 is set and its lookups are dropped below. What remains is
            // DensityUnit read once per bound.
            auto v = request(name, {{kSL, 3}, {kDU, unit}});
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(bounds(*v), span(limit));
            EXPECT_EQ(describe(*v->getTypeInfo()->getDefaultValue()), describe(1000.0));
            EXPECT_EQ(v->getTypeInfo()->getEditFormat()->str(), ".3f");
            EXPECT_EQ(without(shell().lookups(), kSL), (Names{kDU, kDU}));
        }
    }
}

// --- Write access --------------------------------------------------------------

TEST_F(LevelItemsTest, EveryVariableOfTheRangeFollowsItsWriteRule) {
    // ReadOnly is never writable. Unlocked is writable only when StatusLocking unlocks. Always is
    // writable whatever the lock.
    enum class Rule { ReadOnly, Unlocked, Always };
    const std::set<std::string> readOnly = {
        "Tendency", "MeasuredLevelAfterSimulation", "MeasuredTankContentAfterSimulation", "LowLevelPressure",
        "HighLevelPressure", "LinearisationTableXBuffer", "LinearisationTableYBuffer", "ReadOnlyLevelAdjustDensity",
        "PercentUnit", "OperatingHoursValue", "ActualAlarmInfo_io", "LastAlarmInfo", "SwitchStatus",
        "ReadOnlyLinearisationTableXValue"};
    // Counted over the id range and checked at the end. 40 variables minus 14 read-only minus
    // SWLock leaves 25 Unlocked.
    int variables = 0, unlocked = 0;
    for (int32_t id = 469; id <= 574; ++id) {
        const dtm::CatalogRow* row = dtm::findItem(id);
        // Commands and other item kinds in the id range are skipped.
        if (row->kind != eDDVariable) continue;
        ++variables;
        const std::string name(row->name);
        const Rule rule = name == "SWLock" ? Rule::Always : readOnly.count(name) ? Rule::ReadOnly : Rule::Unlocked;
        unlocked += rule == Rule::Unlocked;
        // StatusLocking: 3 and 4 unlock (after one and two lookups), others do not.
        for (const auto& [state, writable, lockLookups] :
             {std::tuple{3, true, 1}, std::tuple{4, true, 2}, std::tuple{2, false, 2}, std::tuple{0, false, 2}}) {
            SCOPED_TRACE(name + " StatusLocking " + std::to_string(state));
            // Besides the lock, this sets the online flag, operating mode, configuration and level
            // type that other attributes of this range read.
            auto v = request(name, {{kSL, state}, {"isOnline", 0}, {kOM, 1}, {kCT, 0}, {kLT, 0}});
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->getTypeInfo()->getType(), row->typeCode);
            EXPECT_EQ(v->variableClass().getMask(), row->classMask);
            // value_or("-") turns missing help into "-", so only a present and empty help passes.
            EXPECT_EQ(v->getHelp().value_or("-").str(), "");
            EXPECT_TRUE(v->getHandling(eDDHandlingRead));
            const Names lookups = shell().lookups();
            switch (rule) {
                case Rule::ReadOnly:
                case Rule::Always:
                    EXPECT_EQ(v->getHandling(eDDHandlingWrite), rule == Rule::Always);
                    // ReadOnly and SWLock never consult StatusLocking.
                    EXPECT_EQ(std::count(lookups.begin(), lookups.end(), kSL), 0);
                    break;
                case Rule::Unlocked:
                    EXPECT_EQ(v->getHandling(eDDHandlingWrite), writable);
                    // The lock lookups come before any other.
                    ASSERT_GE(lookups.size(), static_cast<std::size_t>(lockLookups));
                    // The lock reads must lead the lookup list and must not recur later.
                    EXPECT_EQ(Names(lookups.begin(), lookups.begin() + lockLookups), Names(lockLookups, kSL));
                    EXPECT_EQ(std::count(lookups.begin(), lookups.end(), kSL), lockLookups);
                    break;
            }
        }
    }
    EXPECT_EQ(variables, 40);
    EXPECT_EQ(unlocked, 25);
}

// --- Commands --------------------------------------------------------------------

std::vector<std::string> dataItems(const CDDDataItemList* list) {
    std::vector<std::string> out;
    if (!list) return {"no list"};
    for (const CDDDataItem& item : list->items()) {
        EXPECT_EQ(item.getKind(), eDDDataItemVariable);
        EXPECT_EQ(item.getMask(), 0);
        out.push_back(item.reference().getDefinition()->getName().str());
    }
    return out;
}

// Every parameter of the range is read, and written where it can be, by the
// commands that follow it (read_<name> at the next id, write_<name> after it),
// at its own slot and index; the read carries it in its reply, the write in
// its request.
TEST_F(LevelItemsTest, EachParameterIsReadAndWrittenAtItsOwnAddress) {
    struct Address {
        const char* variable;
        int32_t slot;
        int32_t index;
        bool written;
    };
    // 40 parameters, 26 of them written, which gives the 66 commands counted below.
    const Address addresses[] = {
        {"Tendency", 2, 92, false},
        {"MeasuredLevelAfterSimulation", 2, 142, false},
        {"MeasuredTankContentAfterSimulation", 2, 151, false},
        {"LowLevelPressure", 2, 180, false},
        {"LowLevel", 2, 75, true},
        {"HighLevel", 2, 76, true},
        {"LevelAdjustDensity", 2, 128, true},
        {"HighLevelPressure", 2, 181, false},
        {"VolumeUnit", 2, 146, true},
        {"LinearisationTableXBuffer", 2, 185, false},
        {"LinearLevelMax", 2, 134, true},
        {"LinearisationTableYBuffer", 2, 193, false},
        {"ReadOnlyLevelAdjustDensity", 2, 122, false},
        {"LevelMeasurementDensity", 2, 135, true},
        {"DensityUnit", 2, 127, true},
        {"Level100PercentValue", 2, 131, true},
        {"LevelOffset", 2, 132, true},
        {"LevelAdjustMode", 2, 121, true},
        {"LinearPressureMin", 2, 194, true},
        {"LinearPressureMax", 2, 190, true},
        {"TankContentMin", 2, 189, true},
        {"LinearLevelMin", 2, 133, true},
        {"TankContentSimulationValue", 2, 183, true},
        {"LinearisationTableMode", 2, 120, true},
        {"PercentUnit", 2, 161, false},
        {"OperatingHoursValue", 0, 75, false},
        {"OperatingMode", 2, 154, true},
        {"ActualAlarmInfo_io", 0, 54, false},
        {"LastAlarmInfo", 0, 55, false},
        {"Pressure1AcceptZeroInstallOffset", 2, 116, true},
        {"SimulationMode", 2, 87, true},
        {"AlarmSimulationValue", 0, 76, true},
        {"AcknowledgeAlarmMode", 0, 85, true},
        {"AcknowledgeAlarm", 0, 86, true},
        {"AlarmSetupTime", 0, 89, true},
        {"AlarmHoldTime", 0, 90, true},
        {"SWLock", 0, 34, true},
        {"ResetInputValue", 0, 35, true},
        {"ReadOnlyLinearisationTableXValue", 2, 186, false},
        {"SwitchStatus", 0, 41, false},
    };
    // -1 stands for a slot or index the command did not give. It never matches an expected
    // address.
    struct Seen {
        int32_t slot = -1, index = -1;
    };
    // Checks that the catalog holds this command at the given id. Its attributes must need no
    // shell call, and it must have one transaction numbered 0. A read carries the parameter in the
    // reply only, and a write in the request only.
    const auto command = [](const std::string& name, int32_t id, enumDDCommandOperationType operation) {
        SCOPED_TRACE(name);
        const dtm::CatalogRow* row = dtm::findItem(id);
        EXPECT_TRUE(row && row->kind == eDDCommand && row->name == name) << "not at id " << id;
        auto object = item(name);
        // Cleared after item(), so the emptiness check below covers only the calculation.
        shell().clearCalls();
        EXPECT_EQ(calc().calculateAttributes05(kContext, object.get()), object.get());
        const auto* c = dynamic_cast<const CDDCommand*>(object.get());
        Seen seen;
        if (!c) return seen;
        EXPECT_TRUE(c->getAttributesAvailable());
        EXPECT_TRUE(shell().calls().empty());
        EXPECT_EQ(c->getOperation(), operation);
        if (c->getSlot()) seen.slot = c->getSlot()->getSlot();
        if (c->getIndex()) seen.index = c->getIndex()->getIndex();
        if (!c->getTransactionSet() || c->getTransactionSet()->GetCount() != 1) {
            ADD_FAILURE() << "not one transaction";
            return seen;
        }
        const CDDTransaction& transaction = c->getTransactionSet()->GetAt(0);
        EXPECT_EQ(transaction.getNumber(), 0);
        // The text after the first underscore. "read_ActualAlarmInfo_io" gives
        // "ActualAlarmInfo_io".
        const Names own = {name.substr(name.find('_') + 1)};
        const bool read = operation == eDDOperationRead;
        EXPECT_EQ(dataItems(transaction.getRequest()), read ? Names{} : own);
        EXPECT_EQ(dataItems(transaction.getReply()), read ? own : Names{});
        return seen;
    };

    std::size_t commands = 0;
    for (const Address& a : addresses) {
        SCOPED_TRACE(a.variable);
        // The read command must sit at the variable's id plus 1, and a write command at plus 2.
        const int32_t id = dtm::itemIdOf(a.variable);
        ASSERT_GE(id, 469);
        ASSERT_LE(id, 574);
        const Seen read = command(std::string("read_") + a.variable, id + 1, eDDOperationRead);
        EXPECT_EQ(read.slot, a.slot);
        EXPECT_EQ(read.index, a.index);
        ++commands;
        const std::string writeName = std::string("write_") + a.variable;
        // A positive id for write_<name> is taken as the write command existing, and it must agree
        // with the table.
        EXPECT_EQ(dtm::itemIdOf(writeName) > 0, a.written);
        if (a.written) {
            const Seen write = command(writeName, id + 2, eDDOperationWrite);
            EXPECT_EQ(write.slot, a.slot);
            EXPECT_EQ(write.index, a.index);
            ++commands;
        }
    }
    EXPECT_EQ(commands, 66u);

    // The calibration points and their easy-setup twins are one device
    // parameter each.
    for (const char* point : {"LowLevel", "HighLevel", "LowLevelPressure", "HighLevelPressure"}) {
        SCOPED_TRACE(point);
        const std::string twin = std::string(point) + "Easy";
        // Here the ids come from the names, not from id plus 1.
        const Seen own = command(std::string("read_") + point, dtm::itemIdOf(std::string("read_") + point),
                                 eDDOperationRead);
        const Seen easy = command("read_" + twin, dtm::itemIdOf("read_" + twin), eDDOperationRead);
        EXPECT_EQ(std::tie(own.slot, own.index), std::tie(easy.slot, easy.index));
    }
}

// --- Bounds from edit-limit variables ------------------------------------------

TEST_F(LevelItemsTest, EditLimitVariablesGiveTheBoundsUnchanged) {
    struct Case {
        const char* variable;
        const char* lower;
        const char* upper;
        double defaultValue;
        const char* format;
    };
    // LowLevel and HighLevel share one pair of limit variables but have different defaults.
    const Case cases[] = {
        {"LowLevelPressure", "lLowLevelPressure", "uLowLevelPressure", 0.0, ".4f"},
        {"LowLevel", "lCalculateLowHighLevelEditLimits", "uCalculateLowHighLevelEditLimits", 0.0, ".4f"},
        {"HighLevel", "lCalculateLowHighLevelEditLimits", "uCalculateLowHighLevelEditLimits", 100.0, ".4f"},
        {"HighLevelPressure", "lHighLevelPressure", "uHighLevelPressure", 50000.0, ".4f"},
        {"Level100PercentValue", "lLevel100PercentValue", "uLevel100PercentValue", 1.0, ".4f"},
        {"LevelOffset", "lLevelOffset", "uLevelOffset", 0.0, ".4f"},
        {"LinearLevelMax", "lLinearLevelMax", "uLinearLevelMax", 100.0, ".4f"},
        {"LinearPressureMin", "lLinearPressureMin", "uLinearPressureMin", 0.0, ".4f"},
        {"LinearPressureMax", "lLinearPressureMax", "uLinearPressureMax", 50000.0, ".4f"},
        {"TankContentMin", "lTankContentMin", "uTankContentMin", 0.0, ".4f"},
        {"LinearLevelMin", "lLinearLevelMin", "uLinearLevelMin", 0.0, ".4f"},
        {"TankContentSimulationValue", "lTankContentSimulationValue", "uTankContentSimulationValue", 0.0, ".3f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        // An inverted pair, one of them an integer: passed on as the shell holds it.
        auto v = request(c.variable, {{kSL, 3}, {c.lower, 250.5}, {c.upper, -3}});
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(bounds(*v), describe(250.5) + " / int -3");
        // Only the two limit variables are read, lower first.
        EXPECT_EQ(without(shell().lookups(), kSL), (Names{c.lower, c.upper}));
        EXPECT_EQ(describe(*v->getTypeInfo()->getDefaultValue()), describe(c.defaultValue));
        EXPECT_EQ(v->getTypeInfo()->getEditFormat()->str(), c.format);
        EXPECT_EQ(v->getTypeInfo()->getDisplayFormat()->str(), c.format);
    }
}

// --- Fixed values the description gives -----------------------------------------

TEST_F(LevelItemsTest, CountersTimesAndCodesKeepTheirGivenValues) {
    struct Case {
        const char* variable;
        std::string bounds;
        // nullopt: no default is present. A present default is compared through describe.
        std::optional<std::string> defaultValue;  // nullopt: no default at all
        std::optional<std::string> unit = std::nullopt;
    };
    // OperatingHoursValue's max shows as int -1 because describe prints the 32-bit value as
    // signed.
    const Case cases[] = {
        {"OperatingHoursValue", "int 0 / int -1", "int 0"},  // the maximum with all 32 bits set
        {"AlarmSimulationValue", "int 0 / int 999", "int 613"},
        {"AlarmSetupTime", describe(0.0) + " / " + describe(100.0), describe(0.0), "|en|s"},
        {"AlarmHoldTime", describe(0.0) + " / " + describe(999.9), describe(0.0), "|en|s"},
        {"SWLock", "int 0 / int 65535", "int 8026"},  // the unlock code
        {"ResetInputValue", "int 0 / int 65535", "int 0"},
        {"SimulationMode", "not one range", std::nullopt},
        {"ActualAlarmInfo_io", "not one range", std::nullopt},
        {"VolumeUnit", "not one range", "int 1034"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        auto v = request(c.variable, {{kSL, 3}, {kOM, 0}, {"isOnline", 1}});
        ASSERT_NE(v, nullptr);
        const CDDType& type = *v->getTypeInfo();
        EXPECT_EQ(bounds(*v), c.bounds);
        const auto& initial = type.getDefaultValue();
        // Missing defaults and missing constant units become nullopt, so absence is checked as
        // well as the text.
        EXPECT_EQ(initial ? std::optional<std::string>(describe(*initial)) : std::nullopt, c.defaultValue);
        EXPECT_EQ(v->getConstantUnit() ? std::optional<std::string>(v->getConstantUnit()->str()) : std::nullopt, c.unit);
    }
}

// --- Edit actions ----------------------------------------------------------------

TEST_F(LevelItemsTest, EditActionsFollowOnlineOrOfflineWork) {
    // The names as used for online work and after a read. Offline post-edit actions carry an
    // "_offline" suffix.
    const Names pages = {"updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE",
                         "updateDisplays_PressureBasicSetupPage5_Visibility_VISIBLE",
                         "updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE",
                         "updateDisplays_PressureBasicSetupPage7_Visibility_VISIBLE",
                         "updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE", "set_LSLevelUnit"};
    Names offlinePages;
    for (const std::string& m : pages) offlinePages.push_back(m + "_offline");
    const std::string page6 = "updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE";
    struct Case {
        const char* variable;
        int32_t online;
        std::optional<Names> postEdit;
        std::optional<Names> postRead;
        // How often isOnline is read; 0 where the actions do not depend on it.
        int onlineLookups;
    };
    // OperatingMode treats every value but 0 as online, so 5 gives online pages. LevelAdjustMode
    // is online only at 1, so 2 gives the offline page.
    const Case cases[] = {
        {"OperatingMode", 0, offlinePages, pages, 1},
        {"OperatingMode", 1, pages, pages, 1},
        {"OperatingMode", 5, pages, pages, 1},
        {"VolumeUnit", 0, Names{"set_LSTankContentUnit_offline", "set_LSLevelUnit_offline"}, std::nullopt, 1},
        {"VolumeUnit", 1, Names{}, std::nullopt, 1},  // handed over empty
        // The calibration mode tests for online work.
        {"LevelAdjustMode", 1, Names{page6}, Names{page6}, 1},
        {"LevelAdjustMode", 0, Names{page6 + "_offline"}, Names{page6}, 1},
        {"LevelAdjustMode", 2, Names{page6 + "_offline"}, Names{page6}, 1},
        {"DensityUnit", 0, Names{"write_UnitDensity_DensityUnitEasy", "update_VirtualLevelUnitDensity"},
         Names{"update_VirtualLevelUnitDensity"}, 0},
        {"DensityUnit", 1, Names{"write_UnitDensity_DensityUnitEasy", "update_VirtualLevelUnitDensity"},
         Names{"update_VirtualLevelUnitDensity"}, 0},
        {"SWLock", 1, Names{"write_SWLock_StatusLocking", "Syn_SWLock_StatusLocking"}, std::nullopt, 0},
        {"ActualAlarmInfo_io", 0, std::nullopt, Names{"set_isOnline"}, 0},
        {"LastAlarmInfo", 0, std::nullopt, std::nullopt, 0},
        {"Tendency", 0, std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + " isOnline " + std::to_string(c.online));
        auto v = request(c.variable, {{kSL, 3}, {"isOnline", c.online}});
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(actions(v->getPostEditActions()), c.postEdit);
        EXPECT_EQ(actions(v->getPostReadActions()), c.postRead);
        // No variable here has pre-edit or post-write actions.
        EXPECT_EQ(v->getPreEditActions(), nullptr);
        EXPECT_EQ(v->getPostWriteActions(), nullptr);
        const Names lookups = shell().lookups();
        // DensityUnit and SWLock give the same actions online and offline without reading
        // isOnline. ActualAlarmInfo_io posts set_isOnline without reading it.
        EXPECT_EQ(std::count(lookups.begin(), lookups.end(), "isOnline"), c.onlineLookups);
    }
}

// --- Simulation mode ---------------------------------------------------------------

TEST_F(LevelItemsTest, SimulationModeOffersWhatTheMeasuringConfigurationAllows) {
    struct Case {
        int32_t mode, configuration, levelType;
        std::vector<int32_t> values;
        Names lookups;  // after the one lock lookup
    };
    // Mode 2 offers {0, 1, 2, 6} and mode 0 offers {0, 1, 6}. In mode 1, configurations 1 and 2
    // add 3. Configuration 0 adds 3, 4 or both for level types 0, 1 and 2, and nothing for 9.
    // Configuration 7 adds nothing. The lookups show each path's reads in order.
    const Case cases[] = {
        {2, 0, 0, {0, 1, 2, 6}, {kOM, kOM, kOM, kOM}},
        {1, 1, 0, {0, 1, 3, 6}, {kOM, kOM, kCT, kOM, kCT, kOM, kCT}},
        {1, 2, 0, {0, 1, 3, 6}, {kOM, kOM, kCT, kCT, kOM, kCT, kOM, kCT}},
        {1, 0, 0, {0, 1, 3, 6}, {kOM, kOM, kCT, kCT, kOM, kCT, kLT, kOM, kCT, kLT, kLT}},
        {1, 0, 1, {0, 1, 4, 6}, {kOM, kOM, kCT, kCT, kOM, kCT, kLT, kLT, kOM, kCT, kLT}},
        {1, 0, 2, {0, 1, 3, 4, 6}, {kOM, kOM, kCT, kCT, kOM, kCT, kLT, kLT, kOM, kCT, kLT, kLT}},
        {1, 0, 9, {0, 1, 6}, {kOM, kOM, kCT, kCT, kOM, kCT, kLT, kLT, kOM, kCT, kLT, kLT}},
        {1, 7, 0, {0, 1, 6}, {kOM, kOM, kCT, kCT, kOM, kCT, kOM, kCT}},
        {0, 1, 2, {0, 1, 6}, {kOM, kOM, kOM, kOM}},
    };
    // The description each offered value must carry. Value 5 is never offered.
    const std::map<int32_t, std::string> texts = {
        {0, "|en|None|de|Keine|fr|Sans|it|Nessun"},
        {1, "|en|Pressure|de|Druck|fr|Pression|it|Pressione"},
        {2, "|en|Flow|de|Durchfluss|fr|D\xE9" "bit|it|Portata"},
        {3, "|en|Level|de|F\xFCllstand|fr|Niveau|it|Livello"},
        {4, "|en|Tank content|de|Tankinhalt|fr|Contenu cuve|it|Contenuto serbatoio"},
        {6, "|en|Alarm/Warning|de|Alarm/Warnung|fr|Alarme/Avertiss.|it|Alarme/Warning"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.configuration) + " " + std::to_string(c.levelType));
        auto v = request("SimulationMode", {{kSL, 3}, {kOM, c.mode}, {kCT, c.configuration}, {kLT, c.levelType}});
        ASSERT_NE(v, nullptr);
        std::vector<int32_t> values;
        for (const CDDEnumerator& e : v->getTypeInfo()->enumerators().items()) {
            values.push_back(e.getValue());
            EXPECT_EQ(e.getDescription().str(), texts.at(e.getValue()));
            EXPECT_EQ(e.getHelp().str(), "");
        }
        EXPECT_EQ(values, c.values);
        // With StatusLocking 3, the lock is read exactly once, before any other lookup.
        Names expected = {kSL};
        expected.insert(expected.end(), c.lookups.begin(), c.lookups.end());
        EXPECT_EQ(shell().lookups(), expected);
        // The maximum enum index stays 6 whichever subset is offered.
        EXPECT_EQ(v->getTypeInfo()->getMaxEnumIndex(), std::optional<int32_t>(6));
        EXPECT_TRUE(v->getHandling(eDDHandlingWrite));
    }
}

// --- Alarm codes -------------------------------------------------------------------

struct Segment {
    std::string language;
    std::string text;
};
// Splits "|xx|text|yy|text" into pairs. The language is the two characters after a bar, and its
// text starts four characters after that bar and runs to the next bar or the end. "|en|NO
// ERROR|de|..." gives {"en", "NO ERROR"} first.
std::vector<Segment> segments(const std::string& description) {
    std::vector<Segment> out;
    std::size_t at = 0;
    while (at < description.size()) {
        EXPECT_EQ(description[at], '|') << description;
        const std::size_t text = at + 4;
        const std::size_t next = description.find('|', text);
        out.push_back({description.substr(at + 1, 2), description.substr(text, next - text)});
        // With no further bar, the last text runs to the end and the loop stops.
        at = next == std::string::npos ? description.size() : next;
    }
    return out;
}

TEST_F(LevelItemsTest, AlarmCodesAreBuiltFromTheirCodeClassAndParts) {
    // The no-break space that separates code and class, and that also appears inside the texts.
    const std::string nb = "\xA0";
    // The entries whose every segment the description gives.
    const std::map<int32_t, std::string> given = {
        {0, "|en|NO ERROR|de|KEINE ALARME|es|SIN ERROR|it|NO ERRORE|nl|GEEN FOUTEN|fr|AUCUN D\xC9" "FAUT"},
        {101, "|en|A101" + nb + "B>Sensor electronic" + nb + "EEPROM error"
              "|de|A101" + nb + "B>Checksummenfehler" + nb + "im Sensor -" + nb + "EEPROM"
              "|es|A101" + nb + "B>Sensor electr\xF3nico" + nb + "error EEPROM"
              "|it|A101" + nb + "B>Elettronica" + nb + "sensore in errore"
              "|nl|A101" + nb + "B>Sensor elektronica" + nb + "EEPROM FOUT"
              "|fr|A101" + nb + "B>Erreur de l'\xE9lec-" + nb + "tronique cellule"},
        {102, "|en|W102" + nb + "C>Checksum error in" + nb + "EEPROM: peakhold" + nb + "segment"
              "|de|W102" + nb + "C>Checksummenfehler" + nb + "im Schleppzeiger -" + nb + "EEPROM"
              "|es|W102" + nb + "C>Error de checksum" + nb + "en EEPROM: pico -" + nb + "segmento en hold"
              "|it|W102" + nb + "C>Checksum error in" + nb + "EEPROM: peakhold" + nb + "segment"
              "|nl|W102" + nb + "C>Checksum error in" + nb + "EEPROM: peakhold" + nb + "segment"
              "|fr|W102" + nb + "C>Err. ''checksum''" + nb + "dans l'EEPROM:" + nb + "indicat. Suivi"},
        {613, "|en|W613" + nb + "I>Simulation is" + nb + "active!"
              "|de|W613" + nb + "I>Simulation aktiv"
              "|es|W613" + nb + "I>La simulaci\xF3n est\xE1" + nb + "activada"
              "|it|W613" + nb + "I>La simulazione \xE8" + nb + "attiva!"
              "|nl|W613" + nb + "I>Simulation is" + nb + "actief!"
              "|fr|W613" + nb + "I>Simulation en" + nb + "cours !"},
        {716, "|en|E716" + nb + "B>Sensor diaphragm" + nb + "broken"
              "|de|E716" + nb + "B>Sensormembran" + nb + "gebrochen"
              "|es|E716" + nb + "B>Diafragma del" + nb + "sensor roto"
              "|it|E716" + nb + "B>Membrana del" + nb + "sensore rotta"
              "|nl|E716" + nb + "B>Sensormembraan" + nb + "defect"
              "|fr|E716" + nb + "B>Membrane cellule" + nb + "HS"},
        {750, "|en|A750" + nb + "B>Configuration" + nb + "not allowed"
              "|de|A750" + nb + "B>Konfiguration" + nb + "nicht erlaubt"
              "|es|A750" + nb + "B>Configuraci\xF3n" + nb + "no autorizada"
              "|it|A750" + nb + "B>Configuration" + nb + "non autorizzata"
              "|nl|A750" + nb + "B>Configuration" + nb + "niet toegelaten"
              "|fr|A750" + nb + "B>Configuration" + nb + "non autoris\xE9" "e"},
    };
    // Entries that share their texts: the parts after the class marker.
    const std::vector<std::vector<int32_t>> sameTexts = {{703, 704, 705, 737, 738, 739}, {728, 729, 736}};
    // The six segments must appear in exactly this language order.
    const Names languages = {"en", "de", "es", "it", "nl", "fr"};

    // The first variable's entries. The second variable must give the identical list.
    std::vector<std::pair<int32_t, std::string>> first;
    for (const char* name : {"ActualAlarmInfo_io", "LastAlarmInfo"}) {
        SCOPED_TRACE(name);
        auto v = request(name, {{kSL, 3}});
        ASSERT_NE(v, nullptr);
        // The alarm lists need no shell value at all, not even the lock.
        EXPECT_TRUE(shell().lookups().empty());
        EXPECT_FALSE(v->getHandling(eDDHandlingWrite));
        // The maximum index is 750, the highest code listed below.
        EXPECT_EQ(v->getTypeInfo()->getMaxEnumIndex(), std::optional<int32_t>(750));
        std::vector<std::pair<int32_t, std::string>> entries;
        for (const CDDEnumerator& e : v->getTypeInfo()->enumerators().items()) {
            entries.emplace_back(e.getValue(), e.getDescription().str());
            EXPECT_EQ(e.getHelp().str(), "");
        }
        if (first.empty()) {
            first = entries;
        } else {
            EXPECT_EQ(entries, first);
        }
    }
    ASSERT_EQ(first.size(), 63u);
    // The codes, in ascending order; the device's other numbers (103, for
    // one) have no text.
    const std::vector<int32_t> codes = {
        0,   101, 102, 106, 110, 113, 115, 116, 120, 121, 122, 130, 131, 132, 133, 135, 602, 604, 613, 620, 700,
        701, 702, 703, 704, 705, 706, 707, 710, 711, 713, 715, 716, 717, 718, 719, 720, 721, 722, 723, 725, 726,
        727, 728, 729, 730, 731, 732, 733, 736, 737, 738, 739, 740, 741, 742, 743, 744, 745, 746, 747, 748, 750};
    std::vector<int32_t> values;
    for (const auto& entry : first) values.push_back(entry.first);
    EXPECT_EQ(values, codes);

    std::map<std::string, int> combinations;
    std::map<int32_t, std::string> textsAfterMarker;
    // Starts below every code, so the loop also checks that the values strictly ascend.
    int32_t previous = -1;
    for (const auto& [value, description] : first) {
        SCOPED_TRACE(value);
        EXPECT_GT(value, previous);
        previous = value;
        if (auto it = given.find(value); it != given.end()) {
            EXPECT_EQ(description, it->second);
        }
        // Entry 0 has no code head, so it is checked only against its given text.
        if (value == 0) continue;
        const std::vector<Segment> parts = segments(description);
        ASSERT_EQ(parts.size(), 6u);
        // The English segment: the code, a no-break space, the class and ">".
        const std::string& english = parts[0].text;
        // Three digits plus the terminator. Every code here is below 1000, so "%03d" of 101 gives
        // "101".
        char digits[4];
        std::snprintf(digits, sizeof digits, "%03d", value);
        // At least letter, three digits, a no-break space, class, ">" and one character of text.
        ASSERT_GE(english.size(), 8u);
        EXPECT_EQ(english.substr(1, 3), digits);
        EXPECT_NE(std::string("AWE").find(english[0]), std::string::npos);
        EXPECT_EQ(english.substr(4, 1), nb);
        EXPECT_NE(std::string("BCI").find(english[5]), std::string::npos);
        EXPECT_EQ(english[6], '>');
        // Counts the letter and class pairs; for example, A101 with class B adds to "AB".
        ++combinations[english.substr(0, 1) + english.substr(5, 1)];
        const std::string head = english.substr(0, 7);
        textsAfterMarker[value] = english.substr(7);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].language, languages[i]);
            // Entry 132 has a blank before the marker in its Spanish segment.
            const std::string expectedHead = value == 132 && i == 2 ? head.substr(0, 6) + " >" : head;
            EXPECT_EQ(parts[i].text.substr(0, expectedHead.size()), expectedHead) << parts[i].language;
            // Languages left without their own parts repeat the English parts.
            if (!given.count(value)) {
                EXPECT_EQ(parts[i].text.substr(expectedHead.size()), english.substr(7)) << parts[i].language;
            }
        }
    }
    // 34 + 14 + 12 + 1 + 1 = 62, the 63 entries minus entry 0.
    EXPECT_EQ(combinations, (std::map<std::string, int>{{"AB", 34}, {"EC", 14}, {"WC", 12}, {"WI", 1}, {"EB", 1}}));
    for (const std::vector<int32_t>& group : sameTexts)
        for (int32_t value : group) EXPECT_EQ(textsAfterMarker[value], textsAfterMarker[group.front()]) << value;
    EXPECT_EQ(textsAfterMarker[705], "Measurement error");
    EXPECT_EQ(textsAfterMarker[604], "Linearization :" + nb + "less than 2points or" + nb + "points too close");
}

}  // namespace
