#pragma once
// The module on a scripted shell of each test's own, for the tests where the
// shell answers differently within one request: every lookup of an item the
// test scripts takes the next value of its script (see ScriptedShell), so
// that a test sees which lookup each comparison or bound used. Requests go
// through the attribute operation `Operation`.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "ShellFixture.h"
#include "module/AttributeCalculation.h"

namespace dtmtest {

template <AttributeOperation Operation>
class ScriptedShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        calc.init(&shell);
        calc.buildCatalog();
        shell.clearCalls();
    }

    // A fresh copy of the item's catalogue object with its attributes asked
    // for; the calls recorded are this request's alone. Null, and a failure,
    // when there is no such item of that class.
    template <typename Object = CDDVariable>
    std::unique_ptr<Object> request(const char* name) {
        shell.clearCalls();
        const CDDObject* original = shell.object(name);
        std::unique_ptr<CDDObject> copy(original ? original->clone() : nullptr);
        if (!dynamic_cast<Object*>(copy.get())) {
            ADD_FAILURE() << "no item " << name << " of the class asked for";
            return nullptr;
        }
        std::unique_ptr<Object> object(static_cast<Object*>(copy.release()));
        EXPECT_EQ((calc.*Operation)(0, object.get()), object.get());
        return object;
    }

    ScriptedShell shell;
    CAttributeCalculation calc;
};

}  // namespace dtmtest
