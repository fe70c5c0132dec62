/*
 * Answers the shell's requests by item id. Attribute, validity and method requests each resolve
 * the object to its definition's id, check that id and the object's class against the item
 * registry and the catalogue, and then pass the work to the item's attribute callback, the
 * validity evaluator or the method body. A request that fails these checks gets an error report
 * and a neutral result. The host pointer is set by init and cleared by exit, and the definition
 * block is released only in the destructor. Every request refuses to run callbacks or bodies while
 * either the host or the definitions are missing.
 */
#include "module/AttributeCalculation.h"

#include "module/Items.h"
#include "module/ObjectClasses.h"
#include "validity/Validity.h"

namespace {

// Turns a null object, or one without a definition, into -1. Every caller takes a negative id as a
// request that is not its own and returns at once without an error report.
int32_t idOf(const CDDObject* object) {
    if (!object) return -1;
    const CDDDefinition* definition = object->getcDefinition();
    return definition ? definition->getID() : -1;
}

// Falls back to a default-constructed CStrPP, so error texts can still be built for a null object
// or one without a definition.
CStrPP nameOf(const CDDObject* object) {
    const CDDDefinition* definition = object ? object->getcDefinition() : nullptr;
    return definition ? definition->getName() : CStrPP();
}

}  // namespace

CAttributeCalculation::CAttributeCalculation() = default;

// The entries are nulled before the block is freed, so no entry ever points into released memory
// and the "block with entries, or no block and all null" rule still holds. The host is only
// dropped, not deleted.
CAttributeCalculation::~CAttributeCalculation() {
    m_definitions.fill(nullptr);
    m_definitionStore.reset();
    m_host = nullptr;
}

// Fills only the callbacks and bodies. Definitions are not made here, so requests keep being
// refused by the hasDefinitions checks until they exist.
void CAttributeCalculation::init(CCalculationHost* host) noexcept {
    m_host = host;
    dtm::fillItems(m_items);
}

bool CAttributeCalculation::isReady() { return true; }

// After this, attribute and method requests fail their host check and report errors. The
// definitions stay in place.
void CAttributeCalculation::exit() { m_host = nullptr; }

// Ids outside 1..kItemCount, including 0 and negatives, yield null without touching the array.
// Checking the lower bound first also makes the size_t cast safe.
const CDDDefinition* CAttributeCalculation::definition(int32_t id) const {
    if (id < 1 || id > dtm::kItemCount) return nullptr;
    return m_definitions[static_cast<std::size_t>(id)];
}

// --- Attribute requests ----------------------------------------------------

CDDObject* CAttributeCalculation::calculateAttributes(int32_t context, CDDObject* object) {
    // A negative id returns the object untouched and reports nothing.
    const int32_t id = idOf(object);
    if (id < 0) return object;
    const dtm::AttributeCallback& callback = m_items.callback(id);
    // An object of another class than its item's kind (a menu object that
    // carries a variable's id) is answered like an unknown id: the callback
    // would fill it as what it is not. Without the definitions (no build yet,
    // or only failed ones) there is no catalogue to name items from; with
    // them, every item the callback names has its definition.
    if (!callback || !m_host || !hasDefinitions() || !dtm::isOfKind(*object, dtm::catalogRow(id).kind)) {
        // The text is the fixed phrase followed by the object's name.
        CStrPP text("illegal object ID (calculate attributes) for object ");
        text.AddStr(nameOf(object));
        dtm::reportError(*this, text);
        return object;
    }
    // The callback gets its own catalogue row, so one callback can serve several items.
    return callback.run(*this, context, object, callback.row);
}

// All eighteen numbered entry points forward to the same routine, so the answer never depends on
// which one the shell calls.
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

bool CAttributeCalculation::routeValidity(int32_t context, CDDObject* object, enumDDObjectKind kind,
                                          const char* phrase) {
    // Unknown objects give false silently. Known ids of the wrong kind are reported, using the
    // caller's phrase, which ends in a space before the object's name.
    const int32_t id = idOf(object);
    if (id < 0) return false;
    // Only the id's registered kind is checked here. Whether the host is present, the definitions
    // exist and the object's class matches is left to evaluateValidity.
    if (!dtm::hasKind(id, kind)) {
        CStrPP text(phrase);
        text.AddStr(nameOf(object));
        dtm::reportError(*this, text);
        return false;
    }
    return dtm::evaluateValidity(*this, context, id);
}

bool CAttributeCalculation::calculateVariableValidity(int32_t context, CDDObject* object) {
    return routeValidity(context, object, eDDVariable,
                         "illegal object ID (calculate Variable validity) for object ");
}

bool CAttributeCalculation::calculateMenuValidity(int32_t context, CDDObject* object) {
    return routeValidity(context, object, eDDMenu, "illegal object ID (calculate Menu validity) for object ");
}

bool CAttributeCalculation::calculateMethodValidity(int32_t context, CDDObject* object) {
    return routeValidity(context, object, eDDMethod,
                         "illegal object ID (calculate Method validity) for object ");
}

// Returns -1 both for an object without an id and for a rejected request. Only a rejected request
// is reported.
int CAttributeCalculation::executeMethod(int32_t context, CDDObject* object, int startArgument,
                                         bool continueOnCommandFailure) {
    const int32_t id = idOf(object);
    if (id < 0) return -1;
    // A body needs the host for its runtime and the definitions to name the
    // items and commands it uses.
    const dtm::MethodBody& body = m_items.body(id);
    // A method must match both by id and by the object's class. The start argument and the
    // continue flag reach the body unchanged.
    if (!dtm::hasKind(id, eDDMethod) || !body || !m_host || !hasDefinitions() ||
        !dtm::isOfKind(*object, eDDMethod)) {
        dtm::reportError(*this, "illegal method ID (execute)");
        return -1;
    }
    return body.run(*this, context, object, startArgument, continueOnCommandFailure, body.row);
}
