#pragma once
// The rows of the diagnosis, sensor-limit and limit-alarm items (ids 262 to
// 343), and what their tables share.
#include <span>

#include "items/ItemFamilies.h"

namespace dtm {

namespace diagnosis {

// Writable while the device is unlocked (3) or service unlocked (4).
inline constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;
// A service parameter: writable while the device is service unlocked alone.
inline constexpr Condition kServiceUnlocked = "StatusLocking == 4"_when;

// clang-format off

// The entries that open the material and connection lists of the transducer
// block (also the process connection materials): not used, unknown, special.
inline constexpr const char kNotUsed[] =
    "|en|Not used|de|Nicht benutzt|es|No utilizado|it|Non usato|nl|Niet gebruikt|fr|Non utililis\xE9";
inline constexpr const char kUnknown[] =
    "|en|Unknown|de|Unbekannt|es|Desconocido|it|Sconosciuto|nl|Onbekend|fr|Non d\xE9" "fini";
inline constexpr const char kSpecial[] =
    "|en|Special|de|Spezial|es|Especial|it|Speciale|nl|Speciaal|fr|Sp\xE9" "cial";

inline constexpr EnumeratorRow kNotUsedUnknownSpecial[] = {
    {250, kNotUsed},
    {252, kUnknown},
    {253, kSpecial},
};

// clang-format on

}  // namespace diagnosis

// The primary, trimmed and secondary values, the sensor's pressure and
// temperature limits and the electronics temperatures (from 262 to 316).
extern const std::span<const VariableRow> kMeasuredValueVariables;

// The diagnosis words, the sensor identification and the process seal and
// connection (from 264 to 338).
extern const std::span<const VariableRow> kSensorDataVariables;

// The members of the four limit-alarm records and of the simulation record
// (from 311 to 343).
extern const std::span<const VariableRow> kAlarmRecordVariables;

}  // namespace dtm
