// The module under a hostile shell. The input chooses a sequence of calls on
// the module's public operations (calculation objects created and deleted,
// init, exit, builds, every attribute, validity and method request on
// objects of every kind and id, the information object and the data
// categories) and how the shell answers the module's calls: values of every
// type or none, changing from one lookup to the next, failing commands, no
// catalogue, runtime or sink, an exception from any one call, a build or an
// exit from inside a request.
//
// What must hold: no crash, no leak, no undefined behaviour (the sanitizers
// see to it), and every exception that leaves the module is one the shell
// threw during that call.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shellapi/ModuleInterfaces.h"

extern "C" {
CAttributeCalculationBase* GetAttributeCalculation();
CModuleInformationBase* GetInformation();
void GetAttributeCalcDataCategory(const uint16_t** table, int32_t* count);
}

namespace {

constexpr int32_t kItemCount = 1546;

// What this shell throws.
struct ShellError {};

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

// How the shell misbehaves during one top-level call: at its n-th call on
// the shell's interfaces it throws (a ShellError, or an integer as a
// runtime's abort), or calls back into the module.
struct Plan {
    enum class Throw : uint8_t { None, Error, Integer };
    enum class Reenter : uint8_t { None, Build, Exit, ExitAndInit };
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

    // Starts a top-level call with its plan.
    void begin(const Plan& plan) {
        m_plan = plan;
        m_calls = 0;
        m_threwError = m_threwInteger = false;
    }
    bool threwError() const { return m_threwError; }
    bool threwInteger() const { return m_threwInteger; }

    // Every call on the shell's interfaces comes through here first.
    void enter() {
        const int32_t call = m_calls++;
        if (call == m_plan.reenterAt && calculation) {
            switch (m_plan.reenter) {
                case Plan::Reenter::None: break;
                case Plan::Reenter::Build: calculation->buildCatalog(); break;
                case Plan::Reenter::Exit: calculation->exit(); break;
                case Plan::Reenter::ExitAndInit:
                    calculation->exit();
                    calculation->init(this);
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
        m_objects[definition->getID()].reset(object.clone());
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

private:
    FuzzedDataProvider& m_input;
    Plan m_plan;
    int32_t m_calls = 0;
    bool m_threwError = false;
    bool m_threwInteger = false;
    std::map<int32_t, std::unique_ptr<CDDObject>> m_objects;
};

void HostileRuntime::beginMethod(int32_t, CCalculationHost*, const CDDDefinition&, int32_t) { m_shell.enter(); }
int32_t HostileRuntime::endMethod() {
    m_shell.enter();
    return m_shell.input().ConsumeIntegral<int32_t>();
}
void HostileRuntime::abortMethod(int32_t) { m_shell.enter(); }
bool HostileRuntime::lastCommandFailed() {
    m_shell.enter();
    return m_shell.input().ConsumeBool();
}
void HostileRuntime::reportCommandFailure(int32_t) { m_shell.enter(); }
bool HostileRuntime::addAbortMethod(const CStrPP&) {
    m_shell.enter();
    return true;
}
float HostileRuntime::getFloatValue(const CStrPP&) {
    m_shell.enter();
    return m_shell.input().ConsumeFloatingPoint<float>();
}
bool HostileRuntime::assignInt(const CStrPP&, int32_t) {
    m_shell.enter();
    return true;
}
int32_t HostileRuntime::getIntValue(const CStrPP&) {
    m_shell.enter();
    return m_shell.input().ConsumeIntegral<int32_t>();
}
bool HostileRuntime::assignLong(const CStrPP&, int32_t) {
    m_shell.enter();
    return true;
}
int32_t HostileRuntime::getLongValue(const CStrPP&) {
    m_shell.enter();
    return m_shell.input().ConsumeIntegral<int32_t>();
}
void HostileRuntime::requestAbort() { m_shell.enter(); }
bool HostileRuntime::removeAbortMethod(const CStrPP&) {
    m_shell.enter();
    return true;
}
void HostileRuntime::commitValues() { m_shell.enter(); }
bool HostileRuntime::assignVariable(const CStrPP&, const CStrPP&) {
    m_shell.enter();
    return true;
}
void HostileRuntime::sendReadCommand(const CStrPP&) { m_shell.enter(); }
void HostileRuntime::sendWriteCommand(const CStrPP&) { m_shell.enter(); }

Plan consumePlan(FuzzedDataProvider& input) {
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
        plan.reenter = static_cast<Plan::Reenter>(1 + (faults >> 4) % 3);
        plan.reenterAt = input.ConsumeIntegralInRange<int32_t>(0, faults & 0x80 ? 8000 : 40);
    }
    return plan;
}

// An item id: in range mostly, else 0, negative or past the last item.
int32_t consumeId(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange<int>(0, 7)) {
        case 0: return 0;
        case 1: return -input.ConsumeIntegralInRange<int32_t>(1, 3);
        case 2: return kItemCount + input.ConsumeIntegralInRange<int32_t>(1, 3);
        case 3: return input.ConsumeIntegral<int32_t>();
        default: return input.ConsumeIntegralInRange<int32_t>(1, kItemCount);
    }
}

// An object of a class chosen by the input, carrying the given definition.
std::unique_ptr<CDDObject> makeObjectOfClass(int choice, const CDDDefinition& definition) {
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


void deleteText(CStrPP* text) { delete text; }

void askInformation(FuzzedDataProvider& input) {
    const std::unique_ptr<CModuleInformationBase> info(GetInformation());
    if (!info) finding("no information object");
    info->getInfoCode1();
    info->getManufacturerId();
    info->getDeviceId();
    deleteText(info->getManufacturerName());
    deleteText(info->getDeviceTypeName());
    deleteText(info->getDescription());
    deleteText(info->getHtmlFileName());
    deleteText(info->getMenuName(input.ConsumeIntegral<int>()));
    deleteText(info->getKeyList());
    deleteText(info->getKeyValue(CStrPP(input.ConsumeRandomLengthString(24))));
    deleteText(info->getSpecialItemName(input.ConsumeIntegral<int>()));
    deleteText(info->getModuleBasePath());
    deleteText(info->getModulePath());
    deleteText(info->getVersionLabel());
    deleteText(info->getFileVersion());
    deleteText(info->getSecondaryVersion());
    deleteText(info->getTechnicalDescription());
    deleteText(info->getGenerationTime());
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
                switch (operation) {
                    case 8: {
                        const AttributeOperation op = kAttributeOperations[input.ConsumeIntegralInRange<int>(0, 17)];
                        CDDObject* answer = (calc->*op)(context, passed);
                        if (answer != passed) finding("an attribute request answered with another object");
                        break;
                    }
                    case 9: calc->calculateVariableValidity(context, passed); break;
                    case 10: calc->calculateMenuValidity(context, passed); break;
                    default:
                        if (input.ConsumeBool())
                            calc->calculateMethodValidity(context, passed);
                        else
                            calc->executeMethod(context, passed, input.ConsumeIntegral<int>(), input.ConsumeBool());
                        break;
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
    static const Prepared prepared;
    FuzzedDataProvider input(data, size);
    HostileShell shell(input);
    shell.prepared = &prepared.shell;
    shell.preparedCalculation = prepared.calculation;
    if (input.ConsumeBool()) {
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
