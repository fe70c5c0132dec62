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
// directory when the loader ends; the second copy of the module file lies
// in the same directory. The loader has the counting allocator of the tests
// as its operator new, and gives SQLite its memory through it, so that a
// round can make any allocation of the module or of the registry fail.
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "AllocationFailure.h"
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

// ---------------------------------------------------------------- SQLite's memory

// SQLite allocates through operator new, with the size in front of each
// block, so that the allocation a round makes fail may be one of SQLite's.
bool g_sqliteRanOut = false;  // the failed allocation was SQLite's

void* sqliteAllocate(int size) {
    auto* block = static_cast<sqlite3_int64*>(::operator new(sizeof(sqlite3_int64) + static_cast<std::size_t>(size),
                                                             std::nothrow));
    if (!block) {
        g_sqliteRanOut = true;
        return nullptr;
    }
    block[0] = size;
    return block + 1;
}
void sqliteFree(void* memory) {
    if (memory) ::operator delete(static_cast<sqlite3_int64*>(memory) - 1);
}
int sqliteSize(void* memory) { return static_cast<int>(static_cast<sqlite3_int64*>(memory)[-1]); }
void* sqliteReallocate(void* memory, int size) {
    void* moved = sqliteAllocate(size);
    if (!moved) return nullptr;
    std::memcpy(moved, memory, static_cast<std::size_t>(std::min(size, sqliteSize(memory))));
    sqliteFree(memory);
    return moved;
}
int sqliteRoundUp(int size) { return (size + 7) & ~7; }
int sqliteStart(void*) { return SQLITE_OK; }
void sqliteEnd(void*) {}

// Before SQLite's first use.
bool routeSqliteMemory() {
    static const sqlite3_mem_methods methods = {sqliteAllocate, sqliteFree,  sqliteReallocate, sqliteSize,
                                                sqliteRoundUp,  sqliteStart, sqliteEnd,        nullptr};
    return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
}

// ---------------------------------------------------------------- the module

using GetAttributeCalculationFn = CAttributeCalculationBase* (*)();
using GetInformationFn = CModuleInformationBase* (*)();
using ServerFn = int32_t (*)();

// A copy of the module, loaded with dlopen.
struct Module {
    std::string path;
    void* handle = nullptr;
    GetAttributeCalculationFn getAttributeCalculation = nullptr;
    GetInformationFn getInformation = nullptr;
    ServerFn registerServer = nullptr;
    ServerFn unregisterServer = nullptr;

    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    explicit Module(std::string file) : path(std::move(file)) {}

    // Loads the module file with RTLD_NOW and `flags` (and allocates nothing
    // itself); resolve() then finds its exports.
    void open(int flags) { handle = dlopen(path.c_str(), RTLD_NOW | flags); }
    // Whether it is loaded and has all its exports; says why not.
    bool resolve() {
        if (!handle) {
            std::fprintf(stderr, "module_fuzz_loader: %s\n", dlerror());
            return false;
        }
        getAttributeCalculation = reinterpret_cast<GetAttributeCalculationFn>(dlsym(handle, "GetAttributeCalculation"));
        getInformation = reinterpret_cast<GetInformationFn>(dlsym(handle, "GetInformation"));
        registerServer = reinterpret_cast<ServerFn>(dlsym(handle, "DllRegisterServer"));
        unregisterServer = reinterpret_cast<ServerFn>(dlsym(handle, "DllUnregisterServer"));
        if (getAttributeCalculation && getInformation && registerServer && unregisterServer) return true;
        std::fprintf(stderr, "module_fuzz_loader: %s lacks an export\n", path.c_str());
        return false;
    }
    void unload() {
        if (dlclose(handle) != 0) finding("dlclose failed");
        handle = nullptr;
    }
    // Whether the process still has the module file loaded.
    bool loaded() const {
        void* again = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!again) return false;
        dlclose(again);
        return true;
    }
};

// ---------------------------------------------------------------- the registry

// The registry file, and the files beside it that hold the registry states
// a round can start from.
fs::path registryFile() { return std::getenv("DTM_REGISTRY_FILE"); }
fs::path stateFile(Round::Registry state) {
    const char* suffix = state == Round::Registry::Registered ? ".registered"
                         : state == Round::Registry::Damaged  ? ".damaged"
                                                              : ".parent-keys";
    return registryFile().string() + suffix;
}

// A key path as the registry file holds it for lookups: ASCII letters in
// lower case.
std::string folded(std::string path) {
    for (char& c : path)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return path;
}

const char* const kDtmKey = "SOFTWARE\\Zolvix\\PB\\DTMs\\E15";
const char* const kValueNames[] = {"dllpath", "description", "technicaldescription", "bottombarstyle",
                                   "writenotavailablevariablestodevice"};

// The registry file, read with SQLite itself rather than through the
// registry layer, which refuses a damaged file. Null for a missing file.
class RegistryFile {
public:
    RegistryFile() {
        const fs::path file = registryFile();
        std::error_code ec;
        if (!fs::exists(file, ec)) return;
        if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "module_fuzz_loader: %s: %s\n", file.c_str(), sqlite3_errmsg(m_db));
            finding("the registry cannot be read");
        }
        sqlite3_busy_timeout(m_db, 30000);
    }
    RegistryFile(const RegistryFile&) = delete;
    RegistryFile& operator=(const RegistryFile&) = delete;
    ~RegistryFile() { sqlite3_close(m_db); }

    // Runs `sql` with `bound` bound to ?1 (when given; a blob, or text),
    // `row` on each row.
    template <class Row>
    void query(const char* sql, const std::string* bound, Row row, bool text = false) {
        if (!m_db) return;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK) failed();
        if (bound && text)
            sqlite3_bind_text64(statement, 1, bound->data(), bound->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        else if (bound)
            sqlite3_bind_blob64(statement, 1, bound->data(), bound->size(), SQLITE_TRANSIENT);
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE) failed();
    }
    // Whether the file has the table (a file without rows may have none).
    bool hasTable(const std::string& name) {
        bool found = false;
        query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", &name,
              [&found](sqlite3_stmt*) { found = true; }, true);
        return found;
    }
    static std::string column(sqlite3_stmt* statement, int i) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, i));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, i))) : std::string();
    }

private:
    [[noreturn]] void failed() {
        std::fprintf(stderr, "module_fuzz_loader: %s\n", sqlite3_errmsg(m_db));
        finding("the registry cannot be read");
    }
    sqlite3* m_db = nullptr;
};

// Every row of every table of the registry file, sorted: two states are the
// same when these are. A missing file and one without rows are the same
// empty registry.
std::string registryRows() {
    RegistryFile file;
    std::vector<std::string> tables;
    file.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", nullptr,
               [&](sqlite3_stmt* s) { tables.push_back(RegistryFile::column(s, 0)); });
    std::vector<std::string> rows;
    for (const std::string& table : tables) {
        const std::string sql = "SELECT * FROM \"" + table + "\"";
        file.query(sql.c_str(), nullptr, [&](sqlite3_stmt* s) {
            std::string row = table;
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                row += i == 0 ? ": " : " | ";
                row += std::to_string(sqlite3_column_type(s, i)) + " " + RegistryFile::column(s, i);
            }
            rows.push_back(std::move(row));
        });
    }
    std::sort(rows.begin(), rows.end());
    std::string text;
    for (const std::string& row : rows) text += row + '\n';
    return text;
}

// The module's key in the registry file.
struct ModuleKey {
    enum State { None, Whole, Partial };
    State state = None;
    std::string dllPath;  // the DLLPATH value, without the terminating nul
};

ModuleKey moduleKey(const std::string& path) {
    const std::string key = folded(path);
    RegistryFile file;
    bool found = false;
    if (file.hasTable("registry_key"))
        file.query("SELECT 1 FROM registry_key WHERE folded = ?1", &key, [&](sqlite3_stmt*) { found = true; });
    std::vector<std::string> names;
    ModuleKey result;
    if (file.hasTable("registry_value"))
        file.query("SELECT folded, data FROM registry_value WHERE key = ?1", &key, [&](sqlite3_stmt* s) {
            names.push_back(RegistryFile::column(s, 0));
            if (names.back() == "dllpath") result.dllPath = RegistryFile::column(s, 1);
        });
    while (!result.dllPath.empty() && result.dllPath.back() == '\0') result.dllPath.pop_back();
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected(std::begin(kValueNames), std::end(kValueNames));
    std::sort(expected.begin(), expected.end());
    if (!found && names.empty())
        result.state = ModuleKey::None;
    else
        result.state = found && names == expected ? ModuleKey::Whole : ModuleKey::Partial;
    return result;
}

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return !a.empty() && fs::equivalent(a, b, ec) && !ec;
}

// ---------------------------------------------------------------- the round

// A copy of the module in use in a round, with its calculation object.
struct Session {
    explicit Session(Module& loaded) : module(&loaded) {}
    Module* module;
    std::string keyPath;      // the module's key below HKEY_LOCAL_MACHINE
    bool pathKnown = true;    // the module answers its path
    CAttributeCalculationBase* calculation = nullptr;
    bool hosted = false;      // the calculation object is initialised with the shell (no exit since)
    const void* base = nullptr;  // where the module was, for the frames of a leak report
};

// Learns what the module calls itself and where it says it is (the copy
// loaded with a failed allocation may have failed to learn its path), and
// creates a calculation object.
void startSession(Session& session, bool loadFailed, uint32_t& outcome) {
    Module& module = *session.module;
    if (Dl_info info{}; dladdr(reinterpret_cast<void*>(module.getAttributeCalculation), &info) != 0)
        session.base = info.dli_fbase;
    const std::unique_ptr<CModuleInformationBase> information(module.getInformation());
    if (!information) finding("no information object");
    const std::unique_ptr<CStrPP> name(information->getDeviceTypeName());
    if (!name) finding("no device type name");
    session.keyPath = std::string(kDtmKey) + "\\" + name->str();
    const std::unique_ptr<CStrPP> path(information->getModulePath());
    if (!path || path->str().empty()) {
        if (!loadFailed) finding("the module answered its path with empty text");
        session.pathKnown = false;
        outcome |= kPathUnknown;
    } else if (!sameFile(path->str(), module.path)) {
        std::fprintf(stderr, "module_fuzz_loader: the module at %s answered its path with %s\n", module.path.c_str(),
                     path->str().c_str());
        finding("the module answered another path than its own");
    }
    session.calculation = module.getAttributeCalculation();
    if (!session.calculation) finding("no calculation object");
}

// Calls a registration export, with the size of the files it writes limited
// when the step says so (a write past the limit fails: SIGXFSZ is ignored)
// and the step's allocation made to fail, and checks what it answered and
// what it left in the registry.
void callServer(const Session& session, bool registering, const RoundStep& step, bool damaged, uint32_t& outcome) {
    const ServerFn server = registering ? session.module->registerServer : session.module->unregisterServer;
    const std::string before = registryRows();
    rlimit saved{};
    if (step.fileSizeLimit) {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        limited.rlim_cur = *step.fileSizeLimit;
        if (setrlimit(RLIMIT_FSIZE, &limited) != 0) finding("setrlimit failed");
    }
    g_sqliteRanOut = false;
    int32_t rc = 0;
    FailureWindow window(step.failure);
    try {
        rc = server();
    } catch (...) {
        window.close();
        finding(registering ? "an exception left DllRegisterServer" : "an exception left DllUnregisterServer");
    }
    window.close();
    if (step.fileSizeLimit && setrlimit(RLIMIT_FSIZE, &saved) != 0) finding("setrlimit failed");
    const std::string after = registryRows();
    const ModuleKey key = moduleKey(session.keyPath);
    if (key.state == ModuleKey::Partial)
        finding(registering ? "registration left the module's key without all its values"
                            : "unregistration left the module's key without all its values");
    if (rc == 0) {
        outcome |= registering ? kRegistered : kUnregistered;
        if (registering && key.state != ModuleKey::Whole) finding("registration answered 0 without the module's key");
        if (registering && !sameFile(key.dllPath, session.module->path)) {
            std::fprintf(stderr, "module_fuzz_loader: DLLPATH \"%s\" for %s\n", key.dllPath.c_str(),
                         session.module->path.c_str());
            finding("registration answered 0 and its DLLPATH does not name the module");
        }
        if (!registering && key.state != ModuleKey::None) finding("unregistration answered 0 and left the module's key");
        return;
    }
    if (rc == platform::E_OUTOFMEMORY) {
        outcome |= kOutOfMemory;
        if (!window.fired())
            finding(registering ? "registration answered E_OUTOFMEMORY with memory to be had"
                                : "unregistration answered E_OUTOFMEMORY with memory to be had");
    } else if (rc == platform::SELFREG_E_CLASS) {
        // Memory was all that failed: the registry is whole, the disk is
        // not full, the module knows its path, and the allocation was not
        // SQLite's (whose failures the registry may report as it likes).
        if (window.fired() && !g_sqliteRanOut && !damaged && !step.fileSizeLimit && session.pathKnown)
            finding(registering ? "registration ran out of memory and answered SELFREG_E_CLASS"
                                : "unregistration ran out of memory and answered SELFREG_E_CLASS");
    } else {
        std::fprintf(stderr, "module_fuzz_loader: the answer was 0x%08X\n", static_cast<unsigned>(rc));
        finding(registering ? "registration answered neither 0, SELFREG_E_CLASS nor E_OUTOFMEMORY"
                            : "unregistration answered neither 0, SELFREG_E_CLASS nor E_OUTOFMEMORY");
    }
    outcome |= registering ? kRegisterFailed : kUnregisterFailed;
    if (after != before)
        finding(registering ? "a failed registration changed the registry"
                            : "a failed unregistration changed the registry");
}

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

// What the shell keeps past the unload: the objects it had filled and the
// information object's texts (the catalogue's copies are in the shell).
struct Kept {
    std::vector<std::unique_ptr<CDDObject>> filled;
    std::vector<std::unique_ptr<CStrPP>> texts;
};

// One step of a round on one copy of the module.
void runStep(Session& session, const RoundStep& step, HostileShell& shell, FuzzedDataProvider& input, Kept& kept,
             bool damaged, uint32_t& outcome) {
    CAttributeCalculationBase*& calculation = session.calculation;
    shell.calculation = calculation;
    shell.begin(Plan{});
    // Builds, requests and the information object's answers may let out a
    // std::bad_alloc when an allocation failed; nothing else may.
    bool mayRunOut = false;
    FailureWindow window;
    try {
        switch (step.kind) {
            case RoundStep::Kind::Init:
                if (!calculation) break;
                window.open(step.failure);
                calculation->init(step.withShell ? &shell : nullptr);
                session.hosted = step.withShell;
                break;
            case RoundStep::Kind::Exit:
                if (!calculation) break;
                window.open(step.failure);
                calculation->exit();
                session.hosted = false;
                break;
            case RoundStep::Kind::Build:
                if (!calculation) break;
                window.open(step.failure);
                mayRunOut = true;
                calculation->buildCatalog();
                window.close();
                outcome |= kBuilt;
                if (!window.fired() && session.hosted && shell.objectsPut() != kItemCount) {
                    std::fprintf(stderr, "module_fuzz_loader: the build handed over %d objects\n", shell.objectsPut());
                    finding("a build did not hand over the whole catalogue");
                }
                break;
            case RoundStep::Kind::Request: {
                if (!calculation) break;
                // Kept before the request, so that what a request that ran
                // out of memory filled in must outlive the module too.
                kept.filled.push_back(requestObject(step, shell));
                CDDObject* const object = kept.filled.back().get();
                window.open(step.failure);
                mayRunOut = true;
                CDDObject* answer = (calculation->*kAttributeOperations[step.operation])(step.context, object);
                window.close();
                if (answer != object) finding("an attribute request answered with another object");
                if (const auto* variable = dynamic_cast<const CDDVariable*>(object); variable && variable->getTypeInfo())
                    outcome |= kTypeFilled;
                break;
            }
            case RoundStep::Kind::Information: {
                window.open(step.failure);
                CModuleInformationBase* made = nullptr;
                try {
                    made = session.module->getInformation();
                } catch (...) {
                    finding("an exception left GetInformation");
                }
                const std::unique_ptr<CModuleInformationBase> information(made);
                if (!information) {
                    if (!window.fired()) finding("no information object, with memory to be had");
                    break;
                }
                mayRunOut = true;
                askInformation(*information, input, [&kept](CStrPP* text) {
                    std::unique_ptr<CStrPP> owned(text);
                    if (owned) kept.texts.push_back(std::move(owned));
                });
                break;
            }
            case RoundStep::Kind::Register: callServer(session, true, step, damaged, outcome); break;
            case RoundStep::Kind::Unregister: callServer(session, false, step, damaged, outcome); break;
            case RoundStep::Kind::Renew:
                window.open(step.failure);
                if (calculation) {
                    if (step.exitFirst) calculation->exit();
                    delete calculation;
                    calculation = nullptr;
                }
                session.hosted = false;
                try {
                    calculation = session.module->getAttributeCalculation();
                } catch (...) {
                    finding("an exception left GetAttributeCalculation");
                }
                window.close();
                if (!calculation && !window.fired()) finding("no calculation object, with memory to be had");
                break;
        }
    } catch (const std::bad_alloc&) {
        if (!window.fired()) finding("a std::bad_alloc left the module, with memory to be had");
        if (!mayRunOut) finding("a std::bad_alloc left a call that must not throw");
        outcome |= kRanOut;
    } catch (...) {
        finding("an exception left the module");  // this shell throws none
    }
}

// Runs one round in this process (the child) and unloads the module; returns
// the round's outcome. `loaded` is the module as the loader loaded it,
// `copyPath` the second copy of its file.
uint32_t runRound(Module& loaded, const std::string& copyPath, const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const uint8_t selector = input.ConsumeIntegral<uint8_t>();
    const Round round = consumeRound(input, selector);
    uint32_t outcome = 0;

    Kept kept;
    HostileShell shell(input);
    Module again(loaded.path);
    Module copy(copyPath);
    std::vector<Session> sessions;
    sessions.reserve(2);
    {
        // The module as loaded, or loaded anew, with the load's allocation
        // made to fail.
        Module* first = &loaded;
        bool loadFailed = false;
        if (round.load != Round::Load::Kept || round.loadFailure != 0) {
            loaded.unload();
            if (loaded.loaded()) finding("the module stayed loaded after dlclose");
            const bool global = round.load == Round::Load::Global || round.load == Round::Load::GlobalTwice;
            FailureWindow window(round.loadFailure);
            again.open(global ? RTLD_GLOBAL : RTLD_LOCAL);
            window.close();
            loadFailed = window.fired();
            if (loadFailed) outcome |= kLoadFailed;
            if (!again.resolve())
                finding(loadFailed ? "the module did not load when an allocation failed" : "the module did not load");
            first = &again;
        }
        sessions.emplace_back(*first);
        startSession(sessions.back(), loadFailed, outcome);
        if (round.load == Round::Load::GlobalTwice) {
            copy.open(RTLD_GLOBAL);
            if (!copy.resolve()) finding("the second copy of the module did not load");
            sessions.emplace_back(copy);
            startSession(sessions.back(), false, outcome);
            outcome |= kTwoCopies;
        }

        for (const RoundStep& step : round.steps)
            runStep(sessions[step.second && sessions.size() > 1 ? 1 : 0], step, shell, input, kept,
                    round.registry == Round::Registry::Damaged, outcome);

        for (Session& session : sessions) {
            if (!session.calculation) continue;
            if (round.exitFirst) session.calculation->exit();
            delete session.calculation;
            session.calculation = nullptr;
        }
        shell.calculation = nullptr;
        // Each copy goes with its own dlclose: the first while the second
        // is still loaded.
        for (Session& session : sessions) {
            session.module->unload();
            if (session.module->loaded())
                finding(&session == &sessions.front() && sessions.size() > 1
                            ? "the first copy of the module stayed loaded after its dlclose"
                            : "the module stayed loaded after dlclose");
        }
    }

    // Everything the shell kept can be copied and deleted.
    std::map<int32_t, std::unique_ptr<CDDObject>> catalog = shell.takeObjects();
    if (!kept.texts.empty()) outcome |= kTextsKept;
    if (!catalog.empty()) outcome |= kCatalogKept;
    for (std::unique_ptr<CDDObject>& object : kept.filled) {
        const std::unique_ptr<CDDObject> clone(object->clone());
        object.reset();
    }
    for (std::unique_ptr<CStrPP>& text : kept.texts) {
        const CStrPP clone = *text;
        text.reset();
    }
    for (auto& entry : catalog) {
        const std::unique_ptr<CDDObject> clone(entry.second->clone());
        entry.second.reset();
    }

    // Nothing of the module is left on the heap. (The report cannot name the
    // module's frames: it is gone. They are "<unknown module>", at their
    // offset from the address below in the module file.)
    if (__lsan_do_recoverable_leak_check() != 0) {
        for (const Session& session : sessions)
            std::fprintf(stderr, "module_fuzz_loader: %s was loaded at %p\n", session.module->path.c_str(),
                         session.base);
        finding("memory leaked past the unload of the module");
    }
    return outcome;
}

// The damaged registry: the registered one without the module's parent key
// E15 (the file's layout lets a key outlive its parent), made with SQLite.
bool damage(const fs::path& file) {
    sqlite3* db = nullptr;
    bool done = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        const std::string key = folded(kDtmKey);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "DELETE FROM registry_key WHERE folded = ?1", -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_blob64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT);
            done = sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db) == 1;
        }
        sqlite3_finalize(statement);
    }
    if (!done) std::fprintf(stderr, "module_fuzz_loader: cannot damage %s: %s\n", file.c_str(), sqlite3_errmsg(db));
    sqlite3_close(db);
    return done;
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
        if (ec) _exit(1);
        fs::copy_file(registry, stateFile(Round::Registry::Damaged), ec);
        if (ec || !damage(stateFile(Round::Registry::Damaged))) _exit(1);
        if (module.unregisterServer() != 0) _exit(1);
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
    const uint8_t selector = input.ConsumeIntegral<uint8_t>();
    const Round::Registry state = consumeRound(input, selector).registry;
    const fs::path registry = registryFile();
    std::error_code ec;
    fs::remove(registry, ec);
    fs::remove(registry.string() + "-journal", ec);
    if (state != Round::Registry::Empty && !fs::copy_file(stateFile(state), registry, ec))
        finding("the registry cannot be prepared");
}

// The child running a round, while it runs.
volatile sig_atomic_t g_child = 0;

// A round that hangs ends as a crash, however busy the machine is: one that
// spins after a minute of its own processor time (which other processes do
// not use up), one that waits after four minutes, well within the fuzzer's
// -timeout. A round takes less than a second of either.
void limitRound() {
    rlimit cpu{};
    getrlimit(RLIMIT_CPU, &cpu);
    cpu.rlim_cur = std::min<rlim_t>(60, cpu.rlim_max);
    setrlimit(RLIMIT_CPU, &cpu);
    alarm(240);
}

// Runs a round in a child process and tells what came of it.
RoundReply roundInChild(Module& module, const std::string& copyPath, const std::vector<uint8_t>& data, int channel) {
    *g_result = RoundReply{};
    const pid_t pid = fork();
    if (pid < 0) {
        RoundReply reply;
        reply.verdict = RoundReply::kCrashed;
        std::snprintf(reply.message, sizeof reply.message, "fork failed: %s", std::strerror(errno));
        return reply;
    }
    if (pid == 0) {
        signal(SIGTERM, SIG_DFL);
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // the round ends with the loader
        close(channel);
        signal(SIGXFSZ, SIG_IGN);  // a write past a file-size limit fails instead
        limitRound();
        startRegistry(data);
        g_result->outcome = runRound(module, copyPath, data.data(), data.size());
        _exit(0);
    }
    g_child = pid;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    g_child = 0;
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
    // When the fuzzer ends in the middle of a round (a timeout, a finding of
    // its own), the round is ended too; the loader then finds the socket
    // closed and removes its directory.
    signal(SIGTERM, [](int) {
        if (g_child > 0) kill(g_child, SIGKILL);
    });
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (!routeSqliteMemory()) {
        std::fprintf(stderr, "module_fuzz_loader: SQLite refuses the allocator\n");
        return 1;
    }

    Module module(modulePath);
    module.open(RTLD_LOCAL);
    if (!module.resolve()) return 1;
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
    const auto cleanUp = [&directory] {
        std::error_code ec;
        fs::remove_all(directory, ec);
    };
    setenv("DTM_REGISTRY_FILE", (directory / "registry").c_str(), 1);
    if (!prepareRegistryStates(module)) {
        std::fprintf(stderr, "module_fuzz_loader: cannot register the module in %s\n", directory.c_str());
        cleanUp();
        return 1;
    }
    // The second copy of the module file, under the same name in a folder
    // of its own.
    const fs::path copyPath = directory / "copy" / fs::path(modulePath).filename();
    std::error_code ec;
    fs::create_directories(copyPath.parent_path(), ec);
    if (ec || !fs::copy_file(modulePath, copyPath, ec)) {
        std::fprintf(stderr, "module_fuzz_loader: cannot copy the module to %s\n", copyPath.c_str());
        cleanUp();
        return 1;
    }

    void* shared = mmap(nullptr, sizeof(RoundReply), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::fprintf(stderr, "module_fuzz_loader: mmap failed: %s\n", std::strerror(errno));
        cleanUp();
        return 1;
    }
    g_result = static_cast<RoundReply*>(shared);

    std::vector<uint8_t> data;
    for (uint32_t size = 0; readAll(channel, &size, sizeof size);) {
        data.resize(size);
        if (!readAll(channel, data.data(), size)) break;
        const RoundReply reply = roundInChild(module, copyPath.string(), data, channel);
        if (!writeAll(channel, &reply, sizeof reply)) break;
    }
    munmap(shared, sizeof(RoundReply));
    g_result = nullptr;
    cleanUp();
    return 0;
}
