#pragma once
// A reference shell: loads a device-type module, keeps the item catalogue it
// receives, holds the items' current values and a simulated device, runs
// methods through a method runtime, and records every call the module makes
// on it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shellapi/ModuleInterfaces.h"

namespace refshell {

// One call the module made on the shell: the operation and its arguments as
// texts (item names, numbers).
struct Call {
    std::string operation;
    std::vector<std::string> arguments;
    friend bool operator==(const Call&, const Call&) = default;
};

// The exported functions of a loaded module library.
class ModuleLibrary {
public:
    // Loads the library file `path` names, relative to the current directory
    // when it is relative: never one found on the loader's search path.
    // Throws std::invalid_argument for an empty path and std::runtime_error
    // with the loader's message.
    explicit ModuleLibrary(const std::string& path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    const std::string& path() const { return m_path; }
    GetAttributeCalculationFn getAttributeCalculation = nullptr;
    GetAttributeCalcDataCategoryFn getAttributeCalcDataCategory = nullptr;
    GetInformationFn getInformation = nullptr;
    DllRegisterServerFn dllRegisterServer = nullptr;
    DllUnregisterServerFn dllUnregisterServer = nullptr;

private:
    std::string m_path;
    void* m_handle = nullptr;
};

struct TransactionSets {
    CDDDefinition command;
    int32_t number = 0;
    std::optional<std::vector<CDDDefinition>> request;
    std::optional<std::vector<CDDDefinition>> reply;
};

class ReferenceShell : public CCalculationHost, public CItemCatalog, public CMessageSink {
public:
    ReferenceShell();
    ~ReferenceShell() override;

    // CCalculationHost
    CMethodRuntime* createMethodRuntime(int32_t context) override;
    CItemCatalog* getCatalog() override;
    CMessageSink* getMessageSink() override;
    // CItemCatalog
    bool putObject(const CDDObject& object) override;
    bool putTransactionRequestSet(const CDDTransactionRef& transaction, const CDDDefinitionSet& set) override;
    bool putTransactionReplySet(const CDDTransactionRef& transaction, const CDDDefinitionSet& set) override;
    bool putVariableSet(const CDDDefinition& variable, const CDDDefinitionSet& set) override;
    CDDObject* getItemObject(int32_t context, const CDDDefinition& item) override;
    CDDCommonVariant* getItemValue(int32_t context, const CDDDefinition& item) override;
    // CMessageSink
    bool putMessage(const CStrPP& text) override;

    // The calculation object whose methods the runtime runs (abort methods).
    void setCalculation(CAttributeCalculationBase* calculation) { m_calculation = calculation; }
    CAttributeCalculationBase* calculation() const { return m_calculation; }

    // Catalogue, in the order received.
    const std::vector<std::unique_ptr<CDDObject>>& objects() const { return m_objects; }
    const CDDObject* object(int32_t id) const;
    const CDDObject* object(std::string_view name) const;
    const std::vector<TransactionSets>& transactionSets() const { return m_transactionSets; }
    const TransactionSets* transactionSetsOf(std::string_view command) const;
    const std::vector<CDDDefinition>& variableSets() const { return m_variableSets; }

    // Current values and the simulated device's values, by item name. An
    // item without a value reads as an empty value.
    void setValue(const std::string& name, const CDDCommonVariant& value);
    CDDCommonVariant value(const std::string& name) const;
    const std::map<std::string, CDDCommonVariant>& values() const { return m_values; }
    void setDeviceValue(const std::string& name, const CDDCommonVariant& value);
    CDDCommonVariant deviceValue(const std::string& name) const;
    // Gives every variable its default value: one attribute request per
    // variable, in catalogue order. Calls made meanwhile are not recorded.
    void loadDefaults();
    // Back to the state after loadDefaults: default values in the shell and
    // the device, no failing commands, nothing recorded.
    void reset();

    // Commands that fail when a method sends them: every send, or every send
    // from the `from`th on (counted from 1 since the last reset).
    void failCommand(const std::string& name, int from = 1) { m_failing[name] = from; }
    // A method runtime sends the command: counts the send, and answers
    // whether it fails.
    bool sendFails(const std::string& name);

    // Recording: every call the module makes on the shell's interfaces, the
    // method runtimes' operations among them, in order.
    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    // The items of the getItemValue calls, in order.
    std::vector<std::string> lookups() const;
    const std::vector<std::string>& messages() const { return m_messages; }
    void clearMessages() { m_messages.clear(); }
    void record(std::string operation, std::vector<std::string> arguments = {});
    void setRecording(bool on) { m_recording = on; }
    // The calls made on method runtimes, in order.
    const std::vector<Call>& runtimeCalls() const { return m_runtimeCalls; }
    void recordRuntime(std::string operation, std::vector<std::string> arguments = {});
    // Values that method runs changed, by name, with their latest value.
    const std::map<std::string, CDDCommonVariant>& changedValues() const { return m_changed; }
    void noteChanged(const std::string& name) { m_changed[name] = value(name); }

private:
    CAttributeCalculationBase* m_calculation = nullptr;
    std::vector<std::unique_ptr<CDDObject>> m_objects;
    std::map<int32_t, std::size_t> m_byId;
    std::map<std::string, std::size_t, std::less<>> m_byName;
    std::vector<TransactionSets> m_transactionSets;
    std::vector<CDDDefinition> m_variableSets;
    std::map<std::string, CDDCommonVariant> m_values;
    std::map<std::string, CDDCommonVariant> m_deviceValues;
    std::map<std::string, CDDCommonVariant> m_defaults;
    std::map<std::string, int> m_failing;
    std::map<std::string, int> m_sends;
    std::vector<Call> m_calls;
    std::vector<Call> m_runtimeCalls;
    std::vector<std::string> m_messages;
    std::map<std::string, CDDCommonVariant> m_changed;
    bool m_recording = true;
};

// A loaded module with its calculation object started on a reference shell:
// created, initialised, catalogue built, defaults loaded.
class Session {
public:
    explicit Session(const std::string& modulePath);
    ~Session();
    ModuleLibrary& module() { return m_module; }
    ReferenceShell& shell() { return m_shell; }
    CAttributeCalculationBase& calculation() { return *m_calculation; }
    // A fresh copy of an item's catalogue object, or null.
    std::unique_ptr<CDDObject> copyOf(std::string_view name) const;

private:
    ModuleLibrary m_module;
    ReferenceShell m_shell;
    CAttributeCalculationBase* m_calculation = nullptr;
};

// The module library beside this shell library: built beside it, and
// installed beside it.
std::string defaultModulePath();

}  // namespace refshell
