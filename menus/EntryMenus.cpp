// The entry menus of the online and offline trees, the device set-up menus
// below them and the print menus.
#include "menus/MenuTables.h"

namespace dtm {

namespace {

constexpr MenuRow kRows[] = {
    {.item = item::Root,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = "Online  |fr|Exploitation  |de|Online  |kt|onnrainn",
     .entries = {{item::matrix_parameters_online}}},
    {.item = item::Menu_OFFLINE_Root,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = "|en|OFFLINE",
     .entries = {{item::matrix_parameters_offline}}},
    {.item = item::matrix_parameters_online,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = "Device setup  |fr|Config. instrument  |de|Ger\xE4te Einstellng  |kt|debaisu seltutoaltupu",
     .entries = {{item::QuickSetup_MENU}, {item::ManufactorView_MENU}, {item::ProfileView_MENU}}},
    {.item = item::matrix_parameters_offline,
     .labelForm = MenuLabelForm::AccessFirst,
     .label = "|en|Offline",
     .entries = {{item::QuickSetup_OFFLINEMENU}, {item::ManufactorView_OFFLINEMENU}, {item::ProfileView_OFFLINEMENU}}},
    {.item = item::menu_Print_Online,
     .labelForm = MenuLabelForm::OnceEmpty,
     .entries = {{item::QuickSetup_MENU}, {item::ManufactorView_MENU}, {item::ProfileView_MENU}}},
    {.item = item::menu_Print_Offline,
     .labelForm = MenuLabelForm::OnceEmpty,
     .entries = {{item::QuickSetup_OFFLINEMENU}, {item::ManufactorView_OFFLINEMENU}, {item::ProfileView_OFFLINEMENU}}},
};

// The placeholder variable: an integer without range, read only (its handling
// set after the type).
constexpr VariableRow kVariableRows[] = {
    {.item = item::dummy_menu,
     .handling = HandlingForm::ReadOnly,
     .size = 1,
     .formats = FormatForm::DefaultOnly,
     .order = kHandlingLate},
};
static_assert(checkVariableRows(kVariableRows));

}  // namespace

const std::span<const MenuRow> kEntryMenus = kRows;
const std::span<const VariableRow> kPlaceholderVariables = kVariableRows;

}  // namespace dtm
