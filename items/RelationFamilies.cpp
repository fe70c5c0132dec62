/*
 * Registers one callback per row for refresh relations, unit relations, collections and item
 * arrays, passing the row itself as the callback's data, so the row spans must outlive the
 * registry. On each request, a callback resolves the row's ids into definitions through the
 * CalculationView. It fills the given object's sets, members or elements in row order and then
 * marks its attributes available.
 */
#include "items/RelationFamilies.h"

#include <memory>

#include "items/ItemFamilies.h"

namespace dtm {

namespace {

// A new set of the variables, owned until the relation takes it.
std::unique_ptr<CDDVariableDefinitionSet> variableSet(const CalculationView& calc,
                                                      std::initializer_list<VariableId> variables) {
    // Held in a unique_ptr so that a definitionOf that throws partway through frees the partial
    // set.
    auto set = std::make_unique<CDDVariableDefinitionSet>();
    // Inserted in list order, so an id listed twice is inserted twice.
    for (VariableId variable : variables) set->Insert(calc.definitionOf(variable));
    return set;
}

CDDObject* refreshCallback(CalculationView& calc, int32_t, CDDObject* object, const void* data) {
    const auto& row = *static_cast<const RefreshRow*>(data);
    auto* relation = static_cast<CDDRefresh*>(object);
    // The reread set is handed over before the changed set is built, so a throw while building the
    // changed set leaves the relation with its new reread set already in place.
    relation->setReread(variableSet(calc, row.reread).release());
    relation->setChanged(variableSet(calc, row.changed).release());
    relation->putAttributesAvailable(true);
    return relation;
}

CDDObject* unitCallback(CalculationView& calc, int32_t, CDDObject* object, const void* data) {
    const auto& row = *static_cast<const UnitRelationRow*>(data);
    auto* relation = static_cast<CDDUnit*>(object);
    // The unit variable's definition is set first; its dependents then become the relation's
    // reread set.
    relation->putUnit(calc.definitionOf(row.unit));
    relation->setReread(variableSet(calc, row.dependents).release());
    relation->putAttributesAvailable(true);
    return relation;
}

CDDObject* collectionCallback(CalculationView& calc, int32_t, CDDObject* object, const void* data) {
    const auto& row = *static_cast<const CollectionRow*>(data);
    auto* collection = static_cast<CDDCollection*>(object);
    // The empty label is always put first, and a non-null row label is put over it.
    collection->putLabel("");
    if (row.label) collection->putLabel(row.label);
    collection->setMemberSet(new CDDMemberSet);
    // Members are added in row order with their keys. When a row leaves out a member's description
    // and help, its defaults make them empty.
    for (const CollectionMember& m : row.members) {
        CDDMember member{CStrPP(m.key)};
        member.putDefinition(calc.definitionOf(m.item));
        member.putDescription(m.description);
        member.putHelp(m.help);
        collection->getMemberSet()->Add(member);
    }
    collection->putAttributesAvailable(true);
    return collection;
}

CDDObject* itemArrayCallback(CalculationView& calc, int32_t, CDDObject* object, const void* data) {
    const auto& row = *static_cast<const ItemArrayRow*>(data);
    auto* array = static_cast<CDDItemArray*>(object);
    array->putLabel("");
    array->setElementSet(new CDDElementSet);
    // Each element is added under its index, which is also written as its value; its description
    // and help are always empty.
    for (const ItemArrayElement& e : row.elements) {
        CDDElement element;
        element.putValue(e.index);
        element.putDefinition(calc.definitionOf(e.item));
        element.putDescription("");
        element.putHelp("");
        array->getElementSet()->Add(e.index, element);
    }
    array->putAttributesAvailable(true);
    return array;
}

}  // namespace

// The registry key is the row's item id, and the data is the row's address.
void addRefreshRelations(std::span<const RefreshRow> rows, ItemRegistry& registry) {
    for (const RefreshRow& row : rows) registry.addCallback(row.item.id, {&refreshCallback, &row});
}

void addUnitRelations(std::span<const UnitRelationRow> rows, ItemRegistry& registry) {
    for (const UnitRelationRow& row : rows) registry.addCallback(row.item.id, {&unitCallback, &row});
}

void addCollections(std::span<const CollectionRow> rows, ItemRegistry& registry) {
    for (const CollectionRow& row : rows) registry.addCallback(row.item.id, {&collectionCallback, &row});
}

void addItemArrays(std::span<const ItemArrayRow> rows, ItemRegistry& registry) {
    for (const ItemArrayRow& row : rows) registry.addCallback(row.item.id, {&itemArrayCallback, &row});
}

}  // namespace dtm
