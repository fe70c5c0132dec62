// The functions the module exports by name, and its data-category table.
#include <array>
#include <cstdint>
#include <new>
#include <string>

#include "module/AttributeCalculation.h"
#include "module/ModuleInformation.h"
#include "module/ModuleTexts.h"
#include "platform/registry.h"

#define DTM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int32_t kCategoryCount = dtm::kItemCount + 1;

// One data category per item id: 3 for the bus-configuration variables 1 to
// 29, 4 for isOnline (1534), 0 for everything else.
constexpr std::array<uint16_t, kCategoryCount> makeDataCategories() {
    std::array<uint16_t, kCategoryCount> table{};
    for (int32_t id = 1; id <= 29; ++id) table[static_cast<std::size_t>(id)] = 3;
    table[1534] = 4;
    return table;
}

constexpr std::array<uint16_t, kCategoryCount> dataCategories = makeDataCategories();

const char* const kDtmKey = "SOFTWARE\\Zolvix\\PB\\DTMs\\E15";

bool setText(platform::HKEY key, const char* name, const CStrPP& text) {
    return platform::RegSetValueExA(key, name, 0, platform::REG_SZ, reinterpret_cast<const unsigned char*>(text.ptr()),
                                    static_cast<platform::DWORD>(text.Length() + 1)) == platform::ERROR_SUCCESS;
}

bool setNumber(platform::HKEY key, const char* name, uint32_t value) {
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    return platform::RegSetValueExA(key, name, 0, platform::REG_DWORD, bytes, 4) == platform::ERROR_SUCCESS;
}

}  // namespace

DTM_EXPORT CAttributeCalculationBase* GetAttributeCalculation() {
    return new (std::nothrow) CAttributeCalculation;
}

DTM_EXPORT void GetAttributeCalcDataCategory(const uint16_t** table, int32_t* count) {
    if (table) *table = dataCategories.data();
    if (count) *count = kCategoryCount;
}

DTM_EXPORT CModuleInformationBase* GetInformation() { return new (std::nothrow) CModuleInformation; }

// Each registration export changes the registry in one transaction: the key
// with all its values is written, or deleted, whole or not at all, even when
// the process is killed on the way. A key that cannot be created, opened or
// deleted, a value that cannot be written, and a change that cannot be
// committed are reported as SELFREG_E_CLASS, with the registry left as it
// was; 0 is success. Unregistering a module that is not registered succeeds.
DTM_EXPORT int32_t DllRegisterServer() {
    platform::RegistryTransaction transaction;
    platform::HKEY machine = nullptr;
    if (platform::RegConnectRegistryA(nullptr, platform::HKEY_LOCAL_MACHINE, &machine) != platform::ERROR_SUCCESS)
        return platform::SELFREG_E_CLASS;
    const std::string path = std::string(kDtmKey) + "\\" + dtm::deviceTypeName.str();
    platform::HKEY key = nullptr;
    platform::DWORD disposition = 0;
    bool written = false;
    if (platform::RegCreateKeyExA(machine, path.c_str(), 0, nullptr, platform::REG_OPTION_NON_VOLATILE,
                                  platform::KEY_WRITE, nullptr, &key, &disposition) == platform::ERROR_SUCCESS) {
        // In this order; after a failed one the transaction is lost anyway.
        written = setText(key, "DLLPATH", dtm::modulePath) && setText(key, "Description", dtm::deviceDescription) &&
                  setText(key, "TechnicalDescription", dtm::technicalDescription) &&
                  setNumber(key, "BottomBarStyle", 1) && setNumber(key, "WriteNotAvailableVariablesToDevice", 1);
        platform::RegCloseKey(key);
    }
    platform::RegCloseKey(machine);
    if (!written || transaction.commit() != platform::ERROR_SUCCESS) return platform::SELFREG_E_CLASS;
    return 0;
}

DTM_EXPORT int32_t DllUnregisterServer() {
    platform::RegistryTransaction transaction;
    platform::HKEY machine = nullptr;
    if (platform::RegConnectRegistryA(nullptr, platform::HKEY_LOCAL_MACHINE, &machine) != platform::ERROR_SUCCESS)
        return platform::SELFREG_E_CLASS;
    platform::HKEY key = nullptr;
    platform::LONG rc = platform::RegOpenKeyExA(machine, kDtmKey, 0, platform::KEY_WRITE, &key);
    if (rc == platform::ERROR_SUCCESS) {
        rc = platform::RegDeleteKeyA(key, dtm::deviceTypeName.ptr());
        platform::RegCloseKey(key);
    }
    platform::RegCloseKey(machine);
    // An absent key, or an absent parent, leaves nothing to delete.
    const bool gone = rc == platform::ERROR_SUCCESS || rc == platform::ERROR_FILE_NOT_FOUND;
    if (!gone || transaction.commit() != platform::ERROR_SUCCESS) return platform::SELFREG_E_CLASS;
    return 0;
}
