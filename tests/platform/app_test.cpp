#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/app.h"

namespace {

// Loading the module runs its start-up: the application object is current,
// InitInstance ran once, and the file name it found is the module's absolute
// name even though the module was loaded by a name relative to the current
// directory. Unloading runs ExitInstance.
TEST(ModuleStartup, LoadingTheModuleStartsItsApplicationObject) {
  const std::filesystem::path module(PLATFORM_PROBE_MODULE);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(module.parent_path());
  const std::string relative = "./" + module.filename().string();
  void* handle = dlopen(relative.c_str(), RTLD_NOW | RTLD_LOCAL);
  std::filesystem::current_path(before);
  ASSERT_NE(handle, nullptr) << dlerror();

  auto initCount = reinterpret_cast<int (*)()>(dlsym(handle, "probeInitCount"));
  auto modulePath = reinterpret_cast<const char* (*)()>(dlsym(handle, "probeModulePath"));
  auto appIsCurrent = reinterpret_cast<int (*)()>(dlsym(handle, "probeAppIsCurrent"));
  auto countExits = reinterpret_cast<void (*)(int*)>(dlsym(handle, "probeCountExits"));
  ASSERT_TRUE(initCount && modulePath && appIsCurrent && countExits);

  EXPECT_EQ(initCount(), 1);
  EXPECT_TRUE(appIsCurrent());
  EXPECT_EQ(std::string(modulePath()), std::filesystem::canonical(module).string());
  // The module has its own application object, not this program's.
  EXPECT_EQ(platform::CWinApp::current(), nullptr);

  // Static, so that an ExitInstance that ran only at program exit would still
  // find it; set anew on each run of the test.
  static int exits;
  exits = 0;
  countExits(&exits);
  ASSERT_EQ(dlclose(handle), 0);
  EXPECT_EQ(exits, 1);
}

class CountingApp : public platform::CWinApp {
 public:
  CountingApp() : CWinApp("counting") {}
  int InitInstance() override { ++inits; return CWinApp::InitInstance(); }
  int ExitInstance() override { ++exits; return CWinApp::ExitInstance(); }
  int inits = 0;
  int exits = 0;
};

TEST(ModuleStartup, RunsInitAndExitOfTheCurrentApplication) {
  {
    CountingApp app;
    EXPECT_EQ(platform::CWinApp::current(), &app);
    EXPECT_EQ(app.m_hInstance, &app);
    {
      CountingApp second;  // a second object does not take over
      EXPECT_EQ(platform::CWinApp::current(), &app);
    }
    EXPECT_EQ(platform::CWinApp::current(), &app);
    {
      platform::ModuleStartup startup;
      EXPECT_EQ(startup.initResult(), 1);
      EXPECT_EQ(app.inits, 1);
      EXPECT_EQ(app.exits, 0);
    }
    EXPECT_EQ(app.exits, 1);
  }
  EXPECT_EQ(platform::CWinApp::current(), nullptr);
  platform::ModuleStartup none;  // no application object: nothing to run
  EXPECT_EQ(none.initResult(), 0);
}

}  // namespace
