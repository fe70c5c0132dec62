// The linearisation table's items into the registry.
#include "linearisation/LinearisationItems.h"

#include "linearisation/LinearisationTables.h"

namespace dtm {

// Passes each linearisation row table to its adder in turn: point and model variables, table and
// edit methods, collections, point arrays, and the editor menu last.
void addLinearisationItems(ItemRegistry& registry) {
    addVariables(kPointVariables, registry);
    addVariables(kModelVariables, registry);
    addMethods(kTableMethods, registry);
    addMethods(kEditMethods, registry);
    addCollections(kLinearisationCollections, registry);
    addItemArrays(kPointArrays, registry);
    addMenus(kLinearisationMenus, registry);
}

}  // namespace dtm
