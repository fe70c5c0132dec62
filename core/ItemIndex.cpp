/*
 * Looks up catalogue rows at run time by id or by name, tests an item's kind, and finds a value's
 * position in a list. The name lookup uses a sorted copy of the catalogue names, which is built
 * once, on the first name lookup.
 */
#include "core/ItemIndex.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace dtm {

namespace {

const std::vector<std::pair<std::string_view, int32_t>>& namesSorted() {
    static const auto sorted = [] {
        std::vector<std::pair<std::string_view, int32_t>> v;
        v.reserve(kItemCount);
        for (const CatalogRow& row : kCatalog) v.emplace_back(row.name, row.id);
        // The pairs sort by name and then by id, so if a name were duplicated, `lower_bound` would
        // give the one with the lowest id.
        std::sort(v.begin(), v.end());
        return v;
    }();
    return sorted;
}

}  // namespace

const CatalogRow* findItem(int32_t id) {
    if (id < 1 || id > kItemCount) return nullptr;
    return &kCatalog[id - 1];
}

const CatalogRow* findItem(std::string_view name) {
    const auto& v = namesSorted();
    const auto it = std::lower_bound(v.begin(), v.end(), name,
                                     [](const auto& entry, std::string_view n) { return entry.first < n; });
    // `lower_bound` finds the first name that is not less than the one asked for, so the entry
    // found must still be checked for an exact match.
    if (it == v.end() || it->first != name) return nullptr;
    return findItem(it->second);
}

bool hasKind(int32_t id, enumDDObjectKind kind) {
    const CatalogRow* row = findItem(id);
    return row && row->kind == kind;
}

// Searches linearly and returns the index of the first match, or -1 when the value is not in the
// list or the list is empty.
int32_t positionInList(int32_t value, std::span<const int32_t> list) {
    const auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

}  // namespace dtm
