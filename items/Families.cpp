// The item families and their member tables.
#include <span>

#include "core/Families.h"
#include "items/ItemFamilies.h"
#include "items/setup/SetupTables.h"

namespace dtm {

namespace {

// Every table is resolved against the catalogue once, on first use.
const VariableTable& variables() {
    static const VariableTable table{
        std::span(kSetupVariables, kSetupVariableCount),
        std::span(kDeviceSetupVariables, kDeviceSetupVariableCount),
    };
    return table;
}

const MethodTable& methods() {
    static const MethodTable table{std::span(kSetupMethods, kSetupMethodCount)};
    return table;
}

const MenuTable& menus() {
    static const MenuTable table{std::span(kSetupMenus, kSetupMenuCount)};
    return table;
}

const RefreshTable& refreshRelations() {
    static const RefreshTable table{std::span(kSetupRefreshRelations, kSetupRefreshRelationCount)};
    return table;
}

}  // namespace

// An item without a callback is answered like an unknown id.
void addFamilyCallbacks(CallbackTable& table) {
    addBlockCallbacks(table);
    addCommandCallbacks(table);
    variables().addTo(table);
    methods().addTo(table);
    menus().addTo(table);
    refreshRelations().addTo(table);
}

bool hasMethodBody(int32_t id) { return methods().has(id); }

int runMethodBody(int32_t id, CAttributeCalculation& calc, int32_t context, CDDObject* object, int startArgument,
                  bool continueOnCommandFailure, CCalculationHost* host) {
    return methods().execute(id, calc, context, object, startArgument, continueOnCommandFailure, host);
}

}  // namespace dtm
