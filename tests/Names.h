#pragma once
// Item names and ids of the catalogue for the tests.
#include <string>
#include <vector>

#include "core/ItemIndex.h"
#include "transactions/command_table.h"

namespace dtmtest {

inline std::string nameOf(int32_t id) {
    const dtm::CatalogRow* row = dtm::findItem(id);
    return row ? std::string(row->name) : std::string();
}
template <enumDDObjectKind Kind>
std::string nameOf(dtm::ItemOf<Kind> item) {
    return nameOf(item.id);
}

// The ids of a command's data items, in order.
inline std::vector<int32_t> dataItemIds(const dtm::CommandRow& row) {
    std::vector<int32_t> ids;
    for (dtm::VariableId v : row.dataItems) ids.push_back(v.id);
    return ids;
}

}  // namespace dtmtest
