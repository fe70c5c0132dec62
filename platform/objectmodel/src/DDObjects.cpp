#include "ZVXPBE15StdLibCOM/DDObjects.h"

void CDDDefinitionList::Add(const CDDDefinition& definition, int32_t before, int32_t after) {
    (void)after;
    if (before >= 0 && static_cast<std::size_t>(before) < m_items.size())
        m_items.insert(m_items.begin() + before, definition);
    else
        m_items.push_back(definition);
}

void CDDClassInfo::putClassInfo(int32_t number, bool on) {
    if (number < 0 || number >= 32) return;
    const uint32_t bit = 1u << number;
    m_mask = on ? (m_mask | bit) : (m_mask & ~bit);
}

bool CDDClassInfo::getClassInfo(int32_t number) const {
    return number >= 0 && number < 32 && (m_mask >> number) & 1u;
}

void CDDVariable::putHandling(enumDDVariableHandlingType handling, bool on) {
    if (handling == eDDHandlingWrite || handling == eDDHandlingRead) m_handling[handling] = on;
}

bool CDDVariable::getHandling(enumDDVariableHandlingType handling) const {
    return (handling == eDDHandlingWrite || handling == eDDHandlingRead) && m_handling[handling];
}

void CDDMenuItem::putQualification(enumDDMenuItemQualificationType qualifier, bool on) {
    if (qualifier < 0 || qualifier >= 32) return;
    const uint32_t bit = 1u << qualifier;
    m_qualifiers = on ? (m_qualifiers | bit) : (m_qualifiers & ~bit);
}

bool CDDMenuItem::getQualification(enumDDMenuItemQualificationType qualifier) const {
    return qualifier >= 0 && qualifier < 32 && (m_qualifiers >> qualifier) & 1u;
}
