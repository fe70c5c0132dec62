// The level, operating-mode and alarm-handling items into the registry.
#include "items/level/LevelItems.h"

#include "items/level/LevelTables.h"

namespace dtm {

void addLevelItems(ItemRegistry& registry) {
    addVariables(kLevelVariables, registry);
    addVariables(kModeVariables, registry);
    addVariables(kAlarmCodeVariables, registry);
}

}  // namespace dtm
