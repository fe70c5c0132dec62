// The registry's checks of owners, seen by a user who is not root: root's
// folders are trusted as the user's own, another user's file or folder is
// refused. From root, each case runs in a child process that has become the
// unprivileged user and answers what the registry said.
#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../ChildProcess.h"
#include "RegistryCalls.h"
#include "platform/registry.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace registrycalls;

constexpr uid_t kUser = 65534;   // the user the child becomes
constexpr uid_t kOther = 65533;  // another user, not root

// What the registry says to kUser, with `environment` set and every other
// variable that places the registry unset: a registration's result
// and last failure, what a read-out finds (the number of keys, or the error)
// and registryFileProblem(), a line each. "cannot become ..." when the child
// could not become kUser.
std::string saidToTheUser(const std::vector<std::pair<std::string, std::string>>& environment) {
  const testchild::Run run = testchild::runForked([&]() -> testchild::Answer {
    if (setgroups(0, nullptr) != 0 || setgid(kUser) != 0 || setuid(kUser) != 0) {
      return {1, "cannot become uid " + std::to_string(kUser)};
    }
    for (const char* name : {"DTM_REGISTRY_FILE", "XDG_DATA_HOME", "HOME"}) unsetenv(name);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    clearRegistryLastFailure();
    std::string text = std::to_string(registration()) + ": " + registryLastFailure() + "\n";
    try {
      text += std::to_string(registrySnapshot().size()) + " keys\n";
    } catch (const RegistryError& e) {
      text += std::to_string(e.code()) + ": " + e.what() + "\n";
    }
    return {0, text + registryFileProblem()};
  });
  return run.status == 0 ? run.out : "failed: " + run.out;
}

struct Owned {
  uid_t uid;
  unsigned mode;
};

Owned ownerOf(const fs::path& p) {
  struct stat st {};
  if (lstat(p.c_str(), &st) != 0) return {static_cast<uid_t>(-1), 0};
  return {st.st_uid, st.st_mode & 07777u};
}

bool operator==(const Owned& a, const Owned& b) { return a.uid == b.uid && a.mode == b.mode; }

void PrintTo(const Owned& o, std::ostream* out) { *out << "uid " << o.uid << " mode " << std::oct << o.mode; }

// A folder of the test's own that every user may pass through.
class RegistryAsAnotherUser : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "only root can run a child as another user";
    std::string pattern = (fs::temp_directory_path() / "dtm-user-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // A folder in dir_ with that owner and mode.
  fs::path folder(const char* name, uid_t owner, mode_t mode) {
    const fs::path p = dir_ / name;
    fs::create_directory(p);
    EXPECT_EQ(chown(p.c_str(), owner, owner), 0);
    EXPECT_EQ(chmod(p.c_str(), mode), 0);
    return p;
  }

  fs::path dir_;
};

// The user's registry in a folder of root's that every user may write in but
// is sticky (as /tmp), and in the user's own home (by HOME, and by
// XDG_DATA_HOME): made there, the user's and private, and read back.
TEST_F(RegistryAsAnotherUser, TakesARegistryInRootsStickyFolderAndInItsOwnHome) {
  const fs::path sticky = folder("sticky", 0, 01777);
  const fs::path home = folder("home", kUser, 0755);
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> environment;
    fs::path file;
    bool inHome;  // the registry makes its folders there
  } cases[] = {
      {"root's sticky folder", {{"DTM_REGISTRY_FILE", sticky / "registry"}}, sticky / "registry", false},
      {"HOME", {{"HOME", home}}, home / ".local/share/sondrel-dtm/registry", true},
      {"XDG_DATA_HOME", {{"HOME", "/nonexistent"}, {"XDG_DATA_HOME", home / "data"}}, home / "data/sondrel-dtm/registry",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(saidToTheUser(c.environment), "0: \n6 keys\n");
    EXPECT_EQ(ownerOf(c.file), (Owned{kUser, 0600}));
    if (c.inHome) {
      for (fs::path p = c.file.parent_path(); p != home; p = p.parent_path()) {
        EXPECT_EQ(ownerOf(p), (Owned{kUser, 0700})) << p;
      }
    }
  }
  EXPECT_EQ(ownerOf(sticky), (Owned{0, 01777}));
}

// Another user's registry file, though the user may read it, and another
// user's folder are refused: nothing is read or written there, and the
// message names the file or folder and what is wrong with it.
TEST_F(RegistryAsAnotherUser, RefusesAnotherUsersFileOrFolder) {
  const fs::path sticky = folder("sticky", 0, 01777);
  const fs::path theirs = sticky / "theirs";
  setenv("DTM_REGISTRY_FILE", theirs.c_str(), 1);
  ASSERT_EQ(registration(), ERROR_SUCCESS);
  unsetenv("DTM_REGISTRY_FILE");
  ASSERT_EQ(chown(theirs.c_str(), kOther, kOther), 0);
  ASSERT_EQ(chmod(theirs.c_str(), 0644), 0);
  const std::string registry = readFile(theirs);
  const fs::path theirFolder = folder("their-folder", kOther, 0755);

  const std::string risk = "; whoever can write the registry chooses the code a shell runs: ";
  const std::string notYours = "it belongs to another user (uid " + std::to_string(kOther) + ")" + risk;
  const struct {
    const char* what;
    fs::path file;
    std::string said;
  } cases[] = {
      {"a file", theirs,
       "refusing the registry file " + theirs.string() + ": " + notYours +
           "use a registry file of your own (set DTM_REGISTRY_FILE), or run as that user"},
      {"a folder", theirFolder / "registry",
       "refusing the registry folder " + theirFolder.string() + ": " + notYours +
           "keep the registry in a folder of your own (set DTM_REGISTRY_FILE), or run as that user"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string refused = std::to_string(ERROR_ACCESS_DENIED) + ": " + c.said;
    EXPECT_EQ(saidToTheUser({{"DTM_REGISTRY_FILE", c.file}}), refused + "\n" + refused + "\n" + c.said);
  }
  EXPECT_EQ(readFile(theirs), registry);
  EXPECT_EQ(ownerOf(theirs), (Owned{kOther, 0644}));
  EXPECT_TRUE(fs::is_empty(theirFolder));
}

}  // namespace
