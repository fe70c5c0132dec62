// The refresh relations of the data-handling shadow and of the unit
// updates, and the memory-module collection.
#include "transfer/TransferTables.h"

namespace dtm {

namespace {

using namespace item;

// clang-format off
constexpr RefreshRow kRefreshRows[] = {
    // relation                               reread                                changed, in order
    {DatHandling_DIAGNOSTIC_refresh,          {OperatingMode, DownloadOverwriteSelection}, {DatHandling_DIAGNOSTIC}},
    {update_VirtualLevelUnitDensity_refresh,  {VirtualLevelAdjustDensity},          {DensityUnit, DensityUnitEasy}},
    {update_FlowUnits_refresh,                {FlowUnit},                           {FlowType}},
    {update_MassFlowUnit_refresh,             {FlowUnit, PaTbPrimaryValueUnit},     {MassFlowUnit}},
    {update_NormFlowUnit_refresh,             {FlowUnit, PaTbPrimaryValueUnit},     {NormFlowUnit}},
    {update_VolumeFlowUnit_refresh,           {FlowUnit, PaTbPrimaryValueUnit},     {VolumeFlowUnit}},
    {update_StandardFlowUnit_refresh,         {FlowUnit, PaTbPrimaryValueUnit},     {StandardFlowUnit}},
    // No method of this name: a change of the mode or the configuration has
    // the primary value unit read again.
    {update_PaTbPrimaryValueUnit_refresh,     {PaTbPrimaryValueUnit},               {OperatingMode, ConfigurationType}},
};

constexpr const char kQel[] = "Qel compatibility";

// The items of the memory module and the device's identity, by key.
// (Resets stand before downloads.)
constexpr CollectionRow kCollectionRows[] = {
    {.item = TessalyVariables,
     .label = "Tessaly specific variables",
     .members = {
         {"DD_DatStatus",          TessalyAvailable,   "Tessaly available",     "Tessaly available"},
         {"DD_DeviceState",        ActualAlarmInfo_io, "device state",          "device state"},
         {"DD_Tag",                PaPbTagDesc,        "device tag",            "device tag"},
         {"DD_OrderCode",          DeviceOrderCode,    "order code",            "order code"},
         {"DD_DeviceAddress",      PaPbBusAddress,     "polling address",       "polling address"},
         {"DD_DeviceSerialNumber", DeviceSerialNumber, "serialnumber",          "serialnumber"},
         {"DD_EventIDs",           TessalyEventIDs,    "Tessaly Events",        "Tessaly Events"},
         {"DD_ResetIDs",           TessalyResetIDs,    "Tessaly Resets",        "Tessaly Resets"},
         {"DD_DownloadIDs",        TessalyDownloadIDs, "Tessaly Downloads",     "Tessaly Downloads"},
         {"DD_QelDeviceType",      QelDeviceType,      "Qel Device Type",       kQel},
         {"DD_QelDeviceVersion",   QelDeviceVersion,   "Qel Device Version",    kQel},
         {"DD_QelDeviceNameLong",  QelDeviceNameLong,  "Qel Device Long Name",  kQel},
         {"DD_QelDeviceNameShort", QelDeviceNameShort, "Qel Device Short Name", kQel},
     }},
};
// clang-format on

}  // namespace

const std::span<const RefreshRow> kTransferRefreshRelations = kRefreshRows;
const std::span<const CollectionRow> kTransferCollections = kCollectionRows;

}  // namespace dtm
