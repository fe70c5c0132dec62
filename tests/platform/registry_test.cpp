#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "../disk/FileTree.h"
#include "RegistryCalls.h"
#include "platform/registry.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using namespace registrycalls;

// No call lets an exception out.
static_assert(noexcept(RegConnectRegistryA(nullptr, nullptr, nullptr)) &&
              noexcept(RegCreateKeyExA(nullptr, nullptr, 0, nullptr, 0, 0, nullptr, nullptr, nullptr)) &&
              noexcept(RegOpenKeyExA(nullptr, nullptr, 0, 0, nullptr)) &&
              noexcept(RegSetValueExA(nullptr, nullptr, 0, 0, nullptr, 0)) &&
              noexcept(RegQueryValueExA(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) &&
              noexcept(RegDeleteKeyA(nullptr, nullptr)) && noexcept(RegCloseKey(nullptr)) &&
              std::is_nothrow_default_constructible_v<RegistryTransaction> &&
              std::is_nothrow_destructible_v<RegistryTransaction> &&
              noexcept(std::declval<RegistryTransaction&>().commit()));

std::vector<std::string> keyPaths() {
  std::vector<std::string> paths;
  for (const RegistryKey& k : registrySnapshot()) paths.push_back(k.path);
  return paths;
}

// Each test gets its own registry file, in a directory that does not exist yet.
// (The registry lies on the disk of the temporary directory: every change is
// flushed, some milliseconds each, so the tests keep their changes few.)
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "dtm-registry-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "nested" / "registry";
    setenv("DTM_REGISTRY_FILE", file_.c_str(), 1);
  }
  void TearDown() override {
    // Whatever a test did, no file but the registry is left beside it.
    std::vector<std::string> left;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(file_.parent_path(), ec)) {
      left.push_back(entry.path().filename().string());
    }
    EXPECT_TRUE(left.empty() || left == std::vector<std::string>{"registry"}) << ::testing::PrintToString(left);
    unsetenv("DTM_REGISTRY_FILE");
    fs::remove_all(dir_);
  }

  fs::path dir_;
  fs::path file_;
};

// The module's registration and unregistration, call for call.
TEST_F(RegistryTest, RegistersAndUnregistersTheModuleKey) {
  const std::string keyPath = std::string(kModuleParent) + "\\" + kDeviceType;
  for (int round = 0; round < 2; ++round) {
    HKEY machine = nullptr;
    ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine), ERROR_SUCCESS);
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(machine, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                              nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, round == 0 ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY);
    EXPECT_EQ(set(key, "DLLPATH", REG_SZ, textBytes("/opt/dtm/ZVX11_154D_2801.so")), ERROR_SUCCESS);
    EXPECT_EQ(set(key, "Description", REG_SZ, textBytes("Level (Hydrostatic)")), ERROR_SUCCESS);
    EXPECT_EQ(set(key, "TechnicalDescription", REG_SZ, textBytes("1:17;5455,40,1")), ERROR_SUCCESS);
    EXPECT_EQ(set(key, "BottomBarStyle", REG_DWORD, dwordBytes(1)), ERROR_SUCCESS);
    EXPECT_EQ(set(key, "WriteNotAvailableVariablesToDevice", REG_DWORD, dwordBytes(1)), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(machine), ERROR_SUCCESS);
  }

  const std::vector<RegistryKey> snapshot = registrySnapshot();
  ASSERT_EQ(snapshot.size(), 6u);  // the device type name is one key despite its slashes
  EXPECT_EQ(snapshot[0].path, "SOFTWARE");
  EXPECT_EQ(snapshot[4].path, kModuleParent);
  const RegistryKey& module = snapshot[5];
  EXPECT_EQ(module.path, keyPath);
  ASSERT_EQ(module.values.size(), 5u);
  const char* const names[] = {"DLLPATH", "Description", "TechnicalDescription", "BottomBarStyle",
                               "WriteNotAvailableVariablesToDevice"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(module.values[i].name, names[i]);
  EXPECT_EQ(module.values[1].type, REG_SZ);
  EXPECT_EQ(module.values[1].data, textBytes("Level (Hydrostatic)"));
  EXPECT_EQ(module.values[4].type, REG_DWORD);
  EXPECT_EQ(module.values[4].data, dwordBytes(1));

  HKEY machine = nullptr;
  ASSERT_EQ(RegConnectRegistryA("", HKEY_LOCAL_MACHINE, &machine), ERROR_SUCCESS);
  for (int round = 0; round < 2; ++round) {  // the second time there is nothing to delete
    HKEY parent = nullptr;
    ASSERT_EQ(RegOpenKeyExA(machine, kModuleParent, 0, KEY_WRITE, &parent), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(parent, kDeviceType), round == 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(parent), ERROR_SUCCESS);
  }
  EXPECT_EQ(RegCloseKey(machine), ERROR_SUCCESS);
  EXPECT_EQ(keyPaths(), (std::vector<std::string>{"SOFTWARE", "SOFTWARE\\Zolvix", "SOFTWARE\\Zolvix\\PB",
                                                  "SOFTWARE\\Zolvix\\PB\\DTMs", kModuleParent}));
}

TEST_F(RegistryTest, ConnectsOnlyToTheLocalMachine) {
  HKEY machine = nullptr;
  EXPECT_EQ(RegConnectRegistryA("\\\\OTHERPC", HKEY_LOCAL_MACHINE, &machine), ERROR_BAD_NETPATH);
  EXPECT_EQ(machine, nullptr);
  EXPECT_EQ(RegConnectRegistryA(nullptr, reinterpret_cast<HKEY>(&machine), &machine), ERROR_INVALID_HANDLE);
  ASSERT_EQ(RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(machine), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(machine), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, NamesCompareWithoutCaseAndKeepTheirCase) {
  RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Zolvix"));
  DWORD disposition = 0;
  HKEY key = create(HKEY_LOCAL_MACHINE, "software\\ZOLVIX\\Pb", &disposition);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  EXPECT_EQ(set(key, "DLLPATH", REG_SZ, textBytes("first")), ERROR_SUCCESS);
  EXPECT_EQ(set(key, "dllpath", REG_SZ, textBytes("second")), ERROR_SUCCESS);
  EXPECT_EQ(query(key, "DllPath"), textBytes("second"));
  RegCloseKey(key);

  HKEY again = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\zolvix\\PB\\", 0, KEY_READ, &again), ERROR_SUCCESS);
  EXPECT_EQ(query(again, "DLLPATH"), textBytes("second"));
  RegCloseKey(again);

  const std::vector<RegistryKey> snapshot = registrySnapshot();
  ASSERT_EQ(snapshot.size(), 3u);
  EXPECT_EQ(snapshot[2].path, "SOFTWARE\\Zolvix\\Pb");
  ASSERT_EQ(snapshot[2].values.size(), 1u);
  EXPECT_EQ(snapshot[2].values[0].name, "DLLPATH");
}

// Any byte survives in names and data; the buffer rules of the query.
TEST_F(RegistryTest, ValuesKeepTheirBytesAndQueryFollowsTheBufferRules) {
  Bytes everyByte(256);
  for (std::size_t i = 0; i < everyByte.size(); ++i) everyByte[i] = static_cast<unsigned char>(i);
  std::string oddName = "a b%20\"\"%\t\n\\/\xE4\xFF";
  std::string oddKey = "K\x01 \"\"%zz \xE9\n end";

  HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\" + oddKey);
  ASSERT_EQ(set(key, oddName, REG_BINARY, everyByte), ERROR_SUCCESS);
  ASSERT_EQ(set(key, "", REG_SZ, Bytes{}), ERROR_SUCCESS);
  RegCloseKey(key);

  HKEY reopened = nullptr;  // read back through a new handle, from the file
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, ("SOFTWARE\\" + oddKey).c_str(), 0, KEY_READ, &reopened),
            ERROR_SUCCESS);
  DWORD type = 0;
  EXPECT_EQ(query(reopened, oddName, &type), everyByte);
  EXPECT_EQ(type, REG_BINARY);
  EXPECT_EQ(query(reopened, "", &type), Bytes{});
  EXPECT_EQ(type, REG_SZ);

  unsigned char small[10] = {};
  DWORD size = sizeof small;
  type = 0;
  EXPECT_EQ(RegQueryValueExA(reopened, oddName.c_str(), nullptr, &type, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 256u);
  EXPECT_EQ(type, REG_BINARY);
  DWORD reserved = 0;
  EXPECT_EQ(RegQueryValueExA(reopened, oddName.c_str(), &reserved, nullptr, nullptr, &size),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegQueryValueExA(reopened, oddName.c_str(), nullptr, nullptr, small, nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegQueryValueExA(reopened, "absent", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(set(reopened, "x", REG_SZ, textBytes("x")), ERROR_ACCESS_DENIED);  // opened for reading
  RegCloseKey(reopened);

  ASSERT_EQ(registrySnapshot().size(), 2u);
  EXPECT_EQ(registrySnapshot()[1].path, "SOFTWARE\\" + oddKey);
}

TEST_F(RegistryTest, DeletesOnlyKeysWithoutSubkeys) {
  RegCloseKey(create(HKEY_LOCAL_MACHINE, "A\\B\\C"));
  RegCloseKey(create(HKEY_LOCAL_MACHINE, "A\\B C"));  // a sibling whose name starts like "B"
  HKEY a = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "A", 0, KEY_ALL_ACCESS, &a), ERROR_SUCCESS);
  HKEY c = create(a, "B\\C");
  ASSERT_EQ(set(c, "v", REG_DWORD, dwordBytes(7)), ERROR_SUCCESS);

  EXPECT_EQ(RegDeleteKeyA(a, "Missing"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKeyA(a, "B"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "A"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKeyA(a, "b\\c"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyA(a, "B"), ERROR_SUCCESS);  // "B C" is not its subkey
  EXPECT_EQ(keyPaths(), (std::vector<std::string>{"A", "A\\B C"}));

  // The handle outlives its key: every use of it says so, and a new key of
  // that name has none of its values.
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExA(c, "v", nullptr, nullptr, nullptr, &size), ERROR_KEY_DELETED);
  EXPECT_EQ(set(c, "v", REG_DWORD, dwordBytes(8)), ERROR_KEY_DELETED);
  HKEY below = nullptr;
  EXPECT_EQ(RegOpenKeyExA(c, nullptr, 0, KEY_READ, &below), ERROR_KEY_DELETED);
  EXPECT_EQ(RegCreateKeyExA(c, "D", 0, nullptr, 0, KEY_WRITE, nullptr, &below, nullptr), ERROR_KEY_DELETED);
  EXPECT_EQ(below, nullptr);
  EXPECT_EQ(RegDeleteKeyA(c, "D"), ERROR_KEY_DELETED);
  EXPECT_EQ(keyPaths(), (std::vector<std::string>{"A", "A\\B C"}));  // nothing was created on the way
  RegCloseKey(create(a, "B\\C"));
  EXPECT_EQ(query(c, "v"), std::nullopt);
  RegCloseKey(c);
  RegCloseKey(a);
}

TEST_F(RegistryTest, AMissingOrEmptyFileIsAnEmptyRegistry) {
  EXPECT_EQ(registryFilePath(), file_.string());
  for (const bool exists : {false, true}) {
    SCOPED_TRACE(exists ? "empty file" : "no file");
    if (exists) {
      fs::create_directories(file_.parent_path());
      writeFile(file_, "");
    }
    EXPECT_TRUE(registrySnapshot().empty());
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, nullptr, 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(fs::exists(file_), exists);  // nothing was created
    if (exists) {
      EXPECT_EQ(fs::file_size(file_), 0u);
    }
  }

  // Creating a key makes the empty file a registry.
  HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Zolvix");
  ASSERT_EQ(set(key, "Description", REG_SZ, textBytes("Level (Hydrostatic)")), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(keyPaths(), (std::vector<std::string>{"SOFTWARE", "SOFTWARE\\Zolvix"}));
}

// The keys as another thread sees them, outside this thread's scope.
std::vector<std::string> keyPathsElsewhere() {
  std::vector<std::string> paths;
  std::thread([&] { paths = keyPaths(); }).join();
  return paths;
}

// The calls of a scope make one transaction: they see their own changes, and
// nobody else sees any before the commit; a call that fails by itself changes
// nothing and the transaction goes on; a scope that ends without a commit
// leaves the registry as it was.
TEST_F(RegistryTest, AScopesCallsAreOneTransaction) {
  using Paths = std::vector<std::string>;
  for (const bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "committed" : "rolled back");
    HKEY key = nullptr;
    {
      RegistryTransaction scope;
      // Read first: a transaction that begins on a missing (then empty) file
      // still creates keys later on.
      EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
      key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\New");
      EXPECT_EQ(set(key, "a", REG_SZ, textBytes("one")), ERROR_SUCCESS);
      EXPECT_EQ(set(key, "b", REG_DWORD, dwordBytes(2)), ERROR_SUCCESS);
      EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE"), ERROR_ACCESS_DENIED);  // has a subkey
      EXPECT_EQ(query(key, "a"), textBytes("one"));
      EXPECT_EQ(keyPaths(), (Paths{"SOFTWARE", "SOFTWARE\\New"}));
      EXPECT_EQ(keyPathsElsewhere(), Paths{});
      if (commit) {
        EXPECT_EQ(scope.commit(), ERROR_SUCCESS);
        EXPECT_EQ(keyPathsElsewhere(), (Paths{"SOFTWARE", "SOFTWARE\\New"}));
        // The transaction is over for the rest of the scope.
        EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\New"), ERROR_TRANSACTION_NOT_ACTIVE);
        EXPECT_EQ(scope.commit(), ERROR_TRANSACTION_NOT_ACTIVE);
        try {
          registrySnapshot();
          ADD_FAILURE() << "no error";
        } catch (const RegistryError& e) {
          EXPECT_EQ(e.code(), ERROR_TRANSACTION_NOT_ACTIVE);
        }
      }
    }
    if (!commit) {
      EXPECT_EQ(keyPaths(), Paths{});
      // The handle names a key that is not there.
      EXPECT_EQ(set(key, "a", REG_SZ, textBytes("one")), ERROR_KEY_DELETED);
    }
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  }

  const std::vector<RegistryKey> snapshot = registrySnapshot();
  ASSERT_EQ(snapshot.size(), 2u);
  ASSERT_EQ(snapshot[1].values.size(), 2u);
  EXPECT_EQ(snapshot[1].values[0].data, textBytes("one"));
  EXPECT_EQ(snapshot[1].values[1].data, dwordBytes(2));
  EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\New"), ERROR_SUCCESS);  // on its own again
  EXPECT_EQ(keyPaths(), Paths{"SOFTWARE"});
}

// A scope opened inside another joins it: only the outermost commit makes the
// changes lasting, and an inner scope that ends without a commit loses them all.
TEST_F(RegistryTest, ANestedScopeJoinsTheOuterOne) {
  using Paths = std::vector<std::string>;
  for (const bool innerCommits : {false, true}) {
    SCOPED_TRACE(innerCommits ? "inner commits" : "inner ends without a commit");
    RegistryTransaction outer;
    RegCloseKey(create(HKEY_LOCAL_MACHINE, "A"));
    {
      RegistryTransaction inner;
      RegCloseKey(create(HKEY_LOCAL_MACHINE, "B"));
      if (innerCommits) {
        EXPECT_EQ(inner.commit(), ERROR_SUCCESS);
      }
    }
    EXPECT_EQ(keyPathsElsewhere(), Paths{});
    HKEY key = nullptr;
    const LONG expected = innerCommits ? ERROR_SUCCESS : ERROR_TRANSACTION_NOT_ACTIVE;
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "C", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), expected);
    RegCloseKey(key);
    EXPECT_EQ(outer.commit(), expected);
    EXPECT_EQ(keyPathsElsewhere(), innerCommits ? (Paths{"A", "B", "C"}) : Paths{});
  }
}

// A scope that found no registry and then creates a key, after another thread
// has made a registry with keys meanwhile, would build on what it no longer
// sees: the transaction ends in a conflict, and the other's keys stay.
TEST_F(RegistryTest, ARegistryMadeUnderAScopeIsAConflict) {
  RegistryTransaction scope;
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "A", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  std::thread([] { RegCloseKey(create(HKEY_LOCAL_MACHINE, "A")); }).join();
  EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "A\\B", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
            ERROR_TRANSACTIONAL_CONFLICT);
  EXPECT_EQ(key, nullptr);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "A", 0, KEY_READ, &key), ERROR_TRANSACTIONAL_CONFLICT);
  EXPECT_EQ(scope.commit(), ERROR_TRANSACTIONAL_CONFLICT);
  EXPECT_EQ(keyPathsElsewhere(), std::vector<std::string>{"A"});
}

// A library holds a key in a static object and closes it from its destructor
// as it unloads, ten times over: every close succeeds, and nothing of the
// registry layer it links outlives it (LeakSanitizer checks at exit).
TEST_F(RegistryTest, ALibraryClosesItsHandlesAsItUnloads) {
  for (int round = 0; round < 10; ++round) {
    void* library = dlopen(PLATFORM_PROBE_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto holdKey = reinterpret_cast<LONG (*)(const char*, LONG*)>(dlsym(library, "probeHoldKey"));
    ASSERT_NE(holdKey, nullptr);
    static LONG closed = -1;
    closed = -1;
    EXPECT_EQ(holdKey("SOFTWARE\\Held", &closed), ERROR_SUCCESS);
    ASSERT_EQ(dlclose(library), 0);
    EXPECT_EQ(closed, ERROR_SUCCESS) << round;
  }
  EXPECT_EQ(keyPaths(), (std::vector<std::string>{"SOFTWARE", "SOFTWARE\\Held"}));
}

// Runs SQL on a database file of its own making.
void makeDatabase(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A file that is not a registry is reported and never touched; nor is a
// registry of a later layout, or one that was cut short.
TEST_F(RegistryTest, RefusesAFileThatIsNotARegistry) {
  fs::create_directories(file_.parent_path());
  // A registry with one key, to cut or mark.
  RegCloseKey(create(HKEY_LOCAL_MACHINE, "A"));
  const std::string registry = readFile(file_);
  ASSERT_GT(registry.size(), 4096u);

  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"text", [&] { writeFile(file_, "garbage\n"); }},
      {"the old text format", [&] { writeFile(file_, "sondrel-dtm-registry 1\nkey A\nend\n"); }},
      {"binary", [&] { writeFile(file_, std::string(5000, '\xA5')); }},
      {"another program's database",
       [&] { makeDatabase(file_, "CREATE TABLE t(x); INSERT INTO t VALUES (1);"); }},
      {"a registry of a later layout", [&] {
         writeFile(file_, registry);
         makeDatabase(file_, "PRAGMA user_version = 2;");
       }},
      {"a registry cut short", [&] { writeFile(file_, registry.substr(0, 4096)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file_);
    c.make();
    const std::string before = readFile(file_);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "A", 0, KEY_READ, &key), ERROR_BADDB);
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "A\\New", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_BADDB);
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "A"), ERROR_BADDB);
    EXPECT_EQ(key, nullptr);
    try {
      registrySnapshot();
      ADD_FAILURE() << "no error";
    } catch (const RegistryError& e) {
      EXPECT_EQ(e.code(), ERROR_BADDB);
      EXPECT_NE(std::string(e.what()).find(file_.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(readFile(file_), before);  // left alone
  }
}

TEST_F(RegistryTest, ReportsARegistryItCannotReach) {
  HKEY key = nullptr;
  fs::create_directories(file_);  // a directory where the file should be
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "A", 0, KEY_READ, &key), ERROR_REGISTRY_IO_FAILED);
  EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "A", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
            ERROR_REGISTRY_IO_FAILED);
  fs::remove(file_);

  // Under a file, where no directory can be made (root may write anywhere else).
  writeFile(file_, "");
  setenv("DTM_REGISTRY_FILE", (file_ / "registry").c_str(), 1);
  EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "A", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
            ERROR_REGISTRY_IO_FAILED);
  EXPECT_EQ(key, nullptr);
  EXPECT_THROW(registrySnapshot(), RegistryError);
  EXPECT_EQ(readFile(file_), "");
  fs::remove(file_);
}

// Waits for a child process; true when it exited with 0.
bool exitedCleanly(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Eight processes register and unregister keys of their own and write values
// into one shared key, all at once: nothing is lost, nothing comes back, and
// each sees its own writes at once.
TEST_F(RegistryTest, ConcurrentProcessesLoseNothing) {
  constexpr int kProcesses = 8;
  constexpr int kRounds = 4;
  HKEY shared = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Shared");
  auto ownKey = [](int process, int round) {
    return "SOFTWARE\\DTMs\\P" + std::to_string(process) + "-" + std::to_string(round);
  };
  auto sharedName = [](int process, int round) { return std::to_string(process) + "-" + std::to_string(round); };

  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int failures = 0;
      for (int r = 0; r < kRounds; ++r) {
        HKEY own = nullptr;
        failures += RegCreateKeyExA(HKEY_LOCAL_MACHINE, ownKey(p, r).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                    nullptr, &own, nullptr) != ERROR_SUCCESS;
        failures += set(own, "DLLPATH", REG_SZ, textBytes(ownKey(p, r))) != ERROR_SUCCESS;
        failures += query(own, "dllpath") != textBytes(ownKey(p, r));
        RegCloseKey(own);
        failures += set(shared, sharedName(p, r), REG_DWORD, dwordBytes(static_cast<DWORD>(r))) != ERROR_SUCCESS;
        // Every odd round unregisters the key of the round before.
        if (r % 2 == 1) failures += RegDeleteKeyA(HKEY_LOCAL_MACHINE, ownKey(p, r - 1).c_str()) != ERROR_SUCCESS;
      }
      _exit(failures == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) EXPECT_TRUE(exitedCleanly(pid));

  std::vector<std::string> expected{"SOFTWARE", "SOFTWARE\\DTMs"};
  for (int p = 0; p < kProcesses; ++p) {
    for (int r = 1; r < kRounds; r += 2) expected.push_back(ownKey(p, r));
  }
  expected.push_back("SOFTWARE\\Shared");
  std::vector<RegistryKey> snapshot = registrySnapshot();
  std::vector<std::string> paths;
  for (const RegistryKey& k : snapshot) paths.push_back(k.path);
  std::sort(expected.begin() + 2, expected.end() - 1);  // P0-1, P0-3, P1-1, ... in tree order
  EXPECT_EQ(paths, expected);
  for (const RegistryKey& k : snapshot) {
    if (k.path.find("\\P") == std::string::npos) continue;
    ASSERT_EQ(k.values.size(), 1u) << k.path;
    EXPECT_EQ(k.values[0].data, textBytes(k.path));
  }
  for (int p = 0; p < kProcesses; ++p) {
    for (int r = 0; r < kRounds; ++r) {
      EXPECT_EQ(query(shared, sharedName(p, r)), dwordBytes(static_cast<DWORD>(r))) << sharedName(p, r);
    }
  }
  RegCloseKey(shared);
}

// Restores environment variables as they were when it was made.
class SavedEnvironment {
 public:
  explicit SavedEnvironment(std::vector<std::string> names) : names_(std::move(names)) {
    for (const std::string& name : names_) {
      const char* value = std::getenv(name.c_str());
      values_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  SavedEnvironment(const SavedEnvironment&) = delete;
  SavedEnvironment& operator=(const SavedEnvironment&) = delete;
  ~SavedEnvironment() {
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (values_[i]) {
        setenv(names_[i].c_str(), values_[i]->c_str(), 1);
      } else {
        unsetenv(names_[i].c_str());
      }
    }
  }

 private:
  std::vector<std::string> names_;
  std::vector<std::optional<std::string>> values_;
};

// Works in a folder, and goes back to where it was when it ends.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : saved_(fs::current_path()) { fs::current_path(folder); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  ~InFolder() { fs::current_path(saved_); }

 private:
  fs::path saved_;
};

// ---------------------------------------------------------------- the file kept safe

// Every call that reaches the registry file gives `code`, registration and
// unregistration fail, and the tools' messages name `named` and say `what`.
void expectRefused(LONG code, const std::string& named, const std::string& what) {
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &key), code);
  EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\New", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
            code);
  EXPECT_EQ(key, nullptr);
  EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE"), code);
  EXPECT_EQ(registration(), code);
  EXPECT_EQ(unregistration(), code);
  try {
    registrySnapshot();
    ADD_FAILURE() << "no error";
  } catch (const RegistryError& e) {
    EXPECT_EQ(e.code(), code);
    EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
    EXPECT_EQ(registryFileProblem(), e.what());
  }
}

unsigned fileMode(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(lstat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// The folders the registry makes are 0700 and its file 0600 whatever the
// umask, and so is the journal that SQLite makes beside the file while a
// change is under way. Folders that were there are left as they are.
TEST_F(RegistryTest, MakesItsFoldersAndFilePrivateWhateverTheUmask) {
  for (const mode_t mask : {0000, 0077, 0277}) {
    SCOPED_TRACE("umask " + std::to_string(mask));
    fs::remove_all(dir_ / "a");
    fs::create_directories(dir_ / "a");
    fs::permissions(dir_ / "a", fs::perms(0775));
    file_ = dir_ / "a" / "b" / "c" / "registry";
    setenv("DTM_REGISTRY_FILE", file_.c_str(), 1);
    const mode_t saved = umask(mask);
    {
      RegistryTransaction scope;
      RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE\\New"));
      EXPECT_EQ(fileMode(file_.string() + "-journal"), 0600u);
      EXPECT_EQ(scope.commit(), ERROR_SUCCESS);
    }
    umask(saved);
    EXPECT_EQ(fileMode(dir_ / "a"), 0775u);
    EXPECT_EQ(fileMode(dir_ / "a" / "b"), 0700u);
    EXPECT_EQ(fileMode(dir_ / "a" / "b" / "c"), 0700u);
    EXPECT_EQ(fileMode(file_), 0600u);
    EXPECT_EQ(keyPaths(), (std::vector<std::string>{"SOFTWARE", "SOFTWARE\\New"}));
  }
}

// A registry file, or the folder that holds it, that every user could write
// is refused, as is a journal beside it that did not come from the
// registry's users; group-writable and sticky world-writable are allowed.
TEST_F(RegistryTest, RefusesAFileEveryUserCouldWrite) {
  RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE"));
  const fs::path folder = file_.parent_path();
  const fs::path journal = file_.string() + "-journal";
  const std::string registry = readFile(file_);
  const struct {
    const char* what;
    std::function<void()> make;
    std::function<void()> undo;
    std::string named;
    std::string said;
  } cases[] = {
      {"a world-writable file", [&] { chmod(file_.c_str(), 0666); }, [&] { chmod(file_.c_str(), 0600); },
       file_.string(), "every user may write it; whoever can write the registry chooses the code a shell runs"},
      {"a world-writable folder", [&] { chmod(folder.c_str(), 0777); }, [&] { chmod(folder.c_str(), 0700); },
       folder.string(), "every user may write in it, and it is not sticky"},
      {"a journal that is a link", [&] { fs::create_symlink(dir_ / "elsewhere", journal); },
       [&] { fs::remove(journal); }, journal.string(), "it is a symbolic link"},
      {"a world-writable journal",
       [&] {
         writeFile(journal, "");
         chmod(journal.c_str(), 0666);
       },
       [&] { fs::remove(journal); }, journal.string(), "every user may write it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    expectRefused(ERROR_ACCESS_DENIED, c.named, c.said);
    c.undo();
    EXPECT_EQ(readFile(file_), registry);
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere"));
  }

  // Allowed: group-writable file and folder, a sticky world-writable folder.
  chmod(file_.c_str(), 0660);
  chmod(folder.c_str(), 01777);
  EXPECT_EQ(registration(), ERROR_SUCCESS);
  EXPECT_EQ(unregistration(), ERROR_SUCCESS);
  EXPECT_EQ(registryFileProblem(), "");
  chmod(folder.c_str(), 0770);
  EXPECT_EQ(registration(), ERROR_SUCCESS);
  EXPECT_EQ(keyPaths().size(), 6u);
}

constexpr uid_t kOtherUser = 65534;

// A registry file, folder or journal of another user (root's are fine) is
// refused.
TEST_F(RegistryTest, RefusesAnotherUsersFile) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE"));
  const fs::path folder = file_.parent_path();
  const fs::path journal = file_.string() + "-journal";
  const std::string registry = readFile(file_);
  for (const fs::path& p : {file_, folder, journal}) {
    SCOPED_TRACE(p.string());
    if (p == journal) writeFile(journal, "");
    ASSERT_EQ(chown(p.c_str(), kOtherUser, kOtherUser), 0);
    expectRefused(ERROR_ACCESS_DENIED, p.string(), "it belongs to another user (uid 65534)");
    ASSERT_EQ(chown(p.c_str(), 0, 0), 0);
    EXPECT_EQ(readFile(file_), registry);
  }
  fs::remove(journal);
  EXPECT_EQ(registration(), ERROR_SUCCESS);
}

// A symbolic link at the registry's path is refused, whatever it points to,
// and nothing is made or changed at its target; links in the folders above
// the file are followed, and the file's journal goes beside the real file.
TEST_F(RegistryTest, NeverOpensTheFileThroughALink) {
  fs::create_directories(file_.parent_path());
  const fs::path target = dir_ / "target";
  RegCloseKey(create(HKEY_LOCAL_MACHINE, "SOFTWARE"));
  fs::rename(file_, target);
  const std::string registry = readFile(target);

  const struct {
    const char* what;
    std::optional<std::string> target;  // its content, if there is one
  } cases[] = {{"a link to a registry", registry}, {"a link to an empty file", ""}, {"a dangling link", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(target);
    if (c.target) writeFile(target, *c.target);
    fs::create_symlink(target, file_);
    expectRefused(ERROR_ACCESS_DENIED, file_.string(),
                  "it is a symbolic link; set DTM_REGISTRY_FILE to the real file");
    EXPECT_EQ(fs::exists(target), c.target.has_value());
    if (c.target) {
      EXPECT_EQ(readFile(target), *c.target);
    }
    fs::remove(file_);
  }

  // Through a linked folder.
  fs::remove(target);
  fs::create_directories(dir_ / "real");
  fs::create_directory_symlink(dir_ / "real", dir_ / "via");
  setenv("DTM_REGISTRY_FILE", (dir_ / "via" / "registry").c_str(), 1);
  EXPECT_EQ(registration(), ERROR_SUCCESS);
  EXPECT_EQ(keyPaths().size(), 6u);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / "real" / "registry")));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir_ / "real")) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"registry"});
}

// Run as root with another user's HOME (as under sudo -E), registration
// makes nothing in that user's folders, nor writes a registry there.
TEST_F(RegistryTest, RootMakesNothingInAnotherUsersHome) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  const SavedEnvironment saved({"HOME", "XDG_DATA_HOME"});
  const fs::path home = dir_ / "home";
  fs::create_directories(home);
  chmod(home.c_str(), 0755);
  ASSERT_EQ(chown(home.c_str(), kOtherUser, kOtherUser), 0);
  unsetenv("DTM_REGISTRY_FILE");
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", home.c_str(), 1);
  const fs::path own = home / ".local/share/sondrel-dtm/registry";
  EXPECT_EQ(registryFilePath(), own.string());

  EXPECT_EQ(registration(), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(fs::is_empty(home));
  EXPECT_TRUE(registrySnapshot().empty());  // nothing to read
  EXPECT_EQ(registryFileProblem(), "refusing to make the registry's folders in " + home.string() +
                                       ": it belongs to another user (uid 65534); whoever can write the registry "
                                       "chooses the code a shell runs: keep the registry in a folder of your own "
                                       "(set DTM_REGISTRY_FILE), or run as that user");

  // That user's own registry is refused too.
  fs::create_directories(own.parent_path());
  writeFile(own, "");
  for (fs::path p = own; p != dir_; p = p.parent_path()) ASSERT_EQ(chown(p.c_str(), kOtherUser, kOtherUser), 0);
  expectRefused(ERROR_ACCESS_DENIED, own.parent_path().string(), "it belongs to another user (uid 65534)");
  EXPECT_EQ(fs::file_size(own), 0u);
}

// DTM_REGISTRY_FILE names a file, relative to the current folder: SQLite's
// special names and URIs are files of those names, which hold what was
// registered for every later connection.
TEST_F(RegistryTest, TheFileNameIsOnlyEverAFile) {
  const InFolder here(dir_);
  for (const char* name : {":memory:", "file:registry?mode=memory", "file::memory:?cache=shared&nolock=1"}) {
    SCOPED_TRACE(name);
    setenv("DTM_REGISTRY_FILE", name, 1);
    EXPECT_EQ(registryFilePath(), (dir_ / name).string());
    EXPECT_EQ(registration(), ERROR_SUCCESS);
    ASSERT_TRUE(fs::is_regular_file(dir_ / name));
    EXPECT_EQ(fileMode(dir_ / name), 0600u);
    std::vector<std::string> paths = keyPathsElsewhere();
    ASSERT_EQ(paths.size(), 6u);
    EXPECT_EQ(paths[5], std::string(kModuleParent) + "\\" + kDeviceType);
    // A connection of SQLite's own to that file sees the same.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir_ / name).c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM registry_value", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 5);
    sqlite3_finalize(count);
    sqlite3_close(db);
  }
}

// A registry file with a long name works as any other, up to the longest
// name the system takes (PATH_MAX less the terminating zero): missing, it is
// an empty registry and registration makes it; what is registered is read,
// and unregistration takes it away. So through a short link to a deep
// folder.
TEST_F(RegistryTest, ALongFileNameWorksAsAnyOther) {
  const std::size_t longest = static_cast<std::size_t>(pathconf("/", _PC_PATH_MAX)) - 1;
  for (const std::size_t length : {std::size_t{533}, longest}) {
    SCOPED_TRACE(std::to_string(length) + " bytes");
    fs::remove_all(dir_ / "d");
    const fs::path deep = fileOfLength(dir_ / "d", length);
    for (const bool viaLink : {false, true}) {
      SCOPED_TRACE(viaLink ? "through a link to its folder" : "by its name");
      fs::remove_all(dir_ / "d");
      fs::remove(dir_ / "link");
      fs::path file = deep;
      if (viaLink) {
        // Made by hand, step by step: mkdir with the whole name, as
        // create_directories does it, would be as long.
        fs::create_directories(deep.parent_path());
        fs::create_directory_symlink(deep.parent_path(), dir_ / "link");
        file = dir_ / "link" / "registry";
      }
      setenv("DTM_REGISTRY_FILE", file.c_str(), 1);
      EXPECT_TRUE(registrySnapshot().empty());
      EXPECT_EQ(unregistration(), ERROR_FILE_NOT_FOUND);  // no key to delete
      EXPECT_FALSE(fs::exists(deep));
      ASSERT_EQ(registration(), ERROR_SUCCESS) << registryLastFailure();
      EXPECT_EQ(keyPaths().size(), 6u);
      EXPECT_EQ(fileMode(deep), 0600u);
      ASSERT_EQ(unregistration(), ERROR_SUCCESS) << registryLastFailure();
      EXPECT_EQ(keyPaths().size(), 5u);
      EXPECT_EQ(registryFileProblem(), "");
      EXPECT_EQ(testdisk::namesIn(deep.parent_path()), std::vector<std::string>{"registry"});
    }
    // A journal put beside it by someone else is refused, however long its
    // name (made in the folder, by a name shorter than the system's limit).
    const int folder = open(deep.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(symlinkat("elsewhere", folder, "registry-journal"), 0);
    close(folder);
    setenv("DTM_REGISTRY_FILE", deep.c_str(), 1);
    EXPECT_EQ(registration(), ERROR_ACCESS_DENIED);
    EXPECT_TRUE(std::string(registryLastFailure()).ends_with("-journal: it is a symbolic link; it did not come from "
                                                            "the registry's users: remove it"))
        << registryLastFailure();
  }
  fs::remove(dir_ / "link");
  fs::remove_all(dir_ / "d");
}

// A name the system cannot use is refused with the system's own cause, by a
// read-out and a registration alike: a file name beyond NAME_MAX, a name
// beyond PATH_MAX. A file name whose journal's name would be beyond NAME_MAX
// is read, but no change can be made in it.
TEST_F(RegistryTest, ANameTheSystemCannotUseSaysWhy) {
  fs::create_directories(file_.parent_path());
  const std::size_t nameMax = static_cast<std::size_t>(pathconf(file_.parent_path().c_str(), _PC_NAME_MAX));
  const std::size_t pathMax = static_cast<std::size_t>(pathconf("/", _PC_PATH_MAX));
  const fs::path longName = file_.parent_path() / std::string(nameMax + 1, 'n');
  const fs::path longPath = fileOfLength(file_.parent_path(), pathMax + 10);
  const fs::path noJournal = file_.parent_path() / std::string(nameMax - 2, 'j');
  const struct {
    fs::path file;
    std::string readOut;  // the read-out's error, empty when it reads an empty registry
    std::string registration;
  } cases[] = {
      {longName, "cannot reach the registry file " + longName.string() + ": File name too long",
       "cannot reach the registry file " + longName.string() + ": File name too long"},
      {longPath, "cannot reach the registry file " + longPath.string() + ": File name too long",
       "cannot reach the registry file " + longPath.string() + ": File name too long"},
      {noJournal, "", "cannot open the registry file " + noJournal.string() + ": File name too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.string().size());
    setenv("DTM_REGISTRY_FILE", c.file.c_str(), 1);
    try {
      EXPECT_TRUE(registrySnapshot().empty());
      EXPECT_EQ(c.readOut, "");
    } catch (const RegistryError& e) {
      EXPECT_EQ(e.code(), ERROR_REGISTRY_IO_FAILED);
      EXPECT_EQ(std::string(e.what()), c.readOut);
    }
    clearRegistryLastFailure();
    EXPECT_EQ(registration(), ERROR_REGISTRY_IO_FAILED);
    EXPECT_EQ(std::string(registryLastFailure()), c.registration);
  }
  EXPECT_TRUE(registrySnapshot().empty());  // the file made, and nothing in it
  fs::remove(noJournal);
}

// A file whose keys do not form a tree is damaged: a key whose parent is
// missing (the module's key without E15, as a key could outlive its parent
// in old files) or a value whose key is missing. Every call fails, nothing
// changes, and unregistration cannot take the missing parent for "nothing
// to delete".
TEST_F(RegistryTest, RefusesAFileWhoseKeysDoNotFormATree) {
  const std::string moduleKey = std::string(kModuleParent) + "\\" + kDeviceType;
  const struct {
    const char* what;
    const char* sql;
    std::string said;
  } cases[] = {
      {"a key without its parent",
       "DELETE FROM registry_key WHERE folded = CAST('software\\zolvix\\pb\\dtms\\e15' AS BLOB)",
       "the key " + moduleKey + " has no parent key"},
      {"a value without its key", "DELETE FROM registry_key WHERE instr(folded, CAST('sondrel' AS BLOB)) > 0",
       "a value belongs to the key software\\zolvix\\pb\\dtms\\e15\\sondrel s / xrb41 / pa / v4.00.xx, which does "
       "not exist"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file_);
    ASSERT_EQ(registration(), ERROR_SUCCESS);
    HKEY held = nullptr;  // opened before the damage
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, moduleKey.c_str(), 0, KEY_ALL_ACCESS, &held), ERROR_SUCCESS);
    makeDatabase(file_, c.sql);
    const std::string before = readFile(file_);

    EXPECT_EQ(unregistration(), ERROR_BADDB);
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, moduleKey.c_str()), ERROR_BADDB);
    EXPECT_EQ(set(held, "DLLPATH", REG_SZ, textBytes("/elsewhere.so")), ERROR_BADDB);
    EXPECT_EQ(query(held, "DLLPATH"), std::nullopt);
    RegCloseKey(held);
    expectRefused(ERROR_BADDB, file_.string(), c.said);
    EXPECT_EQ(readFile(file_), before);
  }
}

// The registry file is always absolute: a relative DTM_REGISTRY_FILE is
// made so against the current folder (lexically), a relative XDG_DATA_HOME
// or HOME is ignored (the password database gives the home folder).
TEST(RegistryFilePath, FollowsTheEnvironment) {
  const SavedEnvironment saved({"DTM_REGISTRY_FILE", "XDG_DATA_HOME", "HOME"});
  std::string pattern = (fs::temp_directory_path() / "dtm-path-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string here = pattern;
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  const std::string userData = std::string(user->pw_dir) + "/.local/share/sondrel-dtm/registry";
  const char* const names[] = {"DTM_REGISTRY_FILE", "XDG_DATA_HOME", "HOME"};
  const struct {
    const char* file;
    const char* data;
    const char* home;
    std::string expected;
  } cases[] = {
      {"/x/reg", "/d", "/h", "/x/reg"},
      {"", "/d", "/h", "/d/sondrel-dtm/registry"},
      {nullptr, "/d", "/h", "/d/sondrel-dtm/registry"},
      {nullptr, "relative", "/h", "/h/.local/share/sondrel-dtm/registry"},
      {nullptr, nullptr, "/h", "/h/.local/share/sondrel-dtm/registry"},
      {nullptr, nullptr, "relative", userData},
      {nullptr, "", "", userData},
      {nullptr, nullptr, nullptr, userData},
      {"reg", "/d", "/h", here + "/reg"},
      {"../a/./reg", nullptr, nullptr, here + "/../a/./reg"},  // links in it stay links
      {":memory:", nullptr, nullptr, here + "/:memory:"},
      {"file:reg?mode=memory", nullptr, nullptr, here + "/file:reg?mode=memory"},
  };
  {
    const InFolder inHere(here);
    for (const auto& c : cases) {
      const char* values[] = {c.file, c.data, c.home};
      for (int i = 0; i < 3; ++i) {
        if (values[i] != nullptr) {
          setenv(names[i], values[i], 1);
        } else {
          unsetenv(names[i]);
        }
      }
      EXPECT_EQ(registryFilePath(), c.expected) << (c.file ? c.file : "-") << " " << (c.data ? c.data : "-") << " "
                                                << (c.home ? c.home : "-");
    }
  }
  fs::remove_all(here);
}

}  // namespace
