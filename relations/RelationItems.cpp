// The edit-limit variables and the unit and refresh relations into the registry.
#include "relations/RelationItems.h"

#include "relations/RelationTables.h"

namespace dtm {

void addRelationItems(ItemRegistry& registry) {
    addVariables(kEditLimitVariables, registry);
    addUnitRelations(kUnitRelations, registry);
    addRefreshRelations(kTotaliserUnitRefreshRelations, registry);
    addRefreshRelations(kRefreshRelations, registry);
    addRefreshRelations(kConfigurationRefreshRelations, registry);
}

}  // namespace dtm
