// The catalogue build: every item's definition and object, handed to the
// shell's catalogue stage by stage, then the command transaction sets and the
// variable sets.
#include <memory>
#include <string>

#include "module/AttributeCalculation.h"
#include "module/VariableSets.h"
#include "transactions/TransactionSets.h"

namespace {

// An object of the item's class, made from its definition alone.
std::unique_ptr<CDDObject> makeObject(const CDDDefinition& definition, const dtm::CatalogRow& row) {
    switch (row.kind) {
        case eDDVariable: {
            auto variable = std::make_unique<CDDVariable>(definition);
            variable->setTypeInfo(new CDDType(static_cast<enumDDVariableType>(row.typeCode)));
            for (int32_t number = 0; number < kDDClassCount; ++number)
                variable->getClass()->putClassInfo(number, ((row.classMask >> number) & 1u) != 0);
            return variable;
        }
        case eDDCommand: return std::make_unique<CDDCommand>(definition);
        case eDDMenu: return std::make_unique<CDDMenu>(definition);
        case eDDEditDisplay: return std::make_unique<CDDEditDisplay>(definition);
        case eDDMethod: return std::make_unique<CDDMethod>(definition);
        case eDDRefresh: return std::make_unique<CDDRefresh>(definition);
        case eDDUnit: return std::make_unique<CDDUnit>(definition);
        case eDDWriteAsOne: return std::make_unique<CDDWriteAsOne>(definition);
        case eDDArray: return std::make_unique<CDDArray>(definition);
        case eDDCollection: return std::make_unique<CDDCollection>(definition);
        case eDDItemArray: return std::make_unique<CDDItemArray>(definition);
        case eDDConnection: return std::make_unique<CDDConnection>(definition);
        case eDDBlock: return std::make_unique<CDDBlock>(definition, eDDBlockKindPhysical);
        case eDDRecord: return std::make_unique<CDDRecord>(definition);
        case eDDVariableList: return std::make_unique<CDDVariableList>(definition);
        case eDDResponseCodes: return std::make_unique<CDDResponseCodes>(definition);
    }
    return nullptr;
}

}  // namespace

void CAttributeCalculation::buildCatalog() {
    // Without a host there is no catalogue to fill.
    if (!m_host) return;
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
    const CStrPP name{std::string(row.name)};
    // A second build replaces the definitions of the first; the old ones go.
    CDDDefinition*& slot = m_definitions[static_cast<std::size_t>(row.id)];
    delete slot;
    slot = new CDDDefinition(row.id, name, row.kind);
    const std::unique_ptr<CDDObject> object = makeObject(*slot, row);
    if (CItemCatalog* catalog = m_host->getCatalog()) catalog->putObject(*object);
}

void CAttributeCalculation::registerVariableSets() {
    CItemCatalog* catalog = m_host->getCatalog();
    if (!catalog) return;
    for (const dtm::VariableRun& run : dtm::kVariableSetRuns) {
        for (int32_t id = run.first; id <= run.last; ++id) {
            if (!dtm::hasKind(id, eDDVariable)) continue;
            const auto set = std::make_unique<CDDDefinitionSet>();
            catalog->putVariableSet(*m_definitions[static_cast<std::size_t>(id)], *set);
        }
    }
}
