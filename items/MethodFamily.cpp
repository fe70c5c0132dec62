#include "items/MethodFamily.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "core/ItemIndex.h"
#include "items/ItemFamilies.h"

namespace dtm {

namespace {

// The method abort: an integer, caught only by the body frame.
constexpr int kMethodAbort = 0;

}  // namespace

CStrPP MethodRun::nameOf(const char* item) const {
    const CatalogRow* row = findItem(item);
    const CDDDefinition* definition = row ? m_calc.definition(row->id) : nullptr;
    if (!definition) throw std::logic_error(std::string("a method names an unknown item: ") + item);
    return definition->getName();
}

int32_t MethodRun::readInt(const char* variable) {
    return CDDCommonVariant::fromLong(m_runtime.getIntValue(nameOf(variable))).getInt();
}

int32_t MethodRun::readLong(const char* variable) {
    return CDDCommonVariant::fromLong(m_runtime.getLongValue(nameOf(variable))).getLong();
}

double MethodRun::readFloat(const char* variable) {
    return CDDCommonVariant(m_runtime.getFloatValue(nameOf(variable))).getDouble();
}

void MethodRun::assignInt(const char* variable, int32_t value) { m_runtime.assignInt(nameOf(variable), value); }

void MethodRun::assignLong(const char* variable, int32_t value) { m_runtime.assignLong(nameOf(variable), value); }

void MethodRun::copy(const char* destination, const char* source) {
    m_runtime.assignVariable(nameOf(destination), nameOf(source));
}

void MethodRun::commit() { m_runtime.commitValues(); }

void MethodRun::checkSend() {
    if (m_runtime.lastCommandFailed() && !m_continueOnCommandFailure) {
        m_runtime.reportCommandFailure(0);
        throw kMethodAbort;
    }
}

void MethodRun::sendRead(const char* command) {
    m_runtime.sendReadCommand(nameOf(command));
    checkSend();
}

void MethodRun::sendWrite(const char* command) {
    m_runtime.sendWriteCommand(nameOf(command));
    checkSend();
}

void MethodRun::abort() {
    m_runtime.requestAbort();
    throw kMethodAbort;
}

void MethodRun::addAbortMethod(const char* method) { m_runtime.addAbortMethod(nameOf(method)); }

void MethodRun::removeAbortMethod(const char* method) { m_runtime.removeAbortMethod(nameOf(method)); }

namespace {

// The body frame.
int runBody(const MethodRow& row, CAttributeCalculation& calc, int32_t context, CDDObject* object,
            int startArgument, bool continueOnCommandFailure, CCalculationHost* host) {
    // The runtime is freed on every way out, also when an exception other
    // than the method abort passes through.
    const std::unique_ptr<CMethodRuntime> runtime(host->createMethodRuntime(context));
    if (!runtime) return -1;
    runtime->beginMethod(context, host, *object->getcDefinition(), startArgument);
    try {
        MethodRun run(calc, *runtime, continueOnCommandFailure);
        row.statements(run);
    } catch (int) {
        runtime->abortMethod(-2);
    }
    return runtime->endMethod();
}

CDDObject* methodCallback(CAttributeCalculation& calc, int32_t context, CDDObject* object, const void* data) {
    const auto& row = *static_cast<const MethodRow*>(data);
    auto* method = static_cast<CDDMethod*>(object);
    method->putLabel(row.label);
    CAttributeCalculation::clearMethodClassBits(method->getClass());
    method->getClass()->putClassInfo(row.classBit, true);
    method->putAccess(row.access);
    method->putValidity(calc.calculateMethodValidity(context, object));
    method->putAttributesAvailable(true);
    return method;
}

}  // namespace

MethodTable::MethodTable(std::initializer_list<std::span<const MethodRow>> tables) {
    for (std::span<const MethodRow> rows : tables)
        for (const MethodRow& row : rows) {
            const CatalogRow* item = findItem(row.id);
            if (!item || item->kind != eDDMethod || std::string(item->name) != row.name)
                throw std::invalid_argument(std::string("method row ") + row.name + " does not match the catalogue");
            m_byId[static_cast<std::size_t>(row.id)] = &row;
        }
}

void MethodTable::addTo(CallbackTable& table) const {
    for (const MethodRow* row : m_byId)
        if (row) table[static_cast<std::size_t>(row->id)] = {&methodCallback, row};
}

int MethodTable::execute(int32_t id, CAttributeCalculation& calc, int32_t context, CDDObject* object,
                         int startArgument, bool continueOnCommandFailure, CCalculationHost* host) const {
    return runBody(*m_byId[static_cast<std::size_t>(id)], calc, context, object, startArgument,
                   continueOnCommandFailure, host);
}

bool MethodTable::has(int32_t id) const {
    return id > 0 && id < CAttributeCalculation::kTableSize && m_byId[static_cast<std::size_t>(id)];
}

}  // namespace dtm
