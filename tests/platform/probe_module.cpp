// Shaped like the module: texts, then the application object, then the
// start-up object, in one translation unit. The application object finds the
// module's own file name while the library loads.
#include <string>

#include "platform/app.h"
#include "platform/files.h"
#include "platform/registry.h"

namespace {

std::string startPath;
int initCount = 0;
int* exitCounter = nullptr;

class ProbeApp : public platform::CWinApp {
 public:
  ProbeApp() : CWinApp(nullptr) {}
  int InitInstance() override {
    ++initCount;
    startPath = platform::moduleFileName(m_hInstance);
    return 1;
  }
  int ExitInstance() override {
    if (exitCounter != nullptr) ++*exitCounter;
    return 0;
  }
};

ProbeApp theApp;
platform::ModuleStartup startup;

// A registry key that a static object holds and its destructor closes, after
// everything that was built once the library had loaded is gone.
struct HeldKey {
  platform::HKEY key = nullptr;
  platform::LONG* closeResult = nullptr;
  ~HeldKey() {
    if (key != nullptr && closeResult != nullptr) *closeResult = platform::RegCloseKey(key);
  }
};
HeldKey heldKey;

}  // namespace

extern "C" __attribute__((visibility("default"))) const char* probeModulePath() {
  return startPath.c_str();
}

extern "C" __attribute__((visibility("default"))) int probeInitCount() { return initCount; }

extern "C" __attribute__((visibility("default"))) int probeAppIsCurrent() {
  return platform::CWinApp::current() == &theApp && theApp.m_hInstance == &theApp;
}

extern "C" __attribute__((visibility("default"))) void probeCountExits(int* counter) {
  exitCounter = counter;
}

// Creates `path` and holds it open until the library unloads; the result of
// the closing lands in *closeResult.
extern "C" __attribute__((visibility("default"))) platform::LONG probeHoldKey(const char* path,
                                                                             platform::LONG* closeResult) {
  heldKey.closeResult = closeResult;
  return platform::RegCreateKeyExA(platform::HKEY_LOCAL_MACHINE, path, 0, nullptr, platform::REG_OPTION_NON_VOLATILE,
                                   platform::KEY_ALL_ACCESS, nullptr, &heldKey.key, nullptr);
}
