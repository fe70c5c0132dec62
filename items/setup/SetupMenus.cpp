// The channel set-up menu of the bus configuration.
#include "items/setup/SetupTables.h"

namespace dtm {

namespace {

constexpr MenuRow kRows[] = {
    {.item = item::_ZVXGSD_channel_module_setup,
     .label = "Channel Module Setup",
     .access = eDDAccessOffline,
     .entries = {{item::_ZVXGSD_ChannelSetup01}, {item::_ZVXGSD_ChannelSetup02}, {item::_ZVXGSD_ChannelSetup03}}},
};

}  // namespace

const std::span<const MenuRow> kSetupMenus = kRows;

}  // namespace dtm
