#include "core/CalculationView.h"

namespace dtm {

namespace {
constexpr const char* kMessagePrefix = ":   0,  0 : ";
constexpr int32_t kClearedClassBits[] = {2, 15, 14, 9, 10, 11, 16, 13, 18, 12};
}  // namespace

const CDDCommonVariant* lookupValue(const CalculationView& calc, int32_t context, int32_t id, CTempObjectList& list) {
    const CDDDefinition* item = calc.definition(id);
    CCalculationHost* host = calc.host();
    if (!host || !item) return nullptr;
    CItemCatalog* catalog = host->getCatalog();
    if (!catalog) return nullptr;
    return list.adopt(catalog->getItemValue(context, *item));
}

void reportError(const CalculationView& calc, const CStrPP& text) {
    CCalculationHost* host = calc.host();
    if (!host) return;
    CStrPP message(kMessagePrefix);
    message.AddStr(text);
    if (CMessageSink* sink = host->getMessageSink()) sink->putMessage(message);
}

void clearVariableClassBits(CDDVariableClass* classInfo) {
    for (int32_t bit : kClearedClassBits) classInfo->putClassInfo(bit, false);
}

void clearMethodClassBits(CDDMethodClass* classInfo) {
    for (int32_t bit : kClearedClassBits) classInfo->putClassInfo(bit, false);
}

void clearVariableHandling(CDDVariable* variable) {
    variable->putHandling(eDDHandlingWrite, false);
    variable->putHandling(eDDHandlingRead, false);
}

void ItemRegistry::addCallback(int32_t id, AttributeCallback callback) {
    if (id < 1 || id > kItemCount) return;
    AttributeCallback& slot = m_callbacks[static_cast<std::size_t>(id)];
    if (slot)
        m_conflicts.push_back(id);
    else
        slot = callback;
}

void ItemRegistry::addBody(int32_t id, MethodBody body) {
    if (id < 1 || id > kItemCount) return;
    MethodBody& slot = m_bodies[static_cast<std::size_t>(id)];
    if (slot)
        m_conflicts.push_back(id);
    else
        slot = body;
}

const AttributeCallback& ItemRegistry::callback(int32_t id) const {
    static const AttributeCallback none;
    if (id < 1 || id > kItemCount) return none;
    return m_callbacks[static_cast<std::size_t>(id)];
}

const MethodBody& ItemRegistry::body(int32_t id) const {
    static const MethodBody none;
    if (id < 1 || id > kItemCount) return none;
    return m_bodies[static_cast<std::size_t>(id)];
}

}  // namespace dtm
