// Unit range tables: per position of the unit variable's enumerator list,
// the minimum and the maximum of a float in that unit; the else bounds
// apply when the looked-up value matches no position.
#include "items/RangeTables.h"

#include <cstdint>
#include <iterator>

namespace dtm {

namespace {

// Enumerator values (unit codes) of Pressure1Unit, in list order.
constexpr int32_t kPressureUnitCodes[] = {
    1995, 1138, 1137, 1149, 34575, 1152, 1146,
    1130, 1136, 1133, 1132, 1141, 1157, 1155,
    1139, 1144, 1145, 34664, 1140, 34574, 34573,
};

// Pressure: about +-1e10 Pa in each unit of Pressure1Unit (fixed constants,
// not conversions; the user unit and Pa take 1e10 itself).
constexpr double kPressureMinimums[] = {
    -1e10,                //  0 user unit (1995)
    -1e8,                 //  1 mbar (1138)
    -100000.00000000001,  //  2 bar (1137)
    -1.01973e9,           //  3 mmH2O (1149)
    -1019730.0,           //  4 mH2O (34575)
    -3345600.0,           //  5 ftH2O (1152)
    -4.01477e7,           //  6 inH2O (1146)
    -1e10,                //  7 Pa (1130)
    -1e8,                 //  8 hPa (1136)
    -1e7,                 //  9 kPa (1133)
    -10000.0,             // 10 MPa (1132)
    -1450330.0,           // 11 psi (1141)
    -7.5006e7,            // 12 mmHg (1157)
    -2953000.0,           // 13 inHg (1155)
    -7.5006e7,            // 14 Torr (1139)
    -1.01973e8,           // 15 g/cm^2 (1144)
    -101973.0,            // 16 kg/cm^2 (1145)
    -208853999.99999997,  // 17 lb/ft^2 (34664)
    -98692.7,             // 18 atm (1140)
    -1.01973e8,           // 19 gf/cm^2 (34574)
    -101973.0,            // 20 kgf/cm^2 (34573)
};
constexpr double kPressureMaximums[] = {
    1e10,                //  0 user unit (1995)
    1e8,                 //  1 mbar (1138)
    100000.00000000001,  //  2 bar (1137)
    1.01973e9,           //  3 mmH2O (1149)
    1019730.0,           //  4 mH2O (34575)
    3345600.0,           //  5 ftH2O (1152)
    4.01477e7,           //  6 inH2O (1146)
    1e10,                //  7 Pa (1130)
    1e8,                 //  8 hPa (1136)
    1e7,                 //  9 kPa (1133)
    10000.0,             // 10 MPa (1132)
    1450330.0,           // 11 psi (1141)
    7.5006e7,            // 12 mmHg (1157)
    2953000.0,           // 13 inHg (1155)
    7.5006e7,            // 14 Torr (1139)
    1.01973e8,           // 15 g/cm^2 (1144)
    101973.0,            // 16 kg/cm^2 (1145)
    208853999.99999997,  // 17 lb/ft^2 (34664)
    98692.7,             // 18 atm (1140)
    1.01973e8,           // 19 gf/cm^2 (34574)
    101973.0,            // 20 kgf/cm^2 (34573)
};

// Enumerator values (unit codes) of TemperatureUnit, in list order.
constexpr int32_t kTemperatureUnitCodes[] = {1001, 1002, 1000, 1003};

// Temperature: -1e10 K to 1e10 K in each unit of TemperatureUnit.
constexpr double kTemperatureMinimums[] = {
    -10000000273.15,  // 0 degrees Celsius (1001)
    -18000000459.67,  // 1 degrees Fahrenheit (1002)
    -10000000000.0,   // 2 kelvin (1000)
    -18000000000.0,   // 3 degrees Rankine (1003)
};
constexpr double kTemperatureMaximums[] = {
    9999999726.85,   // 0 degrees Celsius (1001)
    17999999540.33,  // 1 degrees Fahrenheit (1002)
    10000000000.0,   // 2 kelvin (1000)
    18000000000.0,   // 3 degrees Rankine (1003)
};

static_assert(std::size(kPressureUnitCodes) == 21 && std::size(kPressureMinimums) == 21 &&
              std::size(kPressureMaximums) == 21);
static_assert(std::size(kTemperatureUnitCodes) == 4 && std::size(kTemperatureMinimums) == 4 &&
              std::size(kTemperatureMaximums) == 4);

}  // namespace

const UnitRangeTable kPressureRange = {"Pressure1Unit", kPressureUnitCodes, kPressureMinimums,
                                       kPressureMaximums, -1e10, 1e10};
const UnitRangeTable kTemperatureRange = {"TemperatureUnit", kTemperatureUnitCodes,
                                          kTemperatureMinimums, kTemperatureMaximums,
                                          -10000000000.0, 10000000000.0};

namespace {

// Enumerator values (unit codes) of OutUnitEasy, in list order; every
// position takes +-1e10.
constexpr int32_t kOutUnitEasyCodes[] = {
    1012, 1036, 35584, 1035, 1018, 1043, 33549, 1089,
    1041, 1049, 1019, 1088, 1038, 1094, 1096, 1010,
    1034, 33548, 1013, 1093, 1342, 1092, 1048, 33541
};
constexpr double kOutUnitEasyMinimums[] = {
    -1e10, -1e10, -1e10, -1e10, -1e10, -1e10, -1e10, -1e10,
    -1e10, -1e10, -1e10, -1e10, -1e10, -1e10, -1e10, -1e10,
    -1e10, -1e10, -1e10, -1e10, -1e10, -1e10, -1e10, -1e10
};
constexpr double kOutUnitEasyMaximums[] = {
    1e10, 1e10, 1e10, 1e10, 1e10, 1e10, 1e10, 1e10,
    1e10, 1e10, 1e10, 1e10, 1e10, 1e10, 1e10, 1e10,
    1e10, 1e10, 1e10, 1e10, 1e10, 1e10, 1e10, 1e10
};
}  // namespace

const UnitRangeTable kOutUnitEasyRange = {.unitVariable = "OutUnitEasy",
                                          .unitCodes = kOutUnitEasyCodes,
                                          .minimums = kOutUnitEasyMinimums,
                                          .maximums = kOutUnitEasyMaximums,
                                          .elseMinimum = -1e10,
                                          .elseMaximum = 1e10};


}  // namespace dtm
