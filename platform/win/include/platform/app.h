// The application object's base and the module's start-up.
//
// A module defines, in one translation unit and in this order, its static
// texts, its application object (derived from CWinApp) and one ModuleStartup
// object. Loading the library then builds the texts and the application object
// and runs its InitInstance; unloading runs ExitInstance and destroys them in
// reverse order.
//
// The start-up runs while the library loads and the shut-down while it
// unloads, where no caller could catch an exception: ModuleStartup is
// noexcept, so an exception out of InitInstance or ExitInstance ends the
// process. A module's overrides catch what they can recover from (declare
// them noexcept) and report failure by their result.
//
// Each shared object that links this layer has its own current() application
// as long as its symbols are hidden (the build's default visibility).
#pragma once

namespace platform {

class CWinApp {
 public:
  // `appName` may be null; it is kept as given (a literal, or text that
  // outlives the object).
  explicit CWinApp(const char* appName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // Start-up and shut-down hooks; nonzero from InitInstance is success. They
  // run inside the loader (see above) and must not throw.
  virtual int InitInstance();
  virtual int ExitInstance();

  // The one application object of this module (the first constructed and not
  // yet destroyed), or null.
  static CWinApp* current();

  const char* m_pszAppName;
  // The object's own address: it lies inside the module, so
  // moduleFileName(m_hInstance) names the module's file.
  const void* m_hInstance;
};

class ModuleStartup {
 public:
  // Runs InitInstance of the current application object (if there is one).
  ModuleStartup() noexcept;
  // Runs ExitInstance of the object that was started.
  ~ModuleStartup() noexcept;
  ModuleStartup(const ModuleStartup&) = delete;
  ModuleStartup& operator=(const ModuleStartup&) = delete;

  // InitInstance's result; 0 when there was no application object.
  int initResult() const { return initResult_; }

 private:
  CWinApp* app_;
  int initResult_ = 0;
};

}  // namespace platform
