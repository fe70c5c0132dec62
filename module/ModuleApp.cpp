// The module paths, the application object and the start-up that runs it,
// in this order, so that loading the library builds them in this order.
#include <new>
#include <utility>

#include "module/ModuleTexts.h"
#include "platform/app.h"
#include "platform/files.h"

namespace dtm {

CStrPP moduleBasePath;
CStrPP modulePath;

namespace {

class CModuleApp : public platform::CWinApp {
public:
    CModuleApp() : platform::CWinApp(nullptr) {}

    // Runs while the library loads, where no caller could catch an
    // exception. Without the memory to learn the path both paths stay empty
    // (the module then answers the path questions with empty text and
    // refuses to register) and loading goes on.
    int InitInstance() noexcept override {
        try {
            CStrPP path = longModulePath(CStrPP(platform::moduleFileName(m_hInstance)));
            CStrPP base = basePathOf(path);
            modulePath = std::move(path);
            moduleBasePath = std::move(base);
        } catch (const std::bad_alloc&) {
        }
        return 1;
    }
};

CModuleApp theApp;
const platform::ModuleStartup startup;

}  // namespace

}  // namespace dtm
