// The functions the module exports by name, and its data-category table.
//
// They are the module's only exports (see exports.map), and no exception
// leaves any of them: a C caller could not catch it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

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

constexpr char kDtmKey[] = "SOFTWARE\\Zolvix\\PB\\DTMs\\E15";

// "parent\name", made when the module is compiled.
template <std::size_t P, std::size_t N>
constexpr std::array<char, P + N> subKeyPath(const char (&parent)[P], const char (&name)[N]) {
    std::array<char, P + N> path{};
    std::size_t i = 0;
    for (std::size_t j = 0; j + 1 < P; ++j) path[i++] = parent[j];
    path[i++] = '\\';
    for (std::size_t j = 0; j + 1 < N; ++j) path[i++] = name[j];
    path[i] = '\0';
    return path;
}

// The module's own key: the last component is the whole device type name,
// blanks and slashes included.
constexpr auto kModuleKey = subKeyPath(kDtmKey, dtm::deviceTypeName);

// A text value with its terminating zero.
platform::LONG setText(platform::HKEY key, const char* name, const char* text, std::size_t length) {
    return platform::RegSetValueExA(key, name, 0, platform::REG_SZ, reinterpret_cast<const unsigned char*>(text),
                                    static_cast<platform::DWORD>(length + 1));
}

template <std::size_t N>
platform::LONG setText(platform::HKEY key, const char* name, const char (&text)[N]) {
    return setText(key, name, text, N - 1);
}

platform::LONG setNumber(platform::HKEY key, const char* name, uint32_t value) {
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    return platform::RegSetValueExA(key, name, 0, platform::REG_DWORD, bytes, 4);
}

// A registry handle, closed on every way out.
class OpenKey {
public:
    OpenKey() = default;
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() { close(); }
    platform::HKEY* out() { return &m_key; }
    platform::HKEY get() const { return m_key; }
    void close() {
        if (m_key) platform::RegCloseKey(m_key);
        m_key = nullptr;
    }

private:
    platform::HKEY m_key = nullptr;
};

// The export's result for a registry call that failed.
int32_t failureOf(platform::LONG rc) {
    return rc == platform::ERROR_NOT_ENOUGH_MEMORY ? platform::E_OUTOFMEMORY : platform::SELFREG_E_CLASS;
}

// The export's result for its commit's.
int32_t resultOf(platform::LONG committed) {
    if (committed == platform::ERROR_SUCCESS) return 0;
    if (committed == platform::ERROR_CHANGE_NOT_CONFIRMED) return platform::SELFREG_S_NOT_CONFIRMED;
    return failureOf(committed);
}

// Runs a registration export's work. An exception ends it with the
// transaction scope rolled back: E_OUTOFMEMORY when memory ran out,
// SELFREG_E_CLASS for anything else (a failure all the same, never taken
// for success).
template <typename Work>
int32_t registryExport(Work work) noexcept {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return platform::E_OUTOFMEMORY;
    } catch (...) {
        return platform::SELFREG_E_CLASS;
    }
}

}  // namespace

// The two factories answer null when memory runs out. Nothing else can fail
// in them; if it did, noexcept would end the process rather than hide it.
DTM_EXPORT CAttributeCalculationBase* GetAttributeCalculation() noexcept {
    try {
        return new CAttributeCalculation;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

DTM_EXPORT void GetAttributeCalcDataCategory(const uint16_t** table, int32_t* count) noexcept {
    if (table) *table = dataCategories.data();
    if (count) *count = kCategoryCount;
}

DTM_EXPORT CModuleInformationBase* GetInformation() noexcept {
    try {
        return new CModuleInformation;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Each registration export changes the registry in one transaction: the key
// with all its values is written, or deleted, whole or not at all, even when
// the process is killed on the way. 0 is success. Memory that runs out (in
// the export itself or in a registry call) gives E_OUTOFMEMORY; a key that
// cannot be created, opened or deleted, a value that cannot be written, a
// change that cannot be committed, and a module that could not learn its own
// path (it would register an empty one) give SELFREG_E_CLASS. On these
// failures the change is not in the registry (see SELFREG_E_CLASS for the
// one case where that cannot be told). A commit that failed past its commit
// point has made the change, which the disk did not confirm: that gives
// SELFREG_S_NOT_CONFIRMED, a success code. Unregistering a module that is
// not registered succeeds.
DTM_EXPORT int32_t DllRegisterServer() noexcept {
    return registryExport([]() -> int32_t {
        if (dtm::modulePath.Length() == 0) return platform::SELFREG_E_CLASS;
        platform::RegistryTransaction transaction;
        OpenKey machine;
        platform::LONG rc = platform::RegConnectRegistryA(nullptr, platform::HKEY_LOCAL_MACHINE, machine.out());
        if (rc != platform::ERROR_SUCCESS) return failureOf(rc);
        {
            OpenKey key;
            platform::DWORD disposition = 0;
            rc = platform::RegCreateKeyExA(machine.get(), kModuleKey.data(), 0, nullptr,
                                           platform::REG_OPTION_NON_VOLATILE, platform::KEY_WRITE, nullptr, key.out(),
                                           &disposition);
            // In this order, up to the first that fails: the transaction is
            // not committed then.
            if (rc == platform::ERROR_SUCCESS)
                rc = setText(key.get(), "DLLPATH", dtm::modulePath.ptr(),
                             static_cast<std::size_t>(dtm::modulePath.Length()));
            if (rc == platform::ERROR_SUCCESS) rc = setText(key.get(), "Description", dtm::deviceDescription);
            if (rc == platform::ERROR_SUCCESS)
                rc = setText(key.get(), "TechnicalDescription", dtm::technicalDescription);
            if (rc == platform::ERROR_SUCCESS) rc = setNumber(key.get(), "BottomBarStyle", 1);
            if (rc == platform::ERROR_SUCCESS) rc = setNumber(key.get(), "WriteNotAvailableVariablesToDevice", 1);
        }
        machine.close();
        if (rc != platform::ERROR_SUCCESS) return failureOf(rc);
        return resultOf(transaction.commit());
    });
}

DTM_EXPORT int32_t DllUnregisterServer() noexcept {
    return registryExport([]() -> int32_t {
        platform::RegistryTransaction transaction;
        OpenKey machine;
        platform::LONG rc = platform::RegConnectRegistryA(nullptr, platform::HKEY_LOCAL_MACHINE, machine.out());
        if (rc != platform::ERROR_SUCCESS) return failureOf(rc);
        {
            OpenKey key;
            rc = platform::RegOpenKeyExA(machine.get(), kDtmKey, 0, platform::KEY_WRITE, key.out());
            if (rc == platform::ERROR_SUCCESS) rc = platform::RegDeleteKeyA(key.get(), dtm::deviceTypeName);
        }
        machine.close();
        // An absent key, or an absent parent, leaves nothing to delete.
        if (rc == platform::ERROR_FILE_NOT_FOUND) rc = platform::ERROR_SUCCESS;
        if (rc != platform::ERROR_SUCCESS) return failureOf(rc);
        return resultOf(transaction.commit());
    });
}
