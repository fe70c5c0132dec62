/*
 * Keeps the first CWinApp constructed as the current one, and has a ModuleStartup call that app's
 * InitInstance when made and its ExitInstance when destroyed. The app must exist before the
 * ModuleStartup is made.
 */
#include "platform/app.h"

namespace platform {

namespace {
CWinApp* currentApp = nullptr;  // constant-initialised: safe before any static constructor
}  // namespace

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName), m_hInstance(this) {
  // A later app does not replace one already current; it becomes current only if constructed while
  // none is.
  if (currentApp == nullptr) currentApp = this;
}

CWinApp::~CWinApp() {
  if (currentApp == this) currentApp = nullptr;
}

int CWinApp::InitInstance() { return 1; }

int CWinApp::ExitInstance() { return 0; }

CWinApp* CWinApp::current() { return currentApp; }

ModuleStartup::ModuleStartup() noexcept : app_(CWinApp::current()) {
  if (app_ != nullptr) initResult_ = app_->InitInstance();
}

ModuleStartup::~ModuleStartup() noexcept {
  if (app_ != nullptr) app_->ExitInstance();
}

}  // namespace platform
