// Registration and unregistration when memory runs out: each allocation of
// the calls is made to fail in turn. No call lets an exception out; each
// gives ERROR_NOT_ENOUGH_MEMORY or succeeds, and the registry is exactly as
// before or exactly as after. (SQLite allocates with malloc, not operator
// new: its own out-of-memory paths are not reached here.)
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "../alloc/FailingAllocator.h"
#include "RegistryCalls.h"
#include "platform/registry.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;

using namespace registrycalls;

// A key made by a call of its own, outside a scope: the call's change and
// its handle come together, or neither.
LONG keyOnItsOwn() {
  HKEY key = nullptr;
  const LONG rc = RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Zolvix\\New", 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_WRITE, nullptr, &key, nullptr);
  if (rc != ERROR_SUCCESS) {
    EXPECT_EQ(key, nullptr);
    return rc;
  }
  return RegCloseKey(key);
}

class RegistryMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "dtm-registry-memory-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "nested" / "registry";
    setenv("DTM_REGISTRY_FILE", file_.c_str(), 1);
    // The registries to start from: none, the module's parent keys, the module
    // registered from another place.
    ASSERT_EQ(registration(), ERROR_SUCCESS);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kModuleKey, 0, KEY_WRITE, &key), ERROR_SUCCESS);
    ASSERT_EQ(setText(key, "DLLPATH", "/old/ZVX11_154D_2801.so"), ERROR_SUCCESS);
    RegCloseKey(key);
    registered_ = readFile(file_);
    ASSERT_EQ(unregistration(), ERROR_SUCCESS);
    parentsOnly_ = readFile(file_);
  }
  void TearDown() override {
    unsetenv("DTM_REGISTRY_FILE");
    fs::remove_all(dir_);
  }

  // Lays the registry file down as `content`, or takes it and its folder away.
  void start(const std::string* content) {
    fs::remove_all(file_.parent_path());
    if (content == nullptr) return;
    fs::create_directories(file_.parent_path());
    std::ofstream(file_, std::ios::binary) << *content;
  }

  fs::path dir_;
  fs::path file_;
  std::string registered_;
  std::string parentsOnly_;
};

TEST_F(RegistryMemoryTest, EachFailedAllocationLeavesTheRegistryBeforeOrAfter) {
  const struct {
    const char* what;
    const std::string* start;  // the registry file, if any
    LONG (*run)();
  } cases[] = {
      {"registration, no registry", nullptr, registration},
      {"registration, the parent keys there", &parentsOnly_, registration},
      {"registration, registered from elsewhere", &registered_, registration},
      {"unregistration", &registered_, unregistration},
      {"a key on its own, no registry", nullptr, keyOnItsOwn},
      {"a key on its own", &parentsOnly_, keyOnItsOwn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    start(c.start);
    const std::string before = registryText(registrySnapshot());
    ASSERT_EQ(c.run(), ERROR_SUCCESS);
    const std::string after = registryText(registrySnapshot());
    ASSERT_NE(before, after);

    start(c.start);
    const long total = alloc::allocationsOf(c.run);
    ASSERT_GT(total, 10);
    for (long n = 1; n <= total; ++n) {
      SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(total));
      start(c.start);
      alloc::failNth(n);
      const LONG rc = c.run();
      const bool failed = alloc::failed();
      alloc::failNth(0);
      EXPECT_TRUE(failed);
      EXPECT_EQ(rc, failed ? ERROR_NOT_ENOUGH_MEMORY : ERROR_SUCCESS);
      EXPECT_EQ(registryText(registrySnapshot()), rc == ERROR_SUCCESS ? after : before);
    }
    // The thread's scope is over: the same again succeeds.
    start(c.start);
    EXPECT_EQ(c.run(), ERROR_SUCCESS);
    EXPECT_EQ(registryText(registrySnapshot()), after);
  }
}

}  // namespace
