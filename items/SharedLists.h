#pragma once
// Enumerator lists and unit range tables that several items share, each
// written once. A list is the enumerators of a unit variable in list order
// (the order in which they are added); a range table keys its rows on the
// positions of the list it names.
#include "items/VariableFamily.h"

namespace dtm::lists {

// The description of the user unit, code 1995.
inline constexpr const char kUserUnit[] =
    "|en|User unit|de|Benutzereinheit|es|Unidad usuario|it|Limiti Utente|nl|Eenheid|fr|Unit\xE9 utilisateur";

// clang-format off

// Off and On.
inline constexpr EnumeratorRow kOffOn[] = {
    {0, "|en|Off|de|Aus|es|Apagado|it|Off|nl|Uit|fr|Arr\xEAt"},
    {1, "|en|On|de|An|es|Encendido|it|On|nl|Aan|fr|Marche"},
};

// Pressure units, 21 (Pressure1Unit and the level unit's pressure list).
inline constexpr EnumeratorRow kPressureUnits[] = {
    {1995, kUserUnit},
    {1138, "mbar"},
    {1137, "bar"},
    {1149, "mmH2O"},
    {34575, "mH2O"},
    {1152, "ftH2O"},
    {1146, "inH2O"},
    {1130, "Pa"},
    {1136, "hPa"},
    {1133, "kPa"},
    {1132, "MPa"},
    {1141, "psi"},
    {1157, "mmHg"},
    {1155, "inHg"},
    {1139, "Torr"},
    {1144, "g/cm\xB2"},
    {1145, "kg/cm\xB2"},
    {34664, "lb/ft\xB2"},
    {1140, "atm"},
    {34574, "gf/cm\xB2"},
    {34573, "kgf/cm\xB2"},
};

// Temperature units, 4 (TemperatureUnit).
inline constexpr EnumeratorRow kTemperatureUnits[] = {
    {1001, "\xB0" "C"},
    {1002, "\xB0" "F"},
    {1000, "K"},
    {1003, "R"},
};

// Volume units, 12 (VolumeUnit, the level and tank-content units' volume
// list, VirtualVolumeUnit).
inline constexpr EnumeratorRow kVolumeUnits[] = {
    {1995, kUserUnit},
    {1038, "l"},
    {1041, "hl"},
    {1036, "cm\xB3"},
    {1035, "dm\xB3"},
    {1034, "m\xB3"},
    {33548, "m\xB3" "E\xB3"},
    {1043, "ft\xB3"},
    {33549, "ft\xB3" "E\xB3"},
    {1048, "gal"},
    {1049, "Igal"},
    {33541, "bbl"},
};

// Easy-setup output units, 24, without the user unit (OutUnitEasy, the level
// unit's output list).
inline constexpr EnumeratorRow kEasyOutputUnits[] = {
    {1012, "cm"},
    {1036, "cm\xB3"},
    {35584, "dm"},
    {1035, "dm\xB3"},
    {1018, "ft"},
    {1043, "ft\xB3"},
    {33549, "ft\xB3" "E\xB3"},
    {1089, "g"},
    {1041, "hl"},
    {1049, "Igal"},
    {1019, "inch"},
    {1088, "kg"},
    {1038, "l"},
    {1094, "lb"},
    {1096, "ton"},
    {1010, "m"},
    {1034, "m\xB3"},
    {33548, "m\xB3" "E\xB3"},
    {1013, "mm"},
    {1093, "oz"},
    {1342, "%"},
    {1092, "t"},
    {1048, "gal"},
    {33541, "bbl"},
};

// --- Unit range tables --------------------------------------------------

// Pressure: about +-1e10 Pa in each pressure unit (fixed constants, not
// conversions; the user unit and Pa take 1e10 itself).
inline constexpr UnitRangeTable kPressureRange = {
    .units = kPressureUnits,
    .rows = {
        // code     minimum                maximum
        {1995,  -1e10,                 1e10},
        {1138,  -1e8,                  1e8},
        {1137,  -100000.00000000001,   100000.00000000001},
        {1149,  -1.01973e9,            1.01973e9},
        {34575, -1019730.0,            1019730.0},
        {1152,  -3345600.0,            3345600.0},
        {1146,  -4.01477e7,            4.01477e7},
        {1130,  -1e10,                 1e10},
        {1136,  -1e8,                  1e8},
        {1133,  -1e7,                  1e7},
        {1132,  -10000.0,              10000.0},
        {1141,  -1450330.0,            1450330.0},
        {1157,  -7.5006e7,             7.5006e7},
        {1155,  -2953000.0,            2953000.0},
        {1139,  -7.5006e7,             7.5006e7},
        {1144,  -1.01973e8,            1.01973e8},
        {1145,  -101973.0,             101973.0},
        {34664, -208853999.99999997,   208853999.99999997},
        {1140,  -98692.7,              98692.7},
        {34574, -1.01973e8,            1.01973e8},
        {34573, -101973.0,             101973.0},
    },
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};

// Temperature: -1e10 K to 1e10 K in each temperature unit.
inline constexpr UnitRangeTable kTemperatureRange = {
    .units = kTemperatureUnits,
    .rows = {
        {1001, -10000000273.15, 9999999726.85},
        {1002, -18000000459.67, 17999999540.33},
        {1000, -10000000000.0,  10000000000.0},
        {1003, -18000000000.0,  18000000000.0},
    },
    .elseMinimum = -10000000000.0,
    .elseMaximum = 10000000000.0,
};

// The easy-setup levels: every unit takes the else bounds +-1e10.
inline constexpr UnitRangeTable kEasyOutputRange = {
    .units = kEasyOutputUnits,
    .rows = {},
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};

// clang-format on

}  // namespace dtm::lists
