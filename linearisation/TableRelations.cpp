// The collection tree through which the shell's table editor finds the
// table, and the two arrays of the table's points. The editor binds to the
// collection names, member keys, member order and referenced items.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "linearisation/LinearisationTables.h"
#include "linearisation/TablePoints.h"

namespace dtm {

namespace {

// clang-format off
constexpr CollectionRow kCollections[] = {
    {.item = item::LinearisationTables,    .members = {{"DDLin_00", item::LinearisationArrays_00}}},
    {.item = item::LinearisationMethods,   .members = {{"DDLin_00", item::LinearisationMethods_00}}},
    {.item = item::LinearisationVariables, .members = {{"DDLin_00", item::LinearisationVariables_00}}},
    {.item = item::LinearisationMenus,     .members = {{"DDLin_00", item::LinearisationMenus_00}}},
    {.item = item::LinearisationArrays_00, .members = {{"DDLin_XValArr_00", item::XValue_00_00},
                                                       {"DDLin_YValArr_00", item::YValue_00_00}}},
    {.item = item::LinearisationMethods_00,   .members = {{"DDLin_00", item::LinearisationMethods_00_00}}},
    {.item = item::LinearisationVariables_00, .members = {{"DDLin_00", item::LinearisationVariables_00_00}}},
    {.item = item::LinearisationMenus_00,     .members = {{"DDLin_00", item::LinearisationMenu_00_00}}},
    {.item = item::LinearisationMethods_00_00, .members = {{"DDLin_WriteTable", item::WriteTableToDevice_00},
                                                           {"DDLin_ReadTable", item::ReadTableFromDevice_00}}},
    {.item = item::LinearisationVariables_00_00, .label = "Dip Table", .members = {
        {"DD_MassUnitUserValue",     item::MassUnitUserValue},
        {"DD_MassUnitScale",         item::MassUnitScale},
        {"DD_MassUnitText",          item::MassUnitText},
        {"DD_MassUnit",              item::MassUnit},
        {"DD_VolumeUnitUserValue",   item::VolumeUnitUserValue},
        {"DD_VolumeUnitScale",       item::VolumeUnitScale},
        {"DD_VolumeUnitText",        item::VolumeUnitText},
        {"DD_VolumeUnit",            item::VolumeUnit},
        {"DD_DistanceUnitUserValue", item::HeightUnitUserValue},
        {"DD_DistanceUnitScale",     item::HeightUnitScale},
        {"DD_DistanceUnitText",      item::HeightUnitText},
        {"DD_DistanceUnit",          item::HeightUnit},
        {"DD_PressureUnitUserValue", item::Pressure1UnitUserValue},
        {"DD_PressureUnitScale",     item::Pressure1UnitScale},
        {"DD_PressureUnitText",      item::Pressure1UnitText},
        {"DD_PressureUnit",          item::Pressure1Unit},
        {"DD_CombinedMeasurand",     item::MeasurandCombined},
        {"DD_LinearizedMeasurand",   item::MeasurandLinearized},
        {"DD_PressureLevelType",     item::LevelType},
        {"DDLin_TankID",             item::LevelTankDescription_LOCAL},
        {"DDLin_StatusCB",           item::StatusCallback_00},
        {"DDLin_Availability",       item::StatusCallback_00},
        {"DDLin_ProgressCB",         item::ProgressCallback_00},
        {"DDLin_TypeX",              item::LinTypeX_00},
        {"DDLin_TypeY",              item::LinTypeY_00},
        {"DDLin_TankList",           item::LinTankList_00},
        {"DDLin_TriggerModified",    item::parLocalTableModified},
        {"DD_QelDeviceType",         item::QelDeviceType},
        {"DD_QelDeviceVersion",      item::QelDeviceVersion},
        {"DD_QelDeviceNameShort",    item::QelDeviceNameShort},
        {"DD_QelDeviceNameLong",     item::QelDeviceNameLong},
        {"DD_QelDeviceTableID",      item::LinTable},
        {"DD_QelDeviceChannelID",    item::QelDeviceChannel1},
        {"DD_DeviceState",           item::ActualAlarmInfo_io},
        {"DD_Tag",                   item::phys_tag_desc},
        {"DD_OrderCode",             item::DeviceOrderCode},
        {"DD_DeviceAddress",         item::PaPbBusAddress},
        {"DD_DeviceSerialNumber",    item::ElectronicSerialNumber},
    }},
};
// clang-format on

// Element n of each array is point n, under the index n.
template <std::size_t... N>
constexpr ItemArrayRow kArrays[] = {
    {.item = item::XValue_00_00, .elements = {{static_cast<int32_t>(N), kTablePoints[N].x}...}},
    {.item = item::YValue_00_00, .elements = {{static_cast<int32_t>(N), kTablePoints[N].y}...}},
};

// The function parameter is what deduces the pack N... from an index_sequence object; kArrays is a
// variable template and cannot take that object itself.
template <std::size_t... N>
constexpr std::span<const ItemArrayRow> arraysOfPoints(std::index_sequence<N...>) {
    // Returns the matching kArrays instance: two ItemArrayRow objects, the X array first and the Y
    // array second. The span refers to that namespace-scope array, not to a local copy.
    return kArrays<N...>;
}

}  // namespace

// Publishes the collection rows in the order they are written: the four top collections, then
// their _00 children, then the method and variable member lists. Member keys are distinct within a
// row, but referenced items can repeat, as DDLin_StatusCB and DDLin_Availability both name
// StatusCallback_00.
const std::span<const CollectionRow> kLinearisationCollections = kCollections;
// make_index_sequence<32> yields 0 to 31, so each array gets 32 elements, each pairing index n
// with kTablePoints[n].x or .y. For example, element 7 of the Y array is {7, YValue07_00_00}.
// Changing kTablePointCount resizes both arrays without any edit here.
const std::span<const ItemArrayRow> kPointArrays = arraysOfPoints(std::make_index_sequence<kTablePointCount>());

}  // namespace dtm
