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

const ItemRegistry& items() {
    static const ItemRegistry registry = [] {
        ItemRegistry r;
        addBlock(r);
        addCommands(r);
        addSetupItems(r);
        addBlockItems(r);
        addDiagnosisItems(r);
        addScalingItems(r);
        addLevelItems(r);
        addUnitItems(r);
        addDisplayItems(r);
        addStandardItems(r);
        addRelationItems(r);
        addMenuItems(r);
        addTransferItems(r);
        addLookupItems(r);
        addLinearisationItems(r);
        return r;
    }();
    return registry;
}

}  // namespace dtm
