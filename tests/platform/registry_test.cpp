#include <dlfcn.h>
#include <signal.h>
#include <sqlite3.h>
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
#include <vector>

#include <gtest/gtest.h>

#include "platform/registry.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

using Bytes = std::vector<unsigned char>;

const char* const kModuleParent = "SOFTWARE\\Zolvix\\PB\\DTMs\\E15";
const char* const kDeviceType = "Sondrel S / XRB41 / PA / V4.00.xx";

Bytes textBytes(const std::string& s) {  // with the terminating zero
  return Bytes(s.c_str(), s.c_str() + s.size() + 1);
}

Bytes dwordBytes(DWORD v) {
  Bytes b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}

HKEY create(HKEY parent, const std::string& path, DWORD* disposition = nullptr) {
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyExA(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                            nullptr, &key, disposition),
            ERROR_SUCCESS)
      << path;
  return key;
}

LONG set(HKEY key, const std::string& name, DWORD type, const Bytes& data) {
  return RegSetValueExA(key, name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size()));
}

std::optional<Bytes> query(HKEY key, const std::string& name, DWORD* type = nullptr) {
  DWORD size = 0;
  if (RegQueryValueExA(key, name.c_str(), nullptr, type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
  Bytes data(size);
  if (RegQueryValueExA(key, name.c_str(), nullptr, type, data.data(), &size) != ERROR_SUCCESS) return std::nullopt;
  return data;
}

std::vector<std::string> keyPaths() {
  std::vector<std::string> paths;
  for (const RegistryKey& k : registrySnapshot()) paths.push_back(k.path);
  return paths;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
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

// A process killed while it writes leaves a registry that the next call reads,
// holding the last change that was reported done or the one after it. The
// journal it may leave goes with the next call, or at the latest with the
// next change (SQLite ignores a journal whose header was never written).
TEST_F(RegistryTest, AKilledWriterLeavesTheOldOrTheNewState) {
  constexpr std::size_t kSize = 256 * 1024;  // big values keep the writer inside its writes
  HKEY key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Crash");
  const fs::path journal = file_.string() + "-journal";
  int interrupted = 0;  // kills that hit a change in the middle
  for (int round = 0; round < 40 && interrupted < 3; ++round) {
    const std::string name = "round " + std::to_string(round);
    int done[2];
    ASSERT_EQ(pipe(done), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(done[0]);
      for (std::uint32_t n = 1;; ++n) {  // value n: n, then kSize bytes of n % 251
        Bytes data(kSize + 4, static_cast<unsigned char>(n % 251));
        std::memcpy(data.data(), &n, 4);
        if (set(key, name, REG_BINARY, data) != ERROR_SUCCESS) _exit(1);
        if (write(done[1], &n, 4) != 4) _exit(1);
      }
    }
    close(done[1]);
    usleep(static_cast<useconds_t>(20000 + 7000 * (round % 7)));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));  // it did not give up by itself
    std::uint32_t reported = 0;
    for (std::uint32_t n = 0; read(done[0], &n, 4) == 4;) reported = n;
    close(done[0]);
    if (fs::exists(journal) && fs::file_size(journal) > 0) ++interrupted;

    SCOPED_TRACE("round " + std::to_string(round) + ", last reported " + std::to_string(reported));
    const std::optional<Bytes> stored = query(key, name);
    if (!stored) {
      EXPECT_EQ(reported, 0u);
      continue;
    }
    ASSERT_EQ(stored->size(), kSize + 4);
    std::uint32_t n = 0;
    std::memcpy(&n, stored->data(), 4);
    EXPECT_TRUE(n == reported || n == reported + 1) << n;
    EXPECT_EQ(std::count(stored->begin() + 4, stored->end(), static_cast<unsigned char>(n % 251)),
              static_cast<std::ptrdiff_t>(kSize));
    EXPECT_NO_THROW(registrySnapshot());
  }
  EXPECT_GE(interrupted, 1) << "no kill hit a change in the middle";
  EXPECT_EQ(set(key, "after", REG_DWORD, dwordBytes(1)), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST(RegistryFilePath, FollowsTheEnvironment) {
  const char* const names[] = {"DTM_REGISTRY_FILE", "XDG_DATA_HOME", "HOME"};
  std::optional<std::string> saved[3];
  for (int i = 0; i < 3; ++i) {
    if (const char* v = std::getenv(names[i])) saved[i] = v;
  }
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
  };
  for (const auto& c : cases) {
    const char* values[] = {c.file, c.data, c.home};
    for (int i = 0; i < 3; ++i) {
      if (values[i] != nullptr) {
        setenv(names[i], values[i], 1);
      } else {
        unsetenv(names[i]);
      }
    }
    EXPECT_EQ(registryFilePath(), c.expected);
  }
  for (int i = 0; i < 3; ++i) {
    if (saved[i]) {
      setenv(names[i], saved[i]->c_str(), 1);
    } else {
      unsetenv(names[i]);
    }
  }
}

}  // namespace
