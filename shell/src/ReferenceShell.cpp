/*
 * Loads a module as a shared library, looks up its exported entry points, and hosts the
 * calculation object the module returns. ReferenceShell is the host side: it acts as its own
 * catalog and message sink, stores cloned objects indexed by id and by name, collects transaction
 * and variable sets, and keeps separate item values and device values. While recording is on, it
 * records each call the module makes into it. Session sets this up in a fixed order: load the
 * module, get the calculation, hand it to the shell, init, build the catalog, then load defaults.
 * reset returns values to the defaults captured at that point.
 */
#include "refshell/ReferenceShell.h"

#include <dlfcn.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "refshell/MethodRuntime.h"

namespace refshell {

namespace {

// Copies the name into a std::string so it can serve both as a map key and as a recorded argument.
std::string nameOf(const CDDDefinition& definition) { return definition.getName().str(); }

std::vector<CDDDefinition> entriesOf(const CDDDefinitionSet& set) { return set.items(); }

}  // namespace

// --- ModuleLibrary -------------------------------------------------------------

ModuleLibrary::ModuleLibrary(const std::string& path) : m_path(path) {
    // dlopen would load the main program for an empty name and search its own
    // path (RUNPATH, LD_LIBRARY_PATH, the system's folders) for a name without
    // a slash; `path` names a file.
    if (path.empty()) throw std::invalid_argument("cannot load a module: no file named");
    // For example, "mod.so" becomes "./mod.so" and is looked up relative to the working directory,
    // while "lib/mod.so" is passed unchanged.
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // RTLD_NOW resolves every symbol at load time, so an unresolved dependency fails here rather
    // than at the first call; RTLD_LOCAL keeps the module's symbols out of later symbol lookups.
    m_handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* error = dlerror();
        throw std::runtime_error("cannot load module '" + path + "': " + (error ? error : "unknown error"));
    }
    // Each lookup yields null when the symbol is not exported; only GetAttributeCalculation and
    // GetInformation are required below, and the other three may stay null.
    getAttributeCalculation = reinterpret_cast<GetAttributeCalculationFn>(dlsym(m_handle, "GetAttributeCalculation"));
    getAttributeCalcDataCategory =
        reinterpret_cast<GetAttributeCalcDataCategoryFn>(dlsym(m_handle, "GetAttributeCalcDataCategory"));
    getInformation = reinterpret_cast<GetInformationFn>(dlsym(m_handle, "GetInformation"));
    dllRegisterServer = reinterpret_cast<DllRegisterServerFn>(dlsym(m_handle, "DllRegisterServer"));
    dllUnregisterServer = reinterpret_cast<DllUnregisterServerFn>(dlsym(m_handle, "DllUnregisterServer"));
    if (!getAttributeCalculation || !getInformation) {
        // The handle is closed and cleared before throwing, because the destructor never runs for
        // an object whose constructor throws.
        dlclose(m_handle);
        m_handle = nullptr;
        throw std::runtime_error("'" + path + "' is not a device-type module (its exports are missing)");
    }
}

ModuleLibrary::~ModuleLibrary() {
    if (m_handle) dlclose(m_handle);
}

// --- ReferenceShell ------------------------------------------------------------

ReferenceShell::ReferenceShell() = default;
ReferenceShell::~ReferenceShell() = default;

// While recording is off the call is dropped, and its moved-in strings go with it.
void ReferenceShell::record(std::string operation, std::vector<std::string> arguments) {
    if (m_recording) m_calls.push_back({std::move(operation), std::move(arguments)});
}

void ReferenceShell::recordRuntime(std::string operation, std::vector<std::string> arguments) {
    // Passes copies rather than moving, because the same strings are moved into m_runtimeCalls
    // next; runtime calls are kept even while recording is off.
    record(operation, arguments);
    m_runtimeCalls.push_back({std::move(operation), std::move(arguments)});
}

CMethodRuntime* ReferenceShell::createMethodRuntime(int32_t context) {
    record("createMethodRuntime", {std::to_string(context)});
    // Each call creates a new MethodRuntime bound to this shell and context; the shell keeps no
    // pointer to it.
    return new MethodRuntime(*this, context);
}

CItemCatalog* ReferenceShell::getCatalog() {
    record("getCatalog");
    // The shell implements the catalog itself, so the pointer is valid for as long as the shell
    // is.
    return this;
}

CMessageSink* ReferenceShell::getMessageSink() {
    record("getMessageSink");
    return this;
}

// A later object with the same id or name overwrites that map entry, while the earlier copy stays
// in m_objects. For example, putting "A" twice leaves two copies, and m_byName["A"] == 1.
bool ReferenceShell::putObject(const CDDObject& object) {
    const CDDDefinition& definition = *object.getcDefinition();
    record("putObject", {nameOf(definition)});
    // The copy is owned before the list grows, so that a list that cannot
    // grow frees it.
    std::unique_ptr<CDDObject> copy(object.clone());
    m_objects.push_back(std::move(copy));
    // size() - 1 is the position of the copy just pushed.
    m_byId[definition.getID()] = m_objects.size() - 1;
    m_byName[nameOf(definition)] = m_objects.size() - 1;
    return true;
}

bool ReferenceShell::putTransactionRequestSet(const CDDTransactionRef& transaction, const CDDDefinitionSet& set) {
    record("putTransactionRequestSet", {nameOf(transaction.getCommand()), std::to_string(set.GetCount())});
    // The request is stored with an empty reply for putTransactionReplySet to fill.
    TransactionSets entry{transaction.getCommand(), transaction.getNumber(), entriesOf(set), std::nullopt};
    m_transactionSets.push_back(std::move(entry));
    return true;
}

bool ReferenceShell::putTransactionReplySet(const CDDTransactionRef& transaction, const CDDDefinitionSet& set) {
    record("putTransactionReplySet", {nameOf(transaction.getCommand()), std::to_string(set.GetCount())});
    // The reply set joins the request set of the same transaction.
    if (!m_transactionSets.empty()) {
        TransactionSets& last = m_transactionSets.back();
        if (last.command == transaction.getCommand() && last.number == transaction.getNumber() && !last.reply) {
            last.reply = entriesOf(set);
            return true;
        }
    }
    m_transactionSets.push_back({transaction.getCommand(), transaction.getNumber(), std::nullopt, entriesOf(set)});
    return true;
}

bool ReferenceShell::putVariableSet(const CDDDefinition& variable, const CDDDefinitionSet& set) {
    record("putVariableSet", {nameOf(variable), std::to_string(set.GetCount())});
    // Only the variable's definition is kept; the set contributes nothing but its count to the
    // record.
    m_variableSets.push_back(variable);
    return true;
}

CDDObject* ReferenceShell::getItemObject(int32_t context, const CDDDefinition& item) {
    record("getItemObject", {std::to_string(context), nameOf(item)});
    // Looked up by id; the caller gets a fresh clone, or null for an item never put.
    const CDDObject* known = object(item.getID());
    return known ? known->clone() : nullptr;
}

CDDCommonVariant* ReferenceShell::getItemValue(int32_t context, const CDDDefinition& item) {
    record("getItemValue", {std::to_string(context), nameOf(item)});
    // value yields an empty variant for a name that has never been set.
    return new CDDCommonVariant(value(nameOf(item)));
}

bool ReferenceShell::putMessage(const CStrPP& text) {
    record("putMessage", {text.str()});
    m_messages.push_back(text.str());
    return true;
}

const CDDObject* ReferenceShell::object(int32_t id) const {
    const auto it = m_byId.find(id);
    // The returned pointer is borrowed from m_objects; it is null when the id was never put.
    return it == m_byId.end() ? nullptr : m_objects[it->second].get();
}

const CDDObject* ReferenceShell::object(std::string_view name) const {
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : m_objects[it->second].get();
}

const TransactionSets* ReferenceShell::transactionSetsOf(std::string_view command) const {
    // A linear scan returns the first entry for the command, so later transactions of the same
    // command are never returned here.
    for (const TransactionSets& sets : m_transactionSets)
        if (sets.command.getName().str() == command) return &sets;
    return nullptr;
}

void ReferenceShell::setValue(const std::string& name, const CDDCommonVariant& v) { m_values[name] = v; }

CDDCommonVariant ReferenceShell::value(const std::string& name) const {
    const auto it = m_values.find(name);
    return it == m_values.end() ? CDDCommonVariant() : it->second;
}

void ReferenceShell::setDeviceValue(const std::string& name, const CDDCommonVariant& v) { m_deviceValues[name] = v; }

CDDCommonVariant ReferenceShell::deviceValue(const std::string& name) const {
    const auto it = m_deviceValues.find(name);
    return it == m_deviceValues.end() ? CDDCommonVariant() : it->second;
}

// Each variable is cloned and run through calculateAttributes01 with context 0; its type's default
// value, when present, seeds both value maps. Recording is switched off so these internal calls do
// not appear in the log.
void ReferenceShell::loadDefaults() {
    if (!m_calculation) return;
    const bool wasRecording = m_recording;
    m_recording = false;
    for (const auto& item : m_objects) {
        if (item->getcDefinition()->getKind() != eDDVariable) continue;
        std::unique_ptr<CDDObject> copy(item->clone());
        CDDObject* filled = m_calculation->calculateAttributes01(0, copy.get());
        const auto* variable = dynamic_cast<const CDDVariable*>(filled);
        // This skips a result that is not a variable or that has no type information.
        if (!variable || !variable->getTypeInfo()) continue;
        if (const auto& initial = variable->getTypeInfo()->getDefaultValue()) {
            const std::string name = nameOf(*item->getcDefinition());
            m_values[name] = *initial;
            m_deviceValues[name] = *initial;
        }
    }
    // This snapshot is what reset restores. Messages produced while computing defaults are
    // discarded.
    m_defaults = m_values;
    m_messages.clear();
    m_recording = wasRecording;
}

void ReferenceShell::reset() {
    m_values = m_defaults;
    // Both maps start again from the same snapshot, as loadDefaults filled them alike. Objects and
    // collected sets are kept.
    m_deviceValues = m_defaults;
    m_failing.clear();
    m_sends.clear();
    m_calls.clear();
    m_runtimeCalls.clear();
    m_messages.clear();
    m_changed.clear();
}

bool ReferenceShell::sendFails(const std::string& name) {
    // The counter rises on every call, including calls that succeed. With m_failing["X"] == 2, the
    // first send of X succeeds, and the second and every later one fail.
    const int sent = ++m_sends[name];
    const auto failing = m_failing.find(name);
    return failing != m_failing.end() && sent >= failing->second;
}

std::vector<std::string> ReferenceShell::lookups() const {
    std::vector<std::string> names;
    for (const Call& call : m_calls)
        if (call.operation == "getItemValue") names.push_back(call.arguments.at(1));
    return names;
}

// --- Session ---------------------------------------------------------------------

Session::Session(const std::string& modulePath) : m_module(modulePath) {
    // The order matters: init gets the shell before buildCatalog, whose putObject calls fill the
    // objects that loadDefaults then reads.
    m_calculation = m_module.getAttributeCalculation();
    if (!m_calculation) throw std::runtime_error("the module gave no calculation object");
    m_shell.setCalculation(m_calculation);
    m_calculation->init(&m_shell);
    m_calculation->buildCatalog();
    m_shell.loadDefaults();
    m_shell.clearCalls();
}

Session::~Session() {
    if (m_calculation) {
        // The destructor body runs before members are destroyed, so exit and delete run while
        // m_module still holds the library open.
        m_calculation->exit();
        delete m_calculation;
    }
}

std::unique_ptr<CDDObject> Session::copyOf(std::string_view name) const {
    const CDDObject* item = m_shell.object(name);
    // The caller owns the fresh clone; the result is null for an unknown name.
    return item ? std::unique_ptr<CDDObject>(item->clone()) : nullptr;
}

std::string defaultModulePath() {
    Dl_info info{};
    // dladdr finds the file this function was loaded from; if that fails, the result is an empty
    // string.
    if (dladdr(reinterpret_cast<const void*>(&defaultModulePath), &info) == 0 || !info.dli_fname) return {};
    std::string self = info.dli_fname;
    // The shell library lies beside the module; so does ddshell.
    const auto slash = self.rfind('/');
    // For example, "/a/b/libshell.so" gives "/a/b", and a name without a slash gives ".".
    const std::string dir = slash == std::string::npos ? std::string(".") : self.substr(0, slash);
    return dir + "/ZVX11_154D_2801.so";
}

}  // namespace refshell
