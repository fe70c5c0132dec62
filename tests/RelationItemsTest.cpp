// The edit-limit variables, the unit relations and the refresh relations
// (ids 974 to 1169) as the shell receives them: the limits' attributes and
// defaults, the edit ranges that the 33 bounded variables take from them, and
// the relations' lists in their order, repeats kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/Catalog.h"

namespace {

using dtmtest::ShellTest;
using dtmtest::describe;
using Names = std::vector<std::string>;

// Context that every request gets unless a test names another; the tests that vary it expect the
// same answer whatever context is given.
constexpr int32_t kContext = 23;


// Keeps the set's order and any repeats, since the relation tests compare exact sequences; a null
// set becomes the single entry "no set", so it shows up in a failure message instead of matching
// an empty list.
Names names(const CDDDefinitionSet* set) {
    Names out;
    if (!set) return {"no set"};
    for (const CDDDefinition& d : set->items()) out.push_back(d.getName().str());
    return out;
}

// Copies the catalogue row's name for an id, so the loops over id spans can request items by name.
std::string name(int32_t id) { return std::string(dtm::catalogRow(id).name); }

// Adds a typed request to the shell fixture: fetch an item by name, fill it through
// calculateAttributes11, and check the result before any test reads it.
class RelationItemsTest : public ShellTest {
protected:
    // Returns nullptr after a non-fatal failure when the item is of another class, so every caller
    // follows with ASSERT_NE on the result before touching it.
    template <typename T>
    static std::unique_ptr<T> request(const std::string& item, int32_t context = kContext) {
        std::unique_ptr<CDDObject> object = ShellTest::item(item);
        // The dynamic_cast only checks the class; the static_cast below is sound only because this
        // check has already passed.
        if (!dynamic_cast<T*>(object.get())) {
            ADD_FAILURE() << item << " has not the expected class";
            return nullptr;
        }
        // Moves ownership from the base pointer to the typed one, so exactly one unique_ptr owns
        // the object at any time.
        std::unique_ptr<T> typed(static_cast<T*>(object.release()));
        // The request must answer with the very object it was given, filled in place, and mark its
        // attributes available.
        EXPECT_EQ(calc().calculateAttributes11(context, typed.get()), typed.get());
        EXPECT_TRUE(typed->getAttributesAvailable());
        return typed;
    }
};

// --- Edit-limit variables ------------------------------------------------------

// Every one of the 62 answers alike but for its label (its own name) and its
// default: -1e7 for the lower limits (974 to 1004), 1e9 for the upper ones.
TEST_F(RelationItemsTest, EditLimitVariablesAreReadWriteFloatsWithTheirDefaults) {
    // 62 limit variables: 974 to 1004 are the 31 lower limits and 1005 to 1035 the 31 upper ones.
    for (int32_t id = 974; id <= 1035; ++id) {
        const std::string limit = name(id);
        SCOPED_TRACE(limit);
        // Clears the recorded calls so the two empty-calls checks below see only this variable's
        // request and validity check.
        shell().clearCalls();
        // Each request gets a different context, its own id, so any answer that depended on the
        // context would differ between limits.
        auto v = request<CDDVariable>(limit, id);  // the context is never read
        ASSERT_NE(v, nullptr);
        // The name prefix must agree with the id split: 'l' up to 1004, 'u' after it.
        EXPECT_EQ(limit[0], id <= 1004 ? 'l' : 'u');
        ASSERT_TRUE(v->getLabel().has_value());
        EXPECT_EQ(v->getLabel()->str(), limit);
        EXPECT_FALSE(v->getHelp().has_value());
        EXPECT_EQ(v->variableClass().getMask(), 1u << 12);
        EXPECT_TRUE(v->getHandling(eDDHandlingRead));
        EXPECT_TRUE(v->getHandling(eDDHandlingWrite));
        const CDDType* type = v->getTypeInfo();
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->getType(), eDDFloat);
        EXPECT_FALSE(type->getSize().has_value());
        EXPECT_EQ(type->getScalingFactor(), 1.0);
        EXPECT_EQ(type->getDisplayFormat()->str(), ".6f");
        EXPECT_EQ(type->getEditFormat()->str(), ".6f");
        // -1 together with the empty min and max lists means no edit range; range() below takes 0
        // with one min and one max as a single range.
        EXPECT_EQ(type->getMaxRangeNo(), -1);
        EXPECT_TRUE(type->getMinValues().empty());
        EXPECT_TRUE(type->getMaxValues().empty());
        ASSERT_TRUE(type->getDefaultValue().has_value());
        // Compares the text forms from describe, so the variant and the plain double are matched
        // the same way the other tests match values.
        EXPECT_EQ(describe(*type->getDefaultValue()), describe(id <= 1004 ? -1e7 : 1e9));
        EXPECT_FALSE(v->getConstantUnit().has_value());
        EXPECT_TRUE(type->enumerators().items().empty());
        EXPECT_EQ(v->getPreEditActions(), nullptr);
        EXPECT_EQ(v->getPostEditActions(), nullptr);
        // Neither the attribute request nor the validity check calls back into the shell for these
        // variables.
        EXPECT_TRUE(shell().calls().empty());
        EXPECT_TRUE(calc().calculateVariableValidity(kContext, v.get()));
        EXPECT_TRUE(shell().calls().empty());
    }
}

// The 33 variables bounded by a pair of edit limits, with their pair.
struct Bounded {
    const char* variable;
    const char* lower;
    const char* upper;
};
// 33 rows, but several variables share a pair (HighLevel and LowLevel, for example), so only 25
// distinct lower limits appear here.
const Bounded kBounded[] = {
    {"HighLevel", "lCalculateLowHighLevelEditLimits", "uCalculateLowHighLevelEditLimits"},
    {"LowLevel", "lCalculateLowHighLevelEditLimits", "uCalculateLowHighLevelEditLimits"},
    {"LinearisationTableXValue", "lLinearisationTableXValue", "uLinearisationTableXValue"},
    {"Pressure1LowerCalWritten", "lCalculateLimitsPressure1CalWrittenParamters",
     "uCalculateLimitsPressure1CalWrittenParamters"},
    {"Pressure1UpperCalWritten", "lCalculateLimitsPressure1CalWrittenParamters",
     "uCalculateLimitsPressure1CalWrittenParamters"},
    {"LevelOffset", "lLevelOffset", "uLevelOffset"},
    {"HighLevelPressure", "lHighLevelPressure", "uHighLevelPressure"},
    {"FlowMaxPressure", "lFlowMaxPressure", "uFlowMaxPressure"},
    {"TankContentMax", "lTankContentMax", "uTankContentMax"},
    {"LinearLevelMin", "lLinearLevelMin", "uLinearLevelMin"},
    {"LinearPressureMin", "lLinearPressureMin", "uLinearPressureMin"},
    {"Level100PercentValue", "lLevel100PercentValue", "uLevel100PercentValue"},
    {"LevelTankHeight", "lLevel100PercentValue", "uLevel100PercentValue"},
    {"LowLevelPressure", "lLowLevelPressure", "uLowLevelPressure"},
    {"TankContentLowerRangeValue", "lCalculateTankContentRangeValueEditLimits",
     "uCalculateTankContentRangeValueEditLimits"},
    {"TankContentUpperRangeValue", "lCalculateTankContentRangeValueEditLimits",
     "uCalculateTankContentRangeValueEditLimits"},
    {"FlowSimulationValue", "lFlowSimulationValue", "uFlowSimulationValue"},
    {"LinearisationTableYValue", "lLinearisationTableYValue", "uLinearisationTableYValue"},
    {"Pressure1AcceptInstallOffset", "lPressure1AcceptInstallOffset", "uPressure1AcceptInstallOffset"},
    {"TankContentSimulationValue", "lTankContentSimulationValue", "uTankContentSimulationValue"},
    {"LinearPressureMax", "lLinearPressureMax", "uLinearPressureMax"},
    {"LinearLevelMax", "lLinearLevelMax", "uLinearLevelMax"},
    {"TankContentMin", "lTankContentMin", "uTankContentMin"},
    {"LevelSimulationValue", "lLevelSimulationValue", "uLevelSimulationValue"},
    {"FlowMax", "lFlowMax", "uFlowMax"},
    {"Temperature1UserHighLimit", "lCalculateTemperature1UserLowHighLimitEditLimits",
     "uCalculateTemperature1UserLowHighLimitEditLimits"},
    {"Temperature1UserLowLimit", "lCalculateTemperature1UserLowHighLimitEditLimits",
     "uCalculateTemperature1UserLowHighLimitEditLimits"},
    {"HighLevelPressureEasy", "lHighLowLevelPressureEasy_EditRangeMin", "uHighLowLevelPressureEasy_EditRangeMax"},
    {"LowLevelPressureEasy", "lHighLowLevelPressureEasy_EditRangeMin", "uHighLowLevelPressureEasy_EditRangeMax"},
    {"Pressure1SimulationValue", "lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits",
     "uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits"},
    {"Pressure1UserHighLimit", "lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits",
     "uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits"},
    {"Pressure1UserLowLimit", "lCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits",
     "uCalculatePressure1UserLowHighLimitAndSimulationValueEditLimits"},
    {"Pressure1InstallOffset", "lPressure1InstallOffset", "uPressure1InstallOffset"},
};

// The names of all 62 limit variables; the bounded-variable test filters the shell's lookups by
// this set.
std::set<std::string> limitNames() {
    std::set<std::string> out;
    for (int32_t id = 974; id <= 1035; ++id) out.insert(name(id));
    return out;
}

// Yields "min / max" only for exactly one range with one min and one max; any other shape gives
// "not one range", so a mismatch shows up in the failure text.
std::string range(const CDDVariable& v) {
    const CDDType& type = *v.getTypeInfo();
    if (type.getMaxRangeNo() != 0 || type.getMinValues().size() != 1 || type.getMaxValues().size() != 1)
        return "not one range";
    return describe(type.getMinValues().at(0)) + " / " + describe(type.getMaxValues().at(0));
}

// With the shell holding the limits' defaults every bounded variable edits
// from -1e7 to 1e9, reading its own pair once each, the lower limit first.
TEST_F(RelationItemsTest, BoundedVariablesEditWithinTheDefaultLimits) {
    // The set of all limit names is built once, before the loop, and used to pick the limit reads
    // out of each variable's lookups.
    const std::set<std::string> limits = limitNames();
    std::set<std::string> pairsRead;
    for (const Bounded& b : kBounded) {
        SCOPED_TRACE(b.variable);
        // The test takes the lookups recorded after this reset as this variable's alone, and
        // relies on the shell holding its defaults again.
        shell().reset();
        // Checks the shell's starting values for the pair first, so a range mismatch below points
        // at the module rather than the shell.
        EXPECT_EQ(describe(shell().value(b.lower)), describe(-1e7));
        EXPECT_EQ(describe(shell().value(b.upper)), describe(1e9));
        auto v = request<CDDVariable>(b.variable);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(range(*v), describe(-1e7) + " / " + describe(1e9));
        const Names lookups = shell().lookups();
        Names limitLookups;
        // Lookups of non-limit items are allowed and dropped; the limit lookups must be exactly
        // the own pair, lower before upper, each once.
        for (const std::string& n : lookups)
            if (limits.count(n)) limitLookups.push_back(n);
        EXPECT_EQ(limitLookups, (Names{b.lower, b.upper}));
        // Records the pair by its lower name; in kBounded every lower name belongs to one pair
        // only, so the set counts distinct pairs.
        pairsRead.insert(b.lower);
    }
    // 25 pairs have readers; the six others are read by nobody.
    EXPECT_EQ(pairsRead.size(), 25u);
}

// A changed pair reaches every variable it bounds as the shell holds it, an
// inverted pair included; the other pairs keep their defaults.
TEST_F(RelationItemsTest, ChangedLimitsReachEveryVariableOfTheirPair) {
    struct Case {
        CDDCommonVariant lower, upper;
    };
    // The second case is inverted (lower 10 above upper -10); the range is expected to come
    // through as given, neither swapped nor refused.
    const Case cases[] = {{-2.5, 7.25}, {10.0, -10.0}};
    for (const Case& c : cases) {
        // Resets between cases so the first case's values do not linger, since LowLevelPressure
        // below must still see the defaults.
        shell().reset();
        shell().setValue("lHighLowLevelPressureEasy_EditRangeMin", c.lower);
        shell().setValue("uHighLowLevelPressureEasy_EditRangeMax", c.upper);
        const std::string expected = describe(c.lower) + " / " + describe(c.upper);
        for (const char* variable : {"LowLevelPressureEasy", "HighLevelPressureEasy"}) {
            SCOPED_TRACE(std::string(variable) + " " + expected);
            auto v = request<CDDVariable>(variable);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(range(*v), expected);
        }
        // LowLevelPressure has its own pair, lLowLevelPressure and uLowLevelPressure, so changing
        // the Easy pair must leave it at -1e7 / 1e9.
        auto other = request<CDDVariable>("LowLevelPressure");
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(range(*other), describe(-1e7) + " / " + describe(1e9));
    }
}

// --- Unit relations ----------------------------------------------------------------

// Over all 16: the unit the relation is named after, 102 dependents, none in
// two relations and none a unit variable of another; no value read.
TEST_F(RelationItemsTest, UnitRelationsNameTheirUnitAndItsDependents) {
    std::size_t relations = 0;
    std::map<std::string, std::string> relationOf;
    std::set<std::string> units;
    // The span 1036 to 1053 holds 18 ids; the two that are not units are the totaliser refresh
    // relations tested further down, and are skipped.
    for (int32_t id = 1036; id <= 1053; ++id) {
        if (dtm::catalogRow(id).kind != eDDUnit) continue;
        const std::string relation = name(id);
        SCOPED_TRACE(relation);
        auto unit = request<CDDUnit>(relation, id);
        ASSERT_NE(unit, nullptr);
        ++relations;
        ASSERT_TRUE(unit->getUnit().has_value());
        const std::string unitName = unit->getUnit()->getName().str();
        // Each relation is named after its unit with the suffix "_relation", for example
        // VolumeUnit and VolumeUnit_relation.
        EXPECT_EQ(unitName + "_relation", relation);
        units.insert(unitName);
        EXPECT_FALSE(unit->getLabel().has_value());
        EXPECT_FALSE(unit->getHelp().has_value());
        for (const std::string& dependent : names(unit->getReread())) {
            // emplace reports false for a name that is already there, so a dependent listed twice,
            // within one relation or across two, fails here.
            EXPECT_TRUE(relationOf.emplace(dependent, relation).second) << dependent << " twice";
        }
    }
    EXPECT_EQ(relations, 16u);
    EXPECT_EQ(relationOf.size(), 102u);
    // No unit variable may itself be a dependent in any relation.
    for (const std::string& u : units) EXPECT_EQ(relationOf.count(u), 0u) << u;
    // Calls accumulate over all 16 requests here, so an empty list means not one request read a
    // value.
    EXPECT_TRUE(shell().calls().empty());
}

TEST_F(RelationItemsTest, UnitRelationListsKeepTheirOrder) {
    struct Case {
        const char* relation;
        const char* unit;
        Names dependents;
    };
    const Case cases[] = {
        {"VolumeUnit_relation", "VolumeUnit", {"LevelTankVolume"}},
        {"PaTbPrimaryValueUnit_relation",
         "PaTbPrimaryValueUnit",
         {"PaTbPrimaryValueValue", "PaAiPvScale0", "PaAiPvScale100", "PaTbScaleOut0", "PaTbScaleOut100"}},
        {"PaAiOutScaleUnitsIndex_relation",
         "PaAiOutScaleUnitsIndex",
         {"PaAiOutValue", "PaAiAlarmHys", "PaAiFsafeValue", "PaAiHiAlmValue", "PaAiHiHiAlmValue", "PaAiHiHiLim",
          "PaAiHiLim", "PaAiLoAlmValue", "PaAiLoLim", "PaAiLoLoLim", "PaAiLoLoAlmValue", "PaAiOutScaleEu0Percent",
          "PaAiOutScaleEu100Percent"}},
        {"Pressure1Unit_relation",
         "Pressure1Unit",
         {"FlowMaxPressure",
          "HighLevelPressure",
          "HighLevelPressureEasy",
          "LinearPressureMax",
          "LinearPressureMin",
          "LowLevelPressure",
          "LowLevelPressureEasy",
          "MinSpan",
          "PaAiSimulateSimulateValue",
          "PaTbPressure1MaxResetable",
          "PaTbPressure1MinResetable",
          "PaTbScaleIn0",
          "PaTbScaleIn100",
          "PaTbSecondaryValue1Value",
          "PaTbTrimmedValueValue",
          "PaTbTrimmedValueValue_DIAG",
          "Pressure1AbsoluteRange",
          "Pressure1AcceptInstallOffset",
          "Pressure1AfterSensor",
          "Pressure1InstallOffset",
          "Pressure1LowerCalMeasured",
          "Pressure1LowerCalWritten",
          "Pressure1SensorHighLimit",
          "Pressure1SensorLowLimit",
          "Pressure1SimulationValue",
          "Pressure1UpperCalMeasured",
          "Pressure1UpperCalWritten",
          "Pressure1UserHighLimit",
          "Pressure1UserLowLimit",
          "ProcessConnectionPressureHighLimit",
          "SensorMaxAbsoluteLimit",
          "SensorMinAbsoluteLimit"}},
        {"LevelUnit_relation",
         "LevelUnit",
         {"HighLevel", "LevelSimulationValue", "LinearisationTableXBuffer", "LinearisationTableXValue",
          "LinearLevelMax", "LinearLevelMin", "LowLevel", "MeasuredLevelAfterSimulation",
          "ReadOnlyLinearisationTableXValue"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        // A zero and a negative context must give the same unit and the same dependent list, in
        // the same order.
        for (int32_t context : {0, -5}) {
            auto unit = request<CDDUnit>(c.relation, context);
            ASSERT_NE(unit, nullptr);
            ASSERT_TRUE(unit->getUnit().has_value());
            EXPECT_EQ(unit->getUnit()->getName().str(), c.unit);
            EXPECT_EQ(names(unit->getReread()), c.dependents);
        }
    }
    EXPECT_TRUE(shell().calls().empty());
}

// The two totaliser relations between the unit relations are refresh
// relations: no unit, the totaliser unit to read again after any of its four
// per-kind units.
TEST_F(RelationItemsTest, TotaliserRelationsRereadTheTotaliserUnit) {
    for (const char* n : {"1", "2"}) {
        const std::string t = std::string("Totalizer") + n;
        SCOPED_TRACE(t);
        // These two are requested by their "Unit_relation2" names and are refresh relations rather
        // than units.
        auto relation = request<CDDRefresh>(t + "Unit_relation2");
        ASSERT_NE(relation, nullptr);
        EXPECT_EQ(names(relation->getReread()), (Names{t + "Unit"}));
        // The changed list must hold the four per-kind units in exactly this order: mass, volume,
        // norm volume, standard volume.
        EXPECT_EQ(names(relation->getChanged()),
                  (Names{t + "MassUnit", t + "VolumeUnit", t + "NormVolumeUnit", t + "StandardVolumeUnit"}));
        EXPECT_FALSE(relation->getLabel().has_value());
    }
    EXPECT_TRUE(shell().calls().empty());
}

// --- Refresh relations -------------------------------------------------------------

// Every relation from 1054 to 1169: its changed set is the variable it is named
// after, its reread list is never empty, and the lists hold 478 insertions up
// to 1111 and 781 after, repeats included; no value is read.
TEST_F(RelationItemsTest, RefreshRelationsCountTheirInsertions) {
    // first sums the reread lengths for ids up to 1111, second for the rest, and single counts
    // relations whose reread list holds exactly one entry.
    std::size_t first = 0, second = 0, single = 0;
    for (int32_t id = 1054; id <= 1169; ++id) {
        const std::string relation = name(id);
        SCOPED_TRACE(relation);
        auto refresh = request<CDDRefresh>(relation, id);
        ASSERT_NE(refresh, nullptr);
        const Names changed = names(refresh->getChanged());
        // Every refresh relation names exactly one changed item, and its name is that item's name
        // plus "_refresh".
        ASSERT_EQ(changed.size(), 1u);
        EXPECT_EQ(changed[0] + "_refresh", relation);
        const std::size_t reread = names(refresh->getReread()).size();
        EXPECT_GE(reread, 1u);
        (id <= 1111 ? first : second) += reread;
        single += reread == 1;
        EXPECT_FALSE(refresh->getLabel().has_value());
    }
    EXPECT_EQ(first, 478u);
    EXPECT_EQ(second, 781u);
    EXPECT_EQ(single, 21u);
    EXPECT_TRUE(shell().calls().empty());
}

TEST_F(RelationItemsTest, RefreshListsKeepTheirOrderAndRepeats) {
    struct Case {
        const char* relation;
        std::size_t size;
        // Places are 1-based, so the check below reads entry place - 1.
        std::map<std::size_t, std::string> at;  // 1-based places
    };
    const Case cases[] = {
        {"DisplayMainlineContent_refresh", 1, {{1, "PaTbPrimaryValueUnit"}}},
        {"VirtualVolumeUnit_refresh", 1, {{1, "VirtualVolumeUnit"}}},
        {"OperatingMode_refresh",
         110,
         {{1, "SimulationMode"},
          {3, "PaTbScaleIn0"},
          {5, "PaTbScaleIn0"},
          {6, "VirtualLevelUnitDensity"},
          {105, "VirtualLevelUnitDensity"},
          {110, "VolumeUnitText"}}},
        {"ConfigurationType_refresh",
         67,
         {{3, "PaTbScaleIn0"}, {5, "PaTbScaleIn0"}, {6, "VirtualLevelUnitDensity"}, {63, "VirtualLevelUnitDensity"}}},
        {"SWLock_refresh", 114, {{1, "StatusLocking"}, {2, "AccelerationOfGravity"}}},
        {"SwitchStatus_refresh", 72, {{1, "StatusLocking"}}},
        {"StatusLocking_refresh", 272, {{1, "AccelerationOfGravity"}, {272, "VolumeUnitText"}}},
        {"Pressure1AcceptInstallOffset_refresh",
         2,
         {{1, "Pressure1AcceptInstallOffset"}, {2, "Pressure1InstallOffset"}}},
        {"VolumeFlowUnit_refresh", 8, {{8, "VolumeFlowUnit"}}},
        {"LinearPressureMax_refresh", 2, {{1, "LinearPressureMax"}, {2, "LinearPressureMin"}}},
        {"StandardFlowUnit_refresh", 8, {{8, "StandardFlowUnit"}}},
        {"NormFlowUnit_refresh", 8, {{7, "NormFlowUnit"}}},
        {"Totalizer1NormVolumeUnit_refresh", 4, {{2, "Totalizer1NormVolumeUnit"}}},
        {"MassUnit_refresh", 16, {{7, "MassUnit"}}},
        {"PaPbTagDesc_refresh", 1, {{1, "phys_tag_desc"}}},
        {"PrintActivate_refresh",
         10,
         {{1, "AccelerationOfGravity"},
          {2, "CreepFlowSuppressionHysteresis"},
          {3, "TessalySavingCycleTime"},
          {4, "MaxTurnDown"},
          {5, "NumberOfSensorChanges"},
          {6, "PeakHoldIncrementFaktor"},
          {7, "Pressure1InputInversion"},
          {8, "Pressure1LowerCalWritten"},
          {9, "Pressure1UpperCalWritten"},
          {10, "Temperature1PeakHoldIncrementOffset"}}},
        {"VirtualLevelAdjustDensity_refresh",
         5,
         {{1, "LevelMeasurementDensity"},
          {2, "LevelMeasurementDensityEasy"},
          {3, "LevelAdjustDensityEasy"},
          {4, "LevelAdjustDensity"},
          {5, "ReadOnlyLevelAdjustDensity"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        // Two requests, different contexts, the same lists.
        Names previous;
        // The same relation is requested under two contexts; the second answer must equal the
        // first entry for entry.
        for (int32_t context : {1, 77}) {
            auto refresh = request<CDDRefresh>(c.relation, context);
            ASSERT_NE(refresh, nullptr);
            const Names reread = names(refresh->getReread());
            ASSERT_EQ(reread.size(), c.size);
            for (const auto& [place, expected] : c.at) EXPECT_EQ(reread[place - 1], expected) << "place " << place;
            // previous is empty only on the first pass, because the size assertion above never
            // lets an empty list through when the size is at least 1.
            if (!previous.empty()) {
                EXPECT_EQ(reread, previous);
            }
            previous = reread;
        }
        // Only the two relations named above insert a variable twice.
        const std::set<std::string> distinct(previous.begin(), previous.end());
        // OperatingMode_refresh holds PaTbScaleIn0 at places 3 and 5 and VirtualLevelUnitDensity
        // at 6 and 105, so its 110 entries hold 108 distinct names; ConfigurationType_refresh
        // repeats the same two, at 3 and 5 and at 6 and 63.
        const bool repeats = std::string(c.relation) == "OperatingMode_refresh" ||
                             std::string(c.relation) == "ConfigurationType_refresh";
        EXPECT_EQ(distinct.size(), previous.size() - (repeats ? 2 : 0));
    }
    // Calls accumulate over every request in this test, so an empty list means none of them read a
    // value.
    EXPECT_TRUE(shell().calls().empty());
}

}  // namespace
