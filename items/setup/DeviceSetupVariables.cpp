// The rows of items 130 to 180: physical-block set-up and revisions, sensor
// data, resettable temperature and pressure extremes, the module's service
// switch and the local display settings.
#include "items/setup/SetupTables.h"
#include "items/SharedLists.h"

#include <iterator>

namespace dtm {

namespace {

// Writable while the device is unlocked or service-unlocked.
constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;

// Conditional rows are writable only under kUnlocked, ReadOnly rows carry no condition, and the
// ReadWrite print and display rows are writable with no lock test. Each maximum extreme defaults
// to a large negative value and each minimum to a large positive one. In the main-line content
// list, value 4 appears twice under conditions split by ConfigurationType, so at most one Level
// entry is offered. For example, with OperatingMode 1, ConfigurationType 0 and LevelType 2, both
// the second 4 and the 5 are offered; with ConfigurationType 1, only the first 4 is offered and 5
// is not.
constexpr VariableRow kRows[] = {
    {.item = item::PaPbUpDownCtrlParameter,
     .label = "|en|UP/DOWNLOAD CTRL|de|UP/DOWNLOAD CTRL|fr|CTRL UP/DOWNLOAD|it|UP/DOWNLOAD CTRL|es|CTRL CARGA/DESC.|nl|UP/DOWNLOAD CTRL", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
    // Default: 31 blanks.
    {.item = item::PaPbUpdownParameter,
     .label = "|en|UP/DOWN PARAM|de|UP/DOWN PARAM|fr|PARAMET.UP/DOWN|it|UP/DOWN PARAM|es|PARAM. SUBIR/BAJ|nl|UP/DOWN PARAM", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 32,
     .defaultValue = text("                               ")},
    {.item = item::PaPbErrorSimulationMode,
     .label = "|en|SIM. MESSAGES|de|SIM. MELDUNGEN|fr|SIM. ALARMES|it|SIM. MESSAGGI|es|MODO SIMULACI\xD3N|nl|SIM. ALARMEN", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumeratorList = lists::kOffOn},
    {.item = item::PaPbInputValueUnitText,
     .label = "|en|UNIT TEXT|de|UNIT TEXT|fr|TEXTE UNITE|it|UNIT TEXT|es|TEXTO UNIDAD|nl|UNIT TEXT", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 8,
     .defaultValue = text("________")},
    {.item = item::SoftwareRevisionBuildNr,
     .label = "|en|SW BUILD NR.|de|SW BUILD NR.|fr|SW BUILD NR.|it|SW BUILD NR.|es|SW BUILD NR.|nl|SW BUILD NR.", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(999)),
     .defaultValue = integer(1)},
    {.item = item::VirtualLevelUnitDensity,
     .label = "|en|DENSITY UNIT|de|EINHEIT DICHTE|es|UNIDAD DENSIDAD|it|UNITA' DENSITA'|nl|DICHTHEID EENH.|fr|UNIT\xC9 DENSIT\xC9", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(1099), .maxEnumIndex = 0, .enumeratorList = lists::kDensityUnits},
    // Default: "4.00.xx" and 9 blanks.
    {.item = item::PaPbSoftwareRevision,
     .label = "|en|SOFTWARE VERSION|de|SOFTWARE VERSION|es|VERSI\xD3N SOFTWARE|it|VERS. SOFTWARE|nl|SOFTWARE VERSIE|fr|VERSION SOFTWARE", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 16,
     .defaultValue = text("4.00.xx         ")},
    // Default: "HW_REVISION" and 5 blanks.
    {.item = item::PaPbHardwareRevision,
     .label = "|en|HARDWARE REV.|de|HARDWARE REV.|es|REV. HARDWARE|it|REV. HARDWARE|nl|HARDWARE REV.|fr|VERSION HARDWARE", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 16,
     .defaultValue = text("HW_REVISION     ")},
    {.item = item::PaTbSensorFillFluid,
     .label = "|en|FILLING FLUID|de|F\xDCLL\xD6L|es|ACEITE RELLENO|it|OLIO RIEMPIMENTO|nl|VUL OLIE|fr|HUILE REMPLISSA.", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2,
     .defaultValue = integer(252), .maxEnumIndex = 0,
     .enumerators = {
         {253, "|en|Special|de|Spezial|es|Especial|it|Speciale|nl|Speciaal|fr|Sp\xE9" "cial"},
         {41103, "|en|Without|de|Ohne|es|Sin|it|Senza|nl|Geen|fr|Sans"},
         {41089, "|en|Silicon oil|de|Silikon\xF6l|es|Aceite silicona|it|Olio Siliconico|nl|Siliconen olie|fr|Huile silicone"},
         {41088, "|en|Vegetable oil|de|Pflanzen\xF6l|es|Aceite vegetal|it|Olio vegetale|nl|Plant. Olie|fr|Huile v\xE9g\xE9tale"},
         {41092, "|en|High temp. Oil|de|Hochtemperatur\xF6l|es|Aceite alta temp.|it|OLIO ALTA TEMP.|nl|High temp oil|fr|Huile haute temp."},
         {41091, "|en|Inert oil|de|Inertes \xD6l|es|Aceite inerte|it|Olio inerte|nl|Inert oil|fr|Huile inerte"},
         {41090, "|en|Mineral oil|de|Mineral\xF6l|es|Aceite mineral|it|Olio minerale|nl|Mineral oil|fr|Huile min\xE9rale"},
         {252, "|en|Unknown|de|Unbekannt|es|Desconocido|it|Sconosciuto|nl|Onbekend|fr|Non d\xE9" "fini"}}},
    {.item = item::PaSensorSerialNumber,
     .label = "|en|SENSOR SER. No.|de|SERIENNR SENSOR|es|N. SERIE SENSOR|it|N. SERIE SENS.|nl|SERIENR. SENSOR|fr|N\xB0 S\xC9RIE CELLULE", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 4, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(-1)),
     .defaultValue = integer(0)},
    {.item = item::PaTbTemperature1MaxResetable,
     .label = "|en|MAX. MEAS.TEMP.|de|MAXIMALE TEMP.|es|TEMP MAXIMA|it|TEMP. MASSIMA|nl|MAXIMALE TEMP.|fr|TEMP. MAX", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = unitRange(item::TemperatureUnit, lists::kTemperatureRange),
     .defaultValue = real(-100000000.0)},
    {.item = item::PaTbTemperature1MinResetable,
     .label = "|en|MIN. MEAS.TEMP.|de|MINIMALE TEMP.|es|TEMP. MIN.MEDIDA|it|TEMP. MINIMA|nl|MINIMALE TEMP.|fr|TEMP. MINI", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = unitRange(item::TemperatureUnit, lists::kTemperatureRange),
     .defaultValue = real(1000000000.0)},
    {.item = item::PaTbPressure1MaxResetable,
     .label = "|en|MAX. MEAS.PRESS.|de|MAXIMALER DRUCK|es|PRESI\xD3N  M\xC1XIMA|it|PRESS. MASSIMA|nl|MAXIMALE DRUK|fr|PRESSION  MAX", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange),
     .defaultValue = real(-1e8)},
    {.item = item::PaTbPressure1MinResetable,
     .label = "|en|MIN. MEAS.PRESS.|de|MINIMALER DRUCK|es|MIN. MEAS.PRESS.|it|PRESS.  MINIMA|nl|MINIMALE DRUK|fr|PRESSION  MINI", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".7f",
     .range = unitRange(item::Pressure1Unit, lists::kPressureRange),
     .defaultValue = real(1e9)},
    {.item = item::PrintActivate,
     .label = "", .help = "", .handling = HandlingForm::ReadWrite,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)),
     .defaultValue = integer(0)},
    {.item = item::DisplayLanguage,
     .label = "|en|LANGUAGE|de|SPRACHE|es|IDIOMA|it|LINGUA|nl|TAAL|fr|LANGUE", .help = "", .handling = HandlingForm::ReadWrite,
     .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "English"},
         {1, "Deutsch"},
         {2, "Fran\xE7" "ais"},
         {3, "Italiano"},
         {4, "Espa\xF1ol"},
         {5, "Nederlands"},
         {6, "????  (JPN)"},
         {7, "?? (CHS)"}}},
    {.item = item::DisplayContrast,
     .label = "|en|DISPLAY CONTRAST|de|KONTRAST ANZEIGE|es|CONTRASTE INDI.|it|CONTRAS. DISPLAY|nl|CONTRAST DISPLAY|fr|CONTRASTE AFFICH", .help = "", .handling = HandlingForm::ReadWrite,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(4), integer(13)),
     .defaultValue = integer(8)},
    {.item = item::DisplayAlternatingValues,
     .label = "|en|ALTERNATE DATA|de|ANZ ALTERNIEREND|es|INDIC. ALTERNAN.|it|DISPLAY ALTERN.|nl|DISPLAY ALTERN.|fr|AFFICH. ALTERNE", .help = "", .handling = HandlingForm::ReadWrite,
     .size = 1,
     .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumeratorList = lists::kOffOn},
    // The main line offers only the values the measuring configuration
    // allows; each condition is worked out just before its entry.
    {.item = item::DisplayMainlineContent,
     .label = "|en|MAIN LINE CONT.|de|INHALT HAUPTZEIL|es|CONT. L\xCDNEA PRIN|it|CONT. RIGA PRINC|nl|INHOUD HFD.REGEL|fr|CONT. LIGNE PRIN", .help = "", .handling = HandlingForm::ReadWrite,
     .size = 1,
     .maxEnumIndex = 9,
     .enumerators = {
         {0, "|en|Measured value(PV)|de|Hauptmesswert(PV)|fr|Valeur Mesur\xE9" "e(PV)|it|Valore misura (PV)"},
         {1, "|en|Measured Value(%)|de|Hauptmesswert(%)|fr|Valeur Mesur\xE9" "e(%)|it|Valore Mesura(%)"},
         {2, "|en|Pressure|de|Druck|fr|Pression|it|Pressione"},
         {3, "|en|Flow|de|Durchfluss|fr|D\xE9" "bit|it|Portata", "", "OperatingMode == 2"_when},
         {4, "|en|Level|de|F\xFCllstand|fr|Niveau|it|Livello", "",
          "OperatingMode == 1 && (ConfigurationType == 1 || ConfigurationType == 2)"_when},
         {4, "|en|Level|de|F\xFCllstand|fr|Niveau|it|Livello", "",
          "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 0 || LevelType == 2)"_when},
         {5, "|en|Tank content|de|Tankinhalt|fr|Contenu cuve|it|Contenuto serbatoio", "",
          "OperatingMode == 1 && ConfigurationType == 0 && (LevelType == 1 || LevelType == 2)"_when},
         {6, "|en|Temperature|de|Temperatur|fr|Temp\xE9rature|it|Temperatura"},
         {7, "|en|Error Number|de|Fehlernummer|fr|Num\xE9ro erreur|it|Numero error"},
         {8, "|en|Totaliser 1|de|Summenz\xE4hler 1|fr|Totalisateur 1|it|Totalizzatore 1", "", "OperatingMode == 2"_when},
         {9, "|en|Totaliser 2|de|Summenz\xE4hler 2|fr|Totalisateur 2|it|Totalizzatore 2", "", {}, true}}},
    {.item = item::DisplayMainlineFormat,
     .label = "|en|MAIN LINE FORMAT|de|FORMAT HAUPTZEIL|fr|FMAT LIGNE PRINC|it|FORM. RIGA PRINC|es|FORM L\xCDNEA PRI.|nl|INHOUD HOOFDR.", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1,
     .defaultValue = integer(2), .maxEnumIndex = 0,
     .enumeratorList = lists::kDecimalFormats},
};

// checkVariableRows runs at compile time over every row of kRows, so any edit to a label, range,
// default or enumerator here is checked when this file builds. A row the check rejects fails the
// build instead of reaching addVariables at registration.
static_assert(checkVariableRows(kRows));

}  // namespace

// Exposed through the extern span declared in SetupTables.h, and the array lives for the whole
// run, so the span never dangles. addSetupItems hands it to addVariables right after
// kSetupVariables, so ids 130 to 180 are added after ids 1 to 129.
const std::span<const VariableRow> kDeviceSetupVariables = kRows;

}  // namespace dtm
