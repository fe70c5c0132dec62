// Registration and unregistration are whole or nothing: whatever stops them on
// the way (a file that may not grow, a killed process), the registry holds
// the module's key with all its values or none of it, never a key without
// its values.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "FileContents.h"
#include "TemporaryFiles.h"
#include "disk/FileTree.h"
#include "disk/SimulatedDisk.h"
#include "disk/Sweep.h"
#include "platform/registry.h"
#include "refshell/ReferenceShell.h"

namespace {

namespace fs = std::filesystem;

const char* const kModuleKey = "SOFTWARE\\Zolvix\\PB\\DTMs\\E15\\Sondrel S / XRB41 / PA / V4.00.xx";

// The module's key with its five values, exactly as registration writes them.
std::string wholeKey() {
    const std::string modulePath = fs::absolute(fs::path(DTM_MODULE_PATH)).lexically_normal().string();
    auto text = [](const std::string& t) { return std::vector<unsigned char>(t.c_str(), t.c_str() + t.size() + 1); };
    const std::vector<unsigned char> one{1, 0, 0, 0};
    return platform::registryText({{kModuleKey,
                      {{"DLLPATH", platform::REG_SZ, text(modulePath)},
                       {"Description", platform::REG_SZ, text("Level (Hydrostatic)")},
                       {"TechnicalDescription", platform::REG_SZ, text("1:17;5455,40,1")},
                       {"BottomBarStyle", platform::REG_DWORD, one},
                       {"WriteNotAvailableVariablesToDevice", platform::REG_DWORD, one}}}});
}

// What the registry holds of the module's key: "none", "whole", or what there is.
std::string moduleKey() {
    for (const platform::RegistryKey& key : platform::registrySnapshot()) {
        if (key.path != kModuleKey) continue;
        const std::string found = platform::registryText({key});
        return found == wholeKey() ? "whole" : found;
    }
    return "none";
}

using testfiles::readFile;

// The module registered from another place: its DLLPATH changed.
int32_t registeredElsewhere() {
    platform::HKEY key = nullptr;
    if (platform::RegOpenKeyExA(platform::HKEY_LOCAL_MACHINE, kModuleKey, 0, platform::KEY_WRITE, &key) != 0) return 1;
    static const char kOld[] = "/old/ZVX11_154D_2801.so";
    const platform::LONG rc = platform::RegSetValueExA(key, "DLLPATH", 0, platform::REG_SZ,
                                                       reinterpret_cast<const unsigned char*>(kOld), sizeof kOld);
    platform::RegCloseKey(key);
    return rc;
}

class WholeRegistration : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_registry.ready()); }
    fs::path registry() const { return m_registry.file(); }
    fs::path journal() const { return m_registry.journal(); }

    // A registration or unregistration and the files it starts from.
    struct Change {
        const char* what;
        testdisk::FileTree start;
        int32_t (*exported)();
    };

    // Registration into no registry, into one with the parent keys, again
    // from another place, and unregistration.
    std::vector<Change> changes() {
        const auto treeAfter = [&](const std::vector<int32_t (*)()>& exports) {
            testdisk::putTree(registry().parent_path(), {});
            for (const auto exported : exports) EXPECT_EQ(exported(), 0);
            return testdisk::takeTree(registry().parent_path());
        };
        const auto reg = m_module.dllRegisterServer;
        const auto unreg = m_module.dllUnregisterServer;
        return {{"registration, no registry", treeAfter({}), reg},
                {"registration, parent keys there", treeAfter({reg, unreg}), reg},
                {"registration again, from another place", treeAfter({reg, registeredElsewhere}), reg},
                {"unregistration", treeAfter({reg}), unreg}};
    }

    // The registry's state when a change starts from its files, and after
    // the change, which succeeds.
    struct States {
        std::string before;
        std::string after;
    };
    States statesOf(const Change& c) {
        testdisk::putTree(registry().parent_path(), c.start);
        States states{testfiles::TemporaryRegistry::state(), {}};
        EXPECT_EQ(c.exported(), 0);
        states.after = testfiles::TemporaryRegistry::state();
        return states;
    }

    refshell::ModuleLibrary m_module{DTM_MODULE_PATH};

private:
    testfiles::TemporaryRegistry m_registry;
};

// Runs an export in a child process whose files may not grow past `limit`
// bytes (a full disk, as far as the registry can tell); its result.
int32_t withFileSizeLimit(rlim_t limit, int32_t (*exported)()) {
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
        const rlimit r{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(3);
        const int32_t rc = exported();
        _exit(rc == 0 ? 0 : rc == platform::SELFREG_E_CLASS ? 1 : 2);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    switch (WEXITSTATUS(status)) {
        case 0: return 0;
        case 1: return platform::SELFREG_E_CLASS;
        default: return -1;
    }
}

// At every limit from nothing up to enough, each export either succeeds with
// its whole change or reports SELFREG_E_CLASS and leaves the registry exactly
// as it was. Registration starts from no registry at all, and from one that
// already holds the parent keys, where the key and its values fit into the
// file as it is and only the journal grows.
TEST_F(WholeRegistration, AFileThatMayNotGrowLeavesTheOldStateOrTheNew) {
    ASSERT_EQ(m_module.dllRegisterServer(), 0);
    const std::string registered = readFile(registry());
    ASSERT_EQ(m_module.dllUnregisterServer(), 0);
    const std::string unregistered = readFile(registry());

    const struct {
        const char* what;
        std::optional<std::string> start;  // the registry file, if any
        int32_t (*exported)();
        const char* after;  // the module's key after success
    } cases[] = {
        {"registration, no registry", std::nullopt, m_module.dllRegisterServer, "whole"},
        {"registration, parent keys there", unregistered, m_module.dllRegisterServer, "whole"},
        {"unregistration", registered, m_module.dllUnregisterServer, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int failed = 0;
        int succeeded = 0;
        for (rlim_t limit = 0; limit <= 24 * 1024; limit += 1024) {
            SCOPED_TRACE("limit " + std::to_string(limit));
            fs::remove(registry());
            fs::remove(journal());
            if (c.start) std::ofstream(registry(), std::ios::binary) << *c.start;
            const std::string before = platform::registryText(platform::registrySnapshot());
            const int32_t rc = withFileSizeLimit(limit, c.exported);
            if (rc == 0) {
                ++succeeded;
                EXPECT_EQ(moduleKey(), c.after);
            } else {
                ++failed;
                EXPECT_EQ(rc, platform::SELFREG_E_CLASS);
                EXPECT_EQ(platform::registryText(platform::registrySnapshot()), before);
            }
        }
        EXPECT_GT(failed, 0);
        EXPECT_GT(succeeded, 0);
    }
}

// Registration into no registry, into one with the parent keys, again from
// another place, and unregistration, ended at each change they make to the files,
// by a kill or a power cut: the registry holds the state before or after,
// never the key without its values; after a run that got through, even with
// the power cut right after it, the change is there; and the next
// registration works.
TEST_F(WholeRegistration, EachChangeCutShortLeavesTheStateBeforeOrAfter) {
    const std::vector<Change> cases = changes();
    const fs::path folder = registry().parent_path();
    testdisk::SimulatedDisk disk(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [before, after] = statesOf(c);
        ASSERT_NE(before, after);
        for (const testdisk::End end : {testdisk::End::kill, testdisk::End::powerCut}) {
            SCOPED_TRACE(end == testdisk::End::kill ? "killed" : "power cut");
            const std::size_t points = testdisk::sweep(
                disk, end, [&] { testdisk::putTree(folder, c.start); }, c.exported,
                [&](const testdisk::SweepRun& run) {
                    const std::string state = testfiles::TemporaryRegistry::state();
                    const std::string left = state == after ? "after" : state == before ? "before" : "neither";
                    EXPECT_NE(left, "neither") << state;
                    if (!run.interrupted) {
                        EXPECT_EQ(run.result, 0);
                        EXPECT_EQ(left, "after");
                    }
                    // The next registration works; the next change of the
                    // file takes away a journal that was left.
                    EXPECT_EQ(m_module.dllRegisterServer(), 0);
                    EXPECT_EQ(moduleKey(), "whole");
                    EXPECT_EQ(m_module.dllUnregisterServer(), 0);
                    EXPECT_EQ(testdisk::namesIn(folder), std::vector<std::string>{"registry"});
                });
            EXPECT_GE(points, 10u);
            RecordProperty(std::string(c.what) + (end == testdisk::End::kill ? ", killed" : ", power cut"),
                           std::to_string(points));
        }
    }
}

// Each change that registration (into no registry, into one with the parent
// keys, again from another place) and unregistration make to the disk fails
// in turn, as a broken disk fails it: what the export answers, and the cause
// the registry kept as its last failure, is what the file then holds. 0: the
// change, lasting through a power cut right after. SELFREG_S_NOT_CONFIRMED,
// only where the sync of the journal's deletion into its folder failed (past
// the commit point): the change, which a power cut may undo. SELFREG_E_CLASS:
// the state before, with the cause named, lasting through a power cut. The
// same when every read fails from there on, except that past the commit
// point the registry cannot read back what the file holds, and says so. The
// next registration works and leaves no journal.
TEST_F(WholeRegistration, EachFailedChangeIsReportedAsTheFileHoldsIt) {
    const std::vector<Change> cases = changes();
    const fs::path folder = registry().parent_path();
    const std::string file = registry().string();
    const std::string notConfirmed = "the change is in the registry file " + file +
                                     ", but the disk did not confirm that it was saved (Input/output error): a "
                                     "power loss may still undo it; once the disk works, make the change again";
    const std::string cannotTell = "; whether the change was made cannot be told, since the file cannot be read "
                                   "back: cannot read the registry file " + file + ": Input/output error";
    testdisk::SimulatedDisk disk(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [before, after] = statesOf(c);
        ASSERT_NE(before, after);
        const auto left = [&] {
            const std::string state = testfiles::TemporaryRegistry::state();
            return std::string(state == after ? "after" : state == before ? "before" : "neither");
        };
        // The commit point: the journal's deletion. Its sync into the folder
        // is the last change.
        testdisk::putTree(folder, c.start);
        disk.install();
        ASSERT_EQ(c.exported(), 0);
        disk.uninstall();
        const std::vector<std::string> changes = disk.trace();
        ASSERT_GE(changes.size(), 2u);
        ASSERT_EQ(changes.end()[-2], "unlink " + file + "-journal");
        ASSERT_EQ(changes.back(), "sync-folder " + folder.string());
        for (const bool breaks : {false, true}) {
            SCOPED_TRACE(breaks ? "every read failing after it" : "the change alone failing");
            std::size_t failed = 0;
            std::size_t pastCommitPoint = 0;
            const std::size_t points = testdisk::failEachChange(
                disk, {testdisk::End::fail, 0, testdisk::Change::any, EIO, breaks},
                [&] {
                    testdisk::putTree(folder, c.start);
                    platform::clearRegistryLastFailure();
                },
                [&] { return static_cast<long>(c.exported()); },
                [&](const testdisk::FailedRun& run) {
                    const std::string said = platform::registryLastFailure();
                    const bool pastCommit = !run.change.empty() && run.point == changes.size();
                    pastCommitPoint += pastCommit;
                    if (run.result == 0) {
                        EXPECT_EQ(run.change, "");
                        EXPECT_EQ(left(), "after");
                        EXPECT_EQ(said, "");
                        disk.cutPower();
                        EXPECT_EQ(left(), "after");
                    } else if (run.result == platform::SELFREG_S_NOT_CONFIRMED) {
                        EXPECT_FALSE(breaks);
                        EXPECT_TRUE(pastCommit);
                        EXPECT_EQ(left(), "after");
                        EXPECT_EQ(said, notConfirmed);
                        disk.cutPower();
                        EXPECT_NE(left(), "neither");
                    } else if (pastCommit) {
                        EXPECT_TRUE(breaks);
                        EXPECT_EQ(run.result, platform::SELFREG_E_CLASS);
                        EXPECT_EQ(said, "cannot write the registry file " + file + ": Input/output error" + cannotTell);
                        EXPECT_EQ(left(), "after");
                    } else {
                        ++failed;
                        EXPECT_EQ(run.result, platform::SELFREG_E_CLASS);
                        EXPECT_EQ(left(), "before");
                        EXPECT_TRUE(said.starts_with("cannot ") && said.ends_with(": Input/output error")) << said;
                        EXPECT_NE(said.find(folder.string()), std::string::npos) << said;
                        disk.cutPower();
                        EXPECT_EQ(left(), "before");
                    }
                    EXPECT_EQ(m_module.dllRegisterServer(), 0);
                    EXPECT_EQ(moduleKey(), "whole");
                    EXPECT_EQ(m_module.dllUnregisterServer(), 0);
                    EXPECT_EQ(testdisk::namesIn(folder), std::vector<std::string>{"registry"});
                });
            EXPECT_EQ(points, changes.size());
            EXPECT_EQ(pastCommitPoint, 1u);
            EXPECT_GE(failed, 10u);
            RecordProperty(std::string(c.what) + (breaks ? ", disk breaking" : ", change failing") + " at each change",
                           std::to_string(points));
        }
    }
}

// A registration that fails leaves its cause in the registry's last failure,
// which the shell reads as the module returns.
TEST_F(WholeRegistration, AFailedRegistrationLeavesItsCause) {
    testdisk::SimulatedDisk disk(registry().parent_path());
    disk.install({testdisk::End::fail, 1, testdisk::Change::write, ENOSPC});
    platform::clearRegistryLastFailure();
    EXPECT_EQ(m_module.dllRegisterServer(), platform::SELFREG_E_CLASS);
    EXPECT_EQ(std::string(platform::registryLastFailure()),
              "cannot write the registry file " + registry().string() + ": No space left on device");
    disk.uninstall();
    EXPECT_EQ(moduleKey(), "none");
}
}  // namespace
