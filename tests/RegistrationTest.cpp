// Registration and unregistration are whole or nothing: whatever stops them on
// the way (a file that may not grow, a killed process), the registry holds
// the module's key with all its values or none of it, never a key without
// its values.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "TemporaryFiles.h"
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

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class WholeRegistration : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_registry.ready()); }
    fs::path registry() const { return m_registry.file(); }
    fs::path journal() const { return m_registry.journal(); }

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

// A process that registers and unregisters over and over, killed at random
// points once it has registered: the registry always holds the module's key
// whole or not at all, and goes on working.
TEST_F(WholeRegistration, AKilledRegistrationLeavesNoKeyOrAWholeOne) {
    std::minstd_rand random(25);
    std::uniform_int_distribution<useconds_t> delay(0, 20000);
    int interrupted = 0;  // kills that hit a change in the middle
    int whole = 0;
    for (int round = 0; round < 60; ++round) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(done[0]);
            while (m_module.dllRegisterServer() == 0 && write(done[1], "r", 1) == 1 &&
                   m_module.dllUnregisterServer() == 0 && write(done[1], "u", 1) == 1) {
            }
            _exit(1);
        }
        close(done[1]);
        char first = 0;
        const bool registered = read(done[0], &first, 1) == 1;
        usleep(delay(random));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        close(done[0]);
        ASSERT_TRUE(registered && WIFSIGNALED(status)) << "the registering process gave up by itself";
        if (fs::exists(journal()) && fs::file_size(journal()) > 0) ++interrupted;

        const std::string state = moduleKey();
        EXPECT_TRUE(state == "none" || state == "whole") << "round " << round << ":\n" << state;
        whole += state == "whole";
    }
    EXPECT_GE(interrupted, 1) << "no kill hit a change in the middle";
    EXPECT_GE(whole, 1);

    EXPECT_EQ(m_module.dllRegisterServer(), 0);
    EXPECT_EQ(moduleKey(), "whole");
    EXPECT_EQ(m_module.dllUnregisterServer(), 0);
    EXPECT_EQ(moduleKey(), "none");
    EXPECT_FALSE(fs::exists(journal()));
}

}  // namespace
