// Attributes of the linearisation table items as the shell receives them: the
// 64 table points and the two axis variables with their ranges and lookups,
// the working variables, the collection tree, the point arrays, the editor
// menu and the attributes of the table methods.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "core/Catalog.h"

namespace {

using dtmtest::NamedValue;
using dtmtest::ShellTest;
using Names = std::vector<std::string>;

constexpr int32_t kContext = 23;

// A value with its type; doubles by their bits.
std::string describe(const CDDCommonVariant& v) {
    char text[64];
    switch (v.getType()) {
        case CDDCommonVariant::Type::Int: return "int " + std::to_string(v.getInt());
        case CDDCommonVariant::Type::Double: std::snprintf(text, sizeof text, "double %a", v.getDouble()); return text;
        case CDDCommonVariant::Type::String: return "string " + v.getString();
        case CDDCommonVariant::Type::Empty: return "empty";
        default: return "other";
    }
}
std::string describe(double d) { return describe(CDDCommonVariant(d)); }

// Minimum / maximum of range 0.
std::string bounds(const CDDVariable& v) {
    const CDDType& type = *v.getTypeInfo();
    if (type.getMinValues().size() != 1 || type.getMaxValues().size() != 1) return "not one range";
    return describe(type.getMinValues().at(0)) + " / " + describe(type.getMaxValues().at(0));
}
std::string bounds(double minimum, double maximum) { return describe(minimum) + " / " + describe(maximum); }

std::string handling(const CDDVariable& v) {
    return std::string(v.getHandling(eDDHandlingRead) ? "r" : "-") + (v.getHandling(eDDHandlingWrite) ? "w" : "-");
}

template <typename T>
std::string optional(const std::optional<T>& value) {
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
    const CDDType& type = *v.getTypeInfo();
    std::string text = "label=" + optional(v.getLabel()) + " help=" + optional(v.getHelp()) +
                       " class=" + std::to_string(v.variableClass().getMask()) + " handling=" + handling(v) +
                       " type=" + std::to_string(type.getType()) + " size=" + optional(type.getSize()) +
                       " scaling=" + optional(type.getScalingFactor()) + " display=" + optional(type.getDisplayFormat()) +
                       " edit=" + optional(type.getEditFormat()) + " ranges=" + optional(type.getMaxRangeNo()) +
                       " default=" + optional(type.getDefaultValue()) + " enumIndex=" + optional(type.getMaxEnumIndex());
    if (!type.getMinValues().empty() || !type.getMaxValues().empty()) text += " bounds=" + bounds(v);
    return text;
}

Names enumerators(const CDDVariable& v) {
    Names texts;
    for (const CDDEnumerator& e : v.getTypeInfo()->enumerators().items())
        texts.push_back(std::to_string(e.getValue()) + " " + e.getDescription().str() + (e.getHelp().str().empty() ? "" : " +help"));
    return texts;
}

Names actionNames(const CDDDefinitionList* list) {
    Names names;
    if (list)
        for (const CDDDefinition& d : list->items()) names.push_back(d.getName().str());
    return names;
}

std::string pointName(char axis, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%cValue%02d_00_00", axis, n);
    return text;
}

class LinearisationItemsTest : public ShellTest {
protected:
    // The values, then the item's attributes through one of the attribute
    // operations; every lookup carries the request's context.
    template <typename T = CDDVariable>
    static std::unique_ptr<T> request(const std::string& name, const std::vector<NamedValue>& values = {}) {
        shell().reset();
        for (const NamedValue& v : values) shell().setValue(v.name, v.value);
        shell().clearCalls();
        std::unique_ptr<CDDObject> object = item(name);
        EXPECT_EQ(calc().calculateAttributes11(kContext, object.get()), object.get());
        for (const refshell::Call& call : shell().calls())
            if (call.operation == "getItemValue") {
                EXPECT_EQ(call.arguments.at(0), std::to_string(kContext));
            }
        EXPECT_TRUE(shell().messages().empty()) << name;
        EXPECT_TRUE(object->getAttributesAvailable()) << name;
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
    return {"LevelType", lower, upper, lower, upper, maximum ? upper : lower};
}
Names concat(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Names xLookups(const std::string& lower, const std::string& upper) {
    return concat(xBound(lower, upper, true), xBound(lower, upper, false));
}
// The lookups of one Y bound: the linearised-level test as far as it gets,
// then the tank-content pair twice and the bound's own item.
Names yBound(const Names& test, bool linearised, bool maximum) {
    if (!linearised) return test;
    return concat(test, {"TankContentMin", "TankContentMax", "TankContentMin", "TankContentMax",
                         maximum ? "TankContentMax" : "TankContentMin"});
}
Names yLookups(const Names& test, bool linearised) {
    return concat(yBound(test, linearised, true), yBound(test, linearised, false));
}

// The margin rule in double arithmetic over the values as the shell holds
// them (a float widened first).
double widened(double lower, double upper, bool maximum) {
    const double distance = upper > lower ? upper - lower : -upper + lower;
    return maximum ? upper + distance * 0.1 : lower - distance * 0.1;
}
std::string marginBounds(double lower, double upper) {
    return bounds(widened(lower, upper, false), widened(lower, upper, true));
}

struct PointCase {
    const char* what;
    std::vector<NamedValue> values;
    std::string bounds;
    Names lookups;
};

TEST_F(LinearisationItemsTest, XPointsWidenThePairThatLevelTypeSelects) {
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
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto x = request("XValue00_00_00", c.values);
        EXPECT_EQ(bounds(*x), c.bounds);
        EXPECT_EQ(shell().lookups(), c.lookups);
    }
}

TEST_F(LinearisationItemsTest, YPointsWidenTheTankContentWhileLinearised) {
    const Names om{"OperatingMode"}, omCt{"OperatingMode", "ConfigurationType"};
    const Names height{"OperatingMode", "ConfigurationType", "LevelType"};
    const Names pressure{"OperatingMode", "ConfigurationType", "LevelType", "LevelType"};
    const std::vector<NamedValue> tank{{"TankContentMin", 0.0}, {"TankContentMax", 1000.0}};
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
    const std::vector<NamedValue> values{{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2},
                                         {"LinearLevelMin", 2.0}, {"LinearLevelMax", 12.0},
                                         {"TankContentMin", 10.0}, {"TankContentMax", 30.0}};
    for (const char axis : {'X', 'Y'}) {
        const std::string expected = axis == 'X' ? marginBounds(2.0, 12.0) : marginBounds(10.0, 30.0);
        auto first = request(pointName(axis, 0), values);
        const Names lookups = shell().lookups();
        for (int n = 0; n < 32; ++n) {
            const std::string name = pointName(axis, n);
            SCOPED_TRACE(name);
            auto point = request(name, values);
            char label[16];
            std::snprintf(label, sizeof label, "%c Value %02d", axis, n);
            EXPECT_EQ(point->getLabel()->str(), label);
            EXPECT_FALSE(point->getHelp());
            EXPECT_EQ(point->variableClass().getMask(), 1u << 12);
            EXPECT_EQ(handling(*point), "--");
            const CDDType& type = *point->getTypeInfo();
            EXPECT_EQ(type.getType(), eDDFloat);
            EXPECT_FALSE(type.getSize());
            EXPECT_EQ(type.getScalingFactor(), 1.0);
            EXPECT_EQ(type.getDisplayFormat()->str(), "5.3f");
            EXPECT_EQ(type.getEditFormat()->str(), "5.3f");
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
        EXPECT_EQ(axisVariable->getLabel()->str(), axis == 'X' ? "X-Value" : "Y-Value");
        EXPECT_EQ(bounds(*axisVariable), expected);
        EXPECT_EQ(axisVariable->getTypeInfo()->getDisplayFormat()->str(), "5.3f");
        EXPECT_EQ(axisVariable->getTypeInfo()->getEditFormat()->str(), "5.3f");
        EXPECT_EQ(shell().lookups(), concat(lookups, {"isOnline", "SWLock"}));
    }
}

TEST_F(LinearisationItemsTest, AxisVariablesAreWritableByTheLockCodeOfflineAndTheLockStateOnline) {
    struct Case {
        int isOnline;
        int swLock;
        int statusLocking;
        const char* handling;
        Names lookups;  // after those of the range
    };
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
            auto v = request(name, {{"isOnline", c.isOnline}, {"SWLock", c.swLock}, {"StatusLocking", c.statusLocking},
                                    {"OperatingMode", 0}, {"LevelType", 0}});
            EXPECT_EQ(handling(*v), c.handling);
            const Names lookups = shell().lookups();
            const Names tail(lookups.end() - static_cast<std::ptrdiff_t>(c.lookups.size()), lookups.end());
            EXPECT_EQ(tail, c.lookups);
            EXPECT_EQ(lookups.size(), (name[7] == 'X' ? 12u : 2u) + c.lookups.size());
        }
    }
}

// --- Working variables --------------------------------------------------

TEST_F(LinearisationItemsTest, WorkingVariablesCarryFixedAttributes) {
    const std::string lockCopy =
        " help= class=4096 handling=rw type=3 size=2 scaling=1.000000 display=5u edit=5u ranges=0"
        " default=int 8026 enumIndex=unset bounds=int 0 / int 65535";
    const std::string userValue =
        " help=unset class=4096 handling=-- type=2 size=1 scaling=1.000000 display=%d edit=%d ranges=-1"
        " default=int 1995 enumIndex=unset";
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
         " edit=unset ranges=unset default=string 0 enumIndex=unset"},
    };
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

TEST_F(LinearisationItemsTest, LocalTankDescriptionIsWritableWhileUnlocked) {
    for (const auto& [locking, expected, lookups] :
         {std::tuple{3, "rw", 1u}, std::tuple{4, "rw", 2u}, std::tuple{2, "r-", 2u}, std::tuple{0, "r-", 2u}}) {
        SCOPED_TRACE(locking);
        auto v = request("LevelTankDescription_LOCAL", {{"StatusLocking", locking}});
        EXPECT_EQ(summary(*v),
                  "label=|en|TANK DESCRIPTION|de|TANKBESCHREIBUNG|es|DESCRIPCI\xD3N TANQ|it|DESCR. SERBATOIO|nl|SOORT"
                  " TANK|fr|DESCRIPTION CUVE help= class=4096 handling=" + std::string(expected) +
                      " type=7 size=32 scaling=unset display=unset edit=unset ranges=unset"
                      " default=string ________________________________ enumIndex=unset");
        EXPECT_EQ(shell().lookups(), Names(lookups, "StatusLocking"));
        EXPECT_EQ(actionNames(v->getPostEditActions()), Names{"m_CopyLocalToDevice_LevelTankDescription"});
        EXPECT_FALSE(v->getPreEditActions() || v->getPostReadActions() || v->getPostWriteActions());
    }
}

// --- Collections, arrays, menu --------------------------------------------

using Members = std::vector<std::pair<std::string, std::string>>;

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
    auto collection = request<CDDCollection>("LinearisationVariables_00_00");
    EXPECT_EQ(collection->getLabel()->str(), "Dip Table");
    const Members list = members(*collection);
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
    for (const auto& [position, member] : checks) EXPECT_EQ(list[position - 1], member) << position;
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(list[i].first, list[j].first);
    // A second request hands over a new set with the same members.
    EXPECT_EQ(members(*request<CDDCollection>("LinearisationVariables_00_00")), list);
}

TEST_F(LinearisationItemsTest, PointArraysHoldEveryPointUnderItsNumber) {
    for (const char axis : {'X', 'Y'}) {
        auto array = request<CDDItemArray>(std::string(1, axis) + "Value_00_00");
        EXPECT_EQ(array->getLabel()->str(), "");
        const auto& elements = array->getElementSet()->items();
        ASSERT_EQ(elements.size(), 32u);
        int n = 0;
        for (const auto& [index, element] : elements) {
            EXPECT_EQ(index, n);
            EXPECT_EQ(element.getValue(), n);
            EXPECT_EQ(element.getDefinition()->getName().str(), pointName(axis, n));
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
    Names expected{"MassUnit", "VolumeUnit", "HeightUnit", "LevelTankDescription_LOCAL", "ReadTableFromDevice_00",
                   "WriteTableToDevice_00", "StatusCallback_00", "ProgressCallback_00", "LevelUnit", "TankContentUnit"};
    for (int n = 0; n < 32; ++n) {
        expected.push_back(pointName('X', n));
        expected.push_back(pointName('Y', n));
    }
    Names entries;
    for (const CDDMenuItem& entry : menu->getMenuItems()->items()) {
        entries.push_back(entry.getItem().getName().str());
        EXPECT_FALSE(entry.getQualification(eDDMenuItemQualified));
    }
    EXPECT_EQ(entries, expected);
    EXPECT_FALSE(menu->getPreReadActions() || menu->getPostReadActions() || menu->getPreWriteActions() ||
                 menu->getPostWriteActions());
}

// --- Method attributes ---------------------------------------------------

TEST_F(LinearisationItemsTest, MethodAttributes) {
    struct Case {
        const char* method;
        const char* label;
        int32_t classBit;
        enumDDAccessType access;
    };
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
        auto method = request<CDDMethod>(c.method, {{"OperatingMode", 0}});
        EXPECT_EQ(method->getLabel()->str(), c.label);
        EXPECT_EQ(method->methodClass().getMask(), 1u << c.classBit);
        EXPECT_EQ(method->getAccess(), c.access);
        EXPECT_EQ(method->getValidity(), true);
        EXPECT_TRUE(shell().lookups().empty());
    }
}

}  // namespace
