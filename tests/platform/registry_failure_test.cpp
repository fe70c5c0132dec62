// A registry call that fails says why, as the thread's last failure: which
// file or folder, and the cause in the system's own words. The result codes
// are those of the cause, and the registry is left as it was; a change whose
// commit failed past its commit point is made, and says that the disk did not
// confirm it.
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "../ChildProcess.h"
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

// A read of the registry file that fails, whatever the error and whatever the
// read was for, says "cannot read" with the system's own words, in a
// read-out, a call that reads and a registration alike; a lock that cannot be
// taken says so. SQLite reports a read failing with EIO, ENXIO or ERANGE as a
// damaged file system (SQLITE_IOERR_CORRUPTFS), any other as a failed read,
// and a size it cannot learn as a failed fstat.
TEST_F(RegistryFailure, AFailedReadSaysCannotRead) {
  ASSERT_EQ(registration(), ERROR_SUCCESS);
  const std::string file = file_.string();
  const struct {
    testdisk::Read what;
    int error;
    std::string message;
  } cases[] = {
      {testdisk::Read::bytes, EIO, "cannot read the registry file " + file + ": Input/output error"},
      {testdisk::Read::bytes, ENXIO, "cannot read the registry file " + file + ": No such device or address"},
      {testdisk::Read::bytes, ERANGE, "cannot read the registry file " + file + ": Numerical result out of range"},
      {testdisk::Read::bytes, EBADF, "cannot read the registry file " + file + ": Bad file descriptor"},
      {testdisk::Read::size, EIO, "cannot read the registry file " + file + ": Input/output error"},
      {testdisk::Read::lock, ENOLCK, "cannot lock the registry file " + file + ": No locks available"},
  };
  const std::string before = registryState();
  testdisk::SimulatedDisk disk(root_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const struct {
      const char* what;
      std::function<LONG()> call;
    } operations[] = {
        {"a read-out",
         [] {
           try {
             registrySnapshot();
             return ERROR_SUCCESS;
           } catch (const RegistryError& e) {
             EXPECT_EQ(std::string(e.what()), registryLastFailure());
             return e.code();
           }
         }},
        {"a call that reads",
         [] {
           HKEY key = nullptr;
           const LONG rc = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kModuleKey, 0, KEY_READ, &key);
           if (key != nullptr) RegCloseKey(key);
           return rc;
         }},
        {"a registration", registration},
    };
    for (const auto& operation : operations) {
      SCOPED_TRACE(operation.what);
      clearRegistryLastFailure();
      disk.install();
      disk.failReads(c.what, 1, c.error);
      EXPECT_EQ(operation.call(), ERROR_REGISTRY_IO_FAILED);
      disk.uninstall();
      EXPECT_EQ(std::string(registryLastFailure()), c.message);
      EXPECT_EQ(registryState(), before);
    }
  }
}

// The number of changes that `change` makes to the disk from the files
// `start`, where it succeeds; the last of them, past the commit point (the
// journal's deletion), is the sync of that into the registry's folder. 0 when
// it does not succeed so.
std::size_t changesMadeBy(testdisk::SimulatedDisk& disk, const testdisk::FileTree& start,
                          const std::function<LONG()>& change) {
  testdisk::putTree(disk.root(), start);
  disk.install();
  const LONG rc = change();
  disk.uninstall();
  EXPECT_EQ(rc, ERROR_SUCCESS);
  const std::vector<std::string>& trace = disk.trace();
  const std::string syncFolder = "sync-folder " + fs::path(registryFilePath()).parent_path().string();
  EXPECT_EQ(trace.empty() ? "" : trace.back(), syncFolder);
  return rc == ERROR_SUCCESS && !trace.empty() && trace.back() == syncFolder ? trace.size() : 0;
}

// A change whose commit fails past its commit point (the journal deleted, the
// sync of that into its folder failing) is made: each call of its own and a
// scope's commit give ERROR_CHANGE_NOT_CONFIRMED, do what they do (a key
// created is opened), and say so; a read-out shows the change.
TEST_F(RegistryFailure, AChangePastItsCommitPointIsMadeButNotConfirmed) {
  ASSERT_EQ(registration(), ERROR_SUCCESS);
  const testdisk::FileTree registered = testdisk::takeTree(root_);
  HKEY opened = nullptr;
  DWORD disposition = 0;
  const struct {
    const char* what;
    std::function<LONG()> change;
  } cases[] = {
      {"a key created",
       [&] {
         return RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_ALL_ACCESS, nullptr, &opened, &disposition);
       }},
      {"a value set",
       [] {
         HKEY key = nullptr;
         if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kModuleKey, 0, KEY_WRITE, &key) != ERROR_SUCCESS) return ERROR_BADDB;
         const LONG rc = setText(key, "DLLPATH", "/elsewhere/ZVX11_154D_2801.so");
         RegCloseKey(key);
         return rc;
       }},
      {"a key deleted", [] { return RegDeleteKeyA(HKEY_LOCAL_MACHINE, kModuleKey); }},
      {"a scope committed", unregistration},
  };
  const std::string notConfirmed = "the change is in the registry file " + file_.string() +
                                   ", but the disk did not confirm that it was saved (Input/output error): a power "
                                   "loss may still undo it; once the disk works, make the change again";
  testdisk::SimulatedDisk disk(root_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t last = changesMadeBy(disk, registered, c.change);
    ASSERT_NE(last, 0u);
    const std::string after = registryState();
    if (opened != nullptr) RegCloseKey(opened);

    testdisk::putTree(root_, registered);
    opened = nullptr;
    disposition = 0;
    clearRegistryLastFailure();
    disk.install({End::fail, last, Change::any, EIO});
    EXPECT_EQ(c.change(), ERROR_CHANGE_NOT_CONFIRMED);
    disk.uninstall();
    EXPECT_EQ(std::string(registryLastFailure()), notConfirmed);
    EXPECT_EQ(registryState(), after);
    if (opened != nullptr) {
      EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
      EXPECT_EQ(setNumber(opened, "usable", 1), ERROR_SUCCESS);
      EXPECT_EQ(RegCloseKey(opened), ERROR_SUCCESS);
      opened = nullptr;
    }
  }
}

// A transaction whose net effect is what the file already holds (a value set
// and set back, a key created and deleted) still changes the file: a commit
// failing at any change before its commit point then leaves a file that holds
// every change of the transaction, and fails all the same; only past the
// commit point is the change made but not confirmed.
TEST_F(RegistryFailure, AChangeBackToTheFilesStateFailingBeforeItsCommitPointFails) {
  ASSERT_EQ(registration(), ERROR_SUCCESS);
  const testdisk::FileTree registered = testdisk::takeTree(root_);
  const std::string before = registryState();
  const auto inScope = [](const std::function<LONG()>& calls) {
    RegistryTransaction scope;
    const LONG rc = calls();
    return rc == ERROR_SUCCESS ? scope.commit() : rc;
  };
  const struct {
    const char* what;
    std::function<LONG()> change;
  } cases[] = {
      {"a value set and set back",
       [&] {
         return inScope([] {
           HKEY key = nullptr;
           LONG rc = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kModuleKey, 0, KEY_WRITE, &key);
           if (rc != ERROR_SUCCESS) return rc;
           rc = setText(key, "DLLPATH", "/elsewhere/ZVX11_154D_2801.so");
           if (rc == ERROR_SUCCESS) rc = setText(key, "DLLPATH", "/opt/dtm/ZVX11_154D_2801.so");
           RegCloseKey(key);
           return rc;
         });
       }},
      {"a key created and deleted",
       [&] {
         return inScope([] {
           HKEY key = nullptr;
           LONG rc = RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", 0, nullptr, REG_OPTION_NON_VOLATILE,
                                     KEY_WRITE, nullptr, &key, nullptr);
           if (rc != ERROR_SUCCESS) return rc;
           RegCloseKey(key);
           return RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\New");
         });
       }},
  };
  const std::string folder = file_.parent_path().string();
  testdisk::SimulatedDisk disk(root_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t changes = changesMadeBy(disk, registered, c.change);
    ASSERT_NE(changes, 0u);
    ASSERT_EQ(registryState(), before);

    std::size_t failed = 0;
    const std::size_t points = testdisk::failEachChange(
        disk, {End::fail, 0, Change::any, EIO},
        [&] {
          testdisk::putTree(root_, registered);
          clearRegistryLastFailure();
        },
        [&] { return static_cast<long>(c.change()); },
        [&](const testdisk::FailedRun& run) {
          const std::string said = registryLastFailure();
          EXPECT_EQ(registryState(), before);
          if (run.change.empty()) {
            EXPECT_EQ(run.result, ERROR_SUCCESS);
          } else if (run.point == changes) {
            EXPECT_EQ(run.result, ERROR_CHANGE_NOT_CONFIRMED);
          } else {
            ++failed;
            EXPECT_EQ(run.result, ERROR_REGISTRY_IO_FAILED);
            EXPECT_TRUE(said.starts_with("cannot ") && said.ends_with(folder + "/registry: Input/output error"))
                << said;
          }
        });
    EXPECT_EQ(points, changes);
    EXPECT_GE(failed, 5u);
    RecordProperty(std::string(c.what) + ", failing at each change", std::to_string(points));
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
  const testchild::Run run = testchild::runForked([&]() -> testchild::Answer {
    if (unshare(CLONE_NEWNS) != 0) return {2, ""};
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("registry", folder.c_str(), "tmpfs", 0, "mode=0700") != 0) {
      return {1, "cannot mount: " + std::string(strerror(errno))};
    }
    fill();
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      return {1, "cannot remount: " + std::string(strerror(errno))};
    }
    return {0, work()};
  });
  skipped = run.status == 2;
  if (run.status != 0 && !skipped) return "failed: " + run.out;
  return run.out;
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
