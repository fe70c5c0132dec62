/*
 * Serves a method that the module's calculation runs against the shell's simulated device, logging
 * each call through recordRuntime. Assignments are staged in a pending map that reads consult
 * first, and commitValues moves them into the shell and notes them changed. Read and write
 * commands copy values between shell and device along a command's transaction sets. An abort
 * clears pending values and runs the registered abort methods once, and endMethod reports the
 * abort code, -1 for a requested abort, or 0.
 */
#include "refshell/MethodRuntime.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace refshell {


MethodRuntime::MethodRuntime(ReferenceShell& shell, int32_t context) : m_shell(shell), m_context(context) {}

// Destruction is logged as well, so the record ends where the runtime's life ends.
MethodRuntime::~MethodRuntime() { m_shell.recordRuntime("delete"); }

CDDCommonVariant MethodRuntime::current(const std::string& name) const {
    const auto it = m_pending.find(name);
    // A staged, uncommitted assignment wins over the shell's value, so a method reads back what it
    // just assigned.
    return it != m_pending.end() ? it->second : m_shell.value(name);
}

void MethodRuntime::beginMethod(int32_t context, CCalculationHost* host, const CDDDefinition& method,
                                int32_t startArgument) {
    (void)host;
    m_shell.recordRuntime("beginMethod",
                          {std::to_string(context), method.getName().str(), std::to_string(startArgument)});
}

int32_t MethodRuntime::endMethod() {
    m_shell.recordRuntime("endMethod");
    // An abort's own code takes precedence over a request: abortMethod(5) after requestAbort gives
    // 5, while requestAbort alone gives -1.
    if (m_aborted) return m_abortCode;
    return m_abortRequested ? -1 : 0;
}

void MethodRuntime::abortMethod(int32_t code) {
    m_shell.recordRuntime("abortMethod", {std::to_string(code)});
    m_aborted = true;
    m_abortCode = code;
    m_pending.clear();
    // Run the registered abort methods, newest last, once.
    const std::vector<std::string> methods = std::exchange(m_abortMethods, {});
    CAttributeCalculationBase* calculation = m_shell.calculation();
    // Without a calculation the abort methods are dropped unrun, since the list is already
    // emptied.
    if (!calculation) return;
    for (const std::string& name : methods) {
        const CDDObject* method = m_shell.object(name);
        // A name the shell cannot find is skipped; each found method runs on its own clone in the
        // runtime's context.
        if (!method) continue;
        std::unique_ptr<CDDObject> copy(method->clone());
        calculation->executeMethod(m_context, copy.get(), 0, false);
    }
}

bool MethodRuntime::lastCommandFailed() {
    m_shell.recordRuntime("lastCommandFailed");
    return m_lastFailed;
}

void MethodRuntime::reportCommandFailure(int32_t code) {
    m_shell.recordRuntime("reportCommandFailure", {std::to_string(code)});
}

bool MethodRuntime::addAbortMethod(const CStrPP& method) {
    m_shell.recordRuntime("addAbortMethod", {method.str()});
    // Duplicates are kept, and removeAbortMethod erases only the first match, so a name added
    // twice runs twice unless it is removed twice.
    m_abortMethods.push_back(method.str());
    return true;
}

bool MethodRuntime::removeAbortMethod(const CStrPP& method) {
    m_shell.recordRuntime("removeAbortMethod", {method.str()});
    const auto it = std::find(m_abortMethods.begin(), m_abortMethods.end(), method.str());
    if (it == m_abortMethods.end()) return false;
    m_abortMethods.erase(it);
    return true;
}

float MethodRuntime::getFloatValue(const CStrPP& item) {
    m_shell.recordRuntime("getFloatValue", {item.str()});
    return current(item.str()).getFloat();
}

int32_t MethodRuntime::getIntValue(const CStrPP& item) {
    m_shell.recordRuntime("getIntValue", {item.str()});
    return current(item.str()).getInt();
}

int32_t MethodRuntime::getLongValue(const CStrPP& item) {
    m_shell.recordRuntime("getLongValue", {item.str()});
    return current(item.str()).getLong();
}

bool MethodRuntime::assignInt(const CStrPP& item, int32_t value) {
    m_shell.recordRuntime("assignInt", {item.str(), std::to_string(value)});
    // The value is only staged: the shell sees it after commitValues, or never if an abort clears
    // it first.
    m_pending[item.str()] = CDDCommonVariant(static_cast<int>(value));
    return true;
}

bool MethodRuntime::assignLong(const CStrPP& item, int32_t value) {
    m_shell.recordRuntime("assignLong", {item.str(), std::to_string(value)});
    m_pending[item.str()] = CDDCommonVariant::fromLong(value);
    return true;
}

bool MethodRuntime::assignVariable(const CStrPP& destination, const CStrPP& source) {
    m_shell.recordRuntime("assignVariable", {destination.str(), source.str()});
    // The source is read through the pending map, so a staged but uncommitted value is copied too.
    m_pending[destination.str()] = current(source.str());
    return true;
}

void MethodRuntime::commitValues() {
    m_shell.recordRuntime("commitValues");
    for (const auto& [name, v] : m_pending) {
        m_shell.setValue(name, v);
        m_shell.noteChanged(name);
    }
    m_pending.clear();
}

void MethodRuntime::requestAbort() {
    m_shell.recordRuntime("requestAbort");
    m_abortRequested = true;
}

void MethodRuntime::sendReadCommand(const CStrPP& command) {
    m_shell.recordRuntime("sendReadCommand", {command.str()});
    send(command.str(), false);
}

void MethodRuntime::sendWriteCommand(const CStrPP& command) {
    m_shell.recordRuntime("sendWriteCommand", {command.str()});
    send(command.str(), true);
}

void MethodRuntime::send(const std::string& command, bool write) {
    const TransactionSets* sets = m_shell.transactionSetsOf(command);
    // A command with no transaction sets counts as failed, just like one the shell is told to
    // fail; lastCommandFailed reports this until the next send.
    m_lastFailed = m_shell.sendFails(command) || !sets;
    if (m_lastFailed) return;
    if (write) {
        // A write sends the request variables' current values, pending ones included, to the
        // device without committing them in the shell.
        if (sets->request)
            for (const CDDDefinition& variable : *sets->request)
                m_shell.setDeviceValue(variable.getName().str(), current(variable.getName().str()));
    } else if (sets->reply) {
        for (const CDDDefinition& variable : *sets->reply) {
            const std::string name = variable.getName().str();
            m_shell.setValue(name, m_shell.deviceValue(name));
            // A reply overwrites the shell's value with the device's and drops any pending
            // assignment of that name, so a later commit cannot undo the read.
            m_pending.erase(name);
            m_shell.noteChanged(name);
        }
    }
}

}  // namespace refshell
