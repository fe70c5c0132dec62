#pragma once
// A module round: the module used and unloaded as a shell does it, in the
// loader (fuzz/ModuleLoader.cpp), a process that does not link the module.
// The round starts from a registry that is empty, holds the module's parent
// keys (the module was registered and unregistered), has the module
// registered, or is damaged: the module's key is there with its five values
// but its parent key E15 is not. It uses the module as the loader loaded it
// (RTLD_LOCAL), or unloads it and loads it again, with RTLD_LOCAL or
// RTLD_GLOBAL, or with RTLD_GLOBAL together with a second copy of the module
// file, both in use. It creates a calculation object (one per copy) and runs
// the steps the input chooses: init, exit, builds, attribute requests that
// fill objects the shell makes and keeps, the information object's texts
// (kept), registration and unregistration, each optionally under a
// file-size limit (a full disk, as far as the registry can tell), and a
// calculation object deleted and created anew. The load and each step may
// have one allocation made to fail in it (AllocationFailure.h), SQLite's
// included. Then it deletes the calculation objects, unloads the module
// (each copy), and copies and deletes everything the shell kept.
//
// What must hold, besides what the sanitizers check: a load loads, even
// when an allocation fails in it (the module then answers its path with
// its path or, having failed to learn it, with empty text); each copy is
// unloaded on its dlclose, the first while the second is still loaded;
// whatever the module made or filled outlives it; nothing is left on the
// heap once it is unloaded (LeakSanitizer); exceptions leave only builds,
// requests and the information object's answers, and only std::bad_alloc
// when an allocation failed; a build the shell lets run its course hands
// over all 1546 objects; the registration exports throw nothing and answer
// 0, SELFREG_E_CLASS or (only when an allocation failed in them)
// E_OUTOFMEMORY, which they must when nothing else failed; after each the
// registry holds the module's key with all five of its values or no such
// key, a 0 means the change was made (the key whole, its DLLPATH naming the
// copy that registered; or the key gone), and a failure leaves the registry
// exactly as it was.
//
// Both programs read the round from the input with consumeRound(): the
// fuzzer, to see its steps, and the loader, which then answers the module's
// lookups with the rest of the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "AllocationFailure.h"
#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"

namespace fuzz {

// The last byte of an input chooses a module round when its four top bits
// are all set (about one input in sixteen). Otherwise its lowest bit tells
// whether the run starts from the prepared calculation object, and its two
// top bits whether allocations fail (ModuleFuzz.cpp).
inline bool isModuleRound(uint8_t selector) { return (selector & 0xF0) == 0xF0; }

// The options of a module round, in the low four bits of its selector,
// unless they are all set: bit 1 an allocation made to fail in the load and
// in each step, bit 2 the way the module is loaded and the damaged registry.
inline bool roundWithFailures(uint8_t selector) { return (selector & 0x0F) != 0x0F && (selector & 0x02); }
inline bool roundWithLoading(uint8_t selector) { return (selector & 0x0F) != 0x0F && (selector & 0x04); }

struct RoundStep {
    enum class Kind : uint8_t { Init, Exit, Build, Request, Information, Register, Unregister, Renew };
    Kind kind = Kind::Init;
    bool withShell = true;            // Init: with the shell, or with none
    int operation = 0;                // Request: one of the 18 attribute operations
    int32_t context = 0;              // Request
    int32_t id = 0;                   // Request: the item id
    int objectClass = 0;              // Request: 0 to 9 a class (makeObjectOfClass), above the id's own
    int objectKind = 0;               // Request: the kind of an id the shell does not know
    std::optional<uint32_t> fileSizeLimit;  // Register, Unregister: in bytes
    bool exitFirst = false;           // Renew: exit before the delete
    bool second = false;              // on the second copy of the module (Load::GlobalTwice)
    long failure = 0;                 // the allocation that fails in the step (0: none)
};

struct Round {
    // What the registry holds when the round starts: nothing (no file), the
    // module's parent keys (it was registered and unregistered), the
    // module's key, or the module's key without its parent E15.
    enum class Registry : uint8_t { Empty, ParentKeys, Registered, Damaged };
    // How the module is loaded: as the loader loaded it, or unloaded and
    // loaded again with RTLD_LOCAL, with RTLD_GLOBAL, or with RTLD_GLOBAL
    // beside a second copy of its file, loaded after it, also RTLD_GLOBAL.
    enum class Load : uint8_t { Kept, Again, Global, GlobalTwice };
    Registry registry = Registry::Empty;
    Load load = Load::Kept;
    long loadFailure = 0;  // the allocation that fails in the load (0: none); with one, even Kept loads again
    std::vector<RoundStep> steps;
    bool exitFirst = false;  // exit before the last delete
};

inline constexpr std::size_t kMaxRoundSteps = 12;

// Consumes the round from the back of the input (the selector byte is
// already consumed); the shell's answers come from what is left.
inline Round consumeRound(FuzzedDataProvider& input, uint8_t selector) {
    const bool failures = roundWithFailures(selector);
    Round round;
    round.registry = static_cast<Round::Registry>(input.ConsumeIntegralInRange<int>(0, 2));
    round.exitFirst = input.ConsumeBool();
    if (roundWithLoading(selector)) {
        if (input.ConsumeBool()) round.registry = Round::Registry::Damaged;
        round.load = static_cast<Round::Load>(input.ConsumeIntegralInRange<int>(0, 3));
    }
    if (failures) round.loadFailure = consumeFailure(input);
    round.steps.resize(input.ConsumeIntegralInRange<std::size_t>(1, kMaxRoundSteps));
    for (RoundStep& step : round.steps) {
        step.kind = static_cast<RoundStep::Kind>(input.ConsumeIntegralInRange<int>(0, 7));
        switch (step.kind) {
            case RoundStep::Kind::Init:
                step.withShell = input.ConsumeIntegralInRange<int>(0, 7) != 0;
                break;
            case RoundStep::Kind::Request:
                step.operation = input.ConsumeIntegralInRange<int>(0, 17);
                step.context = input.ConsumeIntegral<int32_t>();
                step.id = input.ConsumeIntegralInRange<int32_t>(-1, 1548);
                step.objectClass = input.ConsumeIntegralInRange<int>(0, 15);
                step.objectKind = input.ConsumeIntegralInRange<int>(0, 12);
                break;
            case RoundStep::Kind::Register:
            case RoundStep::Kind::Unregister:
                if (input.ConsumeBool()) step.fileSizeLimit = input.ConsumeIntegralInRange<uint32_t>(0, 32 * 1024);
                break;
            case RoundStep::Kind::Renew:
                step.exitFirst = input.ConsumeBool();
                break;
            case RoundStep::Kind::Exit:
            case RoundStep::Kind::Build:
            case RoundStep::Kind::Information:
                break;
        }
        if (round.load == Round::Load::GlobalTwice) step.second = input.ConsumeBool();
        if (failures) step.failure = consumeFailure(input);
    }
    return round;
}

// What a round came to, for the fuzzer to tell rounds apart by: one bit each.
enum RoundOutcome : uint32_t {
    kBuilt = 1u << 0,              // a build ended
    kTypeFilled = 1u << 1,         // a request put a type into the shell's variable
    kRegistered = 1u << 2,         // a registration succeeded
    kRegisterFailed = 1u << 3,     // a registration failed
    kUnregistered = 1u << 4,       // an unregistration succeeded
    kUnregisterFailed = 1u << 5,   // an unregistration failed
    kTextsKept = 1u << 6,          // the shell kept texts of the information object
    kCatalogKept = 1u << 7,        // the shell kept copies of catalogue objects
    kLoadFailed = 1u << 8,         // an allocation failed in the load
    kRanOut = 1u << 9,             // a build, request or answer let out std::bad_alloc
    kOutOfMemory = 1u << 10,       // a registration export answered E_OUTOFMEMORY
    kPathUnknown = 1u << 11,       // the module answered its path with empty text
    kTwoCopies = 1u << 12,         // two copies of the module were in use
};

// The loader's answer to one round.
struct RoundReply {
    enum Verdict : int32_t { kPassed = 0, kBroken = 1, kCrashed = 2 };
    int32_t verdict = kPassed;
    uint32_t outcome = 0;  // RoundOutcome bits
    char message[240] = {};
};

}  // namespace fuzz
