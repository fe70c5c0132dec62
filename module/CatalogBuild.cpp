// The catalogue build: every item's definition and object, handed to the
// shell's catalogue stage by stage, then the command transaction sets and the
// variable sets.
#include <iterator>
#include <memory>
#include <string>

#include "module/AttributeCalculation.h"
#include "module/ObjectClasses.h"
#include "module/VariableSets.h"
#include "transactions/TransactionSets.h"

namespace {

// An object of the item's class, made from its definition alone.
std::unique_ptr<CDDObject> makeObject(const CDDDefinition& definition, const dtm::CatalogRow& row) {
    if (row.kind == eDDVariable) {
        auto variable = std::make_unique<CDDVariable>(definition);
        variable->setTypeInfo(new CDDType(static_cast<enumDDVariableType>(row.typeCode)));
        for (int32_t number = 0; number < kDDClassCount; ++number)
            variable->getClass()->putClassInfo(number, ((row.classMask >> number) & 1u) != 0);
        return variable;
    }
    if (row.kind == eDDBlock) return std::make_unique<CDDBlock>(definition, eDDBlockKindPhysical);
    std::unique_ptr<CDDObject> object;
    dtm::visitClassOf(row.kind, [&](auto type) {
        object = std::make_unique<typename decltype(type)::type>(definition);
        return true;
    });
    return object;
}

}  // namespace

void CAttributeCalculation::buildCatalog() {
    // Without a host there is no catalogue to fill.
    if (!m_host) return;
    makeDefinitions();
    buildStage({eDDBlock});
    buildStage({eDDItemArray});
    buildStage({eDDVariable});
    buildStage({eDDCommand});
    buildStage({eDDMenu});
    buildStage({eDDMethod});
    buildStage({eDDCollection});
    // Refresh and unit relations in one sequence of ascending ids.
    buildStage({eDDRefresh, eDDUnit});
    dtm::registerTransactionSets(*this);
    registerVariableSets();
}

// Every definition exists before the first object goes to the shell, and
// stays: a definition never changes, so a second build (even one the shell
// starts from inside a request) keeps the ones that requests may hold, and a
// build that the shell breaks off leaves none missing. They are made apart
// and kept only when all are made: a build that fails meanwhile (for want of
// memory) leaves the object without any, as before, and the next build makes
// them all.
void CAttributeCalculation::makeDefinitions() {
    if (m_definitionStore) return;
    auto store = std::make_unique<CDDDefinition[]>(std::size(dtm::kCatalog));
    for (std::size_t i = 0; i < std::size(dtm::kCatalog); ++i) {
        const dtm::CatalogRow& row = dtm::kCatalog[i];
        store[i] = CDDDefinition(row.id, CStrPP{std::string(row.name)}, row.kind);
    }
    for (std::size_t i = 0; i < std::size(dtm::kCatalog); ++i)
        m_definitions[static_cast<std::size_t>(dtm::kCatalog[i].id)] = &store[i];
    m_definitionStore = std::move(store);
}

void CAttributeCalculation::buildStage(std::initializer_list<enumDDObjectKind> kinds) {
    for (const dtm::CatalogRow& row : dtm::kCatalog) {
        for (enumDDObjectKind kind : kinds) {
            if (row.kind == kind) {
                addItem(row);
                break;
            }
        }
    }
}

void CAttributeCalculation::addItem(const dtm::CatalogRow& row) {
    // The build made the definitions before its first stage.
    const CDDDefinition& definition = definitionOf(row.id);
    const std::unique_ptr<CDDObject> object = makeObject(definition, row);
    // After an exit (even one the shell makes during the build) the module
    // calls the shell no more.
    if (!m_host) return;
    if (CItemCatalog* catalog = m_host->getCatalog()) catalog->putObject(*object);
}

void CAttributeCalculation::registerVariableSets() {
    if (!m_host) return;
    CItemCatalog* catalog = m_host->getCatalog();
    if (!catalog) return;
    // Every variable's set is empty.
    const CDDDefinitionSet empty;
    for (const dtm::VariableRun& run : dtm::kVariableSetRuns) {
        for (int32_t id = run.first; id <= run.last; ++id) {
            if (!dtm::hasKind(id, eDDVariable)) continue;
            catalog->putVariableSet(definitionOf(id), empty);
        }
    }
}
