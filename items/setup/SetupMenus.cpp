// The channel set-up menu of the bus configuration.
#include "items/setup/SetupTables.h"

namespace dtm {

const MenuRow kSetupMenus[] = {
    {.id = 30, .name = "_ZVXGSD_channel_module_setup", .labelForm = MenuLabelForm::LabelThenAccess,
     .label = "Channel Module Setup", .access = eDDAccessOffline,
     .entries = {{"_ZVXGSD_ChannelSetup01"}, {"_ZVXGSD_ChannelSetup02"}, {"_ZVXGSD_ChannelSetup03"}}},
};
const std::size_t kSetupMenuCount = std::size(kSetupMenus);

}  // namespace dtm
