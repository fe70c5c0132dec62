// ddshell's --module names a file, relative to the current folder: never one
// found on the loader's search path, never the default module for an empty
// name. The module's own file name (its path answers and DLLPATH) is
// absolute and lexically normal, with symbolic links kept.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DdshellRun.h"

namespace {

namespace fs = std::filesystem;
using ddshelltest::TempDir;
using nlohmann::json;

class DdshellModuleFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_dir.path.empty());
        m_root = fs::canonical(m_dir.path);  // as the kernel names the current folder
    }
    // ddshell in `folder`, with a registry of its own and the settings given.
    ddshelltest::Run ddshell(const std::vector<std::string>& arguments, const fs::path& folder,
                             std::vector<std::pair<std::string, std::string>> environment = {}) {
        environment.emplace_back("DTM_REGISTRY_FILE", (m_root / "registry").string());
        return ddshelltest::ddshell(arguments, environment, folder);
    }
    // A copy of the module.
    void copyModule(const fs::path& to) {
        fs::create_directories(to.parent_path());
        fs::copy_file(DTM_MODULE_PATH, to);
    }
    TempDir m_dir;
    fs::path m_root;
};

// A name without a slash is the file in the current folder, even where a
// module of that name lies on the loader's path (the one beside ddshell,
// found through its RUNPATH, or one on LD_LIBRARY_PATH); without such a file
// it is refused.
TEST_F(DdshellModuleFile, ABareNameIsAFileInTheCurrentFolder) {
    const fs::path here = m_root / "here";
    const fs::path elsewhere = m_root / "elsewhere";
    copyModule(here / "ZVX11_154D_2801.so");
    copyModule(here / "other.so");
    copyModule(elsewhere / "other.so");
    const std::vector<std::pair<std::string, std::string>> searchPath = {{"LD_LIBRARY_PATH", elsewhere.string()}};
    const struct {
        std::string name;
        std::vector<std::pair<std::string, std::string>> environment;
    } cases[] = {
        {"ZVX11_154D_2801.so", {}},
        {"ZVX11_154D_2801.so", searchPath},
        {"other.so", searchPath},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ddshelltest::Run run = ddshell({"--module", c.name, "info", "--json"}, here, c.environment);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(json::parse(run.out)["getModulePath"], (here / c.name).string());
    }

    const ddshelltest::Run missing = ddshell({"--module", "other.so", "info"}, m_root, searchPath);
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "ddshell: --module 'other.so': No such file or directory\n");
    EXPECT_EQ(missing.out, "");
}

// An empty name, a missing file and a folder are refused alike: exit status 2,
// a message naming the argument, nothing done.
TEST_F(DdshellModuleFile, NoFileIsRefused) {
    const struct {
        std::string name;
        std::string message;
    } cases[] = {
        {"", "ddshell: --module '': the file name is empty\n"},
        {"missing.so", "ddshell: --module 'missing.so': No such file or directory\n"},
        {"no/such/folder/m.so", "ddshell: --module 'no/such/folder/m.so': No such file or directory\n"},
        {".", "ddshell: --module '.': not a file\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* command : {"info", "catalog", "register"}) {
            const ddshelltest::Run run = ddshell({"--module", c.name, command}, m_root);
            EXPECT_EQ(run.status, 2) << command;
            EXPECT_EQ(run.err, c.message) << command;
            EXPECT_EQ(run.out, "") << command;
        }
    }
    EXPECT_FALSE(fs::exists(m_root / "registry"));  // nothing was registered
}

// The module's file name, as registered (DLLPATH) and answered, is absolute
// and normal however --module names it; a symbolic link in it stays, and
// the name goes on naming the file when the folders it passed through are
// gone.
TEST_F(DdshellModuleFile, ItsFileNameIsAbsoluteAndNormal) {
    copyModule(m_root / "real" / "M.so");
    fs::create_directories(m_root / "a" / "b");
    fs::create_directory_symlink("real", m_root / "link");
    const struct {
        std::string name;
        std::string path;  // below the folder
    } cases[] = {
        {"./a//b/./../..//real/./M.so", "/real/M.so"},
        {(m_root / "a/../real//M.so").string(), "/real/M.so"},
        {"link/M.so", "/link/M.so"},
        {"a/../link/../link/M.so", "/link/M.so"},
        {"a/b/../../real/M.so", "/real/M.so"},  // registered last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected = m_root.string() + c.path;
        ddshelltest::Run run = ddshell({"--module", c.name, "register", "--json"}, m_root);
        ASSERT_EQ(run.status, 0) << run.err;
        const json values = json::parse(run.out)["keys"].back()["values"];
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(values[0], json({{"name", "DLLPATH"}, {"type", "REG_SZ"}, {"data", expected}, {"terminated", true}}));

        run = ddshell({"--module", c.name, "info", "--json"}, m_root);
        ASSERT_EQ(run.status, 0) << run.err;
        const json info = json::parse(run.out);
        EXPECT_EQ(info["getModulePath"], expected);
        EXPECT_EQ(info["getModuleBasePath"], expected.substr(0, expected.size() - 3));
    }
    fs::remove_all(m_root / "a");
    const ddshelltest::Run registry = ddshell({"registry", "--json"}, m_root);
    ASSERT_EQ(registry.status, 0) << registry.err;
    const json dllPath = json::parse(registry.out)["keys"].back()["values"][0]["data"];
    EXPECT_EQ(dllPath, m_root.string() + "/real/M.so");
    EXPECT_TRUE(fs::is_regular_file(dllPath.get<std::string>()));
}

}  // namespace
