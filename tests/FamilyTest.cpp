// The forms of the item families, shown on rows made for the test: unit
// tables by list position, nested tables with their integer-1 miss, the point
// margin rule with its exact lookups and doubles, bounds from other items,
// selector-chosen enumerators, isOnline groups of edit actions, collections,
// item arrays and unit relations; and the checks that refuse rows whose
// fields do not fit together.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "items/ItemFamilies.h"
#include "items/SharedLists.h"
#include "module/AttributeCalculation.h"
#include "refshell/ReferenceShell.h"

namespace {

using namespace dtm;
using Names = std::vector<std::string>;

// The unit list that the range tables below follow by position: position 0 holds code 1138,
// position 1 code 1137 and position 2 code 1995, and the unit item's value is compared with these
// codes.
constexpr EnumeratorRow kThreeUnits[] = {{1138, "mbar"}, {1137, "bar"}, {1995, "user"}};
// One row for each list position in list order, so a unit value of 1137 picks the row at position
// 1 and gives -2.0 / 2.0; any value that matches no row, such as 2, 1137.5 or a missing value,
// gives the else bounds -9.0 / 9.0.
constexpr UnitRangeTable kThreeUnitRange = {
    .units = kThreeUnits,
    .rows = {{1138, -1.0, 1.0}, {1137, -2.0, 2.0}, {1995, -3.0, 3.0}},
    .elseMinimum = -9.0,
    .elseMaximum = 9.0,
};
// Rows for the first two positions only: the third takes the else bounds.
constexpr UnitRangeTable kShortRange = {
    .units = kThreeUnits,
    .rows = {{1138, -10.0, 10.0}, {1137, -20.0, 20.0}},
    .elseMinimum = -90.0,
    .elseMaximum = 90.0,
};
// Its one row names the unit at position 1 where position 0 belongs.
constexpr UnitRangeTable kDisordered = {.units = kThreeUnits, .rows = {{1137, 0.0, 1.0}}, .elseMinimum = 0.0, .elseMaximum = 1.0};
// The selector value picks a case: 1 uses the three-row table and 0 uses the short table. A
// selector matching neither case skips the unit lookup and leaves both bounds as integer 1.
constexpr NestedRangeCase kNested[] = {{1, &kThreeUnitRange}, {0, &kShortRange}};

// A second unit list, chosen whole when the selector holds 2.
constexpr EnumeratorRow kMassUnits[] = {{1088, "kg"}, {1092, "t"}};
// Selector 2 gives the two mass units, and 5 gives the shared pressure list, which the selector
// test expects to hold 21 entries. Any other value, such as 3, gives no enumerators.
constexpr EnumeratorCase kLevelLists[] = {{2, kMassUnits}, {5, lists::kPressureUnits}};

// LevelType picks a pair: 1 gives the linear pressure limits, 2 gives the linear level limits, and
// any other value gives the sensor limits. Each bound is widened by 0.1 of the pair's distance, so
// a pair of 0 and 200 gives -20 / 220.
constexpr MarginRule kXRule = {
    .selector = item::LevelType,
    .pairs = {{1, item::LinearPressureMin, item::LinearPressureMax}, {2, item::LinearLevelMin, item::LinearLevelMax}},
    .lower = item::Pressure1SensorLowLimit,
    .upper = item::Pressure1SensorHighLimit,
    .factor = 0.1,
};
// This rule has no selector. When the guard fails, the bounds are the fixed doubles 0.0 and 100.0.
// When it holds, the tank content limits are widened by 0.1, so 0 and 100 become -10 / 110.
constexpr MarginRule kYRule = {
    .guard = "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 2 || LevelType == 1)"_when,
    .guardMinimum = 0.0,
    .guardMaximum = 100.0,
    .lower = item::TankContentMin,
    .upper = item::TankContentMax,
    .factor = 0.1,
};

// The rows that the fixture registers. The last test also requires checkVariableRows to accept
// them all, and the registry test reuses the first two.
const VariableRow kRows[] = {
    // A float whose range follows a unit, maximum first, with an isOnline pair.
    {.item = item::FlowMax, .label = "Flow max", .handling = HandlingForm::Conditional,
     .writeCondition = "StatusLocking == 4"_when, .formats = FormatForm::EditThenDisplay, .format = ".3f",
     .range = unitRange(item::Pressure1Unit, kThreeUnitRange),
     .actions = {{ActionList::PostEdit,
                  {{.when = "isOnline == 0"_when, .then = {item::set_LSLevelUnit_offline}, .otherwise = {item::set_LSLevelUnit}},
                   {.then = {item::updateDisplays_PressureBasicSetupPage2_Visibility_VISIBLE}}}}},
     .order = kMaximumFirst},
    // A bit-enumerated variable whose handling comes late.
    {.item = item::PaAiAlarmSumCurrent, .label = "Current", .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = "StatusLocking == 3"_when, .size = 2, .defaultValue = integer(0),
     .bitEnumerators = {{0, "None"}, {0x8000, "Alarm"}}, .order = kHandlingLate},
    // A nested table, and edit actions only while offline.
    {.item = item::MeasuredLevelAfterSimulation, .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = nestedRange(item::LSLevelUnit, item::LevelUnit, kNested),
     .actions = {{ActionList::PostEdit, {{.when = "isOnline == 0"_when, .then = {item::set_LSLevelUnit_offline,
                                                                            item::set_LSTankContentUnit_offline}}}}}},
    // The point margin rules.
    {.item = item::XValue00_00_00, .label = "X Value 00", .formats = FormatForm::DisplayThenEdit, .format = "5.3f",
     .range = marginRange(kXRule), .order = kMaximumFirst},
    {.item = item::YValue00_00_00, .label = "Y Value 00", .formats = FormatForm::DisplayThenEdit, .format = "5.3f",
     .range = marginRange(kYRule), .order = kMaximumFirst},
    // A bound from another item and a constant one, a display format of its own.
    {.item = item::PaAiHiHiLim, .formats = FormatForm::EditThenDisplay, .format = ".4f", .displayFormat = "e",
     .range = bounds(valueOf(item::PaAiHiLim), real(3.40282e38))},
    // An enumerator list chosen by a selector.
    {.item = item::LevelUnit, .size = 2, .defaultValue = integer(1012), .enumeratorSelect = {item::LSLevelUnit, kLevelLists}},
};

// Two keys name the same item here. The collection test expects all three members to be kept, and
// each member to have an empty description because the row gives none.
const CollectionRow kCollections[] = {
    {.item = item::LinearisationVariables_00_00, .label = "Dip Table",
     .members = {{"DD_A", item::StatusCallback_00}, {"DD_B", item::StatusCallback_00}, {"DD_C", item::LevelUnit}}},
};
// Each element pairs an index with the item at that index. The array row gives no label, so the
// test expects an empty one.
const ItemArrayRow kArrays[] = {{.item = item::XValue_00_00, .elements = {{0, item::XValue00_00_00}, {1, item::XValue01_00_00}}}};
// FlowMax is listed twice. The relation test expects the re-read list to keep both the order and
// the repeat.
const UnitRelationRow kUnitRelations[] = {
    {item::Pressure1Unit_relation, item::Pressure1Unit, {item::FlowMax, item::PaAiHiHiLim, item::FlowMax}}};

// Each test gets a fresh shell, calculation and registry, so values and recorded lookups never
// carry over between tests.
class FamilyTest : public ::testing::Test {
protected:
    // The calculation is bound to the shell and builds its catalogue before the rows are
    // registered against it.
    void SetUp() override {
        calc.init(&shell);
        calc.buildCatalog();
        addVariables(kRows, registry);
        addCollections(kCollections, registry);
        addItemArrays(kArrays, registry);
        addUnitRelations(kUnitRelations, registry);
        // Lookups made while the catalogue and rows are being built are cleared, so each test
        // counts only its own.
        shell.clearCalls();
    }
    // Runs the registered attribute callback for the named item on a clone of the shell's object
    // and expects the callback to return that same object, filled in place.
    template <typename T>
    std::unique_ptr<T> request(const char* name) {
        std::unique_ptr<T> object(dynamic_cast<T*>(shell.object(name)->clone()));
        // The callback is found by the definition's ID, and it is handed back the row it was
        // registered with.
        const AttributeCallback& cb = registry.callback(object->getcDefinition()->getID());
        EXPECT_EQ(cb.run(calc, 0, object.get(), cb.row), object.get());
        return object;
    }
    std::unique_ptr<CDDVariable> variable(const char* name) { return request<CDDVariable>(name); }
    // Sets the named values on the shell and then clears the call record, so that lookups() shows
    // only what the next request reads.
    void given(std::initializer_list<std::pair<const char*, CDDCommonVariant>> values) {
        for (const auto& [name, value] : values) shell.setValue(name, value);
        shell.clearCalls();
    }
    // Renders the first minimum and the first maximum as "min / max", so that a single string
    // comparison checks both bounds and their types.
    static std::string bounds(const CDDVariable& v) {
        const CDDType& type = *v.getTypeInfo();
        return describe(type.getMinValues().at(0)) + " / " + describe(type.getMaxValues().at(0));
    }
    // Doubles are printed with %a as exact hexadecimal floats, so expected values must match to
    // the last bit. Integers carry an "int" prefix, so integer 1 never equals double 1.0.
    static std::string describe(const CDDCommonVariant& v) {
        switch (v.getType()) {
            case CDDCommonVariant::Type::Int: return "int " + std::to_string(v.getInt());
            case CDDCommonVariant::Type::Double: {
                char text[64];
                std::snprintf(text, sizeof text, "%a", v.getDouble());
                return text;
            }
            default: return "other";
        }
    }
    // Passes expected doubles through the same formatting as actual values.
    static std::string describe(double d) { return describe(CDDCommonVariant(d)); }
    // A null list gives an empty vector, so a missing list and an empty list compare the same
    // here.
    static Names actions(const CDDDefinitionList* list) {
        Names names;
        if (list)
            for (int32_t i = 0; i < list->GetCount(); ++i) names.push_back(list->GetAt(i).getName().str());
        return names;
    }

    // The calculation is given the shell's address in SetUp. Because it is declared after the
    // shell, it is destroyed first.
    refshell::ReferenceShell shell;
    CAttributeCalculation calc;
    ItemRegistry registry;
};

TEST_F(FamilyTest, UnitTableByPositionMaximumFirstAndAnOnlinePair) {
    struct Case {
        CDDCommonVariant unit;
        CDDCommonVariant online;
        double minimum, maximum;
        const char* firstAction;
    };
    // 1137 is the code at position 1, so it gives -2.0 / 2.0. With isOnline equal to 1, the
    // otherwise branch adds set_LSLevelUnit. A missing isOnline also fails "isOnline == 0", and
    // 1137.5 matches no code.
    const Case cases[] = {
        {CDDCommonVariant(1137), CDDCommonVariant(1), -2.0, 2.0, "set_LSLevelUnit"},
        {CDDCommonVariant(1995), CDDCommonVariant(0), -3.0, 3.0, "set_LSLevelUnit_offline"},
        {CDDCommonVariant(2), CDDCommonVariant(), -9.0, 9.0, "set_LSLevelUnit"},  // a position, not a code
        {CDDCommonVariant(1137.5), CDDCommonVariant(0), -9.0, 9.0, "set_LSLevelUnit_offline"},
        {CDDCommonVariant(), CDDCommonVariant(0), -9.0, 9.0, "set_LSLevelUnit_offline"},
    };
    for (const Case& c : cases) {
        // The case index appears in any failure message.
        SCOPED_TRACE(&c - cases);
        // StatusLocking 4 meets the write condition, so every case expects write handling.
        given({{"Pressure1Unit", c.unit}, {"isOnline", c.online}, {"StatusLocking", CDDCommonVariant(4)}});
        auto v = variable("FlowMax");
        EXPECT_EQ(bounds(*v), describe(c.minimum) + " / " + describe(c.maximum));
        EXPECT_EQ(v->getTypeInfo()->getEditFormat()->str(), ".3f");
        EXPECT_TRUE(v->getHandling(eDDHandlingWrite));
        EXPECT_EQ(v->variableClass().getMask(), 0x2u);  // bit 1 alone, as the catalogue has it
        // The second action group has no condition, so its method follows the chosen one in every
        // case.
        EXPECT_EQ(actions(v->getPostEditActions()),
                  (Names{c.firstAction, "updateDisplays_PressureBasicSetupPage2_Visibility_VISIBLE"}));
        // Lookups happen in order: the write condition reads StatusLocking once, the range reads
        // Pressure1Unit twice, and the action group reads isOnline once.
        EXPECT_EQ(shell.lookups(), (Names{"StatusLocking", "Pressure1Unit", "Pressure1Unit", "isOnline"}));
    }
}

TEST_F(FamilyTest, BitEnumeratorsKeepTheirMethodDefinitionAfterTheRequest) {
    // Any StatusLocking other than 3 fails the write condition, leaving the variable readable but
    // not writable.
    given({{"StatusLocking", CDDCommonVariant(2)}});
    auto v = variable("PaAiAlarmSumCurrent");
    const CDDType& type = *v->getTypeInfo();
    EXPECT_EQ(type.getMaxBitEnumIndex(), 0);
    ASSERT_EQ(type.bitEnumerators().GetCount(), 2);
    EXPECT_EQ(type.bitEnumerators().GetAt(1).getValue(), 0x8000);
    EXPECT_EQ(type.bitEnumerators().GetAt(1).getDescription().str(), "Alarm");
    // The request must keep the method definition attached to each bit enumerator.
    EXPECT_TRUE(type.bitEnumerators().GetAt(1).getMethod().has_value());
    EXPECT_EQ(v->variableClass().getMask(), (1u << 9) | (1u << 2));
    EXPECT_FALSE(v->getHandling(eDDHandlingWrite));
    EXPECT_TRUE(v->getHandling(eDDHandlingRead));
    EXPECT_EQ(type.getDefaultValue()->getInt(), 0);
    // The row gives no scaling factor, so none may appear.
    EXPECT_FALSE(type.getScalingFactor().has_value());
}

TEST_F(FamilyTest, NestedTableReadsTheUnitOnlyWhenItsSelectorMatches) {
    struct Case {
        int selector;
        CDDCommonVariant unit;
        std::string bounds;
        Names lookups;
    };
    // Lookups when no case matches: the selector is read twice and the unit never.
    const Names selectorOnly{"LSLevelUnit", "LSLevelUnit", "isOnline"};
    // Lookups when a case matches: each bound reads the selector and then the unit, and the action
    // group reads isOnline last.
    const Names both{"LSLevelUnit", "LevelUnit", "LSLevelUnit", "LevelUnit", "isOnline"};
    // With selector 0, unit 1137 has a row at position 1 in the short table and gives -20 / 20.
    // Unit 1995 sits at position 2, which has no row, so it falls to -90 / 90. Selector 4 matches
    // no case.
    const Case cases[] = {
        {1, CDDCommonVariant(1995), describe(-3.0) + " / " + describe(3.0), both},
        {1, CDDCommonVariant(7), describe(-9.0) + " / " + describe(9.0), both},
        {0, CDDCommonVariant(1137), describe(-20.0) + " / " + describe(20.0), both},
        {0, CDDCommonVariant(1995), describe(-90.0) + " / " + describe(90.0), both},  // listed, but no row
        {4, CDDCommonVariant(1995), "int 1 / int 1", selectorOnly},                   // no case: integer 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // isOnline 1 fails the action condition in every case, and the group has no otherwise
        // branch.
        given({{"LSLevelUnit", CDDCommonVariant(c.selector)}, {"LevelUnit", c.unit}, {"isOnline", CDDCommonVariant(1)}});
        auto v = variable("MeasuredLevelAfterSimulation");
        EXPECT_EQ(bounds(*v), c.bounds);
        EXPECT_EQ(shell.lookups(), c.lookups);
        // Online: the list of offline-only methods is handed over empty.
        ASSERT_NE(v->getPostEditActions(), nullptr);
        EXPECT_EQ(v->getPostEditActions()->GetCount(), 0);
    }
    // Offline, both methods of the group are listed in row order.
    given({{"isOnline", CDDCommonVariant(0)}});
    EXPECT_EQ(actions(variable("MeasuredLevelAfterSimulation")->getPostEditActions()),
              (Names{"set_LSLevelUnit_offline", "set_LSTankContentUnit_offline"}));
}

TEST_F(FamilyTest, MarginRulesWidenTheReferencePairWithTheirOwnLookups) {
    // X: the pair that LevelType selects, twelve lookups, maximum first.
    given({{"LevelType", CDDCommonVariant(1)}, {"LinearPressureMin", CDDCommonVariant(0.0)},
           {"LinearPressureMax", CDDCommonVariant(200.0)}});
    auto x = variable("XValue00_00_00");
    EXPECT_EQ(bounds(*x), describe(0.0 - 200.0 * 0.1) + " / " + describe(200.0 + 200.0 * 0.1));
    // The lookups of one bound's pass: LevelType, then the selected pair read twice.
    const Names pass{"LevelType", "LinearPressureMin", "LinearPressureMax", "LinearPressureMin", "LinearPressureMax"};
    // The maximum is computed first: its pass plus one more read of the maximum, then the
    // minimum's pass plus one more read of the minimum, 12 lookups in all.
    Names expected = pass;
    expected.push_back("LinearPressureMax");
    expected.insert(expected.end(), pass.begin(), pass.end());
    expected.push_back("LinearPressureMin");
    EXPECT_EQ(shell.lookups(), expected);

    // An inverted pair: the minimum above the maximum, passed on as computed.
    given({{"LevelType", CDDCommonVariant(2)}, {"LinearLevelMin", CDDCommonVariant(100.0)},
           {"LinearLevelMax", CDDCommonVariant(0.0)}});
    // The distance is 100 even though the pair is inverted, so the results are 90 / 10, a minimum
    // above the maximum.
    EXPECT_EQ(bounds(*variable("XValue00_00_00")), describe(100.0 - 100.0 * 0.1) + " / " + describe(0.0 + 100.0 * 0.1));

    // Any other LevelType: the sensor limits.
    given({{"LevelType", CDDCommonVariant(7)}, {"Pressure1SensorLowLimit", CDDCommonVariant(0.0)},
           {"Pressure1SensorHighLimit", CDDCommonVariant(10.0)}});
    // LevelType 7 selects no pair, so the sensor limits 0 and 10 widen to -1 / 11.
    EXPECT_EQ(bounds(*variable("XValue00_00_00")), describe(0.0 - 10.0 * 0.1) + " / " + describe(10.0 + 10.0 * 0.1));
    EXPECT_EQ(shell.lookups().size(), 12u);

    // Y: the guard fails at OperatingMode, one lookup per bound, the fixed doubles.
    given({{"OperatingMode", CDDCommonVariant(0)}, {"TankContentMin", CDDCommonVariant(0.0)},
           {"TankContentMax", CDDCommonVariant(100.0)}});
    auto y = variable("YValue00_00_00");
    EXPECT_EQ(bounds(*y), describe(0.0) + " / " + describe(100.0));
    // The guard stops at OperatingMode 0, which is read once for each bound.
    EXPECT_EQ(shell.lookups(), (Names{"OperatingMode", "OperatingMode"}));
    // The guard holds with LevelType 1 (read twice): 18 lookups in all.
    given({{"OperatingMode", CDDCommonVariant(1)}, {"ConfigurationType", CDDCommonVariant(0)},
           {"LevelType", CDDCommonVariant(1)}});
    // The guard holds, so the tank limits 0 and 100 widen to -10 / 110.
    EXPECT_EQ(bounds(*variable("YValue00_00_00")), describe(0.0 - 100.0 * 0.1) + " / " + describe(100.0 + 100.0 * 0.1));
    EXPECT_EQ(shell.lookups().size(), 18u);
}

TEST_F(FamilyTest, BoundFromAnotherItemIsPassedOnUnchanged) {
    given({{"PaAiHiLim", CDDCommonVariant(42)}});
    auto v = variable("PaAiHiHiLim");
    // The other item's integer 42 is kept as an integer, while the constant bound stays a double.
    EXPECT_EQ(bounds(*v), "int 42 / " + describe(3.40282e38));
    EXPECT_EQ(v->getTypeInfo()->getEditFormat()->str(), ".4f");
    EXPECT_EQ(v->getTypeInfo()->getDisplayFormat()->str(), "e");
    // Only the referenced item is read; the constant bound makes no lookup.
    EXPECT_EQ(shell.lookups(), (Names{"PaAiHiLim"}));
}

TEST_F(FamilyTest, SelectorChoosesOneWholeEnumeratorListOrNone) {
    // Selector 2 gives the two mass units, 5 gives the shared pressure list of 21, and 3 matches
    // no case and gives none.
    for (const auto& [selector, count] : {std::pair{2, 2}, std::pair{5, 21}, std::pair{3, 0}}) {
        given({{"LSLevelUnit", CDDCommonVariant(selector)}});
        auto v = variable("LevelUnit");
        EXPECT_EQ(v->getTypeInfo()->enumerators().GetCount(), count) << selector;
        // The default comes from the row and does not depend on the selector.
        EXPECT_EQ(v->getTypeInfo()->getDefaultValue()->getInt(), 1012);
        // The selector is read once, whichever list it picks.
        EXPECT_EQ(shell.lookups(), (Names{"LSLevelUnit"}));
    }
}

TEST_F(FamilyTest, CollectionsArraysAndUnitRelationsNameTheirItemsInOrder) {
    auto collection = request<CDDCollection>("LinearisationVariables_00_00");
    EXPECT_EQ(collection->getLabel()->str(), "Dip Table");
    ASSERT_EQ(collection->getMemberSet()->GetCount(), 3);
    EXPECT_EQ(collection->getMemberSet()->GetAt(1).getKey().str(), "DD_B");
    EXPECT_EQ(collection->getMemberSet()->GetAt(1).getDefinition()->getName().str(), "StatusCallback_00");
    EXPECT_EQ(collection->getMemberSet()->GetAt(2).getDescription().str(), "");

    auto array = request<CDDItemArray>("XValue_00_00");
    EXPECT_EQ(array->getLabel()->str(), "");
    ASSERT_EQ(array->getElementSet()->GetCount(), 2);
    EXPECT_EQ(array->getElementSet()->items().at(1).getDefinition()->getName().str(), "XValue01_00_00");

    auto relation = request<CDDUnit>("Pressure1Unit_relation");
    EXPECT_EQ(relation->getUnit()->getName().str(), "Pressure1Unit");
    Names dependents;
    for (const CDDDefinition& d : relation->getReread()->items()) dependents.push_back(d.getName().str());
    EXPECT_EQ(dependents, (Names{"FlowMax", "PaAiHiHiLim", "FlowMax"}));  // order and repeats kept
    // Collections, arrays and unit relations read no values from the shell.
    EXPECT_TRUE(shell.lookups().empty());
}

TEST(FamilyRows, RowsWhoseFieldsDoNotFitAreRefused) {
    struct Case {
        VariableRow row;
        const char* fault;
    };
    // Each row breaks one rule, and the paired text must appear in the exception message.
    const Case cases[] = {
        {{.item = item::FlowMax, .size = 4, .formats = FormatForm::DefaultOnly}, "a size for a float"},
        {{.item = item::LevelUnit, .size = 2, .formats = FormatForm::DefaultOnly}, "formats on a type"},
        {{.item = item::FlowMax, .formats = FormatForm::EditThenDisplay}, "without its format"},
        {{.item = item::FlowMax, .formats = FormatForm::DefaultOnly, .defaultValue = integer(1)}, "default value"},
        {{.item = item::FlowMax, .formats = FormatForm::DefaultOnly, .range = unitRange(item::Pressure1Unit, kDisordered)},
         "out of its list's order"},
        {{.item = item::FlowMax, .handling = HandlingForm::Conditional, .formats = FormatForm::DefaultOnly},
         "write condition"},
        {{.item = item::isOnline, .size = 1, .formats = FormatForm::DefaultOnly, .enumerators = {{0, "No"}}},
         "not enumerated"},
    };
    // A case fails if the row is accepted, or if the message lacks the expected text.
    for (const Case& c : cases) {
        try {
            checkVariableRows(std::span(&c.row, 1));
            ADD_FAILURE() << "accepted: " << c.fault;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    // Two rows for the same item must be refused, even though each is valid alone.
    const VariableRow twice[] = {{.item = item::FlowMax, .formats = FormatForm::DefaultOnly},
                                 {.item = item::FlowMax, .formats = FormatForm::DefaultOnly}};
    EXPECT_THROW(checkVariableRows(twice), std::invalid_argument);
    // The rows of this test pass.
    EXPECT_TRUE(checkVariableRows(kRows));
}

// Registering the first row and then the first two adds FlowMax twice, so exactly one conflict is
// recorded, under FlowMax's ID.
TEST(FamilyRows, RegistryNotesAnItemGivenTwice) {
    ItemRegistry registry;
    addVariables(std::span(kRows, 1), registry);
    addVariables(std::span(kRows, 2), registry);
    const std::span<const int32_t> conflicts = registry.conflicts();
    EXPECT_EQ(std::vector<int32_t>(conflicts.begin(), conflicts.end()), std::vector<int32_t>{item::FlowMax.id});
    EXPECT_EQ(registry.conflictCount(), 1u);
}

}  // namespace
