// What the registry keeps when a process dies or the power goes in the middle
// of a change, change point by change point: the state before the change or
// after it, never one between, and after a change reported done, that
// change. And the commit of a transaction scope waits for other processes as
// every call does.
#include <sqlite3.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../disk/FileTree.h"
#include "../disk/SimulatedDisk.h"
#include "../disk/Sweep.h"
#include "RegistryCalls.h"
#include "platform/registry.h"
#include "platform/registry_file_layer.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace registrycalls;
using testdisk::Change;
using testdisk::End;
using testdisk::FileTree;

class Durability : public OwnRegistry {
 protected:
  // The files after `steps` from an empty folder.
  FileTree treeAfter(const std::vector<std::function<LONG()>>& steps) {
    testdisk::putTree(root_, {});
    for (const auto& step : steps) EXPECT_EQ(step(), ERROR_SUCCESS);
    return testdisk::takeTree(root_);
  }
};

// A value of `size` bytes of `fill`, set in a key of its own, as one call.
LONG setLargeValue(std::size_t size, unsigned char fill) {
  HKEY key = nullptr;
  LONG rc = RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Large", 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                            nullptr, &key, nullptr);
  if (rc != ERROR_SUCCESS) return rc;
  rc = set(key, "data", REG_BINARY, Bytes(size, fill));
  RegCloseKey(key);
  return rc;
}

// After a change cut short, the next registration works, and the next change
// of the file takes away the journal that was left.
void expectTheNextChangesWork(const fs::path& file) {
  EXPECT_EQ(registration(), ERROR_SUCCESS);
  static DWORD changes = 0;
  HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Next");
  EXPECT_EQ(set(key, "changes", REG_DWORD, dwordBytes(++changes)), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(testdisk::namesIn(file.parent_path()), std::vector<std::string>{"registry"});
}

// Kills and power cuts at every change of a change that spans many pages of
// the file (a large value over another), of the registration into a registry
// that holds other keys and of one into a folder that does not exist yet: each leaves the state before or after, a
// change that got through is there after the power cut, and the next change
// works and leaves no journal.
TEST_F(Durability, EveryChangePointLeavesTheStateBeforeOrAfter) {
  const auto large = [](unsigned char fill) { return [fill] { return setLargeValue(16 * 1024, fill); }; };
  const struct {
    const char* what;
    FileTree start;
    std::function<LONG()> change;
    std::size_t fewestChanges;
  } cases[] = {
      // Every page of the value is a change of the journal and of the file.
      {"a large value over another", treeAfter({registration, large(1)}), large(2), 20},
      {"registration beside a large value", treeAfter({large(1)}), registration, 15},
      // The folder made, its mode set and synced into its own folder, then the file.
      {"registration into a folder not made yet", FileTree{}, registration, 15},
  };
  testdisk::SimulatedDisk disk(root_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testdisk::putTree(root_, c.start);
    const std::string before = registryState();
    ASSERT_EQ(c.change(), ERROR_SUCCESS);
    const std::string after = registryState();
    ASSERT_NE(before, after);
    for (const End end : {End::kill, End::powerCut}) {
      SCOPED_TRACE(end == End::kill ? "killed" : "power cut");
      const std::size_t points = testdisk::sweep(
          disk, end, [&] { testdisk::putTree(root_, c.start); }, [&] { return c.change() == ERROR_SUCCESS ? 0 : 1; },
          [&](const testdisk::SweepRun& run) {
            const std::string state = registryState();
            const std::string left = state == before ? "before" : state == after ? "after" : "neither";
            if (run.interrupted) {
              EXPECT_NE(left, "neither");
            } else {
              EXPECT_EQ(run.result, 0);
              EXPECT_EQ(left, "after");
            }
            expectTheNextChangesWork(file_);
          });
      EXPECT_GE(points, c.fewestChanges);
      RecordProperty(std::string(c.what) + (end == End::kill ? ", killed" : ", power cut"), std::to_string(points));
    }
  }
}

// A change cut short by a kill leaves a journal; rolling the file back from
// it, killed or cut short itself at any of its changes, still leaves the state
// before the change, and the next change works.
TEST_F(Durability, JournalRecoveryCutShortAtAnyChangeLeavesTheStateBefore) {
  const FileTree start = treeAfter({registration, unregistration});
  testdisk::putTree(root_, start);
  const std::string before = registryState();

  // Where the change has written the file but not yet synced it: the first
  // sync of the file after its writes.
  testdisk::SimulatedDisk disk(root_);
  testdisk::putTree(root_, start);
  disk.install();
  ASSERT_EQ(setLargeValue(32 * 1024, 7), ERROR_SUCCESS);
  disk.uninstall();
  const std::vector<std::string> trace = disk.trace();
  const std::string write = "write " + file_.string();
  const auto firstWrite = std::find(trace.begin(), trace.end(), write);
  ASSERT_NE(firstWrite, trace.end());
  const auto sync = std::find(firstWrite, trace.end(), "sync " + file_.string());
  ASSERT_NE(sync, trace.end());
  const std::size_t point = static_cast<std::size_t>(sync - trace.begin()) + 1;

  testdisk::putTree(root_, start);
  ASSERT_EQ(testdisk::runInChild(disk, {End::kill, point}, [] { return setLargeValue(32 * 1024, 7); }),
            testdisk::kKilled);
  const FileTree cutShort = testdisk::takeTree(root_);
  ASSERT_TRUE(cutShort.count("nested/registry-journal")) << "no journal left at change " << point;
  ASSERT_NE(cutShort.at("nested/registry"), start.at("nested/registry")) << "the file was not written";

  for (const End end : {End::kill, End::powerCut}) {
    SCOPED_TRACE(end == End::kill ? "killed" : "power cut");
    const std::size_t points = testdisk::sweep(
        disk, end, [&] { testdisk::putTree(root_, cutShort); },
        [] {
          try {
            registrySnapshot();
            return 0;
          } catch (...) {
            return 1;
          }
        },
        [&](const testdisk::SweepRun& run) {
          EXPECT_TRUE(run.interrupted || run.result == 0);
          EXPECT_TRUE(registryState() == before);
          expectTheNextChangesWork(file_);
        });
    EXPECT_GT(points, 3u);  // the file rewritten and synced, the journal deleted and its folder synced
    RecordProperty(std::string("journal rollback") + (end == End::kill ? ", killed" : ", power cut"),
                   std::to_string(points));
  }
}

// A registry file whose name is longer than SQLite takes (533 bytes), which
// SQLite reaches through its folder: a registration makes the same changes,
// synced into the same folders, and a kill or a power cut at any of them
// leaves the state before or after.
TEST_F(Durability, ALongFileNameIsKeptAsAnyOther) {
  const fs::path file = fileOfLength(root_, 533);
  setenv("DTM_REGISTRY_FILE", file.c_str(), 1);
  testdisk::SimulatedDisk disk(root_);
  testdisk::putTree(root_, {});
  disk.install();
  ASSERT_EQ(registration(), ERROR_SUCCESS);
  disk.uninstall();
  const std::vector<std::string> trace = disk.trace();
  ASSERT_GE(trace.size(), 2u);
  EXPECT_EQ(trace.end()[-2], "unlink " + file.string() + "-journal");
  EXPECT_EQ(trace.back(), "sync-folder " + file.parent_path().string());
  const std::string after = registryState();

  testdisk::putTree(root_, {});
  const std::string before = registryState();
  for (const End end : {End::kill, End::powerCut}) {
    SCOPED_TRACE(end == End::kill ? "killed" : "power cut");
    const std::size_t points = testdisk::sweep(
        disk, end, [&] { testdisk::putTree(root_, {}); }, [] { return registration() == ERROR_SUCCESS ? 0 : 1; },
        [&](const testdisk::SweepRun& run) {
          const std::string state = registryState();
          EXPECT_TRUE(state == before || state == after);
          if (!run.interrupted) {
            EXPECT_EQ(run.result, 0);
            EXPECT_EQ(state, after);
          }
          expectTheNextChangesWork(file);
        });
    EXPECT_EQ(points, trace.size());
  }
}

// A registration into a registry that does not exist yet makes the folder and
// the file, and syncs each into the folder that holds it, before the change
// is reported done; the deletion of the journal is synced into its folder.
TEST_F(Durability, WhatARegistrationMakesIsSyncedIntoItsFolder) {
  testdisk::SimulatedDisk disk(root_);
  disk.install();
  ASSERT_EQ(registration(), ERROR_SUCCESS);
  disk.uninstall();
  const std::vector<std::string> trace = disk.trace();
  const std::string folder = file_.parent_path().string();
  const std::string journal = file_.string() + "-journal";
  const auto at = [&](const std::string& change) {
    return std::find(trace.begin(), trace.end(), change) - trace.begin();
  };
  const auto last = [&](const std::string& change) {
    return trace.rend() - std::find(trace.rbegin(), trace.rend(), change) - 1;
  };
  EXPECT_LT(at("mkdir " + folder), at("sync-folder " + root_.string()));
  EXPECT_LT(at("create " + file_.string()), at("sync " + file_.string()));
  EXPECT_LT(at("sync " + file_.string()), at("sync-folder " + folder));
  EXPECT_LT(at("sync-folder " + folder), at("create " + journal));
  ASSERT_LT(last("unlink " + journal), static_cast<std::ptrdiff_t>(trace.size()));
  EXPECT_EQ(last("unlink " + journal) + 1, last("sync-folder " + folder));
  EXPECT_EQ(trace.back(), "sync-folder " + folder);
}

// ---------------------------------------------------------------- the wait for other processes

// A clock for the registry's wait that moves only when the registry pauses,
// and calls `onPause` at each pause.
struct TestClock {
  static inline std::chrono::steady_clock::time_point now{};
  static inline int pauses = 0;
  static inline std::chrono::microseconds step{};
  static inline std::function<void()> onPause;

  static RegistryFileLayer layer(std::chrono::microseconds pauseStep) {
    now = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
    pauses = 0;
    step = pauseStep;
    onPause = nullptr;
    RegistryFileLayer l = systemRegistryFileLayer();
    l.now = [] { return now; };
    l.pause = [](std::chrono::microseconds) {
      ++pauses;
      now += step;
      if (onPause) onPause();
    };
    return l;
  }
};

// Another connection to the registry file, holding a read or write lock.
class OtherConnection {
 public:
  OtherConnection(const fs::path& file, const char* begin) {
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, begin, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }
  ~OtherConnection() {
    end();
    sqlite3_close(db_);
  }
  OtherConnection(const OtherConnection&) = delete;
  OtherConnection& operator=(const OtherConnection&) = delete;
  void end() { sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); }

 private:
  sqlite3* db_ = nullptr;
};

class RegistryWait : public Durability {
 protected:
  void TearDown() override {
    setRegistryFileLayer(nullptr);
    TestClock::onPause = nullptr;
    Durability::TearDown();
  }
};

// A scope's commit made long after its last call waits for a reader of
// another connection as long as any call would, and then commits.
TEST_F(RegistryWait, ACommitWaitsAsLongAsACall) {
  ASSERT_EQ(registration(), ERROR_SUCCESS);
  const RegistryFileLayer clock = TestClock::layer(std::chrono::milliseconds(100));
  setRegistryFileLayer(&clock);

  {
    RegistryTransaction scope;
    HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Later");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(set(key, "v", REG_DWORD, dwordBytes(5)), ERROR_SUCCESS);
    RegCloseKey(key);
    TestClock::now += std::chrono::seconds(31);  // the calls' wait would be over by now

    OtherConnection reader(file_, "BEGIN; SELECT count(*) FROM registry_key;");
    int pausesBeforeRelease = 0;
    TestClock::onPause = [&] {
      if (++pausesBeforeRelease == 20) reader.end();  // two seconds of waiting
    };
    EXPECT_EQ(scope.commit(), ERROR_SUCCESS) << registryLastFailure();
    EXPECT_EQ(TestClock::pauses, 20);
    TestClock::onPause = nullptr;
  }
  setRegistryFileLayer(nullptr);
  HKEY later = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Later", 0, KEY_READ, &later), ERROR_SUCCESS);
  EXPECT_EQ(query(later, "v"), dwordBytes(5));
  RegCloseKey(later);
}

// A registry that another process holds for the whole wait: the call and the
// commit fail, saying so, and the registry is as it was.
TEST_F(RegistryWait, ARegistryHeldForTheWholeWaitSaysSo) {
  ASSERT_EQ(registration(), ERROR_SUCCESS);
  const std::string before = registryState();
  const RegistryFileLayer clock = TestClock::layer(std::chrono::seconds(1));
  setRegistryFileLayer(&clock);
  {
    OtherConnection writer(file_, "BEGIN IMMEDIATE;");
    clearRegistryLastFailure();
    EXPECT_EQ(unregistration(), ERROR_REGISTRY_IO_FAILED);
    EXPECT_EQ(std::string(registryLastFailure()),
              "the registry file " + file_.string() +
                  " is in use by another process (waited 30 s); try again when it is done");
    EXPECT_EQ(TestClock::pauses, 30);
  }
  setRegistryFileLayer(nullptr);
  EXPECT_EQ(registryState(), before);
}

}  // namespace
