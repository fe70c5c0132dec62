#pragma once
// The registry calls the tests make: keys and values by name, file contents,
// and the module's registration and unregistration, call for call.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "../FileContents.h"
#include "platform/registry.h"

namespace registrycalls {

namespace fs = std::filesystem;
using namespace platform;

using Bytes = std::vector<unsigned char>;

inline const char* const kModuleParent = "SOFTWARE\\Zolvix\\PB\\DTMs\\E15";
inline const char* const kDeviceType = "Sondrel S / XRB41 / PA / V4.00.xx";
inline const char* const kModuleKey = "SOFTWARE\\Zolvix\\PB\\DTMs\\E15\\Sondrel S / XRB41 / PA / V4.00.xx";

inline Bytes textBytes(const std::string& s) {  // with the terminating zero
  return Bytes(s.c_str(), s.c_str() + s.size() + 1);
}

inline Bytes dwordBytes(DWORD v) {
  Bytes b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}

inline HKEY create(HKEY parent, const std::string& path, DWORD* disposition = nullptr) {
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyExA(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                            &key, disposition),
            ERROR_SUCCESS)
      << path;
  return key;
}

inline LONG set(HKEY key, const std::string& name, DWORD type, const Bytes& data) {
  return RegSetValueExA(key, name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size()));
}

inline std::optional<Bytes> query(HKEY key, const std::string& name, DWORD* type = nullptr) {
  DWORD size = 0;
  if (RegQueryValueExA(key, name.c_str(), nullptr, type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
  Bytes data(size);
  if (RegQueryValueExA(key, name.c_str(), nullptr, type, data.data(), &size) != ERROR_SUCCESS) return std::nullopt;
  return data;
}

using testfiles::readFile;

inline void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// A text value with its terminating zero, and a number, as the module sets
// them (without allocating: the allocation tests count what the calls do).
inline LONG setText(HKEY key, const char* name, const char* text) {
  return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const unsigned char*>(text),
                        static_cast<DWORD>(std::strlen(text) + 1));
}

inline LONG setNumber(HKEY key, const char* name, DWORD value) {
  unsigned char bytes[4];
  std::memcpy(bytes, &value, 4);
  return RegSetValueExA(key, name, 0, REG_DWORD, bytes, 4);
}

// The module's registration, call for call: its result.
inline LONG registration() {
  RegistryTransaction scope;
  HKEY machine = nullptr;
  LONG rc = RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine);
  if (rc != ERROR_SUCCESS) return rc;
  HKEY key = nullptr;
  rc = RegCreateKeyExA(machine, kModuleKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key, nullptr);
  if (rc == ERROR_SUCCESS) {
    const LONG results[] = {setText(key, "DLLPATH", "/opt/dtm/ZVX11_154D_2801.so"),
                            setText(key, "Description", "Level (Hydrostatic)"),
                            setText(key, "TechnicalDescription", "1:17;5455,40,1"), setNumber(key, "BottomBarStyle", 1),
                            setNumber(key, "WriteNotAvailableVariablesToDevice", 1)};
    for (const LONG result : results) {
      if (rc == ERROR_SUCCESS) rc = result;
    }
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  }
  EXPECT_EQ(RegCloseKey(machine), ERROR_SUCCESS);
  return rc == ERROR_SUCCESS ? scope.commit() : rc;
}

// The module's unregistration, call for call: its result.
inline LONG unregistration() {
  RegistryTransaction scope;
  HKEY machine = nullptr;
  LONG rc = RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &machine);
  if (rc != ERROR_SUCCESS) return rc;
  HKEY parent = nullptr;
  rc = RegOpenKeyExA(machine, kModuleParent, 0, KEY_WRITE, &parent);
  if (rc == ERROR_SUCCESS) {
    rc = RegDeleteKeyA(parent, kDeviceType);
    EXPECT_EQ(RegCloseKey(parent), ERROR_SUCCESS);
  }
  EXPECT_EQ(RegCloseKey(machine), ERROR_SUCCESS);
  return rc == ERROR_SUCCESS ? scope.commit() : rc;
}

// A file at `length` bytes below `base`: folders of up to 200 bytes each,
// then the file name `name`.
inline fs::path fileOfLength(const fs::path& base, std::size_t length, const std::string& name = "registry") {
  std::string path = base.string();
  while (path.size() + 1 + name.size() < length) {
    const std::size_t room = length - path.size() - 1 - name.size() - 1;  // a slash before the name
    // A folder of up to 200 bytes, leaving none of a single byte.
    const std::size_t size = room > 201 ? 200 : room;
    path += "/" + std::string(size, 'd');
  }
  path += "/" + name;
  EXPECT_EQ(path.size(), length);
  return path;
}

// The registry's keys and values as text.
inline std::string registryState() { return registryText(registrySnapshot()); }

// A test with a registry of its own: root/nested/registry, in a folder that
// the registry makes when it is missing; root is a real path (no links), as
// a simulated disk needs.
class OwnRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "dtm-registry-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = fs::canonical(pattern);
    file_ = root_ / "nested" / "registry";
    setenv("DTM_REGISTRY_FILE", file_.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("DTM_REGISTRY_FILE");
    fs::remove_all(root_);
  }

  fs::path root_;
  fs::path file_;
};

}  // namespace registrycalls
