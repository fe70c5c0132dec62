// A shell that, from inside a value lookup of an attribute request, asks for
// the attributes of the very same object again. The module holds nothing of
// the object across the lookup (the nested request replaces the variable's
// type and lists): the object ends as the request that finishes last, the
// outer one, fills it, whatever the nested request saw.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShellFixture.h"

namespace {

using dtmtest::ShellTest;

std::string text(const std::optional<CStrPP>& t) { return t ? "'" + t->str() + "'" : "-"; }

std::string names(const CDDDefinitionList* list) {
    if (!list) return "-";
    std::string out = "[";
    for (const CDDDefinition& d : list->items()) out += d.getName().str() + " ";
    return out + "]";
}

// Everything a variable or menu callback fills, as one text.
std::string snapshot(const CDDObject& object) {
    std::string out = "label " + text(object.getLabel()) + " help " + text(object.getHelp()) +
                      (object.getAttributesAvailable() ? " available" : "");
    if (const auto* v = dynamic_cast<const CDDVariable*>(&object)) {
        out += " read " + std::to_string(v->getHandling(eDDHandlingRead)) + " write " +
               std::to_string(v->getHandling(eDDHandlingWrite)) + " unit " + text(v->getConstantUnit()) +
               " pre-edit " + names(v->getPreEditActions()) + " post-edit " + names(v->getPostEditActions()) +
               " post-read " + names(v->getPostReadActions()) + " post-write " + names(v->getPostWriteActions());
        if (CDDType* t = v->getTypeInfo()) {
            out += " type " + std::to_string(t->getType()) + " formats " + text(t->getDisplayFormat()) + " " +
                   text(t->getEditFormat());
            for (const auto& [n, min] : t->getMinValues()) out += " min " + dtmtest::describe(min);
            for (const auto& [n, max] : t->getMaxValues()) out += " max " + dtmtest::describe(max);
            if (t->getDefaultValue()) out += " default " + dtmtest::describe(*t->getDefaultValue());
            for (const CDDEnumerator& e : t->getEnumeratorSet()->items())
                out += " enum " + std::to_string(e.getValue()) + " " + e.getDescription().str();
            for (const CDDBitEnumerator& b : t->getBitEnumeratorSet()->items())
                out += " bit " + std::to_string(b.getValue());
        }
    }
    if (const auto* m = dynamic_cast<const CDDMenu*>(&object)) {
        out += " pre-read " + names(m->getPreReadActions()) + " post-write " + names(m->getPostWriteActions());
        if (const CDDMenuItemList* items = m->getMenuItems())
            for (const CDDMenuItem& e : items->items()) out += " entry " + e.getItem().getName().str();
    }
    return out;
}

// At the first lookup of a request, the same request again on the same
// object; the nested request sees other values than the outer one.
class ReenteringShell : public dtmtest::ScriptedShell {
public:
    CAttributeCalculationBase* calculation = nullptr;
    CDDObject* object = nullptr;  // the object to re-enter with, once
    std::string nested;           // what the nested request left in it
    int depth = 0;

    CDDCommonVariant* getItemValue(int32_t context, const CDDDefinition& item) override {
        if (object && depth == 0) {
            CDDObject* same = std::exchange(object, nullptr);
            ++depth;
            calculation->calculateAttributes03(context, same);
            --depth;
            nested = snapshot(*same);
        }
        if (depth > 0) return new CDDCommonVariant(static_cast<int>(item.getID() % 5));
        return ScriptedShell::getItemValue(context, item);
    }
};

class ReentryTest : public ::testing::Test {
protected:
    void SetUp() override {
        calculation.reset(module.getAttributeCalculation());
        shell.calculation = calculation.get();
        calculation->init(&shell);
        calculation->buildCatalog();
        shell.setRecording(false);
    }
    void TearDown() override { calculation->exit(); }

    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    ReenteringShell shell;
    std::unique_ptr<CAttributeCalculationBase> calculation;
};

TEST_F(ReentryTest, TheRequestThatFinishesLastFillsTheObject) {
    int reentered = 0;
    int nestedDiffered = 0;
    for (const auto& catalogued : shell.objects()) {
        const CDDDefinition& definition = *catalogued->getcDefinition();
        if (definition.getKind() != eDDVariable && definition.getKind() != eDDMenu) continue;
        SCOPED_TRACE(definition.getName().str());
        const std::unique_ptr<CDDObject> plain(catalogued->clone());
        calculation->calculateAttributes01(0, plain.get());

        const std::unique_ptr<CDDObject> object(catalogued->clone());
        shell.object = object.get();
        shell.nested.clear();
        calculation->calculateAttributes01(0, object.get());
        if (shell.object) {
            shell.object = nullptr;  // a request without lookups
            continue;
        }
        ++reentered;
        EXPECT_EQ(snapshot(*object), snapshot(*plain));
        nestedDiffered += shell.nested != snapshot(*plain);
    }
    // Every variable and menu that reads other items' values re-entered.
    EXPECT_EQ(reentered, 315 + 5);
    // The nested requests mostly came to other results, which the outer one
    // then replaced.
    EXPECT_GT(nestedDiffered, 50);
}

}  // namespace
