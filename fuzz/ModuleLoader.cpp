// The loader of the fuzz target: a shell process of its own, which loads the
// module with dlopen and unloads it with dlclose as a shell does. The fuzzer
// itself cannot do this: it has the module linked in, so the module never
// unloads, and a program that links the module lends it its own copies of
// the object model's inline code (vtables and all), which hides what the
// module's copies would do once it is gone. See ModuleRound.h for what a
// round does and what must hold.
//
// module_fuzz_loader MODULE FD: loads the module, then reads rounds from the
// socket FD (a 32-bit length, then the input) and answers each with a
// RoundReply, until the socket closes. Each round runs in a child process
// of its own, which uses the module and unloads it: every round starts from
// the module just loaded, and a crash ends only the round. The registry is
// a file in a temporary directory of the loader's, put into the round's
// starting state at the start of every round, and removed with the
// directory when the loader ends.
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HostileShell.h"
#include "ModuleRound.h"
#include "platform/registry.h"
#include "refshell/ItemObjects.h"

namespace fuzz {

namespace {

// Shared between the loader and the child that runs a round.
RoundReply* g_result = nullptr;

constexpr int kBrokenStatus = 86;  // the child's exit status for a broken rule

}  // namespace

// In the child: records what broke and ends the round.
void finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    if (g_result) {
        g_result->verdict = RoundReply::kBroken;
        std::snprintf(g_result->message, sizeof g_result->message, "%s", what);
    }
    _exit(kBrokenStatus);
}

namespace {

namespace fs = std::filesystem;

using GetAttributeCalculationFn = CAttributeCalculationBase* (*)();
using GetInformationFn = CModuleInformationBase* (*)();
using ServerFn = int32_t (*)();

// The module, loaded once by the loader; each round's child unloads it.
struct Module {
    void* handle = nullptr;
    GetAttributeCalculationFn getAttributeCalculation = nullptr;
    GetInformationFn getInformation = nullptr;
    ServerFn registerServer = nullptr;
    ServerFn unregisterServer = nullptr;

    // Empty when the module cannot be loaded or lacks an export.
    explicit Module(const char* path) {
        handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            std::fprintf(stderr, "module_fuzz_loader: %s\n", dlerror());
            return;
        }
        getAttributeCalculation = reinterpret_cast<GetAttributeCalculationFn>(dlsym(handle, "GetAttributeCalculation"));
        getInformation = reinterpret_cast<GetInformationFn>(dlsym(handle, "GetInformation"));
        registerServer = reinterpret_cast<ServerFn>(dlsym(handle, "DllRegisterServer"));
        unregisterServer = reinterpret_cast<ServerFn>(dlsym(handle, "DllUnregisterServer"));
        if (!getAttributeCalculation || !getInformation || !registerServer || !unregisterServer)
            std::fprintf(stderr, "module_fuzz_loader: %s lacks an export\n", path);
    }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    bool usable() const {
        return handle && getAttributeCalculation && getInformation && registerServer && unregisterServer;
    }
    void unload() {
        if (dlclose(handle) != 0) finding("dlclose failed");
        handle = nullptr;
    }
};

// ---------------------------------------------------------------- the registry

const char* const kValueNames[] = {"DLLPATH", "Description", "TechnicalDescription", "BottomBarStyle",
                                   "WriteNotAvailableVariablesToDevice"};

std::vector<platform::RegistryKey> snapshot() {
    try {
        return platform::registrySnapshot();
    } catch (const platform::RegistryError& error) {
        std::fprintf(stderr, "module_fuzz_loader: %s\n", error.what());
        finding("the registry cannot be read");
    }
}

enum class KeyState { None, Whole, Partial };

// Whether the registry holds the module's key, and with all its values.
KeyState moduleKey(const std::vector<platform::RegistryKey>& keys, const std::string& path) {
    for (const platform::RegistryKey& key : keys) {
        if (key.path != path) continue;
        if (key.values.size() != std::size(kValueNames)) return KeyState::Partial;
        for (const char* name : kValueNames) {
            bool found = false;
            for (const platform::RegistryValue& value : key.values) found = found || value.name == name;
            if (!found) return KeyState::Partial;
        }
        return KeyState::Whole;
    }
    return KeyState::None;
}

// Calls a registration export, with the size of the files it writes limited
// when the step says so (a write past the limit fails: SIGXFSZ is ignored),
// and checks what it left in the registry.
void callServer(ServerFn server, bool registering, const RoundStep& step, const std::string& keyPath,
                uint32_t& outcome) {
    const std::string before = platform::registryText(snapshot());
    rlimit saved{};
    if (step.fileSizeLimit) {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        limited.rlim_cur = *step.fileSizeLimit;
        if (setrlimit(RLIMIT_FSIZE, &limited) != 0) finding("setrlimit failed");
    }
    const int32_t rc = server();
    if (step.fileSizeLimit && setrlimit(RLIMIT_FSIZE, &saved) != 0) finding("setrlimit failed");
    const std::vector<platform::RegistryKey> after = snapshot();
    const KeyState state = moduleKey(after, keyPath);
    if (state == KeyState::Partial)
        finding(registering ? "registration left the module's key without all its values"
                            : "unregistration left the module's key without all its values");
    if (rc == 0) {
        outcome |= registering ? kRegistered : kUnregistered;
        if (registering && state != KeyState::Whole) finding("registration succeeded without the module's key");
        if (!registering && state != KeyState::None) finding("unregistration succeeded and left the module's key");
    } else if (rc == platform::SELFREG_E_CLASS) {
        outcome |= registering ? kRegisterFailed : kUnregisterFailed;
        if (platform::registryText(after) != before)
            finding(registering ? "a failed registration changed the registry"
                                : "a failed unregistration changed the registry");
    } else {
        finding("a registration export answered neither 0 nor SELFREG_E_CLASS");
    }
}

// ---------------------------------------------------------------- the round

// The object of a request step, made by the shell: of the class the step
// chooses, or of the id's own class (a variable for an id the shell does
// not know), with the catalogue's definition of the id where there is one.
std::unique_ptr<CDDObject> requestObject(const RoundStep& step, const HostileShell& shell) {
    const CDDObject* known = shell.object(step.id);
    const CDDDefinition definition = known ? *known->getcDefinition()
                                           : CDDDefinition(step.id, CStrPP(""),
                                                           step.objectClass < 10
                                                               ? static_cast<enumDDObjectKind>(step.objectKind)
                                                               : eDDVariable);
    if (step.objectClass < 10) return makeObjectOfClass(step.objectClass, definition);
    if (std::unique_ptr<CDDObject> object = refshell::newItemObject(definition)) return object;
    return std::make_unique<CDDVariable>(definition);
}

// Runs one round in this process (the child) and unloads the module; returns
// the round's outcome.
uint32_t runRound(Module& module, const char* modulePath, const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    input.ConsumeIntegral<uint8_t>();  // the selector
    const Round round = consumeRound(input);
    uint32_t outcome = 0;

    // What the shell keeps past the unload: the objects it had filled, the
    // information object's texts, and the catalogue's copies (in the shell).
    std::vector<std::unique_ptr<CDDObject>> filled;
    std::vector<std::unique_ptr<CStrPP>> texts;
    HostileShell shell(input);
    const void* base = nullptr;  // where the module was, for the frames of a leak report
    {
        if (Dl_info info{}; dladdr(reinterpret_cast<void*>(module.getAttributeCalculation), &info) != 0)
            base = info.dli_fbase;
        std::string keyPath = "SOFTWARE\\Zolvix\\PB\\DTMs\\E15\\";
        {
            const std::unique_ptr<CModuleInformationBase> information(module.getInformation());
            if (!information) finding("no information object");
            const std::unique_ptr<CStrPP> name(information->getDeviceTypeName());
            if (!name) finding("no device type name");
            keyPath += name->str();
        }
        CAttributeCalculationBase*& calculation = shell.calculation;
        calculation = module.getAttributeCalculation();
        if (!calculation) finding("no calculation object");
        for (const RoundStep& step : round.steps) {
            shell.begin(Plan{});
            try {
                switch (step.kind) {
                    case RoundStep::Kind::Init: calculation->init(step.withShell ? &shell : nullptr); break;
                    case RoundStep::Kind::Exit: calculation->exit(); break;
                    case RoundStep::Kind::Build:
                        calculation->buildCatalog();
                        outcome |= kBuilt;
                        break;
                    case RoundStep::Kind::Request: {
                        std::unique_ptr<CDDObject> object = requestObject(step, shell);
                        CDDObject* answer = (calculation->*kAttributeOperations[step.operation])(step.context,
                                                                                                 object.get());
                        if (answer != object.get()) finding("an attribute request answered with another object");
                        if (const auto* variable = dynamic_cast<const CDDVariable*>(object.get());
                            variable && variable->getTypeInfo())
                            outcome |= kTypeFilled;
                        filled.push_back(std::move(object));
                        break;
                    }
                    case RoundStep::Kind::Information: {
                        const std::unique_ptr<CModuleInformationBase> information(module.getInformation());
                        if (!information) finding("no information object");
                        askInformation(*information, input, [&texts](CStrPP* text) {
                            if (text) texts.emplace_back(text);
                        });
                        break;
                    }
                    case RoundStep::Kind::Register:
                        callServer(module.registerServer, true, step, keyPath, outcome);
                        break;
                    case RoundStep::Kind::Unregister:
                        callServer(module.unregisterServer, false, step, keyPath, outcome);
                        break;
                    case RoundStep::Kind::Renew:
                        if (step.exitFirst) calculation->exit();
                        delete calculation;
                        calculation = module.getAttributeCalculation();
                        if (!calculation) finding("no calculation object");
                        break;
                }
            } catch (...) {
                finding("an exception left the module");  // this shell throws none
            }
        }
        if (round.exitFirst) calculation->exit();
        delete calculation;
        calculation = nullptr;
        module.unload();
    }
    // Unloaded: the loader no longer knows the module.
    if (void* again = dlopen(modulePath, RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(again);
        finding("the module stayed loaded after dlclose");
    }

    // Everything the shell kept can be copied and deleted.
    std::map<int32_t, std::unique_ptr<CDDObject>> catalog = shell.takeObjects();
    if (!texts.empty()) outcome |= kTextsKept;
    if (!catalog.empty()) outcome |= kCatalogKept;
    for (std::unique_ptr<CDDObject>& object : filled) {
        const std::unique_ptr<CDDObject> copy(object->clone());
        object.reset();
    }
    for (std::unique_ptr<CStrPP>& text : texts) {
        const CStrPP copy = *text;
        text.reset();
    }
    for (auto& entry : catalog) {
        const std::unique_ptr<CDDObject> copy(entry.second->clone());
        entry.second.reset();
    }

    // Nothing of the module is left on the heap. (The report cannot name the
    // module's frames: it is gone. They are "<unknown module>", at their
    // offset from the address below in the module file.)
    if (__lsan_do_recoverable_leak_check() != 0) {
        std::fprintf(stderr, "module_fuzz_loader: the module was loaded at %p\n", base);
        finding("memory leaked past the unload of the module");
    }
    return outcome;
}

// The registry file, and the files beside it that hold the registry states
// a round can start from.
fs::path registryFile() { return std::getenv("DTM_REGISTRY_FILE"); }
fs::path stateFile(Round::Registry state) {
    return registryFile().string() + (state == Round::Registry::Registered ? ".registered" : ".parent-keys");
}

// Makes the registry states that rounds start from, with the module's own
// registration, in a child process: the loader's module stays untouched.
bool prepareRegistryStates(const Module& module) {
    const pid_t pid = fork();
    if (pid == 0) {
        const fs::path registry = registryFile();
        std::error_code ec;
        if (module.registerServer() != 0) _exit(1);
        fs::copy_file(registry, stateFile(Round::Registry::Registered), ec);
        if (ec || module.unregisterServer() != 0) _exit(1);
        fs::copy_file(registry, stateFile(Round::Registry::ParentKeys), ec);
        if (ec) _exit(1);
        fs::remove(registry, ec);
        _exit(0);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Puts the registry into the state the round starts from.
void startRegistry(const std::vector<uint8_t>& data) {
    FuzzedDataProvider input(data.data(), data.size());
    input.ConsumeIntegral<uint8_t>();  // the selector
    const Round::Registry state = consumeRound(input).registry;
    const fs::path registry = registryFile();
    std::error_code ec;
    fs::remove(registry, ec);
    fs::remove(registry.string() + "-journal", ec);
    if (state != Round::Registry::Empty && !fs::copy_file(stateFile(state), registry, ec))
        finding("the registry cannot be prepared");
}

// Runs a round in a child process and tells what came of it.
RoundReply roundInChild(Module& module, const char* modulePath, const std::vector<uint8_t>& data, int channel) {
    *g_result = RoundReply{};
    const pid_t pid = fork();
    if (pid < 0) {
        RoundReply reply;
        reply.verdict = RoundReply::kCrashed;
        std::snprintf(reply.message, sizeof reply.message, "fork failed: %s", std::strerror(errno));
        return reply;
    }
    if (pid == 0) {
        close(channel);
        signal(SIGXFSZ, SIG_IGN);  // a write past a file-size limit fails instead
        alarm(60);                 // a round that hangs ends as a crash
        startRegistry(data);
        g_result->outcome = runRound(module, modulePath, data.data(), data.size());
        _exit(0);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    RoundReply reply = *g_result;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        reply.verdict = RoundReply::kPassed;
    } else if (!(WIFEXITED(status) && WEXITSTATUS(status) == kBrokenStatus && reply.verdict == RoundReply::kBroken)) {
        reply.verdict = RoundReply::kCrashed;
        if (WIFSIGNALED(status))
            std::snprintf(reply.message, sizeof reply.message, "the round was killed by signal %d (%s)",
                          WTERMSIG(status), strsignal(WTERMSIG(status)));
        else
            std::snprintf(reply.message, sizeof reply.message, "the round exited with status %d",
                          WEXITSTATUS(status));
    }
    return reply;
}

bool readAll(int fd, void* buffer, std::size_t size) {
    auto* p = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const void* buffer, std::size_t size) {
    const auto* p = static_cast<const char*>(buffer);
    while (size > 0) {
        const ssize_t n = send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

}  // namespace fuzz

int main(int argc, char** argv) {
    using namespace fuzz;
    if (argc != 3) {
        std::fprintf(stderr, "usage: module_fuzz_loader MODULE FD (started by module_fuzz)\n");
        return 2;
    }
    const char* modulePath = argv[1];
    const int channel = std::atoi(argv[2]);

    Module module(modulePath);
    if (!module.usable()) return 1;
    // LeakSanitizer's first check sets itself up, which takes long; every
    // child inherits what this one did.
    if (__lsan_do_recoverable_leak_check() != 0) return 1;

    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/dtm-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::fprintf(stderr, "module_fuzz_loader: cannot make a directory %s: %s\n", pattern.c_str(),
                     std::strerror(errno));
        return 1;
    }
    const fs::path directory = pattern;
    setenv("DTM_REGISTRY_FILE", (directory / "registry").c_str(), 1);
    if (!prepareRegistryStates(module)) {
        std::fprintf(stderr, "module_fuzz_loader: cannot register the module in %s\n", directory.c_str());
        std::error_code ec;
        fs::remove_all(directory, ec);
        return 1;
    }

    void* shared = mmap(nullptr, sizeof(RoundReply), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::fprintf(stderr, "module_fuzz_loader: mmap failed: %s\n", std::strerror(errno));
        return 1;
    }
    g_result = static_cast<RoundReply*>(shared);

    std::vector<uint8_t> data;
    for (uint32_t size = 0; readAll(channel, &size, sizeof size);) {
        data.resize(size);
        if (!readAll(channel, data.data(), size)) break;
        const RoundReply reply = roundInChild(module, modulePath, data, channel);
        if (!writeAll(channel, &reply, sizeof reply)) break;
    }
    munmap(shared, sizeof(RoundReply));
    g_result = nullptr;
    std::error_code ec;
    fs::remove_all(directory, ec);
    return 0;
}
