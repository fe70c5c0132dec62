// The download and upload lists, the lock and service methods and the
// service items as the shell sees them: a whole download and upload through
// the simulated device, every method body's calls on its runtime with every
// checked send failing in turn, the software-lock edit pair, the
// data-handling cycle, and the attributes that other items' or the
// information object's attributes must match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "shellapi/ModuleInterfaces.h"

namespace {

using dtmtest::NamedValue;
using dtmtest::ShellTest;
using Calls = std::vector<refshell::Call>;
using Names = std::vector<std::string>;

// Context id passed to every executeMethod and attribute calculation. It reappears as the string
// "9" in beginMethod and createMethodRuntime.
constexpr int32_t kContext = 9;
// Start argument given to executeMethod; framed expects it as beginMethod's third argument, "3".
constexpr int kStartArgument = 3;

Names names(const std::vector<CDDDefinition>& definitions) {
    Names out;
    for (const CDDDefinition& d : definitions) out.push_back(d.getName().str());
    return out;
}
Names names(const CDDDefinitionList* list) { return list ? names(list->items()) : Names{"<none>"}; }
Names names(const CDDDefinitionSet* set) { return set ? names(set->items()) : Names{"<none>"}; }

// "%a" prints the double in hexadecimal floating form, which is exact. Two limits therefore match
// only if they are the same double, for example 100000.00000000001 and 1e5 print differently.
std::string bits(double d) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%a", d);
    return buffer;
}

// All helpers are static, so lambdas and other static helpers can call them without a fixture
// object.
class TransferItemsTest : public ShellTest {
protected:
    // Runs a method the way executeMethod is called; the calls made before
    // are forgotten.
    static int run(const std::string& method, bool continueOnFailure = false) {
        // The log is cleared after the item is fetched, so the fetch's own calls stay out of what
        // lastRun() and shell().calls() show.
        auto object = item(method);
        shell().clearCalls();
        // The result is what the tests compare: 0 when the body ends normally, -2 when it aborts,
        // and -1 for an item that is no method.
        return calc().executeMethod(kContext, object.get(), kStartArgument, continueOnFailure);
    }
    // The runtime calls of one run: the frame around the statements.
    static Calls framed(const std::string& method, const Calls& statements, const Calls& ending = {}) {
        // Example: framed("set_isOnline", s) is beginMethod {"9", "set_isOnline", "3"}, then s,
        // then the ending (such as reportCommandFailure and abortMethod), then endMethod and
        // delete.
        Calls calls{{"beginMethod", {std::to_string(kContext), method, std::to_string(kStartArgument)}}};
        calls.insert(calls.end(), statements.begin(), statements.end());
        calls.insert(calls.end(), ending.begin(), ending.end());
        calls.push_back({"endMethod", {}});
        calls.push_back({"delete", {}});
        return calls;
    }
    // The runtime calls of the last run, from its beginMethod on.
    static Calls lastRun() {
        const Calls& all = shell().runtimeCalls();
        // The scan starts one past the last call and steps back until it stands on a beginMethod
        // or reaches the first call. For [A, beginMethod, X, Y] it returns [beginMethod, X, Y];
        // with no beginMethod at all it returns the whole log.
        auto begin = all.end();
        while (begin != all.begin() && (begin == all.end() || begin->operation != "beginMethod")) --begin;
        return Calls(begin, all.end());
    }
    template <typename Object>
    static std::unique_ptr<Object> attributes(const std::string& name) {
        // The calculation must hand back the same object it was given and mark its attributes
        // available. Only then is it cast to the requested kind.
        std::unique_ptr<CDDObject> object = item(name);
        shell().clearCalls();
        EXPECT_EQ(calc().calculateAttributes05(kContext, object.get()), object.get());
        EXPECT_TRUE(object->getAttributesAvailable());
        auto* typed = dynamic_cast<Object*>(object.get());
        EXPECT_NE(typed, nullptr) << name;
        // On a failed cast, object still owns the item and deletes it here.
        if (!typed) return nullptr;
        // Ownership moves to the typed pointer; release first so the object is not deleted twice.
        object.release();
        return std::unique_ptr<Object>(typed);
    }

    // The write (or read) commands that carry a variable.
    static Names carriers(const std::string& variable, bool write) {
        // Walks the sets in registration order (ascending id), keeping only commands with the
        // wanted prefix. It lists each whose request (write) or reply (read) holds the variable.
        Names commands;
        for (const refshell::TransactionSets& sets : shell().transactionSets()) {
            const std::string command = sets.command.getName().str();
            if (command.rfind(write ? "write_" : "read_", 0) != 0) continue;
            const auto& list = write ? sets.request : sets.reply;
            // An absent side carries nothing, so the command is skipped.
            if (!list) continue;
            for (const CDDDefinition& d : *list)
                if (d.getName().str() == variable) {
                    commands.push_back(command);
                    // Stops at the first match, so a variable listed twice in one reply still
                    // names that command once.
                    break;
                }
        }
        return commands;
    }
};

// --- Every body, and every checked send in it failing ----------------------

struct BodyCase {
    // The method's item name, as passed to run().
    std::string method;
    std::vector<NamedValue> values;  // in the shell and the device
    Calls statements;                // the runtime calls of a run that succeeds
    bool goesOn = false;             // an abort method: a failed send is reported, the run goes on
};

// A checked send as the runtime sees it: the send with its command, then the query
// lastCommandFailed.
Calls send(const std::string& operation, const std::string& command) {
    return {{operation, {command}}, {"lastCommandFailed", {}}};
}
// Takes the left list by value and appends, so chained + builds one list left to right.
Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The expected runtime calls of each method run that succeeds, with the values each needs in both
// the shell and the device.
std::vector<BodyCase> bodyCases() {
    // commitValues follows each assignment group.
    const Calls commit{{"commitValues", {}}};
    std::vector<BodyCase> cases = {
        {"method_Check_HW_Lock", {{"SwitchStatus", 0}},
         send("sendReadCommand", "read_SwitchStatus") + Calls{{"getLongValue", {"SwitchStatus"}}}},
        {"method_Backup_Locking_Code", {{"SWLock_DIAGNOSTIC", 4711}},
         send("sendReadCommand", "read_SWLock_DIAGNOSTIC") +
             Calls{{"getLongValue", {"SWLock_DIAGNOSTIC"}}, {"assignLong", {"SWLock_BACKUP", "4711"}}} + commit},
        {"method_Unlock_before_writing_to_device", {},
         Calls{{"assignLong", {"SWLock_LOCAL", "8026"}}} + commit + Calls{{"assignLong", {"SWLock", "8026"}}} +
             commit + send("sendWriteCommand", "write_SWLock")},
        {"method_pre_download", {{"OperatingMode", 1}, {"ConfigurationType", 0}, {"LevelType", 2}},
         Calls{{"getIntValue", {"OperatingMode"}}, {"getIntValue", {"ConfigurationType"}}, {"getIntValue", {"LevelType"}},
               {"assignLong", {"StatusCallback_00", "0"}}} +
             commit + Calls{{"assignLong", {"StatusCallback_00", "15"}}} + commit +
             Calls{{"assignLong", {"StatusCallback_00", "16"}}} + commit},
        {"method_Restore_Locking_Code", {{"SWLock_BACKUP", 1234}},
         Calls{{"getLongValue", {"SWLock_BACKUP"}}, {"assignLong", {"SWLock", "1234"}}} + commit +
             send("sendWriteCommand", "write_SWLock") + send("sendReadCommand", "read_StatusLocking")},
        {"method_post_upload", {}, Calls{{"assignLong", {"StatusCallback_00", "14"}}} + commit},
        {"abort_method_post_download", {},
         Calls{{"assignVariable", {"LinearizationTableSelection", "LinearizationTableSelection_BACKUP"}}} + commit +
             send("sendWriteCommand", "write_LinearizationTableSelection") +
             Calls{{"assignVariable", {"LinearisationTableMode", "LinMode"}}} + commit +
             send("sendWriteCommand", "write_LinearisationTableMode") +
             Calls{{"assignLong", {"StatusCallback_00", "21"}}} + commit,
         true},
        {"write_SWLock_StatusLocking", {{"SWLock", 40693}},
         Calls{{"getLongValue", {"SWLock"}}, {"getLongValue", {"SWLock"}}, {"assignLong", {"SWLock", "40693"}}} +
             commit + send("sendWriteCommand", "write_SWLock")},
        {"Syn_SWLock_StatusLocking", {{"SWLock", 8026}},
         Calls{{"getLongValue", {"SWLock"}}, {"assignLong", {"StatusLocking", "3"}}} + commit},
        {"post_edit_phys_tag_desc", {}, Calls{{"assignVariable", {"PaPbTagDesc", "phys_tag_desc"}}} + commit},
        {"post_write_DatHandling", {}, Calls{{"assignVariable", {"DatHandling_LOCAL", "DatHandling"}}} + commit},
        {"post_read_TessalyAvailable", {{"DatHandling_LOCAL", 2}, {"DatHandling", 0}},
         Calls{{"getIntValue", {"DatHandling_LOCAL"}}} + send("sendReadCommand", "read_DatHandling") +
             Calls{{"getIntValue", {"DatHandling"}},
                   {"assignVariable", {"DatHandling_LOCAL", "DatHandling"}},
                   {"assignVariable", {"DatHandling_DIAGNOSTIC", "DatHandling"}}} +
             commit},
        {"write_UnitDensity_DensityUnitEasy", {{"OperatingMode", 1}, {"ConfigurationType", 2}},
         Calls{{"getIntValue", {"OperatingMode"}}, {"getIntValue", {"ConfigurationType"}}} +
             send("sendWriteCommand", "write_DensityUnitEasy")},
        {"update_VirtualLevelUnitDensity", {{"OperatingMode", 1}, {"ConfigurationType", 0}},
         Calls{{"getIntValue", {"OperatingMode"}},
               {"getIntValue", {"ConfigurationType"}},
               {"assignVariable", {"VirtualLevelUnitDensity", "DensityUnit"}}} +
             commit + Calls{{"getFloatValue", {"VirtualLevelAdjustDensity"}}} +
             send("sendReadCommand", "read_VirtualLevelAdjustDensity")},
        {"update_PaPbPaSetUnitToBus", {},
         send("sendReadCommand", "read_PaTbPrimaryValueUnit") +
             Calls{{"assignVariable", {"PaAiOutScaleUnitsIndex", "PaTbPrimaryValueUnit"}}} + commit +
             send("sendReadCommand", "read_PaAiOutScale")},
        {"update_FlowUnits", {}, send("sendReadCommand", "read_FlowUnit")},
        {"set_isOnline", {}, Calls{{"assignInt", {"isOnline", "1"}}} + commit},
    };
    // The four unit updates share one shape: write their own unit, then read FlowUnit and the
    // primary value unit. Added to the 17 cases above, they make 21.
    for (const std::string unit : {"MassFlowUnit", "NormFlowUnit", "VolumeFlowUnit", "StandardFlowUnit"})
        cases.push_back({"update_" + unit, {},
                         send("sendWriteCommand", "write_" + unit) + send("sendReadCommand", "read_FlowUnit") +
                             send("sendReadCommand", "read_PaTbPrimaryValueUnit")});
    return cases;
}

// Every body aborts at a failed send unless told to continue; the abort
// method of the post-download write reports it and restores the rest.
TEST_F(TransferItemsTest, EveryBodyAbortsAtEachFailedSendUnlessItContinues) {
    // Matches the 21 methods checked in MethodAttributes.
    const std::vector<BodyCase> cases = bodyCases();
    EXPECT_EQ(cases.size(), 21u);
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.method);
        // Each run starts again from reset and the case's values, set alike in shell and device,
        // so the device answers with what the shell holds.
        const auto prepare = [&c] {
            shell().reset();
            for (const NamedValue& v : c.values) {
                shell().setValue(v.name, v.value);
                shell().setDeviceValue(v.name, v.value);
            }
        };
        prepare();
        EXPECT_EQ(run(c.method), 0);
        EXPECT_EQ(lastRun(), framed(c.method, c.statements));
        // shell().calls(), not only the runtime log, begins with creating the runtime for this
        // context.
        EXPECT_EQ(shell().calls().front(), (refshell::Call{"createMethodRuntime", {std::to_string(kContext)}}));
        // Each checked send of the successful run is failed in turn, three ways: as it runs by
        // default, and with continueOnFailure set.
        for (std::size_t i = 0; i < c.statements.size(); ++i) {
            const refshell::Call& call = c.statements[i];
            if (call.operation != "sendReadCommand" && call.operation != "sendWriteCommand") continue;
            const std::string command = call.arguments.at(0);
            SCOPED_TRACE(command);
            prepare();
            shell().failCommand(command);
            if (c.goesOn) {
                EXPECT_EQ(run(c.method), 0);
                Calls reported = c.statements;
                // Position i is the send and i+1 its lastCommandFailed, so the report goes right
                // after it. Example: in abort_method_post_download, the first send is at 2, the
                // query at 3, and the report at 4; the rest of the body then follows unchanged.
                reported.insert(reported.begin() + static_cast<std::ptrdiff_t>(i + 2), {"reportCommandFailure", {"0"}});
                EXPECT_EQ(lastRun(), framed(c.method, reported));
            } else {
                // Without continuing, the run returns -2. The expected log is cut after the failed
                // send's query and ends with the report and abortMethod -2.
                EXPECT_EQ(run(c.method), -2);
                // Example: in method_Restore_Locking_Code, failing write_SWLock keeps entries 0 to
                // 4 (getLongValue, assignLong, commitValues, sendWriteCommand, lastCommandFailed),
                // and read_StatusLocking is never sent.
                const Calls upToTheTest(c.statements.begin(),
                                        c.statements.begin() + static_cast<std::ptrdiff_t>(i + 2));
                EXPECT_EQ(lastRun(),
                          framed(c.method, upToTheTest, {{"reportCommandFailure", {"0"}}, {"abortMethod", {"-2"}}}));
            }
            prepare();
            shell().failCommand(command);
            // With continueOnFailure, the failure is neither reported nor acted on: the log equals
            // the successful run's.
            EXPECT_EQ(run(c.method, true), 0);
            EXPECT_EQ(lastRun(), framed(c.method, c.statements));
        }
    }
}

// --- The lock methods ------------------------------------------------------

TEST_F(TransferItemsTest, HardwareLockOnAbortsWithoutACommandFailure) {
    // A device switch of 1 aborts whether or not failures are to be continued. The read itself
    // succeeds, so no command failure is reported.
    for (bool continueOnFailure : {false, true}) {
        shell().reset();
        shell().setDeviceValue("SwitchStatus", 1);
        EXPECT_EQ(run("method_Check_HW_Lock", continueOnFailure), -2);
        // requestAbort comes straight after the switch value is read, then abortMethod -2.
        EXPECT_EQ(lastRun(), framed("method_Check_HW_Lock",
                                    send("sendReadCommand", "read_SwitchStatus") +
                                        Calls{{"getLongValue", {"SwitchStatus"}}, {"requestAbort", {}},
                                              {"abortMethod", {"-2"}}}));
    }
    // A failed read on continue: the shell's current position decides.
    shell().reset();
    // The switch is set only in the shell and the device read fails. Going on, the body tests the
    // shell's value 1 and still aborts.
    shell().setValue("SwitchStatus", 1);
    shell().failCommand("read_SwitchStatus");
    EXPECT_EQ(run("method_Check_HW_Lock", true), -2);
    // Entry 4 follows beginMethod, the send, lastCommandFailed and getLongValue.
    EXPECT_EQ(lastRun().at(4), (refshell::Call{"requestAbort", {}}));
}

TEST_F(TransferItemsTest, PreDownloadMarksOnlyALinearisedLevelTable) {
    struct Case {
        int operatingMode, configurationType, levelType;
        bool marks;
    };
    // Only mode 1, configuration 0 and level type 1 or 2 mark. The other cases each change one of
    // those three values, or use level type 3 or mode 2.
    for (const Case& c : {Case{1, 0, 1, true}, Case{1, 0, 2, true}, Case{1, 0, 0, false}, Case{0, 0, 1, false},
                          Case{1, 1, 1, false}, Case{1, 0, 3, false}, Case{2, 0, 2, false}}) {
        SCOPED_TRACE(testing::Message() << c.operatingMode << " " << c.configurationType << " " << c.levelType);
        // StatusCallback_00 starts at 5, so an untouched value is told apart from any the method
        // assigns.
        given({{"OperatingMode", c.operatingMode},
               {"ConfigurationType", c.configurationType},
               {"LevelType", c.levelType},
               {"StatusCallback_00", 5}});
        EXPECT_EQ(run("method_pre_download"), 0);
        const Calls calls = lastRun();
        // All three are read whatever they hold.
        EXPECT_EQ(Calls(calls.begin() + 1, calls.begin() + 4),
                  (Calls{{"getIntValue", {"OperatingMode"}}, {"getIntValue", {"ConfigurationType"}},
                         {"getIntValue", {"LevelType"}}}));
        // Marking: 1 beginMethod + 3 reads + 3 assign/commit pairs + endMethod + delete = 12.
        // Without it: 1 + 3 + 2 = 6.
        EXPECT_EQ(calls.size(), c.marks ? 12u : 6u);
        // The last of the assigned 0, 15 and 16 stays; otherwise the preset 5 remains.
        EXPECT_TRUE(shell().value("StatusCallback_00") == CDDCommonVariant(c.marks ? 16 : 5));
    }
}

// An edit of SWLock runs its two post-edit actions in this order.
TEST_F(TransferItemsTest, LockCodeEditSendsTheCodeOrZeroAndSetsTheLockState) {
    struct Case {
        int code;
        int sent;   // SWLock afterwards, in the shell and the device
        int state;  // StatusLocking
        std::size_t reads;
    };
    // Only 8026 and 40693 are sent as they are, with states 3 and 4. Every other code, negative
    // and 65535 included, becomes 0 with state 2.
    for (const Case& c : {Case{8026, 8026, 3, 1}, Case{40693, 40693, 4, 2}, Case{0, 0, 2, 2}, Case{1234, 0, 2, 2},
                          Case{65535, 0, 2, 2}, Case{-8026, 0, 2, 2}}) {
        SCOPED_TRACE(c.code);
        shell().reset();
        shell().setValue("SWLock", c.code);
        // The device holds a state of its own, 7, to show below that the state is never fetched
        // from it.
        shell().setDeviceValue("StatusLocking", 7);
        EXPECT_EQ(run("write_SWLock_StatusLocking"), 0);
        Calls calls = lastRun();
        // The assignment follows beginMethod and the reads getLongValue calls, so it sits at
        // reads+1. Example: 40693 reads SWLock twice, so the assignment is at 3.
        EXPECT_EQ(calls.at(c.reads + 1), (refshell::Call{"assignLong", {"SWLock", std::to_string(c.sent)}}));
        // The edit method's send puts the resulting code into the device.
        EXPECT_TRUE(shell().deviceValue("SWLock") == CDDCommonVariant(c.sent));
        EXPECT_EQ(run("Syn_SWLock_StatusLocking"), 0);
        calls = lastRun();
        EXPECT_EQ(calls.at(c.reads + 1), (refshell::Call{"assignLong", {"StatusLocking", std::to_string(c.state)}}));
        EXPECT_TRUE(shell().value("SWLock") == CDDCommonVariant(c.sent));
        EXPECT_TRUE(shell().value("StatusLocking") == CDDCommonVariant(c.state));
        // The lock state is set, not read from the device.
        EXPECT_TRUE(shell().deviceValue("StatusLocking") == CDDCommonVariant(7));
    }
    // Run alone, the state follows a code that was not replaced.
    shell().reset();
    // Without the edit method first, SWLock keeps 1234 in the shell, and only the state follows
    // it.
    shell().setValue("SWLock", 1234);
    EXPECT_EQ(run("Syn_SWLock_StatusLocking"), 0);
    EXPECT_TRUE(shell().value("StatusLocking") == CDDCommonVariant(2));
    EXPECT_TRUE(shell().value("SWLock") == CDDCommonVariant(1234));
}


// --- Data handling and the unit updates --------------------------------------

// Writing DatHandling marks a transfer pending in the local copy; reads of
// TessalyAvailable follow the device until it reports 0.
TEST_F(TransferItemsTest, DataHandlingCycle) {
    shell().reset();
    shell().setValue("DatHandling", 2);
    // The post-write action copies DatHandling into the local copy: 2.
    EXPECT_EQ(run("post_write_DatHandling"), 0);
    EXPECT_TRUE(shell().value("DatHandling_LOCAL") == CDDCommonVariant(2));

    // The device still reports 2, so the read finds nothing new: no assignment is made, and the
    // local copy stays 2.
    shell().setDeviceValue("DatHandling", 2);
    shell().setValue("DatHandling_DIAGNOSTIC", 2);
    EXPECT_EQ(run("post_read_TessalyAvailable"), 0);
    EXPECT_EQ(lastRun(), framed("post_read_TessalyAvailable",
                                Calls{{"getIntValue", {"DatHandling_LOCAL"}}} +
                                    send("sendReadCommand", "read_DatHandling") +
                                    Calls{{"getIntValue", {"DatHandling"}}}));
    EXPECT_TRUE(shell().value("DatHandling_LOCAL") == CDDCommonVariant(2));

    // Once the device reports 0, both the local and the diagnostic copy take it.
    shell().setDeviceValue("DatHandling", 0);
    EXPECT_EQ(run("post_read_TessalyAvailable"), 0);
    EXPECT_TRUE(shell().value("DatHandling_LOCAL") == CDDCommonVariant(0));
    EXPECT_TRUE(shell().value("DatHandling_DIAGNOSTIC") == CDDCommonVariant(0));

    // Nothing pending (0, or a negative value): the local copy alone is read.
    for (int local : {0, -1}) {
        // No reset between runs: only the local copy changes, and DatHandling is left from the
        // previous run.
        shell().setValue("DatHandling_LOCAL", local);
        EXPECT_EQ(run("post_read_TessalyAvailable"), 0);
        EXPECT_EQ(lastRun(), framed("post_read_TessalyAvailable", {{"getIntValue", {"DatHandling_LOCAL"}}}));
    }
}

TEST_F(TransferItemsTest, DensityUnitOfTheConfigurationInUse) {
    struct Case {
        int operatingMode, configurationType;
        const char* unit;  // null: outside level mode, nothing but the mode is read
    };
    // In mode 1, configuration 0 uses DensityUnit, and configurations 1 and 2 use DensityUnitEasy.
    // Outside mode 1, the configuration is never read.
    for (const Case& c : {Case{1, 0, "DensityUnit"}, Case{1, 1, "DensityUnitEasy"}, Case{1, 2, "DensityUnitEasy"},
                          Case{0, 0, nullptr}, Case{2, 1, nullptr}}) {
        SCOPED_TRACE(testing::Message() << c.operatingMode << " " << c.configurationType);
        given({{"OperatingMode", c.operatingMode}, {"ConfigurationType", c.configurationType}});
        // Both methods begin with the same reads.
        const Calls reads = c.unit ? Calls{{"getIntValue", {"OperatingMode"}}, {"getIntValue", {"ConfigurationType"}}}
                                   : Calls{{"getIntValue", {"OperatingMode"}}};
        EXPECT_EQ(run("write_UnitDensity_DensityUnitEasy"), 0);
        // The write method sends the unit of the configuration in use, for example
        // write_DensityUnitEasy for configuration 2.
        EXPECT_EQ(lastRun(), framed("write_UnitDensity_DensityUnitEasy",
                                    c.unit ? reads + send("sendWriteCommand", "write_" + std::string(c.unit))
                                           : reads));
        EXPECT_EQ(run("update_VirtualLevelUnitDensity"), 0);
        // The update copies that unit into VirtualLevelUnitDensity and commits. It then reads the
        // adjustment density in the shell before reading it from the device.
        EXPECT_EQ(lastRun(), framed("update_VirtualLevelUnitDensity",
                                    c.unit ? reads + Calls{{"assignVariable", {"VirtualLevelUnitDensity", c.unit}},
                                                           {"commitValues", {}},
                                                           {"getFloatValue", {"VirtualLevelAdjustDensity"}}} +
                                                 send("sendReadCommand", "read_VirtualLevelAdjustDensity")
                                           : reads));
    }
    // The copy is committed before the read that fails.
    shell().reset();
    shell().setValue("OperatingMode", 1);
    shell().setValue("ConfigurationType", 1);
    shell().setValue("DensityUnitEasy", 1106);
    // Only the final read fails, after the copy has been committed.
    shell().failCommand("read_VirtualLevelAdjustDensity");
    EXPECT_EQ(run("update_VirtualLevelUnitDensity"), -2);
    // The run aborts with -2, yet the committed copy of DensityUnitEasy, 1106, stays.
    EXPECT_TRUE(shell().value("VirtualLevelUnitDensity") == CDDCommonVariant(1106));
}

// --- A whole download and upload through the simulated device ---------------

class TransferItemsRunTest : public TransferItemsTest {
protected:
    // The device holds the code 1234 (the shadow reads the same parameter),
    // reports "SW Locked", its switch is off; the shell has two changed
    // parameters to download; a pressure configuration.
    static void deviceLocked() {
        shell().reset();
        // Code and shadow read the same 1234 from the device, which is what the backup method will
        // save.
        for (const char* name : {"SWLock", "SWLock_DIAGNOSTIC"}) shell().setDeviceValue(name, 1234);
        shell().setDeviceValue("StatusLocking", 2);
        shell().setDeviceValue("SwitchStatus", 0);
        // The shell's lock state 3 differs from the device's 2, so a final 2 in the shell shows it
        // was read back.
        shell().setValue("StatusLocking", 3);
        // Mode 0 keeps method_pre_download from marking a table transfer.
        shell().setValue("OperatingMode", 0);
        shell().setDeviceValue("OperatingMode", 0);
        // Tag and contrast are set only in the shell; they reach the device only through a
        // download.
        shell().setValue("PaPbTagDesc", "TANK 7");
        shell().setValue("DisplayContrast", 45);
    }

    // Attributes of a download or upload list; working them out makes no shell call.
    static std::unique_ptr<CDDMenu> list(const char* name) {
        auto menu = attributes<CDDMenu>(name);
        EXPECT_TRUE(shell().calls().empty());
        return menu;
    }

    // A download as a shell makes it: the pre-write actions (up to the
    // first that does not end normally), each entry's write commands the
    // first time one of their variables is reached, the post-write actions.
    // Returns the write commands in order, or nothing when an action stopped
    // it.
    static std::optional<Names> download() {
        // A pre-write action that does not return 0 stops the download before any write, for
        // example method_Check_HW_Lock returning -2.
        const auto menu = list("Menu_Write_to_Device");
        for (const CDDDefinition& action : menu->getPreWriteActions()->items())
            if (run(action.getName().str()) != 0) return std::nullopt;
        // sent keeps a command that carries variables of several entries from being written twice.
        Names writes;
        std::set<std::string> sent;
        for (const CDDMenuItem& entry : menu->getMenuItems()->items()) {
            for (const std::string& command : carriers(entry.getItem().getName().str(), true)) {
                if (!sent.insert(command).second) continue;
                writes.push_back(command);
                // Each write must find the device lock opened to 8026 by
                // method_Unlock_before_writing_to_device.
                EXPECT_TRUE(shell().deviceValue("SWLock") == CDDCommonVariant(8026)) << command << ": lock not open";
                // A simulated write copies every request variable of the command from the shell
                // into the device.
                for (const CDDDefinition& d : *shell().transactionSetsOf(command)->request)
                    shell().setDeviceValue(d.getName().str(), shell().value(d.getName().str()));
            }
        }
        // Post-write results are ignored, so a failing table transfer still returns the writes and
        // lets the lock be restored.
        for (const CDDDefinition& action : menu->getPostWriteActions()->items()) run(action.getName().str());
        return writes;
    }

    // The runtime calls of the lock methods: those of method_post_download
    // (the table transfer, whose calls are its own) left out.
    static Calls lockCalls() {
        // Drops every call from method_post_download's beginMethod through its delete. The flag is
        // cleared only after the delete has been skipped.
        Calls calls;
        bool table = false;
        for (const refshell::Call& call : shell().runtimeCalls()) {
            if (call.operation == "beginMethod") table = call.arguments.at(1) == "method_post_download";
            if (!table) calls.push_back(call);
            if (call.operation == "delete") table = false;
        }
        return calls;
    }
};

TEST_F(TransferItemsRunTest, DownloadOpensTheLockForTheWritesAndRestoresIt) {
    deviceLocked();
    const std::optional<Names> writes = download();
    ASSERT_TRUE(writes);
    const Calls commit{{"commitValues", {}}};
    // "9" and "3" are kContext and kStartArgument as framed writes them.
    const auto method = [](const char* name, const Calls& statements) {
        return Calls{{"beginMethod", {"9", name, "3"}}} + statements + Calls{{"endMethod", {}}, {"delete", {}}};
    };
    // The order is: switch checked, code 1234 saved, lock opened with 8026, mode read and found
    // not to mark, then code written back and lock state read.
    EXPECT_EQ(lockCalls(),
              method("method_Check_HW_Lock",
                     send("sendReadCommand", "read_SwitchStatus") + Calls{{"getLongValue", {"SwitchStatus"}}}) +
                  method("method_Backup_Locking_Code",
                         send("sendReadCommand", "read_SWLock_DIAGNOSTIC") +
                             Calls{{"getLongValue", {"SWLock_DIAGNOSTIC"}}, {"assignLong", {"SWLock_BACKUP", "1234"}}} +
                             commit) +
                  method("method_Unlock_before_writing_to_device",
                         Calls{{"assignLong", {"SWLock_LOCAL", "8026"}}} + commit +
                             Calls{{"assignLong", {"SWLock", "8026"}}} + commit +
                             send("sendWriteCommand", "write_SWLock")) +
                  method("method_pre_download", {{"getIntValue", {"OperatingMode"}},
                                                 {"getIntValue", {"ConfigurationType"}},
                                                 {"getIntValue", {"LevelType"}}}) +
                  method("method_Restore_Locking_Code",
                         Calls{{"getLongValue", {"SWLock_BACKUP"}}, {"assignLong", {"SWLock", "1234"}}} + commit +
                             send("sendWriteCommand", "write_SWLock") + send("sendReadCommand", "read_StatusLocking")));
    // The list's writes in list order; the lock is none of them.
    ASSERT_FALSE(writes->empty());
    // Entries are written in list order, so the first entry's command comes first. write_SWLock is
    // sent only by the lock methods, never for a list entry.
    EXPECT_EQ(writes->front(), "write_PaTbPrimaryValueUnit");
    EXPECT_EQ(std::count(writes->begin(), writes->end(), "write_SWLock"), 0);
    // The two changed parameters reached the device.
    for (const char* name : {"PaPbTagDesc", "DisplayContrast"})
        EXPECT_TRUE(shell().deviceValue(name) == shell().value(name)) << name;
    // Afterwards the device and the shell hold the saved code again and the
    // lock state the device reports.
    EXPECT_TRUE(shell().deviceValue("SWLock") == CDDCommonVariant(1234));
    EXPECT_TRUE(shell().value("SWLock") == CDDCommonVariant(1234));
    EXPECT_TRUE(shell().value("SWLock_BACKUP") == CDDCommonVariant(1234));
    // The local copy keeps the 8026 the unlock method wrote; the restore method leaves it alone.
    EXPECT_TRUE(shell().value("SWLock_LOCAL") == CDDCommonVariant(8026));
    // The 3 the shell held was replaced by the device's 2, read by method_Restore_Locking_Code.
    EXPECT_TRUE(shell().value("StatusLocking") == CDDCommonVariant(2));
}

TEST_F(TransferItemsRunTest, DownloadWithTheSwitchOnNeverOpensTheLock) {
    deviceLocked();
    // With the switch on, method_Check_HW_Lock aborts, so download() stops before any other action
    // or write.
    shell().setDeviceValue("SwitchStatus", 1);
    EXPECT_FALSE(download());
    EXPECT_TRUE(shell().deviceValue("SWLock") == CDDCommonVariant(1234));
    // The tag never reached the device.
    EXPECT_TRUE(shell().deviceValue("PaPbTagDesc") != shell().value("PaPbTagDesc"));
}

// A linearised level table: the table status runs through the download, and
// when a table point fails the abort method puts selection and mode back
// before the lock is restored all the same.
TEST_F(TransferItemsRunTest, LinearisedLevelDownloadFramesTheTableBetweenTheLockSteps) {
    // Every StatusCallback_00 value assigned in the whole runtime log, in order.
    const auto statuses = [] {
        std::vector<int> out;
        for (const refshell::Call& call : shell().runtimeCalls())
            if (call.operation == "assignLong" && call.arguments.at(0) == "StatusCallback_00")
                out.push_back(std::stoi(call.arguments.at(1)));
        return out;
    };
    // The methods run, in order (a registered abort method runs inside the
    // method that aborts).
    const auto methods = [] {
        Names out;
        for (const refshell::Call& call : shell().runtimeCalls())
            if (call.operation == "beginMethod") out.push_back(call.arguments.at(1));
        return out;
    };
    struct Case {
        const char* failing;  // a table point write that fails, or none
        std::vector<int> statuses;
        Names methods;
    };
    // The five methods common to both cases, then the given ending.
    const auto sequence = [](std::initializer_list<const char*> last) {
        Names out{"method_Check_HW_Lock", "method_Backup_Locking_Code", "method_Unlock_before_writing_to_device",
                  "method_pre_download", "method_post_download"};
        out.insert(out.end(), last.begin(), last.end());
        return out;
    };
    // The first three statuses, 0, 15 and 16, come from method_pre_download. A failed table point
    // cuts the sequence after 17, and the abort method adds 21.
    const Case cases[] = {
        {nullptr, {0, 15, 16, 17, 19, 20, 18}, sequence({"method_Restore_Locking_Code"})},
        {"write_XYValue05_00_00", {0, 15, 16, 17, 21},
         sequence({"abort_method_post_download", "method_Restore_Locking_Code"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing ? c.failing : "all written");
        deviceLocked();
        // Mode 1, configuration 0 and level type 1 make method_pre_download mark the table.
        // Selection and mode are equal in shell and device.
        for (const NamedValue& v : std::initializer_list<NamedValue>{{"OperatingMode", 1},
                                                                     {"ConfigurationType", 0},
                                                                     {"LevelType", 1},
                                                                     {"LinearizationTableSelection", 0},
                                                                     {"LinearisationTableMode", 1}}) {
            shell().setValue(v.name, v.value);
            shell().setDeviceValue(v.name, v.value);
        }
        // The failing point write is not a list entry write done by download(); it fails inside
        // method_post_download.
        if (c.failing) shell().failCommand(c.failing);
        // download() still returns writes, since post-write results are ignored.
        ASSERT_TRUE(download());
        EXPECT_EQ(statuses(), c.statuses);
        EXPECT_EQ(methods(), c.methods);
        // Selection and mode are back in the device, the lock closed again.
        EXPECT_TRUE(shell().deviceValue("LinearizationTableSelection") == CDDCommonVariant(0));
        EXPECT_TRUE(shell().deviceValue("LinearisationTableMode") == CDDCommonVariant(1));
        EXPECT_TRUE(shell().deviceValue("SWLock") == CDDCommonVariant(1234));
        EXPECT_TRUE(shell().value("StatusLocking") == CDDCommonVariant(2));
    }
}

TEST_F(TransferItemsRunTest, UploadReadsTheListBackAndEndsTheTableStatus) {
    deviceLocked();
    // Device and shell tags differ, so the final shell tag shows the upload read it.
    shell().setDeviceValue("PaPbTagDesc", "TANK 9");
    // 13 is replaced by method_post_upload's 14.
    shell().setValue("StatusCallback_00", 13);
    const auto menu = list("Menu_Read_from_Device");
    // Pre-read results are ignored, unlike the download's pre-write actions.
    for (const CDDDefinition& action : menu->getPreReadActions()->items()) run(action.getName().str());
    std::set<std::string> sent;
    Names unread;
    for (const CDDMenuItem& entry : menu->getMenuItems()->items()) {
        const std::string variable = entry.getItem().getName().str();
        // An entry whose variable no read command carries is collected as unread.
        const Names reads = carriers(variable, false);
        if (reads.empty()) unread.push_back(variable);
        for (const std::string& command : reads) {
            if (!sent.insert(command).second) continue;
            // A simulated read copies every reply variable of the command from the device into the
            // shell.
            for (const CDDDefinition& d : *shell().transactionSetsOf(command)->reply)
                shell().setValue(d.getName().str(), shell().deviceValue(d.getName().str()));
        }
    }
    // Every post-read action must end normally.
    for (const CDDDefinition& action : menu->getPostReadActions()->items()) EXPECT_EQ(run(action.getName().str()), 0);
    // Every entry but the density unit of the level adjustment comes from the
    // device.
    EXPECT_EQ(unread, Names{"VirtualLevelUnitDensity"});
    // The device's 1234 replaced nothing visible, since deviceLocked set no shell code. It shows
    // the lock code is among the values read.
    EXPECT_TRUE(shell().value("SWLock") == CDDCommonVariant(1234));
    EXPECT_TRUE(shell().value("PaPbTagDesc") == CDDCommonVariant("TANK 9"));
    EXPECT_TRUE(shell().value("StatusCallback_00") == CDDCommonVariant(14));
}

// --- The lists themselves ------------------------------------------------------

TEST_F(TransferItemsRunTest, TheListsWhateverTheConfiguration) {
    // entries counts list positions and distinct counts the names. qualified and repeated give
    // positions from 1; firstX is the position of XValue00_00_00.
    struct Case {
        const char* menu;
        const char* label;
        std::size_t entries, distinct;
        Names pre, post;
        std::vector<std::size_t> qualified;  // positions from 1
        std::vector<std::pair<std::string, std::vector<std::size_t>>> repeated;
        std::size_t firstX;
    };
    // Each repeated name appears twice, so the download has 360 - 4 = 356 distinct names and the
    // upload 401 - 3 = 398.
    const Case cases[] = {
        {"Menu_Write_to_Device", "Menu_Write_to_Device (DTM-Download, PDM-Upload)", 360, 356,
         {"method_Check_HW_Lock", "method_Backup_Locking_Code", "method_Unlock_before_writing_to_device",
          "method_pre_download"},
         {"method_post_download", "method_Restore_Locking_Code"},
         {39, 40, 41, 42, 43, 44, 45, 46, 47},
         {{"HighLevelPressure", {34, 47}}, {"PaPbDescriptor", {101, 190}}, {"PaTbPrimaryValueValue", {126, 227}},
          {"PaTbTemperatureValue", {130, 233}}},
         297},
        {"Menu_Read_from_Device", "Menu_Read_from_Device (DTM-Upload, PDM-Download)", 401, 398,
         {"method_pre_upload"}, {"method_post_upload"}, {},
         {{"PaPbDescriptor", {107, 224}}, {"PaTbPrimaryValueValue", {132, 261}}, {"PaTbTemperatureValue", {136, 267}}},
         338},
    };
    std::map<std::string, std::set<std::string>> variables;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        std::optional<Names> first;
        // Two opposite configurations must give identical lists, since the lists depend on no
        // current value.
        for (const std::vector<NamedValue>& values :
             {std::vector<NamedValue>{{"OperatingMode", 0}, {"ConfigurationType", 0}, {"LevelType", 0}},
              std::vector<NamedValue>{{"OperatingMode", 1}, {"ConfigurationType", 2}, {"LevelType", 2}}}) {
            shell().reset();
            for (const NamedValue& v : values) shell().setValue(v.name, v.value);
            const auto menu = list(c.menu);
            EXPECT_EQ(menu->getLabel()->str(), c.label);
            EXPECT_EQ(menu->getAccess(), eDDAccessOnline);  // access 0
            const bool download = std::string(c.menu) == "Menu_Write_to_Device";
            EXPECT_EQ(names(download ? menu->getPreWriteActions() : menu->getPreReadActions()), c.pre);
            EXPECT_EQ(names(download ? menu->getPostWriteActions() : menu->getPostReadActions()), c.post);
            // A list has only the actions of its own direction; the other pair is null.
            EXPECT_EQ(download ? menu->getPreReadActions() : menu->getPreWriteActions(), nullptr);
            EXPECT_EQ(download ? menu->getPostReadActions() : menu->getPostWriteActions(), nullptr);
            Names entries;
            std::vector<std::size_t> qualified;
            std::map<std::string, std::vector<std::size_t>> positions;
            for (const CDDMenuItem& entry : menu->getMenuItems()->items()) {
                entries.push_back(entry.getItem().getName().str());
                EXPECT_EQ(entry.getItem().getKind(), eDDVariable);
                // Positions are counted from 1, since the size is taken after the push.
                positions[entries.back()].push_back(entries.size());
                if (entry.getQualification(eDDMenuItemQualified)) qualified.push_back(entries.size());
            }
            ASSERT_EQ(entries.size(), c.entries);
            EXPECT_EQ(positions.size(), c.distinct);
            EXPECT_EQ(qualified, c.qualified);
            for (const auto& [name, at] : c.repeated) EXPECT_EQ(positions[name], at) << name;
            // The X values of the 32 points, then their Y values.
            for (std::size_t point = 0; point < 32; ++point) {
                // XValue of point p is at firstX + p (from 1) and its YValue 32 places later. In
                // the download list, XValue00 is at 297, XValue31 at 328 and YValue00 at 329.
                char x[16], y[16];
                std::snprintf(x, sizeof x, "XValue%02zu_00_00", point);
                std::snprintf(y, sizeof y, "YValue%02zu_00_00", point);
                EXPECT_EQ(entries.at(c.firstX - 1 + point), x);
                EXPECT_EQ(entries.at(c.firstX + 31 + point), y);
            }
            if (first) {
                EXPECT_EQ(entries, *first);
            }
            first = entries;
            // Both configurations give the same list, so keeping the last one loses nothing.
            variables[c.menu] = std::set<std::string>(entries.begin(), entries.end());
        }
    }
    // Every variable of the download list is uploaded too, with 42 more.
    const auto& down = variables["Menu_Write_to_Device"];
    // std::includes needs sorted ranges, which std::set gives.
    const auto& up = variables["Menu_Read_from_Device"];
    EXPECT_TRUE(std::includes(up.begin(), up.end(), down.begin(), down.end()));
    // 398 distinct upload names less 356 download names leaves 42.
    EXPECT_EQ(up.size() - down.size(), 42u);
    // 150 of the downloaded variables have no write command.
    std::size_t unwritten = 0;
    // A variable with no write command adds 1 (true).
    for (const std::string& variable : down) unwritten += carriers(variable, true).empty();
    EXPECT_EQ(unwritten, 150u);
}

// --- Attributes ------------------------------------------------------------------

TEST_F(TransferItemsTest, MethodAttributes) {
    struct Group {
        std::vector<std::string> methods;
        int32_t classBit;
        enumDDAccessType access;
    };
    // Each group's methods share a class bit and an access; the mask must be that single bit, for
    // example bit 14 gives 16384.
    const Group groups[] = {
        {{"post_edit_phys_tag_desc"}, 14, eDDAccessOffline},
        {{"set_isOnline"}, 14, eDDAccessOnline},
        {{"Syn_SWLock_StatusLocking", "write_SWLock_StatusLocking"}, 1, eDDAccessOffline},
        {{"write_UnitDensity_DensityUnitEasy", "update_VirtualLevelUnitDensity", "update_PaPbPaSetUnitToBus",
          "update_FlowUnits", "update_MassFlowUnit", "update_NormFlowUnit", "update_VolumeFlowUnit",
          "update_StandardFlowUnit"},
         1, eDDAccessOnline},
        {{"post_write_DatHandling", "post_read_TessalyAvailable", "method_Backup_Locking_Code",
          "method_Unlock_before_writing_to_device", "method_Restore_Locking_Code", "method_post_upload",
          "method_Check_HW_Lock", "method_pre_download", "abort_method_post_download"},
         12, eDDAccessOnline},
    };
    std::size_t count = 0;
    for (const Group& g : groups) {
        for (const std::string& name : g.methods) {
            SCOPED_TRACE(name);
            ++count;
            const auto method = attributes<CDDMethod>(name);
            ASSERT_TRUE(method);
            // Labelled with its name, but for the tag shadow's post-edit method.
            EXPECT_EQ(method->getLabel()->str(), name == "post_edit_phys_tag_desc" ? "" : name);
            EXPECT_EQ(method->methodClass().getMask(), 1u << g.classBit);
            EXPECT_EQ(method->getAccess(), g.access);
            EXPECT_EQ(method->getValidity(), true);
            // A method's attributes come without any shell call.
            EXPECT_TRUE(shell().calls().empty());
        }
    }
    // These are the same 21 methods as the body cases.
    EXPECT_EQ(count, 21u);
}

// The value and description of each enumerator in order; every help text must be empty.
std::vector<std::pair<int32_t, std::string>> enumerators(const CDDVariable& v) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (const CDDEnumerator& e : v.getTypeInfo()->enumerators().items()) {
        out.emplace_back(e.getValue(), e.getDescription().str());
        EXPECT_EQ(e.getHelp().str(), "");
    }
    return out;
}

// The shadows and copies carry what their parameters carry.
TEST_F(TransferItemsTest, ShadowsMatchTheirParameters) {
    // For each unit, the shadow must carry the same label, help, class, range count and limits as
    // the parameter.
    for (int unit : {1995, 1138, 1137, 34664, 34573, 1, 2, 17, 21, -1}) {
        SCOPED_TRACE(unit);
        given({{"Pressure1Unit", unit}});
        const auto shadow = attributes<CDDVariable>("PaTbTrimmedValueValue_DIAG");
        // Taken before the parameter's calculation, so the two calculations' lookups can be
        // compared.
        const Names shadowLookups = shell().lookups();
        const auto value = attributes<CDDVariable>("PaTbTrimmedValueValue");
        EXPECT_EQ(shadowLookups, shell().lookups());
        // Each asks for Pressure1Unit twice.
        EXPECT_EQ(shadowLookups, (Names{"Pressure1Unit", "Pressure1Unit"}));
        EXPECT_EQ(shadow->getLabel()->str(), value->getLabel()->str());
        EXPECT_EQ(shadow->getHelp()->str(), value->getHelp()->str());
        EXPECT_EQ(shadow->variableClass().getMask(), value->variableClass().getMask());
        // The shadow can be read but not written.
        EXPECT_TRUE(shadow->getHandling(eDDHandlingRead) && !shadow->getHandling(eDDHandlingWrite));
        const CDDType& a = *shadow->getTypeInfo();
        const CDDType& b = *value->getTypeInfo();
        EXPECT_EQ(a.getType(), eDDFloat);
        EXPECT_EQ(a.getDisplayFormat()->str(), ".4f");
        EXPECT_EQ(a.getEditFormat()->str(), ".4f");
        EXPECT_EQ(a.getMaxRangeNo(), b.getMaxRangeNo());
        // Limits compared bit for bit through bits(), not as doubles.
        EXPECT_EQ(bits(a.getMinValues().at(0).getDouble()), bits(b.getMinValues().at(0).getDouble()));
        EXPECT_EQ(bits(a.getMaxValues().at(0).getDouble()), bits(b.getMaxValues().at(0).getDouble()));
        EXPECT_TRUE(*a.getDefaultValue() == CDDCommonVariant(0.0));
    }
    // The two limits that are no whole numbers, bit for bit.
    for (const auto& [unit, maximum] : {std::pair{1137, 100000.00000000001}, std::pair{34664, 208853999.99999997}}) {
        // Each limit's minimum is the exact negation of its maximum.
        given({{"Pressure1Unit", unit}});
        const auto shadow = attributes<CDDVariable>("PaTbTrimmedValueValue_DIAG");
        EXPECT_EQ(bits(shadow->getTypeInfo()->getMaxValues().at(0).getDouble()), bits(maximum));
        EXPECT_EQ(bits(shadow->getTypeInfo()->getMinValues().at(0).getDouble()), bits(-maximum));
    }
    // Shows that the comparison tells the first limit from the round number.
    EXPECT_NE(bits(100000.00000000001), bits(1e5));

    given({});
    const auto tag = attributes<CDDVariable>("PaPbTagDesc");
    const auto tagShadow = attributes<CDDVariable>("phys_tag_desc");
    EXPECT_EQ(tagShadow->getLabel()->str(), tag->getLabel()->str());
    // The default is 32 underscores, matching size 32 and the parameter's own default.
    EXPECT_TRUE(*tagShadow->getTypeInfo()->getDefaultValue() == CDDCommonVariant("________________________________"));
    EXPECT_TRUE(*tagShadow->getTypeInfo()->getDefaultValue() == *tag->getTypeInfo()->getDefaultValue());
    EXPECT_EQ(tagShadow->getTypeInfo()->getSize(), 32);
    EXPECT_TRUE(tagShadow->getHandling(eDDHandlingRead) && !tagShadow->getHandling(eDDHandlingWrite));
    EXPECT_EQ(names(tagShadow->getPostEditActions()), Names{"post_edit_phys_tag_desc"});

    // Both copies must list exactly the enumerators of DatHandling.
    const auto handling = attributes<CDDVariable>("DatHandling");
    for (const char* copy : {"DatHandling_LOCAL", "DatHandling_DIAGNOSTIC"}) {
        SCOPED_TRACE(copy);
        const auto v = attributes<CDDVariable>(copy);
        EXPECT_EQ(enumerators(*v), enumerators(*handling));
        // Maximum enum index 2 and no default; each copy is labelled with its own name.
        EXPECT_EQ(v->getTypeInfo()->getMaxEnumIndex(), 2);
        EXPECT_FALSE(v->getTypeInfo()->getDefaultValue());
        EXPECT_EQ(v->getLabel()->str(), copy);
    }

    // A module instance of its own supplies the information object, whose device type name becomes
    // MetaDeviceType's only enumerator.
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    // Both the information object and its name are owned here and freed at scope end.
    const std::unique_ptr<CModuleInformationBase> info(module.getInformation());
    const std::unique_ptr<CStrPP> deviceType(info->getDeviceTypeName());
    const auto meta = attributes<CDDVariable>("MetaDeviceType");
    EXPECT_EQ(enumerators(*meta), (std::vector<std::pair<int32_t, std::string>>{{0, deviceType->str()}}));
    EXPECT_EQ(meta->getTypeInfo()->getMaxEnumIndex(), 0);
    EXPECT_FALSE(meta->getTypeInfo()->getDefaultValue());
}

TEST_F(TransferItemsTest, ServiceAndCommunicationVariables) {
    struct Case {
        const char* name;
        bool read, write;
        std::optional<int32_t> size;
        std::optional<CDDCommonVariant> defaultValue;
        std::size_t enumerators;
        std::optional<int32_t> maxEnumIndex;
    };
    // size, defaultValue and maxEnumIndex are nullopt where the type has none; enumerators counts
    // entries.
    const Case cases[] = {
        {"DatHandling_LOCAL", true, true, 1, std::nullopt, 3, 2},
        {"DatHandling_DIAGNOSTIC", true, false, 1, std::nullopt, 3, 2},
        {"isOnline", true, true, 1, CDDCommonVariant(0), 0, std::nullopt},
        {"__ZVX__BusAddress", false, false, 1, std::nullopt, 0, std::nullopt},
        {"__ZVX__DynAvailability", false, false, 4, CDDCommonVariant(5000), 6, 0},
        {"__ZVX__StaticAvailability", false, false, 4, CDDCommonVariant(600000), 8, 0},
        {"TessalyEventIDs", false, false, 2, std::nullopt, 21, 25},
        {"TessalyDownloadIDs", false, false, 2, std::nullopt, 3, 2},
        {"TessalyResetIDs", false, false, 2, std::nullopt, 10, 9},
        {"QelDeviceType", false, false, 16, CDDCommonVariant("Mirrack S"), 0, std::nullopt},
        {"QelDeviceVersion", false, false, 16, CDDCommonVariant("V4.0.0"), 0, std::nullopt},
        {"QelDeviceNameLong", false, false, 16, CDDCommonVariant("Mirrack S"), 0, std::nullopt},
        {"QelDeviceNameShort", false, false, 16, CDDCommonVariant("QLT3_QVR3 PA"), 0, std::nullopt},
        {"MetaDeviceType", true, false, 1, std::nullopt, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The default whatever the current value (isOnline 1 among them).
        given({{"isOnline", 1}});
        // isOnline is 1 in the shell, yet its expected default stays 0.
        const auto v = attributes<CDDVariable>(c.name);
        EXPECT_TRUE(shell().calls().empty());
        EXPECT_EQ(v->getHandling(eDDHandlingRead), c.read);
        EXPECT_EQ(v->getHandling(eDDHandlingWrite), c.write);
        // Local, but for the shadow of the device's data handling.
        EXPECT_EQ(v->variableClass().getMask(), std::string(c.name) == "DatHandling_DIAGNOSTIC" ? 1u << 2 : 1u << 12);
        // Class bit 2 (mask 4) for DatHandling_DIAGNOSTIC, bit 12 (mask 4096) for every other
        // case.
        const CDDType& type = *v->getTypeInfo();
        EXPECT_EQ(type.getSize(), c.size);
        EXPECT_EQ(type.getDefaultValue().has_value(), c.defaultValue.has_value());
        // Presence is checked just above; the values are compared only when both exist.
        if (c.defaultValue && type.getDefaultValue()) {
            EXPECT_TRUE(*type.getDefaultValue() == *c.defaultValue);
        }
        EXPECT_EQ(type.enumerators().items().size(), c.enumerators);
        EXPECT_EQ(type.getMaxEnumIndex(), c.maxEnumIndex);
        EXPECT_EQ(v->getPostEditActions(), nullptr);
    }
    given({});
    const auto isOnline = attributes<CDDVariable>("isOnline");
    EXPECT_EQ(isOnline->getTypeInfo()->getEditFormat()->str(), "%d");
    EXPECT_EQ(isOnline->getTypeInfo()->getDisplayFormat()->str(), "%d");
    // isOnline has no range: the count is -1.
    EXPECT_EQ(isOnline->getTypeInfo()->getMaxRangeNo(), -1);
    const auto address = attributes<CDDVariable>("__ZVX__BusAddress");
    EXPECT_EQ(address->getLabel()->str(), "Communication address|de|Kommunikationsadresse");
    EXPECT_EQ(address->getTypeInfo()->getDisplayFormat()->str(), "%u");
    EXPECT_TRUE(address->getTypeInfo()->getMinValues().at(0) == CDDCommonVariant(0));
    // The address ranges from 0 to 126.
    EXPECT_TRUE(address->getTypeInfo()->getMaxValues().at(0) == CDDCommonVariant(126));
    // 60000 in both refresh lists, with texts of their own.
    const auto dynamic = enumerators(*attributes<CDDVariable>("__ZVX__DynAvailability"));
    // The dynamic list starts at -1000 and ends at 60000, where the fixed list has 60000 second.
    const auto fixed = enumerators(*attributes<CDDVariable>("__ZVX__StaticAvailability"));
    EXPECT_EQ(dynamic.front(), (std::pair<int32_t, std::string>{-1000, "No Refresh|de|keine Aktualisierung"}));
    EXPECT_EQ(dynamic.back(), (std::pair<int32_t, std::string>{60000, "after 60 sec|de|nach 60 Sek."}));
    EXPECT_EQ(fixed.at(1), (std::pair<int32_t, std::string>{60000, "after 1 min|de|nach 1 Min."}));
    // The code tables share their label; the event codes start at 5, and
    // their texts keep their no-break spaces.
    const auto events = attributes<CDDVariable>("TessalyEventIDs");
    // Both code tables carry the label "EventIDs".
    EXPECT_EQ(events->getLabel()->str(), "EventIDs");
    EXPECT_EQ(attributes<CDDVariable>("TessalyResetIDs")->getLabel()->str(), "EventIDs");
    const auto eventTexts = enumerators(*events);
    EXPECT_EQ(eventTexts.front().first, 5);
    EXPECT_EQ(eventTexts.back().first, 25);
    // Split into two literals so the hex escape stops after A0 instead of taking the following C,
    // itself a hex digit.
    EXPECT_NE(eventTexts.at(4).second.find("OVERPRESSURE\xA0" "COUNTER"), std::string::npos);
    const auto qel = attributes<CDDVariable>("QelDeviceNameLong");
    // The label differs from the default value checked in the cases above, and there is no help.
    EXPECT_EQ(qel->getLabel()->str(), "Sondrel S");
    EXPECT_FALSE(qel->getHelp());
}

TEST_F(TransferItemsTest, MemoryModuleCollection) {
    struct Member {
        const char* key;
        const char* item;
        const char* description;
        const char* help;
    };
    // The 13 members in order: key, item whose definition they hold, description and help.
    const Member expected[] = {
        {"DD_DatStatus", "TessalyAvailable", "Tessaly available", "Tessaly available"},
        {"DD_DeviceState", "ActualAlarmInfo_io", "device state", "device state"},
        {"DD_Tag", "PaPbTagDesc", "device tag", "device tag"},
        {"DD_OrderCode", "DeviceOrderCode", "order code", "order code"},
        {"DD_DeviceAddress", "PaPbBusAddress", "polling address", "polling address"},
        {"DD_DeviceSerialNumber", "DeviceSerialNumber", "serialnumber", "serialnumber"},
        {"DD_EventIDs", "TessalyEventIDs", "Tessaly Events", "Tessaly Events"},
        {"DD_ResetIDs", "TessalyResetIDs", "Tessaly Resets", "Tessaly Resets"},
        {"DD_DownloadIDs", "TessalyDownloadIDs", "Tessaly Downloads", "Tessaly Downloads"},
        {"DD_QelDeviceType", "QelDeviceType", "Qel Device Type", "Qel compatibility"},
        {"DD_QelDeviceVersion", "QelDeviceVersion", "Qel Device Version", "Qel compatibility"},
        {"DD_QelDeviceNameLong", "QelDeviceNameLong", "Qel Device Long Name", "Qel compatibility"},
        {"DD_QelDeviceNameShort", "QelDeviceNameShort", "Qel Device Short Name", "Qel compatibility"},
    };
    std::unique_ptr<CDDObject> object = item("TessalyVariables");
    // Two calculations with different contexts on the same object must give the same members and
    // make no shell call.
    for (int request = 0; request < 2; ++request) {
        shell().clearCalls();
        calc().calculateAttributes12(kContext + request, object.get());
        const auto* collection = dynamic_cast<const CDDCollection*>(object.get());
        ASSERT_NE(collection, nullptr);
        EXPECT_EQ(collection->getLabel()->str(), "Tessaly specific variables");
        const auto& members = collection->getMemberSet()->items();
        ASSERT_EQ(members.size(), std::size(expected));
        for (std::size_t i = 0; i < members.size(); ++i) {
            SCOPED_TRACE(expected[i].key);
            EXPECT_EQ(members[i].getKey().str(), expected[i].key);
            // A member's definition equals that of the item of that name in the shell.
            EXPECT_EQ(*members[i].getDefinition(), *shell().object(expected[i].item)->getcDefinition());
            EXPECT_EQ(members[i].getDescription().str(), expected[i].description);
            EXPECT_EQ(members[i].getHelp().str(), expected[i].help);
        }
        EXPECT_TRUE(shell().calls().empty());
    }
}

TEST_F(TransferItemsTest, RefreshRelations) {
    struct Case {
        const char* relation;
        Names reread, changed;
    };
    // For each relation, the variables to read again and those whose change triggers it.
    const Case cases[] = {
        {"DatHandling_DIAGNOSTIC_refresh", {"OperatingMode", "DownloadOverwriteSelection"}, {"DatHandling_DIAGNOSTIC"}},
        {"update_VirtualLevelUnitDensity_refresh", {"VirtualLevelAdjustDensity"}, {"DensityUnit", "DensityUnitEasy"}},
        {"update_FlowUnits_refresh", {"FlowUnit"}, {"FlowType"}},
        {"update_MassFlowUnit_refresh", {"FlowUnit", "PaTbPrimaryValueUnit"}, {"MassFlowUnit"}},
        {"update_NormFlowUnit_refresh", {"FlowUnit", "PaTbPrimaryValueUnit"}, {"NormFlowUnit"}},
        {"update_VolumeFlowUnit_refresh", {"FlowUnit", "PaTbPrimaryValueUnit"}, {"VolumeFlowUnit"}},
        {"update_StandardFlowUnit_refresh", {"FlowUnit", "PaTbPrimaryValueUnit"}, {"StandardFlowUnit"}},
        {"update_PaTbPrimaryValueUnit_refresh", {"PaTbPrimaryValueUnit"}, {"OperatingMode", "ConfigurationType"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        std::unique_ptr<CDDObject> object = item(c.relation);
        // Calculated twice on the same object; each time, the result has the same lists, no label
        // and no shell call.
        for (int request = 0; request < 2; ++request) {
            shell().clearCalls();
            calc().calculateAttributes07(kContext, object.get());
            const auto* relation = dynamic_cast<const CDDRefresh*>(object.get());
            ASSERT_NE(relation, nullptr);
            EXPECT_EQ(names(relation->getReread()), c.reread);
            EXPECT_EQ(names(relation->getChanged()), c.changed);
            EXPECT_FALSE(relation->getLabel());
            EXPECT_TRUE(shell().calls().empty());
        }
        // A relation is no method.
        EXPECT_EQ(calc().executeMethod(kContext, object.get(), 0, false), -1);
    }
}

}  // namespace
