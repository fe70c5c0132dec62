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

}  // namespace
