// ddshell's registry commands say what the registry file holds: run on a
// simulated disk whose changes fail one after the other, a registration or
// unregistration exits 0 with the change made, 3 with the change made but not
// confirmed by the disk, 1 with the change not made; a read that fails says
// so; a registry file with a long name is used as any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "DdshellRun.h"
#include "TemporaryFiles.h"
#include "disk/FileTree.h"
#include "platform/registry.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Environment = std::vector<std::pair<std::string, std::string>>;

class DdshellRegistry : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_registry.ready()); }

    fs::path folder() const { return m_registry.dir(); }
    std::string file() const { return m_registry.file().string(); }

    // ddshell on the registry, on the simulated disk with `fail` armed
    // ("change N", "read N" or nothing), writing the changes it made into
    // `trace` if given.
    ddshelltest::Run onDisk(const std::vector<std::string>& arguments, const std::string& fail,
                            const std::string& trace = {}) const {
        std::string sanitizer = std::getenv("ASAN_OPTIONS") != nullptr ? std::getenv("ASAN_OPTIONS") : "";
        sanitizer += (sanitizer.empty() ? "" : ":") + std::string("verify_asan_link_order=0");
        Environment environment{{"DTM_REGISTRY_FILE", file()},
                                {"LD_PRELOAD", DTM_TEST_DISK_PATH},
                                {"ASAN_OPTIONS", sanitizer},
                                {"DTM_TEST_DISK", folder().string()},
                                {"DTM_TEST_DISK_FAIL", fail},
                                {"DTM_TEST_DISK_TRACE", trace}};
        return ddshelltest::ddshell(arguments, environment);
    }

    testfiles::TemporaryRegistry m_registry;
};

// What the registry holds, as text.
std::string state() { return testfiles::TemporaryRegistry::state(); }

// Each change of a registration (into a registry with the parent keys) and
// of an unregistration fails in turn, with EIO: ddshell's exit status, its
// message and its output match what the file then holds. Past the commit
// point (the last change: the sync of the journal's deletion into the
// folder), the change is made but not confirmed: exit 3, the registry shown,
// one line saying so, and with --json a warning beside the registry.
TEST_F(DdshellRegistry, EachFailedChangeIsReportedAsTheFileHoldsIt) {
    ASSERT_EQ(ddshelltest::ddshell({"register"}, {{"DTM_REGISTRY_FILE", file()}}).status, 0);
    const testdisk::FileTree registered = testdisk::takeTree(folder());
    ASSERT_EQ(ddshelltest::ddshell({"unregister"}, {{"DTM_REGISTRY_FILE", file()}}).status, 0);
    const testdisk::FileTree unregistered = testdisk::takeTree(folder());
    const fs::path traceFile = folder().parent_path() / (folder().filename().string() + "-trace");

    for (const bool registering : {true, false}) {
        const std::string command = registering ? "register" : "unregister";
        const std::string change = registering ? "registration" : "unregistration";
        SCOPED_TRACE(command);
        const testdisk::FileTree& start = registering ? unregistered : registered;
        testdisk::putTree(folder(), start);
        const std::string before = state();
        ASSERT_EQ(onDisk({command}, "", traceFile.string()).status, 0);
        const std::string after = state();
        std::ifstream traced(traceFile);
        const std::size_t changes = static_cast<std::size_t>(
            std::count(std::istreambuf_iterator<char>(traced), std::istreambuf_iterator<char>(), '\n'));
        fs::remove(traceFile);
        ASSERT_GT(changes, 10u);

        for (std::size_t point = 1; point <= changes + 1; ++point) {
            SCOPED_TRACE("change " + std::to_string(point) + " of " + std::to_string(changes));
            testdisk::putTree(folder(), start);
            const ddshelltest::Run run = onDisk({command}, "change " + std::to_string(point));
            if (point > changes) {
                EXPECT_EQ(run.status, 0);
                EXPECT_EQ(run.err, "");
                EXPECT_EQ(state(), after);
            } else if (point == changes) {
                EXPECT_EQ(run.status, 3);
                EXPECT_EQ(run.err, "ddshell: " + change +
                                       " not confirmed by the disk: the module returned 0x00040200 "
                                       "(SELFREG_S_NOT_CONFIRMED); the change is in the registry file " +
                                       file() +
                                       ", but the disk did not confirm that it was saved (Input/output error): a "
                                       "power loss may still undo it; once the disk works, make the change again\n");
                EXPECT_NE(run.out.find("hresult: 0x00040200"), std::string::npos) << run.out;
                EXPECT_EQ(run.out.find("warning"), std::string::npos) << run.out;
                EXPECT_EQ(state(), after);

                testdisk::putTree(folder(), start);
                const ddshelltest::Run asJson = onDisk({command, "--json"}, "change " + std::to_string(point));
                EXPECT_EQ(asJson.status, 3);
                const json out = json::parse(asJson.out);
                EXPECT_EQ(out["hresult"], "0x00040200");
                EXPECT_EQ(out["keys"].size(), registering ? 6u : 5u);
                EXPECT_EQ(out["warning"]["status"], 3);
                EXPECT_EQ("ddshell: " + out["warning"]["message"].get<std::string>() + "\n", asJson.err);
            } else {
                EXPECT_EQ(run.status, 1);
                EXPECT_TRUE(run.err.starts_with("ddshell: " + change +
                                                " failed: the module returned 0x80040201 (SELFREG_E_CLASS); cannot "))
                    << run.err;
                EXPECT_TRUE(run.err.ends_with(": Input/output error\n")) << run.err;
                EXPECT_EQ(run.out, "");
                EXPECT_EQ(state(), before);
            }
        }
    }
}

// A read of the registry file that fails says that it cannot be read.
TEST_F(DdshellRegistry, AFailedReadSaysCannotRead) {
    ASSERT_EQ(ddshelltest::ddshell({"register"}, {{"DTM_REGISTRY_FILE", file()}}).status, 0);
    const ddshelltest::Run run = onDisk({"registry", "--json"}, "read 1");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "ddshell: cannot read the registry file " + file() + ": Input/output error\n");
    const json out = json::parse(run.out);
    EXPECT_EQ(out["error"]["file"], file());
}

// A registry file at a 533-byte path is read, registered into and
// unregistered from as any other.
TEST_F(DdshellRegistry, ALongFileNameIsUsedAsAnyOther) {
    std::string deep = folder().string();
    while (deep.size() + 1 + 100 + std::string("/registry").size() <= 533) deep += "/" + std::string(100, 'd');
    deep += "/" + std::string(533 - deep.size() - 1 - std::string("/registry").size(), 'e') + "/registry";
    ASSERT_EQ(deep.size(), 533u);
    const Environment environment{{"DTM_REGISTRY_FILE", deep}};
    const auto keys = [&] {
        const ddshelltest::Run run = ddshelltest::ddshell({"registry", "--json"}, environment);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.status == 0 ? json::parse(run.out)["keys"].size() : 0u;
    };
    EXPECT_EQ(keys(), 0u);
    const ddshelltest::Run registered = ddshelltest::ddshell({"register"}, environment);
    EXPECT_EQ(registered.status, 0) << registered.err;
    EXPECT_EQ(keys(), 6u);
    const ddshelltest::Run unregistered = ddshelltest::ddshell({"unregister", "--json"}, environment);
    EXPECT_EQ(unregistered.status, 0) << unregistered.err;
    EXPECT_EQ(keys(), 5u);
    EXPECT_EQ(testdisk::namesIn(fs::path(deep).parent_path()), std::vector<std::string>{"registry"});
}

}  // namespace
