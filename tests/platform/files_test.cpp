#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

int functionInThisProgram() { return 42; }
int dataInThisProgram = 7;

class FindFileNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "dtm-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "Dir.With.Dots" / "Inner");
    std::ofstream(root_ / "MixedCase.TXT").put('x');
    std::ofstream(root_ / "same").put('x');
    std::ofstream(root_ / "SAME").put('x');
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(FindFileNameTest, FindsTheStoredNameCaseInsensitively) {
  const std::string r = root_.string();
  const struct {
    std::string path;
    std::optional<std::string> expected;
  } cases[] = {
      {r + "/mixedcase.txt", "MixedCase.TXT"},
      {r + "/MIXEDCASE.TXT", "MixedCase.TXT"},
      {r + "/MixedCase.TXT", "MixedCase.TXT"},
      {r + "/dir.with.dots", "Dir.With.Dots"},
      {r + "/Dir.With.Dots/INNER", "Inner"},  // only the last component is looked up
      {r + "/same", "same"},                  // an exact match wins over another case
      {r + "/SAME", "SAME"},
      {r + "/Same", "SAME"},                  // no exact match: the lowest name, every time
      {r + "/mixedcase.tx", std::nullopt},
      {r + "/missing", std::nullopt},
      {r + "/dir.with.dots/inner", std::nullopt},  // earlier components are used as given
      {r + "/nowhere/x", std::nullopt},
      {r + "/MixedCase.TXT/x", std::nullopt},  // the parent is not a directory
      {r + "/", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::findFileName(c.path), c.expected) << c.path;
  }
}

TEST(ModuleFileName, NamesTheProgramForAnAddressInIt) {
  const std::string exe = fs::read_symlink("/proc/self/exe").string();
  EXPECT_EQ(platform::moduleFileName(reinterpret_cast<const void*>(&functionInThisProgram)), exe);
  EXPECT_EQ(platform::moduleFileName(&dataInThisProgram), exe);
  const int onTheStack = 0;
  EXPECT_EQ(platform::moduleFileName(&onTheStack), "");
  EXPECT_EQ(platform::moduleFileName(nullptr), "");
}

// Made absolute against the directory and lexically normal, as Windows gives
// a module's file name; the file system is never asked.
TEST(NormalFileName, TakesOutDotsDotDotsAndRepeatedSeparators) {
  const struct {
    std::string name;
    std::string directory;
    std::string expected;
  } cases[] = {
      {"a/b/../../real/M.so", "/cwd", "/cwd/real/M.so"},
      {"M.so", "/cwd", "/cwd/M.so"},
      {"./M.so", "/cwd/", "/cwd/M.so"},
      {"a/./b/.", "/cwd", "/cwd/a/b"},
      {"a//b///M.so", "/cwd", "/cwd/a/b/M.so"},
      {"a/", "/cwd", "/cwd/a"},                             // no separator at the end
      {"../M.so", "/cwd", "/M.so"},
      {"../../../M.so", "/cwd", "/M.so"},                   // ".." at the root stays there
      {"b/../..", "/", "/"},
      {"x", "/d/../e//", "/e/x"},                           // the directory is made normal too
      {"/abs//./dir/../M.so", "/cwd", "/abs/M.so"},         // an absolute name ignores the directory
      {"/abs/M.so", "relative", "/abs/M.so"},
      {"//M.so", "", "/M.so"},
      {"/", "", "/"},
      {"/..", "", "/"},
      {"//", "", "/"},
      {"...", "/cwd", "/cwd/..."},                          // names, not dots
      {".hidden/..x/x..", "/cwd", "/cwd/.hidden/..x/x.."},
      {"a\\..\\M.so", "/cwd", "/cwd/a\\..\\M.so"},        // a backslash separates nothing
      {"r\xE9p/../M.so", "/r\xE9p", "/r\xE9p/M.so"},           // bytes stay bytes
      {"", "/cwd", ""},                                     // no name
      {"M.so", "", ""},                                     // relative, and no directory to go by
      {"M.so", "cwd", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::normalFileName(c.name, c.directory), c.expected) << c.name << " in " << c.directory;
  }
}

// A module loaded by a name with ".", ".." and doubled separators, through a
// symbolic link, relative to the current directory or not: its file name is
// absolute and normal, and the link stays in it.
TEST(ModuleFileName, IsAbsoluteAndNormalWithLinksKept) {
  std::string pattern = (fs::temp_directory_path() / "dtm-module-name-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  fs::create_directories(root / "real" / "sub");
  fs::copy_file(PLATFORM_PROBE_MODULE, root / "real" / "probe.so");
  fs::create_directory_symlink("real", root / "link");
  const fs::path before = fs::current_path();
  fs::current_path(root);
  for (const std::string& name : {root.string() + "//link/./sub/../probe.so", std::string("link/sub/..//probe.so"),
                                  std::string("./real/../link/probe.so")}) {
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    const auto modulePath = reinterpret_cast<const char* (*)()>(dlsym(handle, "probeModulePath"));
    ASSERT_NE(modulePath, nullptr);
    EXPECT_EQ(std::string(modulePath()), root.string() + "/link/probe.so") << name;
    EXPECT_EQ(dlclose(handle), 0);
  }
  fs::current_path(before);
  fs::remove_all(root);
}

}  // namespace
