/*
 * Answers the shell's questions about the module, each with a newly allocated CStrPP: constants
 * and paths are copied, menu names are found by role, special item names by index, and keys are
 * read from a table that holds only its end mark.
 */
#include "module/ModuleInformation.h"

#include <iterator>

#include "module/ModuleTexts.h"

namespace dtm {

namespace {

// This device type has no keys: the table holds only its end mark.
const KeyValueEntry kKeyValues[] = {{"", ""}};

struct MenuRole {
    int role;
    const char* menu;
};

// Roles are sparse and several share a menu: 6, 14 and 10007 all give menuObserveTrend.
const MenuRole kMenusByRole[] = {
    {0, "Menu_Read_from_Device"},
    {1, "Menu_Write_to_Device"},
    {2, "Root"},
    {4, "Menu_OFFLINE_Root"},
    {6, "menuObserveTrend"},
    {8, "Simulation_DTM_MENU"},
    {9, "Diagnosis_DTM_MENU"},
    {14, "menuObserveTrend"},
    {15, "__ZVX__CommunicationMenu"},
    {10003, "Reset_DTM_MENU"},
    {10004, "Lockunlock_DTM_MENU"},
    {10007, "menuObserveTrend"},
};

const char* const kSpecialItems[] = {"__ZVX__CommunicationMenu", "__ZVX__BusAddress", "phys_tag_desc"};

}  // namespace

}  // namespace dtm

// Every answer is a new text made in one step, so that nothing is lost when
// memory runs out on the way: the exception passes to the shell.
CStrPP* CModuleInformation::getManufacturerName() { return new CStrPP(dtm::manufacturerName); }
CStrPP* CModuleInformation::getDeviceTypeName() { return new CStrPP(dtm::deviceTypeName); }
CStrPP* CModuleInformation::getDescription() { return new CStrPP(dtm::deviceDescription); }
CStrPP* CModuleInformation::getHtmlFileName() { return new CStrPP(dtm::htmlFileName); }

// A linear search takes the first matching role; a role absent from the table, such as 3, gives
// the empty text.
CStrPP* CModuleInformation::getMenuName(int role) {
    const char* menu = "";
    for (const auto& entry : dtm::kMenusByRole) {
        if (entry.role == role) {
            menu = entry.menu;
            break;
        }
    }
    return new CStrPP(menu);
}

// The table's first entry is its end mark, so the key list is empty and any key's value is the
// empty text.
CStrPP* CModuleInformation::getKeyList() { return new CStrPP(dtm::keyListOf(dtm::kKeyValues)); }

CStrPP* CModuleInformation::getKeyValue(const CStrPP& key) {
    return new CStrPP(dtm::keyValueOf(dtm::kKeyValues, key));
}

// Only 0 to 2 name an item: index 1 gives __ZVX__BusAddress, while -1 or 3 give the empty text.
CStrPP* CModuleInformation::getSpecialItemName(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(dtm::kSpecialItems))) return new CStrPP;
    return new CStrPP(dtm::kSpecialItems[index]);
}

// Copied on each call, so it is empty when the start-up could not learn the path.
CStrPP* CModuleInformation::getModuleBasePath() { return new CStrPP(dtm::moduleBasePath); }
CStrPP* CModuleInformation::getModulePath() { return new CStrPP(dtm::modulePath); }
CStrPP* CModuleInformation::getVersionLabel() { return new CStrPP(dtm::versionLabel); }
CStrPP* CModuleInformation::getFileVersion() { return new CStrPP(dtm::fileVersion); }
CStrPP* CModuleInformation::getSecondaryVersion() { return new CStrPP(dtm::secondaryVersion); }
CStrPP* CModuleInformation::getTechnicalDescription() { return new CStrPP(dtm::technicalDescription); }
CStrPP* CModuleInformation::getGenerationTime() { return new CStrPP(dtm::generationTime); }
