/*
 * Defines the out-of-line destructors of the object-model classes and the few members with logic:
 * positional insertion into a definition list, and on/off flags kept as bits of a 32-bit mask or
 * per handling kind. Each setter ignores a number outside its range, and each getter answers false
 * for one.
 */
#include "ZVXPBE15StdLibCOM/DDObjects.h"

// The key functions of the polymorphic classes (see DDObjects.h).
CDDDefinition::~CDDDefinition() = default;
CDDDefinitionList::~CDDDefinitionList() = default;
CDDDefinitionSet::~CDDDefinitionSet() = default;
CDDVariableDefinitionSet::~CDDVariableDefinitionSet() = default;
CDDTransactionRef::~CDDTransactionRef() = default;
CDDObject::~CDDObject() = default;
CDDClassInfo::~CDDClassInfo() = default;
CDDVariableClass::~CDDVariableClass() = default;
CDDMethodClass::~CDDMethodClass() = default;
CDDEnumerator::~CDDEnumerator() = default;
CDDBitEnumerator::~CDDBitEnumerator() = default;
CDDEnumeratorSet::~CDDEnumeratorSet() = default;
CDDBitEnumeratorSet::~CDDBitEnumeratorSet() = default;
CDDType::~CDDType() = default;
CDDVariable::~CDDVariable() = default;
CDDSlot::~CDDSlot() = default;
CDDIndex::~CDDIndex() = default;
CDDReference::~CDDReference() = default;
CDDDataItem::~CDDDataItem() = default;
CDDDataItemList::~CDDDataItemList() = default;
CDDTransaction::~CDDTransaction() = default;
CDDTransactionSet::~CDDTransactionSet() = default;
CDDBlock::~CDDBlock() = default;
CDDCommand::~CDDCommand() = default;
CDDMenuItem::~CDDMenuItem() = default;
CDDMenuItemList::~CDDMenuItemList() = default;
CDDMenu::~CDDMenu() = default;
CDDMethod::~CDDMethod() = default;
CDDRefresh::~CDDRefresh() = default;
CDDUnit::~CDDUnit() = default;
CDDMember::~CDDMember() = default;
CDDMemberSet::~CDDMemberSet() = default;
CDDCollection::~CDDCollection() = default;
CDDElement::~CDDElement() = default;
CDDElementSet::~CDDElementSet() = default;
CDDItemArray::~CDDItemArray() = default;
CDDEditDisplay::~CDDEditDisplay() = default;
CDDWriteAsOne::~CDDWriteAsOne() = default;
CDDArray::~CDDArray() = default;
CDDConnection::~CDDConnection() = default;
CDDRecord::~CDDRecord() = default;
CDDVariableList::~CDDVariableList() = default;
CDDResponseCodes::~CDDResponseCodes() = default;

// Inserts before the item at `before` when that index exists, shifting later items; a negative or
// too-large index appends. With 3 items, before=1 lands at index 1 and before=5 at index 3.
void CDDDefinitionList::Add(const CDDDefinition& definition, int32_t before, int32_t after) {
    (void)after;
    if (before >= 0 && static_cast<std::size_t>(before) < m_items.size())
        m_items.insert(m_items.begin() + before, definition);
    else
        m_items.push_back(definition);
}

void CDDClassInfo::putClassInfo(int32_t number, bool on) {
    // Numbers 0..31 each map to one bit: number 5 sets or clears 0x20, while 32 or -1 leaves the
    // mask unchanged, which also keeps the shift within uint32_t's width.
    if (number < 0 || number >= 32) return;
    const uint32_t bit = 1u << number;
    m_mask = on ? (m_mask | bit) : (m_mask & ~bit);
}

bool CDDClassInfo::getClassInfo(int32_t number) const {
    return number >= 0 && number < 32 && (m_mask >> number) & 1u;
}

void CDDVariable::putHandling(enumDDVariableHandlingType handling, bool on) {
    // Only the write and read kinds are stored; any other kind is ignored here and reads back
    // false.
    if (handling == eDDHandlingWrite || handling == eDDHandlingRead) m_handling[handling] = on;
}

bool CDDVariable::getHandling(enumDDVariableHandlingType handling) const {
    return (handling == eDDHandlingWrite || handling == eDDHandlingRead) && m_handling[handling];
}

void CDDMenuItem::putQualification(enumDDMenuItemQualificationType qualifier, bool on) {
    // Same 0..31 bit scheme as putClassInfo: qualifier 3 sets or clears bit 0x8.
    if (qualifier < 0 || qualifier >= 32) return;
    const uint32_t bit = 1u << qualifier;
    m_qualifiers = on ? (m_qualifiers | bit) : (m_qualifiers & ~bit);
}

bool CDDMenuItem::getQualification(enumDDMenuItemQualificationType qualifier) const {
    return qualifier >= 0 && qualifier < 32 && (m_qualifiers >> qualifier) & 1u;
}
