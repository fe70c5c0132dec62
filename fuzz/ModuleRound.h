#pragma once
// A module round: the module used and unloaded as a shell does it, in the
// loader (fuzz/ModuleLoader.cpp), a process that does not link the module.
// The round starts from a registry that is empty, holds the module's parent
// keys (the module was registered and unregistered), or has the module
// registered. It creates a calculation object and runs the steps the input
// chooses: init, exit, builds, attribute requests that fill objects the
// shell makes and keeps, the information object's texts (kept),
// registration and unregistration, each optionally under a file-size limit
// (a full disk, as far as the registry can tell), and a calculation object
// deleted and created anew. Then it deletes the calculation object, unloads
// the module, and copies and deletes everything the shell kept.
//
// What must hold, besides what the sanitizers check: the module is unloaded
// on dlclose; whatever the module made or filled outlives it; nothing is
// left on the heap once it is unloaded (LeakSanitizer); after each
// registration or unregistration the registry holds the module's key with
// all five of its values or no such key, a result of 0 means the change was
// made, and a failure (SELFREG_E_CLASS) leaves the registry as it was.
//
// Both programs read the round from the input with consumeRound(): the
// fuzzer, to see its steps, and the loader, which then answers the module's
// lookups with the rest of the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ZVXPBE15StdLibCOM/ZVXPBE15StdLibCOM.h"

namespace fuzz {

// The last byte of an input chooses a module round when its four top bits
// are all set (about one input in sixteen). Otherwise only its lowest bit
// counts (whether the run starts from the prepared calculation object), so
// no other input changes its meaning.
inline bool isModuleRound(uint8_t selector) { return (selector & 0xF0) == 0xF0; }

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
};

struct Round {
    // What the registry holds when the round starts: nothing (no file), the
    // module's parent keys (it was registered and unregistered), or the
    // module's key.
    enum class Registry : uint8_t { Empty, ParentKeys, Registered };
    Registry registry = Registry::Empty;
    std::vector<RoundStep> steps;
    bool exitFirst = false;  // exit before the last delete
};

inline constexpr std::size_t kMaxRoundSteps = 12;

// Consumes the round from the back of the input (the selector byte is
// already consumed); the shell's answers come from what is left.
inline Round consumeRound(FuzzedDataProvider& input) {
    Round round;
    round.registry = static_cast<Round::Registry>(input.ConsumeIntegralInRange<int>(0, 2));
    round.exitFirst = input.ConsumeBool();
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
};

// The loader's answer to one round.
struct RoundReply {
    enum Verdict : int32_t { kPassed = 0, kBroken = 1, kCrashed = 2 };
    int32_t verdict = kPassed;
    uint32_t outcome = 0;  // RoundOutcome bits
    char message[240] = {};
};

}  // namespace fuzz
