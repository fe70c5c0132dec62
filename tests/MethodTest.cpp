// Methods as the shell sees them: their attributes, the runtime calls of a
// run in order, the values they leave, and the body frame's abort handling.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "items/ItemFamilies.h"
#include "module/AttributeCalculation.h"

namespace {

using dtmtest::ShellTest;
using Calls = std::vector<refshell::Call>;

class MethodTest : public ShellTest {
protected:
    // Clears the log after fetching the item, so later checks see only this run; 9 is the runtime
    // id, which appears first in beginMethod and createMethodRuntime, and startArgument becomes
    // beginMethod's third argument. The return value is the run's status, 0 on success.
    static int run(const std::string& method, bool continueOnFailure = false, int startArgument = 0) {
        auto object = item(method);
        shell().clearCalls();
        return calc().executeMethod(9, object.get(), startArgument, continueOnFailure);
    }
    // Unlike calls(), this list leaves out createMethodRuntime, which the full log holds first.
    static Calls runtime() { return shell().runtimeCalls(); }
};

TEST_F(MethodTest, Attributes) {
    struct Case {
        const char* method;
        const char* label;
        enumDDAccessType access;
    };
    // The _offline suffix gives offline access and is dropped from the label, as is the
    // updateDisplays_ prefix; the plain set_ methods keep their name as label.
    for (const Case& c : {Case{"updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE",
                               "PressureBasicSetupPage4_Visibility_VISIBLE", eDDAccessOnline},
                          Case{"updateDisplays_PressureBasicSetupPage3_Visibility_VISIBLE_offline",
                               "PressureBasicSetupPage3_Visibility_VISIBLE", eDDAccessOffline},
                          Case{"set_LSLevelUnit", "set_LSLevelUnit", eDDAccessOnline},
                          Case{"set_LSFLowUnit_offline", "set_LSFLowUnit", eDDAccessOffline}}) {
        SCOPED_TRACE(c.method);
        auto object = item(c.method);
        // calculateAttributes02 must hand back the same object it was given, filled in place.
        ASSERT_EQ(calc().calculateAttributes02(0, object.get()), object.get());
        const auto* method = dynamic_cast<const CDDMethod*>(object.get());
        EXPECT_EQ(method->getLabel()->str(), c.label);
        // Only class bit 12 may be set, a mask of 4096.
        EXPECT_EQ(method->methodClass().getMask(), 1u << 12);
        EXPECT_EQ(method->getAccess(), c.access);
        EXPECT_EQ(method->getValidity(), true);
        EXPECT_TRUE(method->getAttributesAvailable());
        EXPECT_TRUE(shell().lookups().empty());
    }
}

TEST_F(MethodTest, DisplayUpdateReadsItsFlagOnly) {
    // Both flag values must give the same trace: the method only reads its flag and sends no
    // command that could fail.
    for (bool continueOnFailure : {false, true}) {
        shell().reset();
        EXPECT_EQ(run("updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE_offline", continueOnFailure, 4), 0);
        EXPECT_EQ(runtime(),
                  (Calls{{"beginMethod", {"9", "updateDisplays_PressureBasicSetupPage6_Visibility_VISIBLE_offline", "4"}},
                         {"getIntValue", {"DVP_PressureBasicSetupPage6_Visibility_VISIBLE"}},
                         {"endMethod", {}},
                         {"delete", {}}}));
        EXPECT_EQ(shell().calls().front(), (refshell::Call{"createMethodRuntime", {"9"}}));
    }
}

TEST_F(MethodTest, LevelUnitSelectorOffline) {
    // Trace: OperatingMode 1, ConfigurationType 0 and LevelType 1 lead to selector value 5 and
    // copy Pressure1Unit into LevelUnit; only three values are read.
    given({{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"Pressure1Unit", 1138}});
    EXPECT_EQ(run("set_LSLevelUnit_offline"), 0);
    EXPECT_EQ(runtime(), (Calls{{"beginMethod", {"9", "set_LSLevelUnit_offline", "0"}},
                                {"getIntValue", {"OperatingMode"}},
                                {"getIntValue", {"ConfigurationType"}},
                                {"getIntValue", {"LevelType"}},
                                {"assignInt", {"LSLevelUnit", "5"}},
                                {"assignVariable", {"LevelUnit", "Pressure1Unit"}},
                                {"commitValues", {}},
                                {"endMethod", {}},
                                {"delete", {}}}));
    EXPECT_TRUE(shell().value("LSLevelUnit") == CDDCommonVariant(5));
    // assignVariable copies the current value, so LevelUnit holds Pressure1Unit's 1138 once
    // committed.
    EXPECT_TRUE(shell().value("LevelUnit") == CDDCommonVariant(1138));
}

// The selector each case assigns, and what the _offline twin adds.
TEST_F(MethodTest, SelectorCases) {
    struct Case {
        const char* method;
        std::vector<dtmtest::NamedValue> values;
        // reads counts getIntValue calls only, which shows how far each decision went before
        // assigning; for example, OperatingMode 7 stops after one read.
        Calls assignments;  // between the reads and the commit
        int reads;
    };
    // Several non-offline cases read but assign nothing, while their _offline twins also copy or
    // set the unit variable; FlowType -1 and 4 assign nothing even offline.
    const Case cases[] = {
        {"set_LSTankContentUnit", {{"OperatingMode", 0}}, {}, 1},
        {"set_LSLevelUnit_offline", {{"OperatingMode", 7}}, {}, 1},
        {"set_LSLevelUnit_offline", {{"OperatingMode", 1}, {"ConfigurationType", 2}},
         {{"assignInt", {"LSLevelUnit", "4"}}, {"assignVariable", {"LevelUnit", "OutUnitEasy"}}}, 2},
        {"set_LSTankContentUnit", {{"OperatingMode", 1}, {"ConfigurationType", 1}}, {}, 2},
        {"set_LSTankContentUnit", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}}, {}, 4},
        {"set_LSLevelUnit", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 2}},
         {}, 4},
        {"set_LSLevelUnit_offline",
         {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 0}, {"MeasurandLinear", 128}},
         {{"assignInt", {"LSLevelUnit", "2"}}, {"assignVariable", {"LevelUnit", "MassUnit"}}}, 4},
        {"set_LSTankContentUnit_offline",
         {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 5}},
         {{"assignInt", {"LSTankContentUnit", "2"}}, {"assignLong", {"TankContentUnit", "1342"}}}, 5},
        {"set_LSTankContentUnit_offline",
         {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 1}, {"MeasurandLinearized", 1}},
         {{"assignInt", {"LSTankContentUnit", "1"}}, {"assignVariable", {"TankContentUnit", "MassUnit"}}}, 5},
        {"set_LSLevelUnit_offline",
         {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}, {"MeasurandCombined", 5}},
         {{"assignInt", {"LSLevelUnit", "3"}}, {"assignLong", {"LevelUnit", "1342"}}}, 4},
        {"set_LSTotalizer1Unit_offline", {{"FlowType", 2}},
         {{"assignInt", {"LSTotalizer1Unit", "2"}}, {"assignVariable", {"Totalizer1Unit", "Totalizer1NormVolumeUnit"}}},
         1},
        {"set_LSTotalizer1Unit", {{"FlowType", 3}}, {{"assignInt", {"LSTotalizer1Unit", "3"}}}, 1},
        {"set_LSFLowUnit_offline", {{"FlowType", 0}},
         {{"assignInt", {"LSFLowUnit", "0"}}, {"assignVariable", {"FlowUnit", "MassFlowUnit"}}}, 1},
        {"set_LSFLowUnit_offline", {{"FlowType", -1}}, {}, 1},
        {"set_LSFLowUnit", {{"FlowType", 4}}, {}, 1},
    };
    for (const Case& c : cases) {
        // The index separates cases that share a method name.
        SCOPED_TRACE(std::string(c.method) + " case " + std::to_string(&c - cases));
        // Reset before each case so values and calls from the previous one cannot leak in.
        shell().reset();
        for (const auto& v : c.values) shell().setValue(v.name, v.value);
        EXPECT_EQ(run(c.method), 0);
        const Calls calls = runtime();
        // Four is the minimum run: begin, commit, end and delete with no reads.
        ASSERT_GE(calls.size(), 4u);
        // begin, reads and assignments, one commit, end, delete.
        EXPECT_EQ(calls.front().operation, "beginMethod");
        Calls assignments;
        int reads = 0;
        // Index 0 is beginMethod and the last three are commit, end and delete. For the nine-call
        // LevelUnitSelectorOffline trace, indices 1 to 5 are scanned, giving three reads and two
        // assignments.
        for (std::size_t i = 1; i + 3 < calls.size(); ++i) {
            // Any other operation counts as an assignment, so an unexpected call shows up as a
            // mismatch in the assignment list.
            if (calls[i].operation == "getIntValue")
                ++reads;
            else
                assignments.push_back(calls[i]);
        }
        EXPECT_EQ(reads, c.reads);
        EXPECT_EQ(assignments, c.assignments);
        // A commit is expected even when nothing was assigned.
        EXPECT_EQ(calls[calls.size() - 3], (refshell::Call{"commitValues", {}}));
        EXPECT_EQ(calls[calls.size() - 2], (refshell::Call{"endMethod", {}}));
    }
}

// The body frame, run on a calculation object of its own with statements
// that send commands, abort, or throw.
class MethodFrame : public ::testing::Test {
protected:
    // The shell and calculation are wired to each other; the test's own clone of the method object
    // keeps runs off the catalog entry, and the log is then cleared so setup work stays out of it.
    void SetUp() override {
        calc.init(&shell);
        calc.buildCatalog();
        shell.setCalculation(&calc);
        object.reset(shell.object(kMethod)->clone());
        shell.clearCalls();
    }
    // Each call builds a fresh registry holding one method row with the given statements under the
    // ReadTableFromDevice_00 id, then runs its body with runtime id 3 and start argument 0.
    int execute(dtm::MethodStatements statements, bool continueOnFailure) {
        const dtm::MethodRow rows[] = {{dtm::item::ReadTableFromDevice_00, "", 12, eDDAccessOnline, statements}};
        dtm::ItemRegistry registry;
        dtm::addMethods(rows, registry);
        const dtm::MethodBody& body = registry.body(dtm::item::ReadTableFromDevice_00.id);
        return body.run(calc, 3, object.get(), 0, continueOnFailure, body.row);
    }
    std::vector<std::string> operations() const {
        std::vector<std::string> ops;
        for (const auto& c : shell.runtimeCalls()) ops.push_back(c.operation);
        return ops;
    }
    static constexpr const char* kMethod = "ReadTableFromDevice_00";
    refshell::ReferenceShell shell;
    CAttributeCalculation calc;
    std::unique_ptr<CDDObject> object;
};

// The second assignment runs only if the frame keeps going after the send, so the committed value
// shows whether the run continued.
void assignSendAssign(dtm::MethodRun& run) {
    run.assignInt(dtm::item::LSLevelUnit, 1);
    run.sendWrite(dtm::item::write_LowLevelEasy);
    run.assignInt(dtm::item::LSLevelUnit, 2);
    run.commit();
}

TEST_F(MethodFrame, FailedSendAbortsUnlessTheRunContinues) {
    shell.failCommand("write_LowLevelEasy");
    // With continueOnFailure false, a failed send returns -2: the failure is reported with
    // argument 0, abortMethod gets -2, and the second assignment and the commit never happen.
    EXPECT_EQ(execute(&assignSendAssign, false), -2);
    EXPECT_EQ(operations(), (std::vector<std::string>{"beginMethod", "assignInt", "sendWriteCommand",
                                                      "lastCommandFailed", "reportCommandFailure", "abortMethod",
                                                      "endMethod", "delete"}));
    EXPECT_EQ(shell.runtimeCalls()[4].arguments, std::vector<std::string>{"0"});
    EXPECT_EQ(shell.runtimeCalls()[5].arguments, std::vector<std::string>{"-2"});
    // Without a commit the first assignment of 1 is not kept either.
    EXPECT_TRUE(shell.value("LSLevelUnit").isEmpty());  // nothing committed

    // The log is not cleared between the two runs, so only calls after this point are compared.
    const std::size_t before = shell.runtimeCalls().size();
    EXPECT_EQ(execute(&assignSendAssign, true), 0);
    const std::vector<std::string> ops = operations();
    EXPECT_EQ(std::vector<std::string>(ops.begin() + static_cast<long>(before), ops.end()),
              (std::vector<std::string>{"beginMethod", "assignInt", "sendWriteCommand", "lastCommandFailed",
                                        "assignInt", "commitValues", "endMethod", "delete"}));
    // Continuing past the failure reaches the commit, and the later assignment of 2 wins.
    EXPECT_TRUE(shell.value("LSLevelUnit") == CDDCommonVariant(2));
}

TEST_F(MethodFrame, SuccessfulSendGoesOnWhateverTheFlag) {
    // lastCommandFailed is still queried after a good send, but the run simply goes on.
    EXPECT_EQ(execute(&assignSendAssign, false), 0);
    EXPECT_EQ(operations(), (std::vector<std::string>{"beginMethod", "assignInt", "sendWriteCommand",
                                                      "lastCommandFailed", "assignInt", "commitValues", "endMethod",
                                                      "delete"}));
}

TEST_F(MethodFrame, ExplicitAbortAndAbortMethodGuard) {
    const auto statements = [](dtm::MethodRun& run) {
        run.addAbortMethod(dtm::item::abort_ReadTableFromDevice_00);
        run.abort();
    };
    // The status is not checked; only the order of the first four calls and the final delete are.
    execute(statements, false);
    const std::vector<std::string> ops = operations();
    ASSERT_GE(ops.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + 4),
              (std::vector<std::string>{"beginMethod", "addAbortMethod", "requestAbort", "abortMethod"}));
    EXPECT_EQ(ops.back(), "delete");
}

TEST_F(MethodFrame, OtherExceptionsPassThroughAndStillFreeTheRuntime) {
    const auto statements = [](dtm::MethodRun& run) {
        run.readInt(dtm::item::OperatingMode);
        throw std::runtime_error("shell failure");
    };
    // Exceptions other than the frame's abort propagate to the caller: endMethod is skipped, yet
    // the runtime is still deleted.
    EXPECT_THROW(execute(statements, false), std::runtime_error);
    EXPECT_EQ(operations(), (std::vector<std::string>{"beginMethod", "getIntValue", "delete"}));
}

}  // namespace
