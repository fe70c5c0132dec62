// The module under a hostile shell. The input chooses a sequence of calls on
// the module's public operations (calculation objects created and deleted,
// init, exit, builds, every attribute, validity and method request on
// objects of every kind and id, the information object and the data
// categories) and how the shell answers the module's calls: values of every
// type or none, changing from one lookup to the next, failing commands, no
// catalogue, runtime or sink, an exception from any one call, a build, an
// exit or a request for the very object of the request from inside a
// request. About one input in five (last byte 0xC0 to 0xEF) also chooses,
// for each call, one allocation to fail in it (AllocationFailure.h): the
// module's own or the shell's while the module is at work.
//
// What must hold: no crash, no leak, no undefined behaviour (the sanitizers
// see to it); every exception that leaves the module is one the shell threw
// during that call, or std::bad_alloc from a build, a request or an answer
// of the information object during which an allocation was made to fail;
// the exported functions, init, exit, isReady and the destructor throw
// nothing, and GetAttributeCalculation and GetInformation answer null only
// when an allocation failed; a build that the shell lets run its course,
// with no allocation failing, hands the shell all 1546 objects, whatever
// failed before it (a calculation object whose build failed is rebuilt at
// the end of the run, and must give all of them again).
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
#include <new>
#include <string>
#include <vector>

#include "AllocationFailure.h"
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

// The information object and its answers; GetInformation itself throws
// nothing, and answers null only when an allocation failed.
void askInformation(FuzzedDataProvider& input, const FailureWindow& window) {
    CModuleInformationBase* made = nullptr;
    try {
        made = GetInformation();
    } catch (...) {
        finding("an exception left GetInformation");
    }
    const std::unique_ptr<CModuleInformationBase> info(made);
    if (!info) {
        if (!window.fired()) finding("no information object, with memory to be had");
        return;
    }
    fuzz::askInformation(*info, input, [](CStrPP* text) { delete text; });
}

// What the run knows of its calculation object between calls.
struct RunState {
    bool failures = false;  // the input chooses an allocation to fail in each call
    bool hosted = false;    // the object is initialised with this shell (no exit since)
    bool preparedFailed = false;  // an allocation failed in a call on the prepared object
};

// One top-level call on the module.
void step(FuzzedDataProvider& input, HostileShell& shell, RunState& state) {
    CAttributeCalculationBase*& calc = shell.calculation;
    const int operation = input.ConsumeIntegralInRange<int>(0, 11);
    shell.begin(consumePlan(input));
    const int32_t context = input.ConsumeIntegral<int32_t>();
    const long failure = state.failures ? consumeFailure(input) : 0;
    const CAttributeCalculationBase* const target = calc;
    // Builds, requests and the information object's answers may let out a
    // std::bad_alloc when an allocation failed; nothing else may.
    bool mayRunOut = false;
    FailureWindow window;
    try {
        switch (operation) {
            case 0:
                if (!calc) {
                    window.open(failure);
                    calc = GetAttributeCalculation();
                    window.close();
                    if (!calc && !window.fired()) finding("no calculation object, with memory to be had");
                    state.hosted = false;
                }
                break;
            case 1:
                window.open(failure);
                if (calc != shell.preparedCalculation) delete calc;
                calc = nullptr;
                state.hosted = false;
                break;
            case 2:
                if (calc) {
                    const bool withShell = input.ConsumeIntegralInRange<int>(0, 7) != 0;
                    window.open(failure);
                    calc->init(withShell ? &shell : nullptr);
                    state.hosted = withShell;
                }
                break;
            case 3:
                window.open(failure);
                if (calc) calc->exit();
                state.hosted = false;
                break;
            case 4:
                if (calc) {
                    window.open(failure);
                    mayRunOut = true;
                    calc->buildCatalog();
                    window.close();
                    // A build the shell let run its course hands over the
                    // whole catalogue, whatever failed before it.
                    if (!window.fired() && state.hosted && !shell.plan().noCatalog && !shell.reentered() &&
                        !shell.threwError() && !shell.threwInteger() && shell.objectsPut() != kItemCount) {
                        std::fprintf(stderr, "the build handed over %d objects\n", shell.objectsPut());
                        finding("a build did not hand over the whole catalogue");
                    }
                }
                break;
            case 5:
                window.open(failure);
                if (calc) calc->isReady();
                break;
            case 6:
                window.open(failure);
                mayRunOut = true;
                askInformation(input, window);
                break;
            case 7: {
                const uint16_t* table = nullptr;
                int32_t count = 0;
                window.open(failure);
                GetAttributeCalcDataCategory(&table, &count);
                window.close();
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
                window.open(failure);
                mayRunOut = true;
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
    } catch (const std::bad_alloc&) {
        if (!window.fired()) finding("a std::bad_alloc left the module, with memory to be had");
        if (!mayRunOut) finding("a std::bad_alloc left a call that must not throw");
    } catch (...) {
        finding("an exception of the module's own left it");
    }
    window.close();
    if (shell.reentered()) state.hosted = false;  // the shell may have called exit
    if (window.fired() && target && target == shell.preparedCalculation) state.preparedFailed = true;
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
    if (outcome & kLoadFailed) seen = seen + 11;
    if (outcome & kRanOut) seen = seen + 12;
    if (outcome & kOutOfMemory) seen = seen + 13;
    if (outcome & kPathUnknown) seen = seen + 14;
    if (outcome & kTwoCopies) seen = seen + 15;
    if ((outcome & kRanOut) && (outcome & kBuilt)) seen = seen + 16;
}

// A module round, run by the loader on the whole input. The round is read
// here as well, so that the fuzzer sees its steps.
void moduleRound(const uint8_t* data, size_t size) {
    static Loader loader;
    FuzzedDataProvider input(data, size);
    const uint8_t selector = input.ConsumeIntegral<uint8_t>();
    (void)consumeRound(input, selector);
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
    Prepared() { build(); }
    // Builds the catalogue into the prepared shell: after an allocation
    // failed in a run on the object, so that the next run finds it whole,
    // and as the check that a build after a failed one gives it all.
    void build() {
        calculation->init(&shell);
        shell.begin(Plan{});
        calculation->buildCatalog();
        calculation->exit();
        if (shell.objectsPut() != kItemCount) {
            std::fprintf(stderr, "the build handed over %d objects\n", shell.objectsPut());
            finding("a build did not hand over the whole catalogue");
        }
    }
};

// The last byte of an input (not a module round) chooses whether each call
// has an allocation made to fail in it: 0xC0 to 0xEF.
bool withFailures(uint8_t selector) { return (selector & 0xC0) == 0xC0 && !isModuleRound(selector); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const uint8_t selector = input.ConsumeIntegral<uint8_t>();
    if (isModuleRound(selector)) {
        moduleRound(data, size);
        return 0;
    }
    static Prepared prepared;
    HostileShell shell(input);
    shell.prepared = &prepared.shell;
    shell.preparedCalculation = prepared.calculation;
    RunState state;
    state.failures = withFailures(selector);
    if (selector & 1) {
        shell.calculation = prepared.calculation;
        shell.calculation->init(&shell);
        state.hosted = true;
    }
    for (int steps = 0; steps < 64 && input.remaining_bytes() > 0; ++steps) step(input, shell, state);
    if (shell.calculation == prepared.calculation)
        shell.calculation->exit();
    else
        delete shell.calculation;
    prepared.calculation->exit();
    if (state.preparedFailed) prepared.build();
    return 0;
}
