// The module under a hostile shell. The input chooses a sequence of calls on
// the module's public operations (calculation objects created and deleted,
// init, exit, builds, every attribute, validity and method request on
// objects of every kind and id, the information object and the data
// categories) and how the shell answers the module's calls: values of every
// type or none, changing from one lookup to the next, failing commands, no
// catalogue, runtime or sink, an exception from any one call, a build, an
// exit or a request for the very object of the request from inside a
// request.
//
// What must hold: no crash, no leak, no undefined behaviour (the sanitizers
// see to it), and every exception that leaves the module is one the shell
// threw during that call.
//
// About one input in sixteen is a module round instead (ModuleRound.h): the
// module loaded, used, registered and unloaded by the loader, a shell
// process of its own (ModuleLoader.cpp), after which everything the shell
// kept must outlive the module, nothing of the module may stay on the heap,
// and the registry must hold the module's key whole or not at all.
#include <fuzzer/FuzzedDataProvider.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HostileShell.h"
#include "ModuleRound.h"
#include "shellapi/ModuleInterfaces.h"

extern "C" {
CAttributeCalculationBase* GetAttributeCalculation();
CModuleInformationBase* GetInformation();
void GetAttributeCalcDataCategory(const uint16_t** table, int32_t* count);
}

extern char** environ;

namespace fuzz {

void finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

}  // namespace fuzz

namespace {

using namespace fuzz;

// The object of a request: the catalogue's own object of an id (a fresh
// copy), or one of any class with any id, kind and name, or none.
std::unique_ptr<CDDObject> consumeObject(FuzzedDataProvider& input, const HostileShell& shell, bool& none) {
    none = false;
    const int form = input.ConsumeIntegralInRange<int>(0, 7);
    const int32_t id = consumeId(input);
    if (form < 5) {
        if (const CDDObject* known = shell.object(id)) return std::unique_ptr<CDDObject>(known->clone());
    }
    if (form == 7) {
        none = true;
        return nullptr;
    }
    const auto kind = static_cast<enumDDObjectKind>(input.ConsumeIntegralInRange<int>(0, 12));
    const CDDDefinition definition(id, CStrPP(input.ConsumeRandomLengthString(12)), kind);
    auto object = makeObjectOfClass(input.ConsumeIntegral<uint8_t>(), definition);
    if (auto* variable = dynamic_cast<CDDVariable*>(object.get()); variable && input.ConsumeBool())
        variable->setTypeInfo(new CDDType(static_cast<enumDDVariableType>(input.ConsumeIntegralInRange<int>(0, 7))));
    return object;
}

void askInformation(FuzzedDataProvider& input) {
    const std::unique_ptr<CModuleInformationBase> info(GetInformation());
    if (!info) finding("no information object");
    fuzz::askInformation(*info, input, [](CStrPP* text) { delete text; });
}

// One top-level call on the module.
void step(FuzzedDataProvider& input, HostileShell& shell) {
    CAttributeCalculationBase*& calc = shell.calculation;
    const int operation = input.ConsumeIntegralInRange<int>(0, 11);
    shell.begin(consumePlan(input));
    const int32_t context = input.ConsumeIntegral<int32_t>();
    try {
        switch (operation) {
            case 0:
                if (!calc) calc = GetAttributeCalculation();
                break;
            case 1:
                if (calc != shell.preparedCalculation) delete calc;
                calc = nullptr;
                break;
            case 2:
                if (calc) calc->init(input.ConsumeIntegralInRange<int>(0, 7) ? &shell : nullptr);
                break;
            case 3:
                if (calc) calc->exit();
                break;
            case 4:
                if (calc) calc->buildCatalog();
                break;
            case 5:
                if (calc) calc->isReady();
                break;
            case 6:
                askInformation(input);
                break;
            case 7: {
                const uint16_t* table = nullptr;
                int32_t count = 0;
                GetAttributeCalcDataCategory(&table, &count);
                if (count > 0 && table) (void)table[input.ConsumeIntegralInRange<int32_t>(0, count - 1)];
                break;
            }
            default: {
                if (!calc) break;
                bool none = false;
                const std::unique_ptr<CDDObject> object = consumeObject(input, shell, none);
                CDDObject* passed = none ? nullptr : object.get();
                AttributeOperation op = nullptr;
                switch (operation) {
                    case 8:
                        op = kAttributeOperations[input.ConsumeIntegralInRange<int>(0, 17)];
                        shell.request = [&calc, op, context, passed] { (calc->*op)(context, passed); };
                        break;
                    case 9: shell.request = [&calc, context, passed] { calc->calculateVariableValidity(context, passed); }; break;
                    case 10: shell.request = [&calc, context, passed] { calc->calculateMenuValidity(context, passed); }; break;
                    default:
                        if (input.ConsumeBool()) {
                            shell.request = [&calc, context, passed] { calc->calculateMethodValidity(context, passed); };
                        } else {
                            const int startArgument = input.ConsumeIntegral<int>();
                            const bool continueOnFailure = input.ConsumeBool();
                            shell.request = [&calc, context, passed, startArgument, continueOnFailure] {
                                calc->executeMethod(context, passed, startArgument, continueOnFailure);
                            };
                        }
                        break;
                }
                shell.requestObject = passed;
                // The request is forgotten when it ends, however it ends.
                const std::unique_ptr<HostileShell, void (*)(HostileShell*)> forget(&shell, [](HostileShell* s) {
                    s->request = nullptr;
                    s->requestObject = nullptr;
                });
                if (op) {
                    // An attribute request answers with the object it was given.
                    CDDObject* answer = (calc->*op)(context, passed);
                    if (answer != passed) finding("an attribute request answered with another object");
                } else {
                    shell.request();
                }
                break;
            }
        }
    } catch (const ShellError&) {
        if (!shell.threwError()) finding("a shell error the shell did not throw");
    } catch (int) {
        if (!shell.threwInteger()) finding("an integer that the shell did not throw left the module");
    } catch (...) {
        finding("an exception of the module's own left it");
    }
}

// The loader (ModuleLoader.cpp), started at the first module round; it ends
// when this process does and its socket closes.
class Loader {
public:
    Loader() {
        int sockets[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) failed("socketpair");
        m_socket = sockets[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, sockets[1], 3);  // without close-on-exec
        char program[] = DTM_FUZZ_LOADER;
        char module[] = DTM_MODULE_PATH;
        char fd[] = "3";
        char* argv[] = {program, module, fd, nullptr};
        const int rc = posix_spawn(&m_pid, program, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(sockets[1]);
        if (rc != 0) {
            errno = rc;
            failed("cannot start " DTM_FUZZ_LOADER);
        }
    }
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;
    ~Loader() {
        close(m_socket);
        waitpid(m_pid, nullptr, 0);
    }

    RoundReply run(const uint8_t* data, size_t size) {
        const auto length = static_cast<uint32_t>(size);
        RoundReply reply;
        if (!sendAll(&length, sizeof length) || !sendAll(data, size) || !receiveAll(&reply, sizeof reply)) {
            reply.verdict = RoundReply::kCrashed;
            std::snprintf(reply.message, sizeof reply.message, "the loader ended");
        }
        reply.message[sizeof reply.message - 1] = '\0';
        return reply;
    }

private:
    [[noreturn]] static void failed(const char* what) {
        std::fprintf(stderr, "module_fuzz: %s: %s\n", what, std::strerror(errno));
        std::exit(1);
    }
    bool sendAll(const void* buffer, size_t size) {
        for (auto* p = static_cast<const char*>(buffer); size > 0;) {
            const ssize_t n = send(m_socket, p, size, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            p += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }
    bool receiveAll(void* buffer, size_t size) {
        for (auto* p = static_cast<char*>(buffer); size > 0;) {
            const ssize_t n = recv(m_socket, p, size, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            p += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    pid_t m_pid = -1;
    int m_socket = -1;
};

// Marks each thing a round came to where the fuzzer sees it, so that it
// keeps the rounds that came to something new.
void note(uint32_t outcome) {
    static volatile uint32_t seen;
    if (outcome & kBuilt) seen = seen + 1;
    if (outcome & kTypeFilled) seen = seen + 2;
    if (outcome & kRegistered) seen = seen + 3;
    if (outcome & kRegisterFailed) seen = seen + 4;
    if (outcome & kUnregistered) seen = seen + 5;
    if (outcome & kUnregisterFailed) seen = seen + 6;
    if (outcome & kTextsKept) seen = seen + 7;
    if (outcome & kCatalogKept) seen = seen + 8;
    if ((outcome & kRegistered) && (outcome & kRegisterFailed)) seen = seen + 9;
    if ((outcome & kUnregistered) && (outcome & kRegisterFailed)) seen = seen + 10;
}

// A module round, run by the loader on the whole input. The round is read
// here as well, so that the fuzzer sees its steps.
void moduleRound(const uint8_t* data, size_t size) {
    static Loader loader;
    FuzzedDataProvider input(data, size);
    input.ConsumeIntegral<uint8_t>();  // the selector
    (void)consumeRound(input);
    const RoundReply reply = loader.run(data, size);
    note(reply.outcome);
    if (reply.verdict != RoundReply::kPassed) {
        std::fprintf(stderr, "module round: %s\n", reply.message);
        finding(reply.verdict == RoundReply::kBroken ? "a module round broke a rule"
                                                     : "a module round crashed");
    }
}

// A calculation object with its catalogue built, made once: most runs start
// from it (a build gives every calculation object the same state, and each
// run gives it its own shell with init and takes it back with exit).
struct Prepared {
    FuzzedDataProvider noInput{nullptr, 0};
    HostileShell shell{noInput};
    CAttributeCalculationBase* calculation = GetAttributeCalculation();
    Prepared() {
        calculation->init(&shell);
        shell.begin(Plan{});
        calculation->buildCatalog();
        calculation->exit();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const uint8_t selector = input.ConsumeIntegral<uint8_t>();
    if (isModuleRound(selector)) {
        moduleRound(data, size);
        return 0;
    }
    static const Prepared prepared;
    HostileShell shell(input);
    shell.prepared = &prepared.shell;
    shell.preparedCalculation = prepared.calculation;
    if (selector & 1) {
        shell.calculation = prepared.calculation;
        shell.calculation->init(&shell);
    }
    for (int steps = 0; steps < 64 && input.remaining_bytes() > 0; ++steps) step(input, shell);
    if (shell.calculation == prepared.calculation)
        shell.calculation->exit();
    else
        delete shell.calculation;
    prepared.calculation->exit();
    return 0;
}
