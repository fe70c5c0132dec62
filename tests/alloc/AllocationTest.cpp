// What the module allocates, counted by this program's own operator new:
// init allocates nothing and cannot fail for want of memory, and no request
// does work on its first call that a second call would not do again (no
// table built, nothing parsed, nothing kept on first use).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "FailingAllocator.h"
#include "core/Catalog.h"
#include "module/AttributeCalculation.h"

namespace {

using alloc::allocationsOf;

// A runtime whose every answer is fixed, so that a method run allocates the
// same each time.
class QuietRuntime : public CMethodRuntime {
public:
    void beginMethod(int32_t, CCalculationHost*, const CDDDefinition&, int32_t) override {}
    int32_t endMethod() override { return 0; }
    void abortMethod(int32_t) override {}
    bool lastCommandFailed() override { return false; }
    void reportCommandFailure(int32_t) override {}
    bool addAbortMethod(const CStrPP&) override { return true; }
    float getFloatValue(const CStrPP&) override { return 1.5f; }
    bool assignInt(const CStrPP&, int32_t) override { return true; }
    int32_t getIntValue(const CStrPP&) override { return 1; }
    bool assignLong(const CStrPP&, int32_t) override { return true; }
    int32_t getLongValue(const CStrPP&) override { return 1; }
    void requestAbort() override {}
    bool removeAbortMethod(const CStrPP&) override { return true; }
    void commitValues() override {}
    bool assignVariable(const CStrPP&, const CStrPP&) override { return true; }
    void sendReadCommand(const CStrPP&) override {}
    void sendWriteCommand(const CStrPP&) override {}
};

// A shell that keeps the objects of the catalogue and answers every value
// lookup with a fixed value per item, recording nothing while counting.
class QuietShell : public CCalculationHost, public CItemCatalog, public CMessageSink {
public:
    CMethodRuntime* createMethodRuntime(int32_t) override { return new QuietRuntime; }
    CItemCatalog* getCatalog() override { return this; }
    CMessageSink* getMessageSink() override { return this; }
    bool putMessage(const CStrPP&) override { return true; }
    bool putObject(const CDDObject& object) override {
        objects[static_cast<std::size_t>(object.getcDefinition()->getID())].reset(object.clone());
        return true;
    }
    bool putTransactionRequestSet(const CDDTransactionRef&, const CDDDefinitionSet&) override { return true; }
    bool putTransactionReplySet(const CDDTransactionRef&, const CDDDefinitionSet&) override { return true; }
    bool putVariableSet(const CDDDefinition&, const CDDDefinitionSet&) override { return true; }
    CDDObject* getItemObject(int32_t, const CDDDefinition& item) override {
        const auto& object = objects[static_cast<std::size_t>(item.getID())];
        return object ? object->clone() : nullptr;
    }
    CDDCommonVariant* getItemValue(int32_t, const CDDDefinition& item) override {
        // Values that lead down different branches for different items.
        return new CDDCommonVariant(static_cast<int>(item.getID() % 3));
    }

    std::vector<std::unique_ptr<CDDObject>> objects =
        std::vector<std::unique_ptr<CDDObject>>(static_cast<std::size_t>(dtm::kItemCount) + 1);
};

// One program, fresh: the first init, then every request of every item made
// twice in a row. Anything built or kept on first use would show as a first
// call that allocates more than the second.
TEST(Allocation, NothingIsBuiltOnFirstUse) {
    QuietShell shell;
    CAttributeCalculation calc;
    EXPECT_EQ(allocationsOf([&] { calc.init(&shell); }), 0) << "init allocates nothing";
    EXPECT_EQ(allocationsOf([&] { calc.init(&shell); }), 0) << "nor does a second init";

    // Without any memory to be had, init still returns normally and does
    // its work.
    CAttributeCalculation starved;
    alloc::failAll(true);
    EXPECT_NO_THROW(starved.init(&shell));
    alloc::failAll(false);

    calc.buildCatalog();
    for (int32_t id = 1; id <= dtm::kItemCount; ++id) {
        const dtm::CatalogRow& row = dtm::catalogRow(id);
        SCOPED_TRACE(std::string(row.name));
        // Each call on a fresh copy of the catalogue's object: what an object
        // already holds changes what filling it again allocates.
        std::unique_ptr<CDDObject> object;
        auto twice = [&](auto request) {
            object.reset(shell.objects[static_cast<std::size_t>(id)]->clone());
            const long first = allocationsOf(request);
            object.reset(shell.objects[static_cast<std::size_t>(id)]->clone());
            EXPECT_EQ(allocationsOf(request), first);
        };
        twice([&] { calc.calculateAttributes05(7, object.get()); });
        switch (row.kind) {
            case eDDVariable: twice([&] { calc.calculateVariableValidity(7, object.get()); }); break;
            case eDDMenu: twice([&] { calc.calculateMenuValidity(7, object.get()); }); break;
            case eDDMethod:
                twice([&] { calc.calculateMethodValidity(7, object.get()); });
                twice([&] { calc.executeMethod(7, object.get(), 0, false); });
                break;
            default: break;
        }
    }

    starved.buildCatalog();
    const std::unique_ptr<CDDObject> unit(shell.objects[static_cast<std::size_t>(dtm::item::Pressure1Unit.id)]->clone());
    unit->putAttributesAvailable(false);
    starved.calculateAttributes01(0, unit.get());
    EXPECT_TRUE(unit->getAttributesAvailable());
}

}  // namespace
