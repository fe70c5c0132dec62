/*
 * Turns refresh rows, whose reread and changed variables are named in blank-separated text, into
 * lists of catalogue ids once, at construction. It then registers one callback per row that fills
 * a CDDRefresh from those ids. The constructor checks every row against the catalogue and throws
 * invalid_argument at the first mismatch, so a table is either built whole or not at all. addTo
 * hands out raw pointers to the compiled rows, so the RefreshTable must outlive every use of the
 * callback table it filled.
 */
#include "items/RefreshFamily.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/ItemIndex.h"
#include "items/ItemFamilies.h"

namespace dtm {

// The ids of a row's reread and changed variables, keeping the order and the repeats of the names.
struct CompiledRefresh {
    std::vector<int32_t> reread;
    std::vector<int32_t> changed;
};

namespace {

// Splits at each single blank, so "A B" gives A then B and the last name runs to the end of the
// text. Each name must be a catalogue variable, or the row's name goes into the thrown message. A
// null list gives no ids.
std::vector<int32_t> variablesOf(const char* names, const RefreshRow& row) {
    std::vector<int32_t> ids;
    std::string_view rest(names ? names : "");
    while (!rest.empty()) {
        const auto blank = rest.find(' ');
        const std::string_view name = rest.substr(0, blank);
        const CatalogRow* item = findItem(name);
        if (!item || item->kind != eDDVariable)
            throw std::invalid_argument(std::string(row.name) + ": no variable '" + std::string(name) + "'");
        ids.push_back(item->id);
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    return ids;
}

// data is the CompiledRefresh that addTo registered. Each id is resolved to its definition again
// on every call.
CDDObject* refreshCallback(CAttributeCalculation& calc, int32_t, CDDObject* object, const void* data) {
    const auto& compiled = *static_cast<const CompiledRefresh*>(data);
    auto* relation = static_cast<CDDRefresh*>(object);
    relation->setReread(new CDDVariableDefinitionSet);
    for (int32_t id : compiled.reread) relation->getReread()->Insert(*calc.definition(id));
    relation->setChanged(new CDDVariableDefinitionSet);
    for (int32_t id : compiled.changed) relation->getChanged()->Insert(*calc.definition(id));
    relation->putAttributesAvailable(true);
    return relation;
}

}  // namespace

RefreshTable::RefreshTable(std::initializer_list<std::span<const RefreshRow>> tables) {
    for (std::span<const RefreshRow> rows : tables)
        for (const RefreshRow& row : rows) {
            // The row must name a refresh item under its own id, with the catalogue's exact name.
            const CatalogRow* item = findItem(row.id);
            if (!item || item->kind != eDDRefresh || std::string(item->name) != row.name)
                throw std::invalid_argument(std::string("refresh row ") + row.name + " does not match the catalogue");
            m_rows.push_back({row.id, std::make_unique<CompiledRefresh>(
                                          CompiledRefresh{variablesOf(row.reread, row), variablesOf(row.changed, row)})});
        }
}

// Defined here, where CompiledRefresh is complete, so the unique_ptr members can be destroyed.
RefreshTable::~RefreshTable() = default;

void RefreshTable::addTo(CallbackTable& table) const {
    // The slot is the row's id, so a later row with the same id replaces the callback of an
    // earlier one.
    for (const auto& [id, compiled] : m_rows) table[static_cast<std::size_t>(id)] = {&refreshCallback, compiled.get()};
}

}  // namespace dtm
