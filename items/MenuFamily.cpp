#include "items/MenuFamily.h"

#include <memory>
#include <optional>
#include <vector>

#include "items/ItemFamilies.h"

namespace dtm {

namespace {

// A row with its entry conditions compiled, built once.
struct CompiledMenu {
    explicit CompiledMenu(const MenuRow& r) : row(&r) {
        for (const MenuEntryRow& entry : r.entries)
            conditions.push_back(entry.condition ? std::optional<Formula>(Formula::compile(entry.condition.text()))
                                                 : std::nullopt);
    }
    const MenuRow* row;
    std::vector<std::optional<Formula>> conditions;  // by entry
};

CDDDefinitionList* definitionList(const CalculationView& calc, std::initializer_list<MethodId> methods) {
    auto* definitions = new CDDDefinitionList;
    for (MethodId method : methods) definitions->Add(*calc.definition(method.id), -1, -1);
    return definitions;
}

CDDObject* menuCallback(CalculationView& calc, int32_t context, CDDObject* object, const void* data) {
    const auto& compiled = *static_cast<const CompiledMenu*>(data);
    const MenuRow& row = *compiled.row;
    auto* menu = static_cast<CDDMenu*>(object);
    CTempObjectList list;
    if (row.labelForm == MenuLabelForm::AccessFirst) menu->putAccess(row.access);
    menu->putLabel("");
    if (row.labelForm != MenuLabelForm::OnceEmpty) menu->putLabel(row.label);
    if (row.labelForm != MenuLabelForm::AccessFirst) menu->putAccess(row.access);
    if (row.preReadActions.size()) menu->setPreReadActions(definitionList(calc, row.preReadActions));
    if (row.postReadActions.size()) menu->setPostReadActions(definitionList(calc, row.postReadActions));
    if (row.preWriteActions.size()) menu->setPreWriteActions(definitionList(calc, row.preWriteActions));
    if (row.postWriteActions.size()) menu->setPostWriteActions(definitionList(calc, row.postWriteActions));
    menu->setMenuItems(new CDDMenuItemList);
    std::size_t index = 0;
    for (const MenuEntryRow& entry : row.entries) {
        const std::optional<Formula>& condition = compiled.conditions[index++];
        if (condition && !condition->evaluate([&](int32_t id) { return lookupValue(calc, context, id, list); }))
            continue;
        const auto item = std::make_unique<CDDMenuItem>(*calc.definition(entry.item.id));
        if (entry.qualified) item->putQualification(eDDMenuItemQualified, true);
        menu->getMenuItems()->Add(*item, -1, -1);
    }
    menu->putAttributesAvailable(true);
    return menu;
}

}  // namespace

void addMenus(std::span<const MenuRow> rows, ItemRegistry& registry) {
    for (const MenuRow& row : rows) registry.addCallback(row.item.id, {&menuCallback, &registry.keep(CompiledMenu(row))});
}

}  // namespace dtm
