/*
 * Implements the shared helpers the item families reach through CalculationView: value lookup,
 * condition checks, error messages and the class and handling resets. Each helper reads the host
 * and definitions through the view, never through the calculation object itself. ItemRegistry
 * holds fixed-size, id-indexed tables of callbacks and method bodies in which the first entry for
 * an id wins and later ones are counted as conflicts.
 */
#include "core/CalculationView.h"

#include <algorithm>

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

// Every item the condition reads becomes one lookupValue call, and each value stays adopted by
// list.
bool holds(const Condition& condition, const CalculationView& calc, int32_t context, CTempObjectList& list) {
    return evaluate(condition, [&](int32_t id) { return lookupValue(calc, context, id, list); });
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

// The count is reset with the tables, so conflicts() and conflictCount() start from nothing after
// clear.
void ItemRegistry::clear() noexcept {
    m_callbacks.fill({});
    m_bodies.fill({});
    m_conflicts.fill(0);
    m_conflictCount = 0;
}

// Only the first kConflictsKept ids are stored, but the count keeps rising. For example, ten
// conflicts leave eight stored ids and a count of 10.
void ItemRegistry::noteConflict(int32_t id) noexcept {
    if (m_conflictCount < kConflictsKept) m_conflicts[m_conflictCount] = id;
    ++m_conflictCount;
}

// Ids outside 1 to kItemCount are dropped silently, without a conflict note.
void ItemRegistry::addCallback(int32_t id, AttributeCallback callback) noexcept {
    if (id < 1 || id > kItemCount) return;
    AttributeCallback& slot = m_callbacks[static_cast<std::size_t>(id)];
    if (slot)
        noteConflict(id);
    else
        slot = callback;
}

void ItemRegistry::addBody(int32_t id, MethodBody body) noexcept {
    if (id < 1 || id > kItemCount) return;
    MethodBody& slot = m_bodies[static_cast<std::size_t>(id)];
    if (slot)
        noteConflict(id);
    else
        slot = body;
}

// An out-of-range id gets a static empty entry, so callers can test it as a bool without a range
// check of their own.
const AttributeCallback& ItemRegistry::callback(int32_t id) const noexcept {
    static constexpr AttributeCallback none;
    if (id < 1 || id > kItemCount) return none;
    return m_callbacks[static_cast<std::size_t>(id)];
}

const MethodBody& ItemRegistry::body(int32_t id) const noexcept {
    static constexpr MethodBody none;
    if (id < 1 || id > kItemCount) return none;
    return m_bodies[static_cast<std::size_t>(id)];
}

// The span is capped at kConflictsKept, since the count can exceed the stored ids.
std::span<const int32_t> ItemRegistry::conflicts() const noexcept {
    return {m_conflicts.data(), std::min(m_conflictCount, kConflictsKept)};
}

}  // namespace dtm
