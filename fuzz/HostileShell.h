#pragma once
// The hostile shell of the fuzz target: it answers the module's calls with
// values the input chooses, and misbehaves as a plan for each top-level call
// says (an exception from any one call, a build, an exit or a request for the
// very object of the request from inside a call). It counts the catalogue
// objects it receives in a call, so that a build that ran its course can be
// checked for the whole catalogue. Both programs of the fuzz target use it:
// the fuzzer, which has the module linked in, and the loader, which loads and
// unloads the module as a shell does.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "shellapi/ModuleInterfaces.h"

namespace fuzz {

constexpr int32_t kItemCount = 1546;

// What this shell throws.
struct ShellError {};

// Reports a broken rule and ends the run; each program of the fuzz target
// defines it.
[[noreturn]] void finding(const char* what);

// How the shell misbehaves during one top-level call: at its n-th call on
// the shell's interfaces it throws (a ShellError, or an integer as a
// runtime's abort), or calls back into the module.
struct Plan {
    enum class Throw : uint8_t { None, Error, Integer };
    // From inside a call of a request: a build, an exit (and init), the same
    // request again, or an attribute request, on the very object the module
    // is working on.
    enum class Reenter : uint8_t { None, Build, Exit, ExitAndInit, SameRequest, SameObject };
    int32_t throwAt = -1;
    Throw throwKind = Throw::None;
    int32_t reenterAt = -1;
    Reenter reenter = Reenter::None;
    bool noCatalog = false;
    bool noSink = false;
    bool noRuntime = false;
};

class HostileShell;

class HostileRuntime : public CMethodRuntime {
public:
    explicit HostileRuntime(HostileShell& shell) : m_shell(shell) {}
    void beginMethod(int32_t context, CCalculationHost* host, const CDDDefinition& method,
                     int32_t startArgument) override;
    int32_t endMethod() override;
    void abortMethod(int32_t code) override;
    bool lastCommandFailed() override;
    void reportCommandFailure(int32_t code) override;
    bool addAbortMethod(const CStrPP& method) override;
    float getFloatValue(const CStrPP& item) override;
    bool assignInt(const CStrPP& item, int32_t value) override;
    int32_t getIntValue(const CStrPP& item) override;
    bool assignLong(const CStrPP& item, int32_t value) override;
    int32_t getLongValue(const CStrPP& item) override;
    void requestAbort() override;
    bool removeAbortMethod(const CStrPP& method) override;
    void commitValues() override;
    bool assignVariable(const CStrPP& destination, const CStrPP& source) override;
    void sendReadCommand(const CStrPP& command) override;
    void sendWriteCommand(const CStrPP& command) override;

private:
    HostileShell& m_shell;
};

class HostileShell : public CCalculationHost, public CItemCatalog, public CMessageSink {
public:
    explicit HostileShell(FuzzedDataProvider& input) : m_input(input) {}

    FuzzedDataProvider& input() { return m_input; }
    CAttributeCalculationBase* calculation = nullptr;
    // The request under way and its object, for a shell that re-enters
    // with them.
    std::function<void()> request;
    CDDObject* requestObject = nullptr;

    // Starts a top-level call with its plan.
    void begin(const Plan& plan) {
        m_plan = plan;
        m_calls = 0;
        m_threwError = m_threwInteger = m_reentered = false;
        m_objectsPut = 0;
    }
    bool threwError() const { return m_threwError; }
    bool threwInteger() const { return m_threwInteger; }
    const Plan& plan() const { return m_plan; }
    // Whether the shell called back into the module during this call.
    bool reentered() const { return m_reentered; }
    // The catalogue objects the shell received during this call.
    int32_t objectsPut() const { return m_objectsPut; }

    // Every call on the shell's interfaces comes through here first.
    void enter() {
        const int32_t call = m_calls++;
        if (call == m_plan.reenterAt && calculation && m_plan.reenter != Plan::Reenter::None) {
            m_reentered = true;
            switch (m_plan.reenter) {
                case Plan::Reenter::None: break;
                case Plan::Reenter::Build: calculation->buildCatalog(); break;
                case Plan::Reenter::Exit: calculation->exit(); break;
                case Plan::Reenter::ExitAndInit:
                    calculation->exit();
                    calculation->init(this);
                    break;
                case Plan::Reenter::SameRequest:
                    if (request) request();
                    break;
                case Plan::Reenter::SameObject:
                    if (request) (calculation->*kAttributeOperations[call % 18])(call, requestObject);
                    break;
            }
        }
        if (call == m_plan.throwAt) {
            if (m_plan.throwKind == Plan::Throw::Error) {
                m_threwError = true;
                throw ShellError{};
            }
            if (m_plan.throwKind == Plan::Throw::Integer) {
                m_threwInteger = true;
                throw static_cast<int>(m_input.ConsumeIntegral<int8_t>());
            }
        }
    }

    // A value of any type, or none; a new one at every lookup.
    CDDCommonVariant* makeValue() {
        switch (m_input.ConsumeIntegralInRange<int>(0, 9)) {
            case 0: return nullptr;
            case 1: return new CDDCommonVariant();
            case 2: return new CDDCommonVariant(m_input.ConsumeIntegral<int>());
            case 3: return new CDDCommonVariant(m_input.ConsumeIntegralInRange<int>(-2, 40));
            case 4: return new CDDCommonVariant(m_input.ConsumeIntegral<unsigned>());
            case 5: return new CDDCommonVariant(m_input.ConsumeBool());
            case 6: return new CDDCommonVariant(m_input.ConsumeFloatingPoint<float>());
            case 7: return new CDDCommonVariant(m_input.ConsumeFloatingPoint<double>());
            case 8: return new CDDCommonVariant(m_input.ConsumeRandomLengthString(16).c_str());
            default: return new CDDCommonVariant(m_input.ConsumeIntegralInRange<int>(1000, 1999) + 31000 *
                                                 m_input.ConsumeIntegralInRange<int>(0, 1));
        }
    }

    // CCalculationHost
    CMethodRuntime* createMethodRuntime(int32_t) override {
        enter();
        return m_plan.noRuntime ? nullptr : new HostileRuntime(*this);
    }
    CItemCatalog* getCatalog() override {
        enter();
        return m_plan.noCatalog ? nullptr : this;
    }
    CMessageSink* getMessageSink() override {
        enter();
        return m_plan.noSink ? nullptr : this;
    }
    // CItemCatalog
    bool putObject(const CDDObject& object) override {
        enter();
        const CDDDefinition* definition = object.getcDefinition();
        if (!definition) finding("an object without a definition");
        // The copy first: an allocation made to fail in it must leave no
        // empty slot behind.
        std::unique_ptr<CDDObject> copy(object.clone());
        m_objects.insert_or_assign(definition->getID(), std::move(copy));
        ++m_objectsPut;
        return true;
    }
    bool putTransactionRequestSet(const CDDTransactionRef&, const CDDDefinitionSet&) override {
        enter();
        return true;
    }
    bool putTransactionReplySet(const CDDTransactionRef&, const CDDDefinitionSet&) override {
        enter();
        return true;
    }
    bool putVariableSet(const CDDDefinition&, const CDDDefinitionSet&) override {
        enter();
        return true;
    }
    CDDObject* getItemObject(int32_t, const CDDDefinition& item) override {
        enter();
        if (m_input.ConsumeBool()) return nullptr;
        const CDDObject* known = object(item.getID());
        return known ? known->clone() : nullptr;
    }
    CDDCommonVariant* getItemValue(int32_t, const CDDDefinition&) override {
        enter();
        return makeValue();
    }
    // CMessageSink
    bool putMessage(const CStrPP&) override {
        enter();
        return true;
    }

    // A catalogue object of the id: the one this shell received last, else
    // the one of the prepared catalogue.
    const CDDObject* object(int32_t id) const {
        const auto known = m_objects.find(id);
        if (known != m_objects.end()) return known->second.get();
        return prepared ? prepared->object(id) : nullptr;
    }
    const HostileShell* prepared = nullptr;
    CAttributeCalculationBase* preparedCalculation = nullptr;

    // The catalogue objects this shell received, handed over.
    std::map<int32_t, std::unique_ptr<CDDObject>> takeObjects() { return std::move(m_objects); }

private:
    FuzzedDataProvider& m_input;
    Plan m_plan;
    int32_t m_calls = 0;
    bool m_threwError = false;
    bool m_threwInteger = false;
    bool m_reentered = false;
    int32_t m_objectsPut = 0;
    std::map<int32_t, std::unique_ptr<CDDObject>> m_objects;
};

inline void HostileRuntime::beginMethod(int32_t, CCalculationHost*, const CDDDefinition&, int32_t) { m_shell.enter(); }
inline int32_t HostileRuntime::endMethod() {
    m_shell.enter();
    return m_shell.input().ConsumeIntegral<int32_t>();
}
inline void HostileRuntime::abortMethod(int32_t) { m_shell.enter(); }
inline bool HostileRuntime::lastCommandFailed() {
    m_shell.enter();
    return m_shell.input().ConsumeBool();
}
inline void HostileRuntime::reportCommandFailure(int32_t) { m_shell.enter(); }
inline bool HostileRuntime::addAbortMethod(const CStrPP&) {
    m_shell.enter();
    return true;
}
inline float HostileRuntime::getFloatValue(const CStrPP&) {
    m_shell.enter();
    return m_shell.input().ConsumeFloatingPoint<float>();
}
inline bool HostileRuntime::assignInt(const CStrPP&, int32_t) {
    m_shell.enter();
    return true;
}
inline int32_t HostileRuntime::getIntValue(const CStrPP&) {
    m_shell.enter();
    return m_shell.input().ConsumeIntegral<int32_t>();
}
inline bool HostileRuntime::assignLong(const CStrPP&, int32_t) {
    m_shell.enter();
    return true;
}
inline int32_t HostileRuntime::getLongValue(const CStrPP&) {
    m_shell.enter();
    return m_shell.input().ConsumeIntegral<int32_t>();
}
inline void HostileRuntime::requestAbort() { m_shell.enter(); }
inline bool HostileRuntime::removeAbortMethod(const CStrPP&) {
    m_shell.enter();
    return true;
}
inline void HostileRuntime::commitValues() { m_shell.enter(); }
inline bool HostileRuntime::assignVariable(const CStrPP&, const CStrPP&) {
    m_shell.enter();
    return true;
}
inline void HostileRuntime::sendReadCommand(const CStrPP&) { m_shell.enter(); }
inline void HostileRuntime::sendWriteCommand(const CStrPP&) { m_shell.enter(); }

inline Plan consumePlan(FuzzedDataProvider& input) {
    Plan plan;
    const uint8_t flags = input.ConsumeIntegral<uint8_t>();
    plan.noCatalog = (flags & 0x07) == 0x07;
    plan.noSink = (flags & 0x38) == 0x38;
    plan.noRuntime = (flags & 0xC0) == 0xC0;
    const uint8_t faults = input.ConsumeIntegral<uint8_t>();
    // Counts up to the calls of a whole catalogue build.
    if (faults & 0x01) {
        plan.throwKind = faults & 0x02 ? Plan::Throw::Integer : Plan::Throw::Error;
        plan.throwAt = input.ConsumeIntegralInRange<int32_t>(0, faults & 0x04 ? 8000 : 40);
    }
    if (faults & 0x08) {
        plan.reenter = static_cast<Plan::Reenter>(1 + (faults >> 4) % 5);
        plan.reenterAt = input.ConsumeIntegralInRange<int32_t>(0, faults & 0x80 ? 8000 : 40);
    }
    return plan;
}

// An item id: in range mostly, else 0, negative or past the last item.
inline int32_t consumeId(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange<int>(0, 7)) {
        case 0: return 0;
        case 1: return -input.ConsumeIntegralInRange<int32_t>(1, 3);
        case 2: return kItemCount + input.ConsumeIntegralInRange<int32_t>(1, 3);
        case 3: return input.ConsumeIntegral<int32_t>();
        default: return input.ConsumeIntegralInRange<int32_t>(1, kItemCount);
    }
}

// An object of a class chosen by the input, carrying the given definition.
inline std::unique_ptr<CDDObject> makeObjectOfClass(int choice, const CDDDefinition& definition) {
    switch (choice % 10) {
        case 0: return std::make_unique<CDDVariable>(definition);
        case 1: return std::make_unique<CDDCommand>(definition);
        case 2: return std::make_unique<CDDMenu>(definition);
        case 3: return std::make_unique<CDDMethod>(definition);
        case 4: return std::make_unique<CDDRefresh>(definition);
        case 5: return std::make_unique<CDDUnit>(definition);
        case 6: return std::make_unique<CDDCollection>(definition);
        case 7: return std::make_unique<CDDItemArray>(definition);
        case 8: return std::make_unique<CDDBlock>(definition, eDDBlockKindPhysical);
        default: return std::make_unique<CDDEditDisplay>(definition);
    }
}

// Asks an information object every question; `take` receives each text it
// answers with (the caller's to delete).
template <class Take>
void askInformation(CModuleInformationBase& info, FuzzedDataProvider& input, Take take) {
    info.getInfoCode1();
    info.getManufacturerId();
    info.getDeviceId();
    take(info.getManufacturerName());
    take(info.getDeviceTypeName());
    take(info.getDescription());
    take(info.getHtmlFileName());
    take(info.getMenuName(input.ConsumeIntegral<int>()));
    take(info.getKeyList());
    take(info.getKeyValue(CStrPP(input.ConsumeRandomLengthString(24))));
    take(info.getSpecialItemName(input.ConsumeIntegral<int>()));
    take(info.getModuleBasePath());
    take(info.getModulePath());
    take(info.getVersionLabel());
    take(info.getFileVersion());
    take(info.getSecondaryVersion());
    take(info.getTechnicalDescription());
    take(info.getGenerationTime());
}

}  // namespace fuzz
