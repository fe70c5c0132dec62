/*
 * Routes the shell's requests to per-item code by item id. init stores the host and fills a
 * callback table indexed by id, and each attribute request turns the object into its id and runs
 * that id's family callback with its table row. Validity and method requests first check the
 * item's kind, then hand over to the family code. The host pointer is shared by every path and is
 * null before init and after exit. Then attribute requests return the object unchanged without a
 * message, and executeMethod returns -1. The destructor deletes every definition in the id-indexed
 * table.
 */
#include "core/AttributeCalculation.h"

#include "core/Families.h"
#include "core/ItemIndex.h"

namespace {

constexpr const char* kMessagePrefix = ":   0,  0 : ";

// Returns -1 for a null object or one without a definition; callers treat any negative id as
// "answer nothing, report nothing".
int32_t idOf(const CDDObject* object) {
    if (!object) return -1;
    const CDDDefinition* definition = object->getcDefinition();
    return definition ? definition->getID() : -1;
}

// Yields an empty name instead of failing, so error messages can still be built for objects
// without a definition.
CStrPP nameOf(const CDDObject* object) {
    const CDDDefinition* definition = object ? object->getcDefinition() : nullptr;
    return definition ? definition->getName() : CStrPP();
}

}  // namespace

CAttributeCalculation::CAttributeCalculation() = default;

// The calculation object owns the definitions, so each slot is deleted and nulled.
CAttributeCalculation::~CAttributeCalculation() {
    for (CDDDefinition*& definition : m_definitions) {
        delete definition;
        definition = nullptr;
    }
    m_host = nullptr;
}

// The host is stored before the table is filled and onInit runs, so anything they call can already
// reach the shell.
void CAttributeCalculation::init(CCalculationHost* host) {
    m_host = host;
    fillCallbackTable();
    onInit();
}

// Slot 0 is emptied after the families register. Id 0 then never has a callback, even if a family
// row names it.
void CAttributeCalculation::fillCallbackTable() {
    dtm::addFamilyCallbacks(m_callbacks);
    m_callbacks[0] = {};
}

bool CAttributeCalculation::isReady() { return true; }

void CAttributeCalculation::exit() { m_host = nullptr; }

// Valid ids run from 1 to kItemCount, because kTableSize is kItemCount + 1. For example, id 0 and
// id kTableSize both give null without touching the array.
const CDDDefinition* CAttributeCalculation::definition(int32_t id) const {
    if (id < 1 || id >= kTableSize) return nullptr;
    return m_definitions[static_cast<std::size_t>(id)];
}

// Both the definition and the host are checked before the shell is asked, so a missing host means
// no getCatalog call at all. The catalogue is fetched afresh on every lookup, and the value goes
// through list.adopt, whose result is returned.
const CDDCommonVariant* CAttributeCalculation::lookupValue(int32_t context, int32_t id,
                                                           dtm::CTempObjectList& list) const {
    const CDDDefinition* item = definition(id);
    if (!m_host || !item) return nullptr;
    CItemCatalog* catalog = m_host->getCatalog();
    if (!catalog) return nullptr;
    return list.adopt(catalog->getItemValue(context, *item));
}

// Without a host, getMessageSink is never called. With a null sink the message is built but
// dropped.
void CAttributeCalculation::reportError(const CStrPP& text) const {
    if (!m_host) return;
    CStrPP message(kMessagePrefix);
    message.AddStr(text);
    if (CMessageSink* sink = m_host->getMessageSink()) sink->putMessage(message);
}

// --- Attribute requests ----------------------------------------------------

CDDObject* CAttributeCalculation::calculateAttributes(int32_t context, CDDObject* object) {
    // A negative id returns the object as it came, with no message sent.
    const int32_t id = idOf(object);
    if (id < 0) return object;
    // The id < kTableSize test comes first so the two array reads never go past the end. A request
    // needs a callback, a host and a built definition; id 0 always fails because fillCallbackTable
    // cleared its slot.
    const bool answerable = id < kTableSize && m_callbacks[static_cast<std::size_t>(id)] && m_host &&
                            m_definitions[static_cast<std::size_t>(id)];
    if (!answerable) {
        CStrPP text("illegal object ID (calculate attributes) for object ");
        text.AddStr(nameOf(object));
        reportError(text);
        return object;
    }
    // The callback gets the calculation object and its own row, so one interpreter function serves
    // every item of a family.
    const AttributeCallback& callback = m_callbacks[static_cast<std::size_t>(id)];
    return callback.run(*this, context, object, callback.row);
}

// All eighteen numbered entry points run the same routing; the number selects nothing here.
CDDObject* CAttributeCalculation::calculateAttributes01(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes02(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes03(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes04(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes05(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes06(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes07(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes08(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes09(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes10(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes11(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes12(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes13(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes14(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes15(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes16(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes17(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* CAttributeCalculation::calculateAttributes18(int32_t c, CDDObject* o) { return calculateAttributes(c, o); }

// --- Validity and method requests ------------------------------------------

namespace {

// The phrase ends in a space so the object's name follows it directly. A wrong kind reports and
// answers false, while a negative id answers false silently.
bool routeValidity(const CAttributeCalculation& calc, int32_t context, CDDObject* object,
                   enumDDObjectKind kind, const char* phrase) {
    const int32_t id = idOf(object);
    if (id < 0) return false;
    if (!dtm::hasKind(id, kind)) {
        CStrPP text(phrase);
        text.AddStr(nameOf(object));
        calc.reportError(text);
        return false;
    }
    return dtm::evaluateValidity(calc, context, id);
}

}  // namespace

bool CAttributeCalculation::calculateVariableValidity(int32_t context, CDDObject* object) {
    return routeValidity(*this, context, object, eDDVariable,
                         "illegal object ID (calculate Variable validity) for object ");
}

bool CAttributeCalculation::calculateMenuValidity(int32_t context, CDDObject* object) {
    return routeValidity(*this, context, object, eDDMenu, "illegal object ID (calculate Menu validity) for object ");
}

bool CAttributeCalculation::calculateMethodValidity(int32_t context, CDDObject* object) {
    return routeValidity(*this, context, object, eDDMethod,
                         "illegal object ID (calculate Method validity) for object ");
}

int CAttributeCalculation::executeMethod(int32_t context, CDDObject* object, int startArgument,
                                         bool continueOnCommandFailure) {
    const int32_t id = idOf(object);
    if (id < 0) return -1;
    // A body needs the host for its runtime and the catalogue for the
    // method's definition.
    if (!dtm::hasKind(id, eDDMethod) || !dtm::hasMethodBody(id) || !m_host || !definition(id)) {
        reportError("illegal method ID (execute)");
        return -1;
    }
    // The host is passed on, since the body's runtime comes from it. Its return value is the
    // body's result.
    return dtm::runMethodBody(id, *this, context, object, startArgument, continueOnCommandFailure, m_host);
}

// --- Resets shared by the variable and method callbacks --------------------

namespace {
// The same ten class bits are cleared for variables and methods, so a change here affects both.
constexpr int32_t kClearedClassBits[] = {2, 15, 14, 9, 10, 11, 16, 13, 18, 12};
}

// classInfo is dereferenced without a check and must not be null.
void CAttributeCalculation::clearVariableClassBits(CDDVariableClass* classInfo) {
    for (int32_t bit : kClearedClassBits) classInfo->putClassInfo(bit, false);
}

void CAttributeCalculation::clearMethodClassBits(CDDMethodClass* classInfo) {
    for (int32_t bit : kClearedClassBits) classInfo->putClassInfo(bit, false);
}

// Both write and read handling are cleared, leaving the callback to set the ones it needs.
void CAttributeCalculation::clearVariableHandling(CDDVariable* variable) {
    variable->putHandling(eDDHandlingWrite, false);
    variable->putHandling(eDDHandlingRead, false);
}
