// The table editor's menu: units, tank description, the table methods, status
// and progress, then the X and Y value of every point in point order.
#include <cstddef>
#include <utility>

#include "linearisation/LinearisationTables.h"
#include "linearisation/TablePoints.h"

namespace dtm {

namespace {

// Entry k of the point entries: the X value of point k / 2 for even k, its Y
// value for odd k.
constexpr ItemId pointEntry(std::size_t k) {
    const TablePoint& point = kTablePoints[k / 2];
    return k % 2 == 0 ? ItemId(point.x) : ItemId(point.y);
}

template <std::size_t... K>
constexpr MenuRow kMenus[] = {
    {.item = item::LinearisationMenu_00_00, .labelForm = MenuLabelForm::AccessFirst, .label = "LinMenu_00_00",
     .access = eDDAccessOffline,
     .entries = {{item::MassUnit}, {item::VolumeUnit}, {item::HeightUnit}, {item::LevelTankDescription_LOCAL},
                 {item::ReadTableFromDevice_00}, {item::WriteTableToDevice_00}, {item::StatusCallback_00},
                 {item::ProgressCallback_00}, {item::LevelUnit}, {item::TankContentUnit}, {pointEntry(K)}...}},
};

template <std::size_t... K>
constexpr std::span<const MenuRow> menusWithPoints(std::index_sequence<K...>) {
    return kMenus<K...>;
}

}  // namespace

const std::span<const MenuRow> kLinearisationMenus = menusWithPoints(std::make_index_sequence<2 * kTablePointCount>());

}  // namespace dtm
