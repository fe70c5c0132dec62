/*
 * Method bodies run through MethodRun, which turns each statement into a call on a CMethodRuntime
 * and names items by their catalogue definition's name. runBody is the frame that addMethods
 * registers as each row's body. It gets a runtime from the host, begins the method, and runs the
 * row's statements. It catches the int thrown by checkSend or abort, then returns endMethod's
 * result. methodCallback fills a method's attributes from the same row.
 */
#include "items/MethodFamily.h"

#include <memory>

#include "items/ItemFamilies.h"

namespace dtm {

namespace {

// The method abort: an integer, caught only by the body frame.
constexpr int kMethodAbort = 0;

}  // namespace

// Items are named through the catalogue's constants, and a body runs only
// once the definitions exist (see definitionOf).
CStrPP MethodRun::nameOf(int32_t id) const { return m_calc.definitionOf(id).getName(); }

int32_t MethodRun::readInt(VariableId variable) {
    return CDDCommonVariant::fromLong(m_runtime.getIntValue(nameOf(variable.id))).getInt();
}

int32_t MethodRun::readLong(VariableId variable) {
    return CDDCommonVariant::fromLong(m_runtime.getLongValue(nameOf(variable.id))).getLong();
}

double MethodRun::readFloat(VariableId variable) {
    return CDDCommonVariant(m_runtime.getFloatValue(nameOf(variable.id))).getDouble();
}

void MethodRun::assignInt(VariableId variable, int32_t value) { m_runtime.assignInt(nameOf(variable.id), value); }

void MethodRun::assignLong(VariableId variable, int32_t value) { m_runtime.assignLong(nameOf(variable.id), value); }

void MethodRun::copy(VariableId destination, VariableId source) {
    m_runtime.assignVariable(nameOf(destination.id), nameOf(source.id));
}

void MethodRun::commit() { m_runtime.commitValues(); }

// A failed send is reported with 0 and thrown as kMethodAbort, unless the run continues on command
// failure. The throw unwinds the statements up to runBody's catch (int), so nothing after the send
// runs.
void MethodRun::checkSend() {
    if (m_runtime.lastCommandFailed() && !m_continueOnCommandFailure) {
        m_runtime.reportCommandFailure(0);
        throw kMethodAbort;
    }
}

void MethodRun::sendRead(CommandId command) {
    m_runtime.sendReadCommand(nameOf(command.id));
    checkSend();
}

void MethodRun::sendWrite(CommandId command) {
    m_runtime.sendWriteCommand(nameOf(command.id));
    checkSend();
}

// Reports a failure exactly as checkSend does but never throws, so the statements after this write
// still run.
void MethodRun::sendWriteNoAbort(CommandId command) {
    m_runtime.sendWriteCommand(nameOf(command.id));
    if (m_runtime.lastCommandFailed() && !m_continueOnCommandFailure) m_runtime.reportCommandFailure(0);
}

// The runtime gets requestAbort here, and then abortMethod(-2) in runBody once the throw is
// caught.
void MethodRun::abort() {
    m_runtime.requestAbort();
    throw kMethodAbort;
}

void MethodRun::addAbortMethod(MethodId method) { m_runtime.addAbortMethod(nameOf(method.id)); }

void MethodRun::removeAbortMethod(MethodId method) { m_runtime.removeAbortMethod(nameOf(method.id)); }

namespace {

// The body frame.
int runBody(CalculationView& calc, int32_t context, CDDObject* object, int startArgument,
            bool continueOnCommandFailure, const void* data) {
    const auto& row = *static_cast<const MethodRow*>(data);
    CCalculationHost* host = calc.host();
    // The runtime is freed on every way out, also when an exception other
    // than the method abort passes through.
    const std::unique_ptr<CMethodRuntime> runtime(host->createMethodRuntime(context));
    // Without a runtime the method is neither begun nor ended, and the body answers -1.
    if (!runtime) return -1;
    runtime->beginMethod(context, host, *object->getcDefinition(), startArgument);
    try {
        MethodRun run(calc, *runtime, startArgument, continueOnCommandFailure);
        row.statements(run);
    } catch (int) {
        runtime->abortMethod(-2);
    }
    return runtime->endMethod();
}

CDDObject* methodCallback(CalculationView& calc, int32_t context, CDDObject* object, const void* data) {
    const auto& row = *static_cast<const MethodRow*>(data);
    auto* method = static_cast<CDDMethod*>(object);
    method->putLabel(row.label);
    clearMethodClassBits(method->getClass());
    method->getClass()->putClassInfo(row.classBit, true);
    method->putAccess(row.access);
    method->putValidity(calc.calculateMethodValidity(context, object));
    method->putAttributesAvailable(true);
    return method;
}

}  // namespace

// Each row's id gets both a callback and a body, each keeping a pointer to the row, so the rows
// must outlive the registry.
void addMethods(std::span<const MethodRow> rows, ItemRegistry& registry) {
    for (const MethodRow& row : rows) {
        registry.addCallback(row.item.id, {&methodCallback, &row});
        registry.addBody(row.item.id, {&runBody, &row});
    }
}

}  // namespace dtm
