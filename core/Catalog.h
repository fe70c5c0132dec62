#pragma once
// The item catalogue of the device description, known when the module is
// compiled: every item with its id, name and kind, variables with their type
// code and class mask; and one constant per item, `dtm::item::<name>`, through
// which every table and method body names its items. A name that is not an
// item of the catalogue, or an item of another kind than the place expects,
// does not compile.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ZVXPBE15StdLibCOM/DDEnums.h"

namespace dtm {

inline constexpr int32_t kItemCount = 1546;

struct CatalogRow {
    int32_t id;
    std::string_view name;
    enumDDObjectKind kind;
    int32_t typeCode;    // variables: enumDDVariableType; 0 for other kinds
    uint32_t classMask;  // variables: bit n stands for class number n; 0 for other kinds
};

// One row per item in ascending id: kCatalog[i].id == i + 1.
inline constexpr CatalogRow kCatalog[kItemCount] = {
#define DTM_ITEM(id, name, kind, type, mask) {id, #name, eDD##kind, type, mask},
#include "core/catalog_items.inc"
#undef DTM_ITEM
};

// An item of a given kind, by id. Each kind is a type of its own, so that a
// place that takes a method cannot be given a variable.
template <enumDDObjectKind Kind>
struct ItemOf {
    static constexpr enumDDObjectKind kind = Kind;
    int32_t id = 0;
    constexpr explicit operator bool() const { return id != 0; }
    friend constexpr bool operator==(ItemOf, ItemOf) = default;
};

using VariableId = ItemOf<eDDVariable>;
using CommandId = ItemOf<eDDCommand>;
using MenuId = ItemOf<eDDMenu>;
using MethodId = ItemOf<eDDMethod>;
using RefreshId = ItemOf<eDDRefresh>;
using UnitId = ItemOf<eDDUnit>;
using CollectionId = ItemOf<eDDCollection>;
using ItemArrayId = ItemOf<eDDItemArray>;
using BlockId = ItemOf<eDDBlock>;

// An item of any kind (menu entries, collection members, array elements).
struct ItemId {
    int32_t id = 0;
    constexpr ItemId() = default;
    template <enumDDObjectKind Kind>
    constexpr ItemId(ItemOf<Kind> item) : id(item.id) {}  // NOLINT(google-explicit-constructor)
    constexpr explicit operator bool() const { return id != 0; }
};

// The item constants, one per item, named as the item.
namespace item {
#define DTM_ITEM(id, name, kind, type, mask) inline constexpr ItemOf<eDD##kind> name{id};
#include "core/catalog_items.inc"
#undef DTM_ITEM
}  // namespace item

// The row of an item id, or null for an id outside 1 to 1546.
constexpr const CatalogRow* findItem(int32_t id) {
    if (id < 1 || id > kItemCount) return nullptr;
    return &kCatalog[id - 1];
}

constexpr bool isItemId(int32_t id) { return id >= 1 && id <= kItemCount; }

// The row of an item id (1 to 1546).
constexpr const CatalogRow& catalogRow(int32_t id) { return kCatalog[id - 1]; }

constexpr bool hasKind(int32_t id, enumDDObjectKind kind) { return isItemId(id) && catalogRow(id).kind == kind; }

// A table's rows by item id, found without a search: built by the compiler
// from a table whose rows name their item as `.item`, one row per item.
template <typename Row>
class RowIndex {
public:
    template <std::size_t N>
    constexpr explicit RowIndex(const Row (&rows)[N]) : m_rows(rows) {
        static_assert(N < 0x7fff);
        for (int16_t& row : m_index) row = -1;
        for (std::size_t i = 0; i < N; ++i) m_index[static_cast<std::size_t>(rows[i].item.id)] = static_cast<int16_t>(i);
    }
    // The row of an item id, null for an item without one.
    constexpr const Row* find(int32_t id) const {
        if (!isItemId(id)) return nullptr;
        const int16_t row = m_index[static_cast<std::size_t>(id)];
        return row < 0 ? nullptr : &m_rows[row];
    }

private:
    const Row* m_rows;
    int16_t m_index[kItemCount + 1] = {};
};

namespace detail {
constexpr bool catalogIsInIdOrder() {
    for (int32_t i = 0; i < kItemCount; ++i)
        if (kCatalog[i].id != i + 1) return false;
    return true;
}
}  // namespace detail
static_assert(detail::catalogIsInIdOrder(), "the catalogue lists every id from 1 to 1546 in ascending order");

}  // namespace dtm
