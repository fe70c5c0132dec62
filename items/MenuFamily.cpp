#include "items/MenuFamily.h"

#include <memory>

#include "items/ItemFamilies.h"

namespace dtm {

namespace {

// A new action list, owned until the menu takes it.
std::unique_ptr<CDDDefinitionList> definitionList(const CalculationView& calc,
                                                  std::initializer_list<MethodId> methods) {
    auto definitions = std::make_unique<CDDDefinitionList>();
    for (MethodId method : methods) definitions->Add(calc.definitionOf(method), -1, -1);
    return definitions;
}

CDDObject* menuCallback(CalculationView& calc, int32_t context, CDDObject* object, const void* data) {
    const auto& row = *static_cast<const MenuRow*>(data);
    auto* menu = static_cast<CDDMenu*>(object);
    CTempObjectList list;
    if (row.labelForm == MenuLabelForm::AccessFirst) menu->putAccess(row.access);
    menu->putLabel("");
    if (row.labelForm != MenuLabelForm::OnceEmpty) menu->putLabel(row.label);
    if (row.labelForm != MenuLabelForm::AccessFirst) menu->putAccess(row.access);
    if (row.preReadActions.size()) menu->setPreReadActions(definitionList(calc, row.preReadActions).release());
    if (row.postReadActions.size()) menu->setPostReadActions(definitionList(calc, row.postReadActions).release());
    if (row.preWriteActions.size()) menu->setPreWriteActions(definitionList(calc, row.preWriteActions).release());
    if (row.postWriteActions.size()) menu->setPostWriteActions(definitionList(calc, row.postWriteActions).release());
    // The entries are gathered apart and handed over once every condition
    // is tested: a request that the shell makes meanwhile for the same menu
    // leaves this one's list whole.
    auto entries = std::make_unique<CDDMenuItemList>();
    for (const MenuEntryRow& entry : row.entries) {
        if (entry.condition && !holds(entry.condition, calc, context, list)) continue;
        CDDMenuItem item(calc.definitionOf(entry.item));
        if (entry.qualified) item.putQualification(eDDMenuItemQualified, true);
        entries->Add(item, -1, -1);
    }
    menu->setMenuItems(entries.release());
    menu->putAttributesAvailable(true);
    return menu;
}

}  // namespace

void addMenus(std::span<const MenuRow> rows, ItemRegistry& registry) {
    for (const MenuRow& row : rows) registry.addCallback(row.item.id, {&menuCallback, &row});
}

}  // namespace dtm
