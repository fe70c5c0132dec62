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

// PA units, 133 (PaTbPrimaryValueUnit, PaAiOutScaleUnitsIndex).
inline constexpr EnumeratorRow kPaUnits[] = {
    {1995, kUserUnit},
    {1027, "mm\xB2"},
    {1025, "cm\xB2"},
    {1026, "dm\xB2"},
    {1023, "m\xB2"},
    {1031, "ft\xB2"},
    {1030, "in\xB2"},
    {1100, "g/cm\xB3"},
    {1097, "kg/m\xB3"},
    {1099, "kg/dm\xB3"},
    {1106, "US lb/in\xB3"},
    {1107, "US lb/ft\xB3"},
    {1013, "mm"},
    {1012, "cm"},
    {35584, "dm"},
    {1010, "m"},
    {1018, "ft"},
    {1019, "inch"},
    {1318, "g/s"},
    {1322, "kg/s"},
    {1323, "kg/min"},
    {1324, "kg/h"},
    {1326, "t/s"},
    {1327, "t/min"},
    {1328, "t/h"},
    {1329, "t/d"},
    {33280, "oz/s"},
    {33281, "oz/min"},
    {1330, "lb/s"},
    {1331, "lb/min"},
    {1332, "lb/h"},
    {1338, "ton/s"},
    {1339, "ton/min"},
    {1340, "ton/h"},
    {1341, "ton/d"},
    {1089, "g"},
    {1088, "kg"},
    {1092, "t"},
    {1093, "oz"},
    {1094, "lb"},
    {1096, "ton"},
    {1522, "Nm\xB3/s"},
    {1523, "Nm\xB3/min"},
    {1524, "Nm\xB3/h"},
    {1525, "Nm\xB3/d"},
    {1342, "%"},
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
    {1054, "s"},
    {1527, "Sm\xB3/s"},
    {1528, "Sm\xB3/min"},
    {1529, "Sm\xB3/h"},
    {1530, "Sm\xB3/d"},
    {33028, "SCFS"},
    {1360, "SCFM"},
    {1361, "SCFH"},
    {33031, "SCFD"},
    {1001, "\xB0" "C"},
    {1002, "\xB0" "F"},
    {1000, "K"},
    {1003, "R"},
    {36608, "Ndm\xB3"},
    {1521, "Nm\xB3"},
    {36352, "Sdm\xB3"},
    {1526, "Sm\xB3"},
    {36353, "SCI"},
    {1053, "SCF"},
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
    {33283, "Mgal"},
    {33541, "bbl"},
    {32768, "dm\xB3/s"},
    {32769, "dm\xB3/min"},
    {32770, "dm\xB3/h"},
    {1347, "m\xB3/s"},
    {1348, "m\xB3/min"},
    {1349, "m\xB3/h"},
    {1350, "m\xB3/day"},
    {1351, "l/s"},
    {1352, "l/min"},
    {1353, "l/h"},
    {32776, "hl/s"},
    {32777, "hl/min"},
    {32778, "hl/h"},
    {32779, "hl/day"},
    {1356, "ft\xB3/s"},
    {1357, "ft\xB3/min"},
    {1358, "ft\xB3/h"},
    {1359, "ft\xB3/day"},
    {32815, "ACFS"},
    {32785, "ACFM"},
    {32786, "ACFH"},
    {32787, "ACFD"},
    {32791, "ozf/s"},
    {32792, "ozf/min"},
    {1362, "USgal/s"},
    {1363, "USgal/min"},
    {1364, "USgal/h"},
    {1365, "USgal/day"},
    {1367, "ImpGl/s"},
    {1368, "ImpGl/min"},
    {1369, "ImpGl/h"},
    {1371, "bbl/s"},
    {1372, "bbl/min"},
    {1373, "bbl/h"},
    {1374, "bbl/d"},
    {1998, "Unknown"},
};

// Pressure units, 21 (Pressure1Unit, PaTbSecondaryValue1Unit, the level unit's pressure list).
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

// Height units, 7 (HeightUnit, the level unit's height list; HeightUnitEasy without the first).
inline constexpr EnumeratorRow kHeightUnits[] = {
    {1995, kUserUnit},
    {1013, "mm"},
    {1012, "cm"},
    {35584, "dm"},
    {1010, "m"},
    {1018, "ft"},
    {1019, "inch"},
};

// Mass units, 7 (MassUnit, the per-type totaliser mass units, the level, tank-content and
// totaliser units' mass list).
inline constexpr EnumeratorRow kMassUnits[] = {
    {1995, kUserUnit},
    {1089, "g"},
    {1088, "kg"},
    {1092, "t"},
    {1093, "oz"},
    {1094, "lb"},
    {1096, "ton"},
};

// Volume units, 12 (VolumeUnit, VirtualVolumeUnit, the level and tank-content units'
// volume list).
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

// Easy-setup output units, 24, without the user unit (OutUnitEasy, the level unit's
// output list).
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

// Totaliser volume units, 13 (the totaliser volume units, the totaliser units' volume list).
inline constexpr EnumeratorRow kTotalizerVolumeUnits[] = {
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
    {33283, "Mgal"},
    {33541, "bbl"},
};

// Standard volume units, 5 (the totaliser standard volume units and list).
inline constexpr EnumeratorRow kStandardVolumeUnits[] = {
    {1995, kUserUnit},
    {36352, "Sdm\xB3"},
    {1526, "Sm\xB3"},
    {36353, "SCI"},
    {1053, "SCF"},
};

// Norm volume units, 3 (the totaliser norm volume units and list).
inline constexpr EnumeratorRow kNormVolumeUnits[] = {
    {1995, kUserUnit},
    {36608, "Ndm\xB3"},
    {1521, "Nm\xB3"},
};

// Mass flow units, 18 (MassFlowUnit, the flow unit's mass flow list).
inline constexpr EnumeratorRow kMassFlowUnits[] = {
    {1995, kUserUnit},
    {1318, "g/s"},
    {1322, "kg/s"},
    {1323, "kg/min"},
    {1324, "kg/h"},
    {1326, "t/s"},
    {1327, "t/min"},
    {1328, "t/h"},
    {1329, "t/d"},
    {33280, "oz/s"},
    {33281, "oz/min"},
    {1330, "lb/s"},
    {1331, "lb/min"},
    {1332, "lb/h"},
    {1338, "ton/s"},
    {1339, "ton/min"},
    {1340, "ton/h"},
    {1341, "ton/d"},
};

// Volume flow units, 36 (VolumeFlowUnit, the flow unit's volume flow list).
inline constexpr EnumeratorRow kVolumeFlowUnits[] = {
    {1995, kUserUnit},
    {32768, "dm\xB3/s"},
    {32769, "dm\xB3/min"},
    {32770, "dm\xB3/h"},
    {1347, "m\xB3/s"},
    {1348, "m\xB3/min"},
    {1349, "m\xB3/h"},
    {1350, "m\xB3/day"},
    {1351, "l/s"},
    {1352, "l/min"},
    {1353, "l/h"},
    {32776, "hl/s"},
    {32777, "hl/min"},
    {32778, "hl/h"},
    {32779, "hl/day"},
    {1356, "ft\xB3/s"},
    {1357, "ft\xB3/min"},
    {1358, "ft\xB3/h"},
    {1359, "ft\xB3/day"},
    {32815, "ACFS"},
    {32785, "ACFM"},
    {32786, "ACFH"},
    {32787, "ACFD"},
    {32791, "ozf/s"},
    {32792, "ozf/min"},
    {1362, "USgal/s"},
    {1363, "USgal/min"},
    {1364, "USgal/h"},
    {1365, "USgal/day"},
    {1367, "ImpGl/s"},
    {1368, "ImpGl/min"},
    {1369, "ImpGl/h"},
    {1371, "bbl/s"},
    {1372, "bbl/min"},
    {1373, "bbl/h"},
    {1374, "bbl/d"},
};

// Norm flow units, 5 (NormFlowUnit, the flow unit's norm flow list).
inline constexpr EnumeratorRow kNormFlowUnits[] = {
    {1995, kUserUnit},
    {1522, "Nm\xB3/s"},
    {1523, "Nm\xB3/min"},
    {1524, "Nm\xB3/h"},
    {1525, "Nm\xB3/d"},
};

// Standard flow units, 9 (StandardFlowUnit, the flow unit's standard flow list).
inline constexpr EnumeratorRow kStandardFlowUnits[] = {
    {1995, kUserUnit},
    {1527, "Sm\xB3/s"},
    {1528, "Sm\xB3/min"},
    {1529, "Sm\xB3/h"},
    {1530, "Sm\xB3/d"},
    {33028, "SCFS"},
    {1360, "SCFM"},
    {1361, "SCFH"},
    {33031, "SCFD"},
};

// The percent unit alone (the level and tank-content units' percent list).
inline constexpr EnumeratorRow kPercentUnit[] = {
    {1342, "%"},
};

// No and Yes.
inline constexpr EnumeratorRow kNoYes[] = {
    {0, "|en|No|de|Nein|es|No|it|No|nl|Nee|fr|Non"},
    {1, "|en|Yes|de|Ja|es|Si|it|Si|nl|Ja|fr|Oui"},
};

// Abort and confirm: commands that act when confirmed.
inline constexpr EnumeratorRow kAbortConfirm[] = {
    {0, "|en|Abort|de|Abbrechen|es|Salir|it|Interrompi|nl|Afbreken|fr|Interrompre"},
    {1, "|en|Confirm|de|Uebernehmen|es|Confirmar|it|Confirma|nl|Overnemen|fr|Confirmer"},
};

// Wet and dry calibration (LevelAdjustMode, LevelAdjustModeEasy).
inline constexpr EnumeratorRow kWetDry[] = {
    {0, "|en|Wet|de|Nass|es|H\xFAmedo|it|Bagnata|nl|Nat|fr|Mouill\xE9"},
    {1, "|en|Dry|de|Trocken|es|Seco|it|Secco|nl|Droog|fr|Sec"},
};

// Data handling between the device and its memory module, 3.
inline constexpr EnumeratorRow kDataHandling[] = {
    {0, "|en|Abort|de|Abbrechen|es|Salir|it|Interrompi|nl|Afbreken|fr|Interrompre"},
    {1, "|en|Tessaly->Device|de|Tessaly->Ger\xE4t|es|Tessaly->Equipo|it|Tessaly->STRUM.|nl|Tessaly->Instr.|fr|Tessaly->App."},
    {2, "|en|Device->Tessaly|de|Ger\xE4t->Tessaly|es|Equipo->Tessaly|it|STRUM.->Tessaly|nl|Instr.->Tessaly|fr|App.->Tessaly"},
};

// The table editor's steps after a point is entered, 6.
inline constexpr EnumeratorRow kTableEditorSteps[] = {
    {0, "|en|Next Point|de|N\xE4" "chster Punkt|es|Siguiente l\xEDnea|it|Linea successiva|nl|Volgende punt|fr|Point suivant"},
    {1, "|en|Last Input Point|de|Vorheriger Punkt|es|Last Input Point|it|Ultimo val.imputato|nl|Vorige punt|fr|Derni\xE8re entr\xE9" "e"},
    {2, "|en|Accept input table|de|Tabelle \xFC" "bernehmen|es|Accept input table|it|Accetta tabell.dati|nl|Tabel overnemen|fr|Valider entr\xE9" "e"},
    {3, "|en|Abort|de|Abbrechen|es|Salir|it|Interrompi|nl|Afbreken|fr|Interrompre"},
    {4, "|en|Insert Point|de|Punkt einf\xFCgen|es|Insert Point|it|Insert Point|nl|Punt invoeren|fr|Ins\xE9rer Point"},
    {5, "|en|Delete Point|de|Punkt l\xF6schen|es|Delete Point|it|Delete Point|nl|Punt verwijderen|fr|Supprimer Point"},
};

// Linearisation types of the analog-input and transducer blocks, 5.
inline constexpr EnumeratorRow kLinearisationTypes[] = {
    {0, "|en|Linear|de|Linear|es|Lineal|it|Linear|nl|Linear|fr|Lineaire"},
    {1, "|en|Level linearrized|de|Level linearrized|es|Nivel linealizado|it|Level linearrized|nl|Niveau gelinearis.|fr|Niveau linearis\xE9"},
    {10, "|en|Flow|de|Durchfluss|es|Caudal|it|Portata|nl|Flow|fr|D\xE9" "bit"},
    {240, "|en|Level combined|de|Level combined|es|Nivel combinado|it|Level combined|nl|Niveau gecombineerd|fr|Niveau combin\xE9"},
    {241, "|en|%-Level combined|de|%-Level combined|es|% Nivel combinado|it|%-Level combined|nl|%-niveau gecombin.|fr|%-niveau combin\xE9"},
};

// Profile revisions, 1 (the profile revision of the blocks and of the
// converter's bus configuration).
inline constexpr EnumeratorRow kProfileRevisions[] = {
    {768, "3.0"},
};

// The number formats of the display's main line by their decimals, 6
// (DisplayMainlineFormat; AutomaticMainLineFormat before its automatic one).
inline constexpr EnumeratorRow kDecimalFormats[] = {
    {0, "x"},
    {1, "x.x"},
    {2, "x.xx"},
    {3, "x.xxx"},
    {4, "x.xxxx"},
    {5, "x.xxxxx"},
};

// Density units, 5 (DensityUnit, DensityUnitEasy, VirtualLevelUnitDensity).
inline constexpr EnumeratorRow kDensityUnits[] = {
    {1100, "g/cm\xB3"},
    {1097, "kg/m\xB3"},
    {1099, "kg/dm\xB3"},
    {1106, "US lb/in\xB3"},
    {1107, "US lb/ft\xB3"},
};

// --- Unit lists chosen by a unit-list selector ----------------------------

// LevelUnit's list by LSLevelUnit, in the order tested.
inline constexpr EnumeratorCase kLevelUnitLists[] = {
    {1, kVolumeUnits}, {2, kMassUnits}, {3, kPercentUnit}, {0, kHeightUnits}, {4, kEasyOutputUnits}, {5, kPressureUnits},
};

// TankContentUnit's list by LSTankContentUnit.
inline constexpr EnumeratorCase kTankContentUnitLists[] = {
    {0, kVolumeUnits}, {1, kMassUnits}, {2, kPercentUnit},
};

// FlowUnit's list by LSFLowUnit.
inline constexpr EnumeratorCase kFlowUnitLists[] = {
    {0, kMassFlowUnits}, {1, kVolumeFlowUnits}, {2, kNormFlowUnits}, {3, kStandardFlowUnits},
};

// Totalizer1Unit's and Totalizer2Unit's list by LSTotalizer1Unit.
inline constexpr EnumeratorCase kTotalizerUnitLists[] = {
    {0, kMassUnits}, {1, kTotalizerVolumeUnits}, {2, kNormVolumeUnits}, {3, kStandardVolumeUnits},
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

// Density: 15 g/cm3 in each density unit, keyed on the density unit's codes;
// any other code takes the kg/m3 bounds.
inline constexpr UnitRangeTable kDensityRange = {
    .units = kDensityUnits,
    .rows = {
        {1100, -15.0,      15.0},
        {1097, -15000.0,   15000.0},
        {1099, -15.0,      15.0},
        {1106, -0.5419095, 0.5419095},
        {1107, -936.42,    936.42},
    },
    .elseMinimum = -15000.0,
    .elseMaximum = 15000.0,
};

// Mass: 1e10 kg in each mass unit (the level's, tank content's and
// totalisers' mass lists); the user unit takes 1e10 itself.
inline constexpr UnitRangeTable kMassRange = {
    .units = kMassUnits,
    .rows = {
        {1995, -1e10,                1e10},
        {1089, -1e13,                1e13},
        {1088, -1e10,                1e10},
        {1092, -1e7,                 1e7},
        {1093, -3.5274e11,           3.5274e11},
        {1094, -22046199999.999996,  22046199999.999996},  // one step below 2.20462e10
        {1096, -9.84206e6,           9.84206e6},
    },
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};

// The easy-setup levels: every unit takes the else bounds +-1e10.
inline constexpr UnitRangeTable kEasyOutputRange = {
    .units = kEasyOutputUnits,
    .rows = {},
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};

// The PA unit tables: every one of the 133 positions of the PA unit list gives
// the same bounds as no position does, so the table has no rows of its own;
// the unit is still read once for each bound.
inline constexpr UnitRangeTable kPaUnitRange1e10 = {
    .units = kPaUnits,
    .rows = {},
    .elseMinimum = -1e10,
    .elseMaximum = 1e10,
};
inline constexpr UnitRangeTable kPaUnitRange1e8 = {
    .units = kPaUnits,
    .rows = {},
    .elseMinimum = -1e8,
    .elseMaximum = 1e8,
};

// clang-format on

}  // namespace dtm::lists
