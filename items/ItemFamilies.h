#pragma once
// The item families: each puts the callbacks of its members (and a method's
// body) into the registry. An item folder's table of rows goes to its family's
// add function; the registry notes an item given twice.
#include <span>

#include "core/CalculationView.h"
#include "items/MenuFamily.h"
#include "items/MethodFamily.h"
#include "items/RelationFamilies.h"
#include "items/VariableFamily.h"

namespace dtm {

void addVariables(std::span<const VariableRow> rows, ItemRegistry& registry);
void addMethods(std::span<const MethodRow> rows, ItemRegistry& registry);
void addMenus(std::span<const MenuRow> rows, ItemRegistry& registry);
void addRefreshRelations(std::span<const RefreshRow> rows, ItemRegistry& registry);
void addUnitRelations(std::span<const UnitRelationRow> rows, ItemRegistry& registry);
void addCollections(std::span<const CollectionRow> rows, ItemRegistry& registry);
void addItemArrays(std::span<const ItemArrayRow> rows, ItemRegistry& registry);
// Every command of the command table.
void addCommands(ItemRegistry& registry);
// The physical block.
void addBlock(ItemRegistry& registry);

}  // namespace dtm
