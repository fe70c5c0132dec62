#include "items/MenuFamily.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Formula.h"
#include "core/ItemIndex.h"
#include "items/ItemFamilies.h"

namespace dtm {

struct CompiledMenu {
    const MenuRow* row;
    std::vector<int32_t> actions[4];  // pre-read, post-read, pre-write, post-write
    struct Entry {
        int32_t item;
        bool qualified;
        std::optional<Formula> condition;
    };
    std::vector<Entry> entries;
};

namespace {

int32_t idOf(const char* name, const MenuRow& row) {
    const CatalogRow* item = name ? findItem(name) : nullptr;
    if (!item) throw std::invalid_argument(std::string("menu ") + row.name + ": no item '" + (name ? name : "") + "'");
    return item->id;
}

CDDObject* menuCallback(CAttributeCalculation& calc, int32_t context, CDDObject* object, const void* data) {
    const auto& compiled = *static_cast<const CompiledMenu*>(data);
    const MenuRow& row = *compiled.row;
    auto* menu = static_cast<CDDMenu*>(object);
    CTempObjectList list;
    switch (row.labelForm) {
        case MenuLabelForm::AccessThenLabel:
        case MenuLabelForm::LabelThenAccess:
            menu->putLabel("");
            menu->putLabel(row.label);
            break;
        case MenuLabelForm::OnceEmpty: menu->putLabel(""); break;
    }
    menu->putAccess(row.access);
    using Setter = void (CDDMenu::*)(CDDDefinitionList*);
    const Setter setters[4] = {&CDDMenu::setPreReadActions, &CDDMenu::setPostReadActions,
                               &CDDMenu::setPreWriteActions, &CDDMenu::setPostWriteActions};
    for (int k = 0; k < 4; ++k) {
        if (compiled.actions[k].empty()) continue;
        auto* definitions = new CDDDefinitionList;
        for (int32_t id : compiled.actions[k]) definitions->Add(*calc.definition(id), -1, -1);
        (menu->*setters[k])(definitions);
    }
    menu->setMenuItems(new CDDMenuItemList);
    for (const CompiledMenu::Entry& entry : compiled.entries) {
        if (entry.condition &&
            !entry.condition->evaluate([&](int32_t id) { return calc.lookupValue(context, id, list); }))
            continue;
        const auto item = std::make_unique<CDDMenuItem>(*calc.definition(entry.item));
        if (entry.qualified) item->putQualification(eDDMenuItemQualified, true);
        menu->getMenuItems()->Add(*item, -1, -1);
    }
    menu->putAttributesAvailable(true);
    return menu;
}

}  // namespace

MenuTable::MenuTable(std::initializer_list<std::span<const MenuRow>> tables) {
    for (std::span<const MenuRow> rows : tables)
        for (const MenuRow& row : rows) {
            const CatalogRow* item = findItem(row.id);
            if (!item || item->kind != eDDMenu || std::string(item->name) != row.name)
                throw std::invalid_argument(std::string("menu row ") + row.name + " does not match the catalogue");
            auto compiled = std::make_unique<CompiledMenu>();
            compiled->row = &row;
            const std::initializer_list<const char*>* lists[4] = {&row.preReadActions, &row.postReadActions,
                                                                   &row.preWriteActions, &row.postWriteActions};
            for (int k = 0; k < 4; ++k)
                for (const char* method : *lists[k]) compiled->actions[k].push_back(idOf(method, row));
            for (const MenuEntryRow& entry : row.entries)
                compiled->entries.push_back(
                    {idOf(entry.item, row), entry.qualified,
                     entry.condition ? std::optional<Formula>(Formula::compile(entry.condition)) : std::nullopt});
            m_compiled.push_back(std::move(compiled));
        }
}

MenuTable::~MenuTable() = default;

void MenuTable::addTo(CallbackTable& table) const {
    for (const auto& compiled : m_compiled)
        table[static_cast<std::size_t>(compiled->row->id)] = {&menuCallback, compiled.get()};
}

}  // namespace dtm
