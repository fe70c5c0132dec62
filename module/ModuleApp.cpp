// The module texts, the application object and the start-up that runs it,
// in this order, so that loading the library builds them in this order.
#include "module/ModuleTexts.h"
#include "platform/app.h"
#include "platform/files.h"

namespace dtm {

const CStrPP manufacturerName("Orvane");
const CStrPP deviceTypeName("Sondrel S / XRB41 / PA / V4.00.xx");
const CStrPP deviceDescription("Level (Hydrostatic)");
const CStrPP htmlFileName("ZVX11_154D_2801.html");
const CStrPP versionLabel("Version:");
const CStrPP fileVersion("1.5.153.348");
const CStrPP secondaryVersion("1.0.1");
const CStrPP technicalDescription("1:17;5455,40,1");
const CStrPP generationTime("Tue Oct 20 20:44:32 2015");
CStrPP moduleBasePath;
CStrPP modulePath;

namespace {

class CModuleApp : public platform::CWinApp {
public:
    CModuleApp() : platform::CWinApp(nullptr) {}
    int InitInstance() override {
        modulePath = longModulePath(CStrPP(platform::moduleFileName(m_hInstance)));
        moduleBasePath = basePathOf(modulePath);
        return 1;
    }
};

CModuleApp theApp;
const platform::ModuleStartup startup;

}  // namespace

}  // namespace dtm
