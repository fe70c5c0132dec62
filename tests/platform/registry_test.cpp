#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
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

  // The handle outlives its key; a new key of that name has none of its values.
  EXPECT_EQ(query(c, "v"), std::nullopt);
  EXPECT_EQ(set(c, "v", REG_DWORD, dwordBytes(8)), ERROR_KEY_DELETED);
  RegCloseKey(create(a, "B\\C"));
  EXPECT_EQ(query(c, "v"), std::nullopt);
  RegCloseKey(c);
  RegCloseKey(a);
}

TEST_F(RegistryTest, PersistsInItsFile) {
  EXPECT_EQ(registryFilePath(), file_.string());
  EXPECT_TRUE(registrySnapshot().empty());  // no file yet: an empty registry
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, nullptr);

  key = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Zolvix");
  ASSERT_EQ(set(key, "Description", REG_SZ, textBytes("Level (Hydrostatic)")), ERROR_SUCCESS);
  RegCloseKey(key);
  const std::string text = readFile(file_);
  EXPECT_EQ(text.substr(0, text.find('\n')), "sondrel-dtm-registry 1");

  // A file written elsewhere is read by the next call.
  writeFile(file_,
            "sondrel-dtm-registry 1\nkey SOFTWARE\nkey SOFTWARE\\Other\nvalue N 4 %2A%00%00%00\nend\n");
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\other", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(query(key, "n"), dwordBytes(42));
  RegCloseKey(key);
  EXPECT_EQ(keyPaths(), (std::vector<std::string>{"SOFTWARE", "SOFTWARE\\Other"}));
}

TEST_F(RegistryTest, ReportsACorruptOrUnreadableFile) {
  const std::string h = "sondrel-dtm-registry 1\n";
  const std::string corrupt[] = {
      "",
      "garbage\n",
      "sondrel-dtm-registry 2\nend\n",
      h,
      h + "key A\n",                            // cut short
      h + "key A\nend",                         // cut short
      h + "key A\nend\nkey B\nend\n",           // after the end
      h + "value x 1 y\nend\n",                 // a value outside a key
      h + "key A%G0\nend\n",                    // bad escape
      h + "key A%4\nend\n",                     // cut escape
      h + "key A B\nend\n",                     // blank not escaped
      h + "key \nend\n",                        // empty token
      h + "key A\\B\nend\n",                    // no parent
      h + "key A\\\\B\nkey A\nend\n",           // empty key name
      h + "key A\nkey a\nend\n",                // the same key twice
      h + "key A\nvalue x 1 y\nvalue X 1 z\nend\n",
      h + "key A\nvalue x 4294967296 y\nend\n",
      h + "key A\nvalue x -1 y\nend\n",
      h + "key A\nvalue x%00 1 y\nend\n",       // zero byte in a name
      h + "key A\nvalue x 1\nend\n",
  };
  fs::create_directories(file_.parent_path());
  for (const std::string& text : corrupt) {
    writeFile(file_, text);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "A", 0, KEY_READ, &key), ERROR_BADDB) << text;
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "A\\New", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_BADDB)
        << text;
    EXPECT_EQ(readFile(file_), text);  // left alone
    try {
      registrySnapshot();
      ADD_FAILURE() << "no error for " << text;
    } catch (const RegistryError& e) {
      EXPECT_EQ(e.code(), ERROR_BADDB);
    }
  }

  // The same shapes, well formed, are read.
  writeFile(file_, h + "key A\nvalue \"\" 1 %00\nvalue x 4294967295 \"\"\nkey a\\B%20C\nend\n");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "A\\b c", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);

  fs::remove(file_);
  fs::create_directory(file_);  // cannot be read as a file
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "A", 0, KEY_READ, &key), ERROR_REGISTRY_IO_FAILED);
}

std::string writerValueName(int process, int index) {
  std::string name = std::to_string(process);
  name += '-';
  name += std::to_string(index);
  return name;
}

// Processes writing at the same time lose nothing, and an open handle sees what
// the others wrote.
TEST_F(RegistryTest, ConcurrentProcessesLoseNothing) {
  constexpr int kProcesses = 4;
  constexpr int kValues = 40;
  HKEY shared = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Shared");

  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int failures = 0;
      for (int i = 0; i < kValues; ++i) {
        const std::string name = writerValueName(p, i);
        failures += set(shared, name, REG_DWORD, dwordBytes(static_cast<DWORD>(i))) != ERROR_SUCCESS;
        HKEY own = nullptr;
        failures += RegCreateKeyExA(shared, name.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &own,
                                    nullptr) != ERROR_SUCCESS;
        RegCloseKey(own);
      }
      _exit(failures == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  for (int p = 0; p < kProcesses; ++p) {
    for (int i = 0; i < kValues; ++i) {
      const std::string name = writerValueName(p, i);
      EXPECT_EQ(query(shared, name), dwordBytes(static_cast<DWORD>(i))) << name;
    }
  }
  EXPECT_EQ(registrySnapshot().size(), 2u + kProcesses * kValues);
  RegCloseKey(shared);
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
