// Mechanisms of the variable family that later members rely on, shown on
// rows made for the test: isOnline-dependent edit actions, bit enumerators,
// the maximum before the minimum, handling after the enumerators, and unit
// tables keyed by list position.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/ItemFamilies.h"
#include "refshell/ReferenceShell.h"

namespace {

constexpr double kMinimums[] = {-1.0, -2.0, -3.0};
constexpr double kMaximums[] = {1.0, 2.0, 3.0};
constexpr int32_t kCodes[] = {1138, 1137, 1995};
const dtm::UnitRangeTable kTable{.unitVariable = "Pressure1Unit",
                                 .unitCodes = kCodes,
                                 .minimums = kMinimums,
                                 .maximums = kMaximums,
                                 .elseMinimum = -9.0,
                                 .elseMaximum = 9.0};
constexpr dtm::ActionRow kPostEdit[] = {{"set_LSLevelUnit", "set_LSLevelUnit_offline"},
                                        {"updateDisplays_PressureBasicSetupPage2_Visibility_VISIBLE"}};

const dtm::VariableRow kRows[] = {
    // A float whose range follows a unit, maximum first, with edit actions.
    {.id = 422, .name = "FlowMax", .label = "Flow max", .classBits = {2},
     .handling = dtm::HandlingForm::Conditional, .writeCondition = "StatusLocking == 4",
     .type = eDDFloat, .formats = dtm::FormatForm::EditThenDisplay, .format = ".3f",
     .range = dtm::RangeForm::UnitTable, .unitTable = &kTable,
     .actions = {{dtm::ActionList::PostEdit, kPostEdit}}, .order = dtm::kMaximumFirst},
    // A bit-enumerated variable whose handling comes after its enumerators.
    {.id = 233, .name = "PaAiAlarmSumCurrent", .label = "Current", .help = "", .classBits = {9, 2},
     .handling = dtm::HandlingForm::Conditional, .writeCondition = "StatusLocking == 3",
     .type = eDDBitEnumerated, .size = 2, .defaultValue = dtm::integer(0),
     .bitEnumerators = {{0, "None"}, {0x8000, "Alarm"}},
     .order = dtm::kHandlingAfterEnumerators},
};

class FamilyTest : public ::testing::Test {
protected:
    void SetUp() override {
        calc.init(&shell);
        calc.buildCatalog();
        table.addTo(callbacks);
        shell.clearCalls();
    }
    std::unique_ptr<CDDVariable> request(const char* name) {
        std::unique_ptr<CDDVariable> v(dynamic_cast<CDDVariable*>(shell.object(name)->clone()));
        const AttributeCallback& cb = callbacks[static_cast<std::size_t>(v->getcDefinition()->getID())];
        EXPECT_EQ(cb.run(calc, 0, v.get(), cb.row), v.get());
        return v;
    }
    refshell::ReferenceShell shell;
    CAttributeCalculation calc;
    const dtm::VariableTable table{std::span<const dtm::VariableRow>(kRows)};
    dtm::CallbackTable callbacks{};
};

TEST_F(FamilyTest, UnitTableByPositionMaximumFirstAndOnlineActions) {
    struct Case {
        CDDCommonVariant unit;
        CDDCommonVariant online;
        double minimum, maximum;
        const char* firstAction;
    };
    const Case cases[] = {
        {CDDCommonVariant(1137), CDDCommonVariant(1), -2.0, 2.0, "set_LSLevelUnit"},
        {CDDCommonVariant(1995), CDDCommonVariant(0), -3.0, 3.0, "set_LSLevelUnit_offline"},
        {CDDCommonVariant(2), CDDCommonVariant(), -9.0, 9.0, "set_LSLevelUnit"},  // a position, not a code
        {CDDCommonVariant(1137.5), CDDCommonVariant(0), -9.0, 9.0, "set_LSLevelUnit_offline"},
        {CDDCommonVariant(), CDDCommonVariant(0), -9.0, 9.0, "set_LSLevelUnit_offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        shell.setValue("Pressure1Unit", c.unit);
        shell.setValue("isOnline", c.online);
        shell.setValue("StatusLocking", CDDCommonVariant(4));
        shell.clearCalls();
        auto v = request("FlowMax");
        const CDDType& type = *v->getTypeInfo();
        EXPECT_EQ(type.getMinValues().at(0).getDouble(), c.minimum);
        EXPECT_EQ(type.getMaxValues().at(0).getDouble(), c.maximum);
        EXPECT_EQ(type.getEditFormat()->str(), ".3f");
        EXPECT_TRUE(v->getHandling(eDDHandlingWrite));
        ASSERT_NE(v->getPostEditActions(), nullptr);
        EXPECT_EQ(v->getPostEditActions()->GetAt(0).getName().str(), c.firstAction);
        EXPECT_EQ(v->getPostEditActions()->GetAt(1).getName().str(),
                  "updateDisplays_PressureBasicSetupPage2_Visibility_VISIBLE");
        EXPECT_EQ(shell.lookups(),
                  (std::vector<std::string>{"StatusLocking", "Pressure1Unit", "Pressure1Unit", "isOnline"}));
    }
}

TEST_F(FamilyTest, BitEnumeratorsKeepTheirMethodDefinitionAfterTheRequest) {
    shell.setValue("StatusLocking", CDDCommonVariant(2));
    auto v = request("PaAiAlarmSumCurrent");
    const CDDType& type = *v->getTypeInfo();
    EXPECT_EQ(type.getMaxBitEnumIndex(), 0);
    ASSERT_EQ(type.bitEnumerators().GetCount(), 2);
    EXPECT_EQ(type.bitEnumerators().GetAt(1).getValue(), 0x8000);
    EXPECT_EQ(type.bitEnumerators().GetAt(1).getDescription().str(), "Alarm");
    EXPECT_TRUE(type.bitEnumerators().GetAt(1).getMethod().has_value());
    EXPECT_EQ(v->variableClass().getMask(), (1u << 9) | (1u << 2));
    EXPECT_FALSE(v->getHandling(eDDHandlingWrite));
    EXPECT_TRUE(v->getHandling(eDDHandlingRead));
    EXPECT_EQ(type.getDefaultValue()->getInt(), 0);
    EXPECT_FALSE(type.getScalingFactor().has_value());
}

TEST(FamilyRows, RowsThatDoNotMatchTheCatalogueAreRefused) {
    const dtm::VariableRow wrongName[] = {{.id = 422, .name = "FlowMaximum", .type = eDDFloat}};
    const dtm::VariableRow wrongType[] = {{.id = 422, .name = "FlowMax", .type = eDDUnsigned}};
    const dtm::VariableRow badCondition[] = {{.id = 422, .name = "FlowMax", .handling = dtm::HandlingForm::Conditional,
                                              .writeCondition = "NoSuchItem == 1", .type = eDDFloat}};
    EXPECT_THROW(dtm::VariableTable({std::span<const dtm::VariableRow>(wrongName)}), std::invalid_argument);
    EXPECT_THROW(dtm::VariableTable({std::span<const dtm::VariableRow>(wrongType)}), std::invalid_argument);
    EXPECT_THROW(dtm::VariableTable({std::span<const dtm::VariableRow>(badCondition)}), std::invalid_argument);
}

}  // namespace
