// The module's load and exports when memory runs out, one allocation at a
// time, in the manner of SQLite's malloc tests: each operation's allocations
// are counted, then each of them is made to fail in turn. After each run:
// no crash and nothing lost (LeakSanitizer in the sanitizer build), the
// failure answered as a shell may expect (the load goes on, a factory
// answers null, an answer of the information object passes std::bad_alloc,
// a registration export returns E_OUTOFMEMORY with the registry as it was),
// and the same operation without a failure answers as it does on a fresh
// module.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "FailingAllocator.h"
#include "TemporaryFiles.h"
#include "platform/registry.h"
#include "shellapi/ModuleInterfaces.h"

namespace {

namespace fs = std::filesystem;

const char* const kModuleKey = "SOFTWARE\\Zolvix\\PB\\DTMs\\E15\\Sondrel S / XRB41 / PA / V4.00.xx";

std::string expectedModulePath() { return fs::absolute(fs::path(DTM_MODULE_PATH)).lexically_normal().string(); }

bool moduleLoaded() {
    void* handle = dlopen(DTM_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// The module, loaded by this test, and its five exports.
struct Module {
    void* handle = nullptr;
    GetAttributeCalculationFn getAttributeCalculation = nullptr;
    GetAttributeCalcDataCategoryFn getAttributeCalcDataCategory = nullptr;
    GetInformationFn getInformation = nullptr;
    DllRegisterServerFn dllRegisterServer = nullptr;
    DllUnregisterServerFn dllUnregisterServer = nullptr;

    explicit Module(void* loaded) : handle(loaded) {
        if (!handle) return;
        getAttributeCalculation = reinterpret_cast<GetAttributeCalculationFn>(dlsym(handle, "GetAttributeCalculation"));
        getAttributeCalcDataCategory =
            reinterpret_cast<GetAttributeCalcDataCategoryFn>(dlsym(handle, "GetAttributeCalcDataCategory"));
        getInformation = reinterpret_cast<GetInformationFn>(dlsym(handle, "GetInformation"));
        dllRegisterServer = reinterpret_cast<DllRegisterServerFn>(dlsym(handle, "DllRegisterServer"));
        dllUnregisterServer = reinterpret_cast<DllUnregisterServerFn>(dlsym(handle, "DllUnregisterServer"));
    }
    Module() : Module(dlopen(DTM_MODULE_PATH, RTLD_NOW | RTLD_LOCAL)) {}
    ~Module() {
        if (handle) dlclose(handle);
    }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    bool complete() const {
        return getAttributeCalculation && getAttributeCalcDataCategory && getInformation && dllRegisterServer &&
               dllUnregisterServer;
    }
};

using testfiles::TemporaryRegistry;

// One answer of the information object: its name and how to ask it.
struct Answer {
    std::string name;
    std::function<CStrPP*(CModuleInformationBase&)> ask;
};

std::vector<Answer> textAnswers() {
    std::vector<Answer> answers = {
        {"getManufacturerName", [](CModuleInformationBase& i) { return i.getManufacturerName(); }},
        {"getDeviceTypeName", [](CModuleInformationBase& i) { return i.getDeviceTypeName(); }},
        {"getDescription", [](CModuleInformationBase& i) { return i.getDescription(); }},
        {"getHtmlFileName", [](CModuleInformationBase& i) { return i.getHtmlFileName(); }},
        {"getKeyList", [](CModuleInformationBase& i) { return i.getKeyList(); }},
        {"getKeyValue(any)", [](CModuleInformationBase& i) { return i.getKeyValue(CStrPP("any")); }},
        {"getModuleBasePath", [](CModuleInformationBase& i) { return i.getModuleBasePath(); }},
        {"getModulePath", [](CModuleInformationBase& i) { return i.getModulePath(); }},
        {"getVersionLabel", [](CModuleInformationBase& i) { return i.getVersionLabel(); }},
        {"getFileVersion", [](CModuleInformationBase& i) { return i.getFileVersion(); }},
        {"getSecondaryVersion", [](CModuleInformationBase& i) { return i.getSecondaryVersion(); }},
        {"getTechnicalDescription", [](CModuleInformationBase& i) { return i.getTechnicalDescription(); }},
        {"getGenerationTime", [](CModuleInformationBase& i) { return i.getGenerationTime(); }},
    };
    // Every menu role of the table, one outside it, and a special item of
    // each kind: a long name, a short one, none.
    for (int role : {0, 1, 2, 4, 6, 8, 9, 14, 15, 10003, 10004, 10007, 3})
        answers.push_back(
            {"getMenuName(" + std::to_string(role) + ")", [role](CModuleInformationBase& i) { return i.getMenuName(role); }});
    for (int index : {0, 2, 3})
        answers.push_back({"getSpecialItemName(" + std::to_string(index) + ")",
                           [index](CModuleInformationBase& i) { return i.getSpecialItemName(index); }});
    return answers;
}

// Everything the information object answers, as text, one line per answer.
std::string allAnswers(CModuleInformationBase& information) {
    std::string all = std::to_string(information.getInfoCode1()) + " " + std::to_string(information.getManufacturerId()) +
                      " " + std::to_string(information.getInfoCode3()) + " " +
                      std::to_string(information.getInfoCode4()) + " " + std::to_string(information.getDeviceId()) +
                      " " + std::to_string(information.getInfoCode7()) + " " +
                      std::to_string(information.getInfoCode8()) + " " + std::to_string(information.getInfoCode11()) +
                      "\n";
    for (const Answer& answer : textAnswers()) {
        const std::unique_ptr<CStrPP> text(answer.ask(information));
        all += answer.name + " '" + (text ? text->str() : "<null>") + "'\n";
    }
    return all;
}

// --- Load -------------------------------------------------------------------

// The module loads whichever allocation of its load fails, answers, and
// unloads. Its texts need no memory; only the start-up that learns the
// module's path allocates, and without that memory the paths stay empty and
// the module refuses to register (rather than writing an empty path).
TEST(ExportSweep, LoadingGoesOnWhateverAllocationFails) {
    TemporaryRegistry registry;
    ASSERT_TRUE(registry.ready());
    std::string answers;
    void* handle = nullptr;
    const long total = alloc::allocationsOf([&] { handle = dlopen(DTM_MODULE_PATH, RTLD_NOW | RTLD_LOCAL); });
    {
        Module fresh(handle);
        ASSERT_TRUE(fresh.complete()) << dlerror();
        std::unique_ptr<CModuleInformationBase> information(fresh.getInformation());
        ASSERT_NE(information, nullptr);
        answers = allAnswers(*information);
        EXPECT_NE(answers.find("getModulePath '" + expectedModulePath() + "'"), std::string::npos) << answers;
        ASSERT_EQ(fresh.dllRegisterServer(), 0);  // what a module without its path must not overwrite
    }
    ASSERT_FALSE(moduleLoaded());
    const std::string registered = TemporaryRegistry::state();

    int withoutPath = 0;
    for (long n = 1; n <= total; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(total));
        alloc::failNth(n);
        handle = dlopen(DTM_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        const bool didFail = alloc::failed();
        alloc::failNth(0);
        EXPECT_TRUE(didFail);
        Module module(handle);
        ASSERT_TRUE(module.complete()) << dlerror();

        std::unique_ptr<CModuleInformationBase> information(module.getInformation());
        ASSERT_NE(information, nullptr);
        const std::string got = allAnswers(*information);
        if (got != answers) {
            // The path could not be learnt: both paths are empty, every other
            // answer is as always, and registration is refused.
            ++withoutPath;
            std::string expected = answers;
            for (const char* path : {"getModulePath '", "getModuleBasePath '"}) {
                const std::size_t from = expected.find(path) + std::char_traits<char>::length(path);
                expected.erase(from, expected.find('\'', from) - from);
            }
            EXPECT_EQ(got, expected);
            EXPECT_EQ(module.dllRegisterServer(), platform::SELFREG_E_CLASS);
            EXPECT_EQ(TemporaryRegistry::state(), registered);
        }
        std::unique_ptr<CAttributeCalculationBase> calculation(module.getAttributeCalculation());
        EXPECT_NE(calculation, nullptr);
        calculation.reset();
        information.reset();
        dlclose(module.handle);
        module.handle = nullptr;
        ASSERT_FALSE(moduleLoaded());
    }
    // The texts need no memory: every allocation of the load is the start-up's.
    EXPECT_GT(total, 0);
    EXPECT_EQ(withoutPath, total);
}

// --- Factories and answers ----------------------------------------------------

class ModuleSweep : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_module = new Module; }
    static void TearDownTestSuite() {
        delete s_module;
        s_module = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_module->complete()) << dlerror(); }
    static Module& module() { return *s_module; }

private:
    static inline Module* s_module = nullptr;
};

TEST_F(ModuleSweep, DataCategoriesNeedNoMemory) {
    const uint16_t* table = nullptr;
    int32_t count = 0;
    EXPECT_EQ(alloc::allocationsOf([&] { module().getAttributeCalcDataCategory(&table, &count); }), 0);
    EXPECT_EQ(count, 1547);
}

// Each factory answers null for want of memory, and a new object otherwise.
TEST_F(ModuleSweep, FactoriesAnswerNullWhenMemoryRunsOut) {
    const struct {
        const char* what;
        std::function<void*()> make;  // a new object, or null
        void (*destroy)(void*);
        std::string (*answers)(void*);
    } factories[] = {
        {"GetAttributeCalculation", [&] { return static_cast<void*>(module().getAttributeCalculation()); },
         [](void* object) { delete static_cast<CAttributeCalculationBase*>(object); },
         [](void* object) { return std::to_string(static_cast<CAttributeCalculationBase*>(object)->isReady()); }},
        {"GetInformation", [&] { return static_cast<void*>(module().getInformation()); },
         [](void* object) { delete static_cast<CModuleInformationBase*>(object); },
         [](void* object) { return allAnswers(*static_cast<CModuleInformationBase*>(object)); }},
    };
    for (const auto& factory : factories) {
        SCOPED_TRACE(factory.what);
        void* made = factory.make();
        ASSERT_NE(made, nullptr);
        const std::string fresh = factory.answers(made);
        factory.destroy(made);
        made = nullptr;
        const long total = alloc::sweep(
            [&] {
                factory.destroy(made);  // the run before's, if any
                made = factory.make();
            },
            [&](long n, bool didFail) {
                SCOPED_TRACE("allocation " + std::to_string(n));
                EXPECT_TRUE(didFail);
                EXPECT_EQ(made, nullptr);
                factory.destroy(made);
                made = nullptr;
                void* again = factory.make();
                ASSERT_NE(again, nullptr);
                EXPECT_EQ(factory.answers(again), fresh);
                factory.destroy(again);
            });
        EXPECT_GT(total, 0);
        factory.destroy(made);
    }
}

// Each answer of the information object either passes std::bad_alloc or is
// right, and is right when asked again.
TEST_F(ModuleSweep, EveryAnswerPassesBadAllocOrIsRight) {
    std::unique_ptr<CModuleInformationBase> information(module().getInformation());
    ASSERT_NE(information, nullptr);
    for (const Answer& answer : textAnswers()) {
        SCOPED_TRACE(answer.name);
        std::string right;
        {
            const std::unique_ptr<CStrPP> text(answer.ask(*information));
            ASSERT_NE(text, nullptr);
            right = text->str();
        }
        CStrPP* text = nullptr;
        bool threw = false;
        const long total = alloc::sweep(
            [&] {
                delete text;  // the run before's, if any
                text = nullptr;
                try {
                    text = answer.ask(*information);
                } catch (const std::bad_alloc&) {
                    threw = true;
                }
            },
            [&](long n, bool didFail) {
                SCOPED_TRACE("allocation " + std::to_string(n));
                EXPECT_TRUE(didFail);
                if (threw) {
                    EXPECT_EQ(text, nullptr);
                } else {
                    ASSERT_NE(text, nullptr);
                    EXPECT_EQ(text->str(), right);
                }
                delete text;
                text = nullptr;
                threw = false;
                const std::unique_ptr<CStrPP> again(answer.ask(*information));
                ASSERT_NE(again, nullptr);
                EXPECT_EQ(again->str(), right);
            });
        EXPECT_GT(total, 0);
        delete text;
    }
}

// --- Registration ---------------------------------------------------------------

// The registry file of these tests, named before their first registry call.
class RegistrationSweep : public ModuleSweep {
protected:
    static void SetUpTestSuite() {
        ModuleSweep::SetUpTestSuite();
        s_registry = new TemporaryRegistry;
    }
    static void TearDownTestSuite() {
        delete s_registry;
        s_registry = nullptr;
        ModuleSweep::TearDownTestSuite();
    }
    void SetUp() override {
        ModuleSweep::SetUp();
        ASSERT_TRUE(s_registry->ready());
    }
    static const TemporaryRegistry& registry() { return *s_registry; }

private:
    static inline TemporaryRegistry* s_registry = nullptr;
};

std::string resultText(int32_t rc) {
    if (rc == platform::E_OUTOFMEMORY) return "E_OUTOFMEMORY";
    if (rc == platform::SELFREG_E_CLASS) return "SELFREG_E_CLASS";
    return std::to_string(rc);
}

// From an empty registry, one with the module's parent keys and one with the
// module registered, each allocation of registration and of unregistration
// fails in turn: the export returns E_OUTOFMEMORY and leaves the registry
// exactly as it was, and the same export then succeeds as it does on the
// first try.
TEST_F(RegistrationSweep, AFailedAllocationIsReportedAndChangesNothing) {
    registry().restore(std::nullopt);
    ASSERT_EQ(module().dllRegisterServer(), 0);
    const std::optional<std::string> registered = registry().saved();
    bool whole = false;
    for (const platform::RegistryKey& key : platform::registrySnapshot())
        if (key.path == kModuleKey) whole = key.values.size() == 5;
    ASSERT_TRUE(whole);
    ASSERT_EQ(module().dllUnregisterServer(), 0);
    const std::optional<std::string> parents = registry().saved();
    ASSERT_TRUE(registered && parents);

    const struct {
        const char* start;
        std::optional<std::string> file;
    } starts[] = {{"empty registry", std::nullopt}, {"parent keys", parents}, {"registered", registered}};
    const struct {
        const char* what;
        int32_t (*exported)();
    } exports[] = {{"DllRegisterServer", module().dllRegisterServer},
                   {"DllUnregisterServer", module().dllUnregisterServer}};
    for (const auto& start : starts) {
        for (const auto& e : exports) {
            SCOPED_TRACE(std::string(e.what) + " from " + start.start);
            registry().restore(start.file);
            const std::string before = TemporaryRegistry::state();
            int32_t rc = -1;
            const long total = alloc::allocationsOf([&] { rc = e.exported(); });
            ASSERT_EQ(rc, 0);
            const std::string after = TemporaryRegistry::state();
            EXPECT_GT(total, 0);
            for (long n = 1; n <= total; ++n) {
                SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(total));
                registry().restore(start.file);
                alloc::failNth(n);
                rc = e.exported();
                const bool didFail = alloc::failed();
                alloc::failNth(0);
                EXPECT_TRUE(didFail);
                EXPECT_EQ(resultText(rc), "E_OUTOFMEMORY");
                EXPECT_EQ(TemporaryRegistry::state(), before);
                EXPECT_EQ(e.exported(), 0);
                EXPECT_EQ(TemporaryRegistry::state(), after);
            }
        }
    }
}

}  // namespace
