/*
 * Fills the item registry by emptying it and having each item folder add its rows, in a fixed
 * order from the block and commands through the item, relation, menu and transfer folders to
 * lookup and linearisation.
 */
#include "module/Items.h"

#include "items/ItemFamilies.h"
#include "items/setup/SetupItems.h"
#include "items/block/BlockItems.h"
#include "items/diagnosis/DiagnosisItems.h"
#include "items/scaling/ScalingItems.h"
#include "items/level/LevelItems.h"
#include "items/units/UnitItems.h"
#include "items/display/DisplayItems.h"
#include "items/standard/StandardItems.h"
#include "relations/RelationItems.h"
#include "menus/MenuItems.h"
#include "transfer/TransferItems.h"
#include "lookup/LookupItems.h"
#include "linearisation/LinearisationItems.h"

namespace dtm {

// Because it is noexcept, an exception from any add function ends the process rather than reaching
// the caller.
void fillItems(ItemRegistry& registry) noexcept {
    registry.clear();
    addBlock(registry);
    addCommands(registry);
    addSetupItems(registry);
    addBlockItems(registry);
    addDiagnosisItems(registry);
    addScalingItems(registry);
    addLevelItems(registry);
    addUnitItems(registry);
    addDisplayItems(registry);
    addStandardItems(registry);
    addRelationItems(registry);
    addMenuItems(registry);
    addTransferItems(registry);
    addLookupItems(registry);
    addLinearisationItems(registry);
}

}  // namespace dtm
