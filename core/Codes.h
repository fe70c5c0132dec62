#pragma once
// Codes of the software lock that several places of the description compare
// with or write, each written once. Conditions name them by their formula
// names (`SWLock == ServiceCode`), method bodies by their constants.
#include <cstdint>
#include <string_view>

namespace dtm::codes {

// SWLock: the service unlock, which also opens the service parameters.
inline constexpr int32_t kService = 40693;
// SWLock: the unlock code.
inline constexpr int32_t kUnlock = 8026;

struct NamedCode {
    std::string_view name;
    int32_t value;
};

// The names under which conditions may use the codes.
inline constexpr NamedCode kNamed[] = {
    {"ServiceCode", kService},
    {"UnlockCode", kUnlock},
};

}  // namespace dtm::codes
