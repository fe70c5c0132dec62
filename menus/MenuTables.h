#pragma once
// The rows of the parameter menus and the placeholder variable (ids 1338 to
// 1480, 1536 to 1539 and 1543).
#include <span>

#include "items/ItemFamilies.h"

namespace dtm {

// Root, Menu_OFFLINE_Root, the device set-up menus below them and the two
// print menus.
extern const std::span<const MenuRow> kEntryMenus;
// dummy_menu.
extern const std::span<const VariableRow> kPlaceholderVariables;
// The manufacturer view and the quick setup, online and offline.
extern const std::span<const MenuRow> kOperatingMenus;
// The settings branch, online and offline.
extern const std::span<const MenuRow> kSettingsMenus;
// The diagnostics branch, online and offline, and the tool menus.
extern const std::span<const MenuRow> kDiagnosticsMenus;
// The profile view and the physical block menus, online and offline.
extern const std::span<const MenuRow> kPhysicalBlockMenus;
// The transducer block menus, online and offline.
extern const std::span<const MenuRow> kTransducerBlockMenus;
// The analog-input block menus, online and offline.
extern const std::span<const MenuRow> kAnalogInputBlockMenus;

}  // namespace dtm
