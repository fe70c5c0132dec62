// A registry call that fails says why, as the thread's last failure: which
// file or folder, and the cause in the system's own words. The result codes
// are those of the cause, and the registry is left as it was.
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <filesystem>
#include <string>

#include "../disk/FileTree.h"
#include "../disk/SimulatedDisk.h"
#include "../disk/Sweep.h"
#include "RegistryCalls.h"
#include "platform/registry.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace registrycalls;
using testdisk::Change;
using testdisk::End;

using RegistryFailure = OwnRegistry;

// A disk that is full, over its quota, broken or read-only, at the change
// where it says so: the registration fails with the cause's result code and
// says what it could not do, with which file or folder, and why.
TEST_F(RegistryFailure, AFailedChangeSaysWhy) {
  ASSERT_EQ(registration(), ERROR_SUCCESS);
  ASSERT_EQ(unregistration(), ERROR_SUCCESS);
  const testdisk::FileTree parentKeys = testdisk::takeTree(root_);
  const std::string file = file_.string();
  const std::string folder = file_.parent_path().string();
  const struct {
    const char* what;
    bool fromNothing;  // no registry yet: the folder is made
    Change change;
    int error;
    LONG code;
    std::string message;
  } cases[] = {
      {"a full disk", false, Change::write, ENOSPC, ERROR_REGISTRY_IO_FAILED,
       "cannot write the registry file " + file + ": No space left on device"},
      {"a quota used up", false, Change::write, EDQUOT, ERROR_REGISTRY_IO_FAILED,
       "cannot write the registry file " + file + ": Disk quota exceeded"},
      {"a broken disk", false, Change::sync, EIO, ERROR_REGISTRY_IO_FAILED,
       "cannot write the registry file " + file + ": Input/output error"},
      {"a journal that cannot be made", false, Change::create, EROFS, ERROR_ACCESS_DENIED,
       "cannot open the registry file " + file + ": Read-only file system"},
      {"a folder that cannot be made", true, Change::mkdir, EROFS, ERROR_ACCESS_DENIED,
       "cannot make the registry folder " + folder + ": Read-only file system"},
      {"a file that cannot be made", true, Change::create, ENOSPC, ERROR_REGISTRY_IO_FAILED,
       "cannot make the registry file " + file + ": No space left on device"},
  };
  testdisk::SimulatedDisk disk(root_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testdisk::putTree(root_, c.fromNothing ? testdisk::FileTree{} : parentKeys);
    const std::string before = registryState();
    clearRegistryLastFailure();
    disk.install({End::fail, 1, c.change, c.error});
    EXPECT_EQ(registration(), c.code);
    EXPECT_EQ(std::string(registryLastFailure()), c.message);
    disk.uninstall();
    EXPECT_EQ(registryState(), before);
  }
}

}  // namespace

namespace {

// Runs `work` in a child process with a mount namespace of its own, in which
// `folder` is a fresh file system, filled by `fill` and then made read-only;
// the text `work` answers. Empty with `skipped` set when this process may not
// make mount namespaces (it is not root).
std::string onReadOnlyFileSystem(const fs::path& folder, const std::function<void()>& fill,
                                 const std::function<std::string()>& work, bool& skipped) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeEnds[0]);
    auto answer = [&](const std::string& text, int status) {
      const ssize_t written = write(pipeEnds[1], text.data(), text.size());
      _exit(written == static_cast<ssize_t>(text.size()) ? status : 3);
    };
    if (unshare(CLONE_NEWNS) != 0) answer("", 2);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("registry", folder.c_str(), "tmpfs", 0, "mode=0700") != 0) {
      answer("cannot mount: " + std::string(strerror(errno)), 1);
    }
    fill();
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      answer("cannot remount: " + std::string(strerror(errno)), 1);
    }
    answer(work(), 0);
  }
  close(pipeEnds[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  skipped = WIFEXITED(status) && WEXITSTATUS(status) == 2;
  if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && !skipped)) return "failed: " + text;
  return text;
}

// What a registration and a read-out say of a registry on a read-only file
// system, with and without a change left unfinished in its journal.
TEST_F(RegistryFailure, AReadOnlyFileSystemIsNamed) {
  const fs::path folder = file_.parent_path();
  fs::create_directory(folder);
  const std::string file = file_.string();
  const auto both = [] {
    clearRegistryLastFailure();
    std::string text = std::to_string(registration()) + ": " + registryLastFailure() + "\n";
    try {
      registrySnapshot();
      text += "read";
    } catch (const RegistryError& e) {
      text += std::to_string(e.code()) + ": " + e.what();
    }
    return text;
  };
  bool skipped = false;
  std::string text = onReadOnlyFileSystem(folder, [] { registration(); }, both, skipped);
  if (skipped) GTEST_SKIP() << "needs a mount namespace of its own (root)";
  EXPECT_EQ(text, "5: cannot write the registry file " + file + ": Read-only file system\nread");

  // A change cut short, left in the journal.
  testdisk::SimulatedDisk disk(folder);
  const auto cutShort = [&] {
    registration();
    testdisk::runInChild(disk, {End::kill, 2, Change::sync}, unregistration);
  };
  text = onReadOnlyFileSystem(folder, cutShort, both, skipped);
  const std::string unfinished = "5: cannot read the registry file " + file +
                                 ": a change was left unfinished in its journal, and rolling it back needs writing "
                                 "the file: Read-only file system";
  EXPECT_EQ(text, unfinished + "\n" + unfinished);
}

}  // namespace
