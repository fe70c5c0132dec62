// Requests by item id: attribute and method requests for ids the module does
// not answer, requests outside the calling order, and the per-request list.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/ItemIndex.h"
#include "core/TempObjectList.h"

namespace {

using dtmtest::ShellTest;
using dtmtest::AttributeOperation;
using dtmtest::kAttributeOperations;

class RoutingTest : public ShellTest {};


TEST_F(RoutingTest, NegativeIdsComeBackUnchangedWithoutAnyCall) {
    auto object = fakeObject(-5);
    for (AttributeOperation op : kAttributeOperations) {
        EXPECT_EQ((calc().*op)(7, object.get()), object.get());
    }
    EXPECT_FALSE(calc().calculateVariableValidity(7, object.get()));
    EXPECT_FALSE(calc().calculateMenuValidity(7, object.get()));
    EXPECT_FALSE(calc().calculateMethodValidity(7, object.get()));
    EXPECT_EQ(calc().executeMethod(7, object.get(), 0, false), -1);
    EXPECT_TRUE(shell().calls().empty());
    EXPECT_FALSE(object->getAttributesAvailable());
}

TEST_F(RoutingTest, UnknownIdsAreReportedAndAnsweredWithTheObjectUnchanged) {
    for (int32_t id : {0, 1547, 100000}) {
        auto object = fakeObject(id, "stranger");
        for (AttributeOperation op : kAttributeOperations) EXPECT_EQ((calc().*op)(0, object.get()), object.get());
        EXPECT_FALSE(object->getAttributesAvailable());
        EXPECT_EQ(calc().executeMethod(0, object.get(), 0, false), -1);
    }
    ASSERT_FALSE(shell().messages().empty());
    EXPECT_EQ(shell().messages().front(), ":   0,  0 : illegal object ID (calculate attributes) for object stranger");
    EXPECT_EQ(shell().messages().back(), ":   0,  0 : illegal method ID (execute)");
}

TEST_F(RoutingTest, ExecuteMethodRefusesOtherKinds) {
    auto variable = item("OperatingMode");
    EXPECT_EQ(calc().executeMethod(3, variable.get(), 1, true), -1);
    ASSERT_EQ(shell().messages().size(), 1u);
    EXPECT_EQ(shell().messages()[0], ":   0,  0 : illegal method ID (execute)");
    // The message reaches the sink through the host.
    const auto& calls = shell().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].operation, "getMessageSink");
    EXPECT_EQ(calls[1].operation, "putMessage");
}

TEST_F(RoutingTest, AnObjectOfAnotherClassThanItsItemIsAnsweredAsAnUnknownId) {
    // A menu object carrying a variable's id, a variable object carrying a
    // menu's and a method's id.
    const int32_t variableId = dtm::findItem("PaTbPrimaryValueValue")->id;
    const int32_t menuId = dtm::findItem("Root")->id;
    const int32_t methodId = dtm::findItem("set_isOnline")->id;
    CDDMenu menu(CDDDefinition(variableId, "PaTbPrimaryValueValue", eDDVariable));
    CDDVariable variable(CDDDefinition(menuId, "Root", eDDMenu));
    CDDVariable notAMethod(CDDDefinition(methodId, "set_isOnline", eDDMethod));
    for (CDDObject* object : std::initializer_list<CDDObject*>{&menu, &variable, &notAMethod}) {
        for (AttributeOperation op : kAttributeOperations) EXPECT_EQ((calc().*op)(0, object), object);
        EXPECT_FALSE(object->getAttributesAvailable());
        EXPECT_FALSE(object->getLabel().has_value());
    }
    EXPECT_EQ(calc().executeMethod(0, &notAMethod, 0, false), -1);
    EXPECT_TRUE(shell().lookups().empty());
    EXPECT_EQ(shell().messages().front(),
              ":   0,  0 : illegal object ID (calculate attributes) for object PaTbPrimaryValueValue");
    EXPECT_EQ(shell().messages().back(), ":   0,  0 : illegal method ID (execute)");
}

// A shell that builds the catalogue again from inside a value lookup.
class RebuildingShell : public refshell::ReferenceShell {
public:
    CDDCommonVariant* getItemValue(int32_t context, const CDDDefinition& item) override {
        if (rebuilds > 0) {
            --rebuilds;
            calculation()->buildCatalog();
        }
        return ReferenceShell::getItemValue(context, item);
    }
    int rebuilds = 0;
};

TEST(RoutingLifecycle, ABuildInsideARequestLeavesTheRequestItsDefinitions) {
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    RebuildingShell shell;
    CAttributeCalculationBase* calc = module.getAttributeCalculation();
    shell.setCalculation(calc);
    calc->init(&shell);
    calc->buildCatalog();
    std::unique_ptr<CDDObject> object(shell.object("PaTbPrimaryValueValue")->clone());
    shell.clearCalls();
    calc->calculateAttributes01(0, object.get());
    const std::vector<std::string> lookups = shell.lookups();
    ASSERT_FALSE(lookups.empty());

    // The first two lookups of the same request rebuild the catalogue: the
    // request goes on with the same lookups and the same answer.
    std::unique_ptr<CDDObject> again(shell.object("PaTbPrimaryValueValue")->clone());
    shell.rebuilds = 2;
    shell.clearCalls();
    calc->calculateAttributes01(0, again.get());
    EXPECT_EQ(shell.lookups(), lookups);
    EXPECT_TRUE(again->getAttributesAvailable());
    EXPECT_EQ(again->getLabel(), object->getLabel());
    calc->exit();
    delete calc;
}

// A shell that ends the session while the catalogue is being built.
class ExitingShell : public refshell::ReferenceShell {
public:
    bool putObject(const CDDObject& object) override {
        if (objects().size() + 1 == exitAt) calculation()->exit();
        return ReferenceShell::putObject(object);
    }
    std::size_t exitAt = 0;
};

TEST(RoutingLifecycle, AnExitDuringTheBuildEndsTheCallsToTheShell) {
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    ExitingShell shell;
    CAttributeCalculationBase* calc = module.getAttributeCalculation();
    shell.setCalculation(calc);
    calc->init(&shell);
    shell.exitAt = 10;
    calc->buildCatalog();
    // The object in hand goes out; nothing after it.
    EXPECT_EQ(shell.objects().size(), 10u);
    EXPECT_TRUE(shell.transactionSets().empty());
    EXPECT_TRUE(shell.variableSets().empty());
    EXPECT_EQ(shell.calls().back().operation, "putObject");
    // A new session builds the whole catalogue.
    shell.exitAt = 0;
    calc->init(&shell);
    calc->buildCatalog();
    EXPECT_EQ(shell.objects().size(), 10u + 1546u);
    EXPECT_EQ(shell.variableSets().size(), 610u);
    delete calc;
}

// A shell whose value lookup of one item throws.
struct ShellFault {};
class ThrowingShell : public refshell::ReferenceShell {
public:
    CDDCommonVariant* getItemValue(int32_t context, const CDDDefinition& item) override {
        if (item.getName().str() == throwFor) throw ShellFault{};
        return ReferenceShell::getItemValue(context, item);
    }
    std::string throwFor;
};

TEST(RoutingLifecycle, AnExceptionOfTheShellPassesThroughAndLeavesNothingBehind) {
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    ThrowingShell shell;
    CAttributeCalculationBase* calc = module.getAttributeCalculation();
    calc->init(&shell);
    calc->buildCatalog();
    // The edit actions of the pressure unit follow isOnline: the list in the
    // making, and the lock state's value, go when the lookup throws.
    shell.throwFor = "isOnline";
    std::unique_ptr<CDDObject> object(shell.object("Pressure1Unit")->clone());
    EXPECT_THROW(calc->calculateAttributes01(0, object.get()), ShellFault);
    // (The write rule reads the lock state twice; the throwing lookup is not
    // recorded.)
    EXPECT_EQ(shell.lookups(), (std::vector<std::string>{"StatusLocking", "StatusLocking"}));
    // The module goes on answering.
    shell.throwFor.clear();
    EXPECT_EQ(calc->calculateAttributes01(0, object.get()), object.get());
    EXPECT_TRUE(object->getAttributesAvailable());
    delete calc;
}

TEST(RoutingLifecycle, RequestsOutsideTheCallingOrderNeverCrash) {
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    refshell::ReferenceShell first, second;
    CAttributeCalculationBase* calc = module.getAttributeCalculation();
    EXPECT_TRUE(calc->isReady());
    CDDVariable variable(CDDDefinition(537, "OperatingMode", eDDVariable));
    CDDMethod method(CDDDefinition(54, "updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE", eDDMethod));
    // Before init: no host, nothing to report to.
    EXPECT_EQ(calc->calculateAttributes01(0, &variable), &variable);
    EXPECT_TRUE(calc->calculateMethodValidity(0, &method));  // constant conditions need nothing
    EXPECT_EQ(calc->executeMethod(0, &method, 0, false), -1);
    // A second init keeps only the second host.
    calc->init(&first);
    calc->init(&second);
    // Before the build a request is refused through the second host.
    EXPECT_EQ(calc->executeMethod(0, &method, 0, false), -1);
    EXPECT_TRUE(first.calls().empty());
    EXPECT_EQ(second.messages().size(), 1u);
    calc->buildCatalog();
    EXPECT_TRUE(first.calls().empty());
    EXPECT_EQ(second.objects().size(), 1546u);
    // After exit: the host is forgotten, nothing is called.
    calc->exit();
    second.clearCalls();
    EXPECT_EQ(calc->calculateAttributes05(0, &variable), &variable);
    EXPECT_FALSE(calc->calculateVariableValidity(0, &method));
    EXPECT_EQ(calc->executeMethod(0, &method, 0, false), -1);
    EXPECT_TRUE(second.calls().empty());
    delete calc;
}

TEST(TempObjectList, DeletesNewestFirstAndSkipsNull) {
    std::vector<int> deleted;
    struct Tracked {
        std::vector<int>* log;
        int n;
        ~Tracked() { log->push_back(n); }
    };
    {
        dtm::CTempObjectList list;
        auto* a = new Tracked{&deleted, 1};
        EXPECT_EQ(list.adopt(a), a);
        list.adopt(static_cast<Tracked*>(nullptr));
        list.adopt(new Tracked{&deleted, 2});
        list.adopt(new CDDCommonVariant(3));
        list.adopt(new Tracked{&deleted, 3});
    }
    EXPECT_EQ(deleted, (std::vector<int>{3, 2, 1}));
    { dtm::CTempObjectList empty; }
}

}  // namespace
