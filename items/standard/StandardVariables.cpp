// The rows of the block standard parameters and bus items (ids 781 to 894),
// in ascending id: the standard parameters of the three blocks, the analog-
// input block's channel, filter time, fail-safe and alarm parameters, the
// physical block's identification, description and cyclic-value items, the
// transducer block's table operation code, and the two PA unit codes.
#include <iterator>
#include <span>

#include "items/SharedLists.h"
#include "items/standard/StandardTables.h"

namespace dtm {

namespace {

// Write access: while the device is unlocked (3) or service unlocked (4).
constexpr Condition kUnlocked = "StatusLocking == 3 || StatusLocking == 4"_when;

// clang-format off

// The labels of the standard parameters, alike in the three blocks.
constexpr const char* kStRevLabel = "|en|ST_REV|de|ST_REV|es|REVISI\xD3N ST.|it|ST_REV|nl|ST_REV|fr|REVISION ST";
// Shared by the tag rows of the analog-input, physical and transducer blocks, each 32 characters
// with default k32Underscores. Only the physical block's row adds a PostEdit action; it runs
// post_edit_PaPbTagDesc, which copies the edited tag into phys_tag_desc and commits.
constexpr const char* kTagDescLabel = "|en|TAG DESCRIPTOR|de|TAG DESCRIPTOR|es|DESCRIP. TAG|it|TAG DESCRIPTOR|nl|TAG DESCRIPTOR|fr|DESCRIPTION REP.";
// Shared by the three strategy rows. Each is 2 bytes, edited as 5u over 0 to 65535, defaults to 0
// and is writable only under kUnlocked.
constexpr const char* kStrategyLabel = "|en|STRATEGY|de|STRATEGY|es|ESTRATEGIA|it|STRATEGY|nl|STRATEGY|fr|STRATEGIE";
// Shared by the three alert-key rows. Each is 1 byte, edited as 3u over 0 to 255, defaults to 0
// and is writable under kUnlocked.
constexpr const char* kAlertKeyLabel = "|en|ALERT_KEY|de|ALERT_KEY|es|ALERT KEY|it|ALERT_KEY|nl|ALERT_KEY|fr|CLE ALERTE";
// Shared by the three target-mode rows, all defaulting to 8. The analog-input row lists all of
// kTargetModes (8, 16 and 128), while the physical and transducer rows take
// std::span(kTargetModes).first(1), the first entry alone. That entry must stay {8, Auto}, or
// those two rows would offer a value other than their default.
constexpr const char* kTargetModeLabel = "|en|TARGET_MODE|de|TARGET_MODE|es|MODO OBJETIVO|it|TARGET_MODE|nl|TARGET_MODE|fr|MODE CIBLE";

// Target modes: the analog-input block offers all three, the physical and
// transducer blocks Auto alone.
constexpr EnumeratorRow kTargetModes[] = {
    {8, "|en|Automatic (Auto)|de|Automatic (Auto)|es|Autom\xE1tico (Auto)|it|Automatic (Auto)|nl|Automatic (Auto)|fr|Automatique (Auto)"},
    {16, "|en|Manual (Man)|de|Manual (Man)|es|Manual (Man)|it|Manual (Man)|nl|Manual (Man)|fr|Manuel (Manu)"},
    {128, "|en|Out of Service O/S|de|Out of Service O/S|es|Fuera de servicio|it|Fuori Servizio O/S|nl|Out of Service O/S|fr|Hors service HS"},
};

// clang-format on

// String defaults at their full length.
constexpr char k32Underscores[] = "________________________________";
// Default of the two 16-byte text rows, the analog-input unit text and the physical block's
// install date; 16 underscores plus the terminating NUL make 17 bytes.
constexpr char k16Underscores[] = "________________";
// Default of the read-only device certification row, padded with blanks to 32 characters to match
// its size.
constexpr char kCertification[] = "Ex-Schutz                       ";
// Default of the read-only profile revision row, also padded with blanks to 32 characters.
constexpr char kProfileRevision[] = "3.0                             ";
// sizeof counts the terminating NUL, so 33 means exactly 32 visible characters, the size of every
// row these strings fill. k32Underscores serves the three tag descriptors, the descriptor and the
// user description. Dropping one padding blank from kCertification would make its size 32 and stop
// the build here.
static_assert(sizeof k32Underscores == 33 && sizeof kCertification == 33 && sizeof kProfileRevision == 33);
// The same check for the 16-byte rows: 16 underscores plus the NUL.
static_assert(sizeof k16Underscores == 17);

// The outer ends of the alarm limits: the double nearest 3.40282e38, a
// little below the largest single-precision value.
constexpr double kLimitEnd = 3.40282e38;

// clang-format off
constexpr VariableRow kRows[] = {
    // Analog-input block (slot 1): standard parameters.
    {.item = item::PaAiStRevision,
     .label = kStRevLabel, .help = "", .handling = HandlingForm::ReadOnly, .size = 2,
     .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaAiTagDesc,
     .label = kTagDescLabel, .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 32, .defaultValue = text(k32Underscores)},
    {.item = item::PaAiStrategy,
     .label = kStrategyLabel, .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaAiAlertKey,
     .label = kAlertKeyLabel, .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(0)},
    {.item = item::PaAiTargetMode,
     .label = kTargetModeLabel, .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 1, .defaultValue = integer(8), .maxEnumIndex = 0,
     .enumeratorList = kTargetModes},

    // Channel and filter time.
    {.item = item::PaAiChannel,
     .label = "|en|CHANNEL|de|CHANNEL|es|CANAL|it|CHANNEL|nl|CHANNEL|fr|VOIE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked, .size = 2,
     .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(274), integer(274)), .defaultValue = integer(274)},
    {.item = item::PaAiPvFtime,
     .label = "|en|PV_FTIME|de|PV_FTIME|es|PV FTIME|it|PV_FTIME|nl|PV_FTIME|fr|PV_FTIME",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".1f",
     .range = bounds(real(0.0), real(999.0)),
     .defaultValue = real(0.0),
     .constantUnit = "|en|s"},

    // Fail-safe value and type; the value's range follows the output-scale
    // unit, which is read once for each bound.
    {.item = item::PaAiFsafeValue,
     .label = "|en|FSAFE_VALUE|de|FSAFE_VALUE|es|VALOR F-SEGURO|it|FSAFE_VALUE|nl|FSAFE_VALUE|fr|VALEUR SECURITE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = unitRange(item::PaAiOutScaleUnitsIndex, lists::kPaUnitRange1e10),
     .defaultValue = real(0.0)},
    {.item = item::PaAiFsafeType,
     .label = "|en|FSAFE_TYPE|de|FSAFE_TYPE|es|TIPO F-SEGURO|it|FSAFE_TYPE|nl|FSAFE_TYPE|fr|TYPE SECURITE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(1), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|FSave Value|de|FSave Value|es|FSave Value|it|Valore Fsave|nl|FSave Value|fr|FSave Value"},
         {1, "|en|Last valid OutValue|de|Letzt. g\xFCltige Wert|es|Last valid OutValue|it|Ultimo Val. Usc. Va|nl|Laatste geld.waarde|fr|derni\xE8re Val.valide"},
         {2, "|en|Status bad|de|Status schlecht|es|Malo del estado|it|Male di condizione|nl|Slechte status|fr|Status bad"},
     }},

    // Alarm hysteresis and limits. Each limit lies between its neighbours'
    // current values, read where each bound is set and passed on as the shell
    // reports them (an inverted pair stays inverted); the outer ends are
    // constants.
    {.item = item::PaAiAlarmHys,
     .label = "|en|ALARM_HYS|de|ALARM_HYS|es|ALARMA HISTERES.|it|ALARM_HYS|nl|ALARM_HYS|fr|HYSTER.ALARME",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f",
     .range = unitRange(item::PaAiOutScaleUnitsIndex, lists::kPaUnitRange1e10),
     .defaultValue = real(0.5)},
    {.item = item::PaAiHiHiLim,
     .label = "|en|HI_HI_LIM|de|HI_HI_LIM|es|L\xCDMITE MUY ALTO|it|HI_HI_LIM|nl|HI_HI_LIM|fr|LIMITE HAUT.HAUT",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f", .displayFormat = "e",
     .range = bounds(valueOf(item::PaAiHiLim), real(kLimitEnd)),
     .defaultValue = real(kLimitEnd)},
    {.item = item::PaAiHiLim,
     .label = "|en|HI_LIM|de|HI_LIM|es|L\xCDMITE ALTO|it|HI_LIM|nl|HI_LIM|fr|LIMITE HAUTE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f", .displayFormat = "e",
     .range = bounds(valueOf(item::PaAiLoLim), valueOf(item::PaAiHiHiLim)),
     .defaultValue = real(kLimitEnd)},
    {.item = item::PaAiLoLim,
     .label = "|en|LO_LIM|de|LO_LIM|es|L\xCDMITE BAJO|it|LO_LIM|nl|LO_LIM|fr|ALARME BASSE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f", .displayFormat = "e",
     .range = bounds(valueOf(item::PaAiLoLoLim), valueOf(item::PaAiHiLim)),
     .defaultValue = real(-kLimitEnd)},
    {.item = item::PaAiLoLoLim,
     .label = "|en|LO_LO_LIM|de|LO_LO_LIM|es|L\xCDMITE MUY BAJA|it|LO_LO_LIM|nl|LO_LO_LIM|fr|LIMITE BAS.BAS.",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .formats = FormatForm::EditThenDisplay, .format = ".4f", .displayFormat = "e",
     .range = bounds(real(-kLimitEnd), valueOf(item::PaAiLoLim)),
     .defaultValue = real(-kLimitEnd)},

    // Output unit text.
    {.item = item::PaAiOutUnitText,
     .label = "|en|UNIT_TEXT|de|UNIT_TEXT|es|TEXTO UNIDAD|it|UNIT_TEXT|nl|UNIT TEXT|fr|TEXTE UNITE",
     .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 16,
     .defaultValue = text(k16Underscores)},

    // Physical block (slot 0): standard parameters; an edited tag is copied to
    // its shadow variable.
    {.item = item::PaPbStRevision,
     .label = kStRevLabel, .help = "", .handling = HandlingForm::ReadOnly, .size = 2,
     .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaPbTagDesc,
     .label = kTagDescLabel, .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 32, .defaultValue = text(k32Underscores),
     .actions = {{ActionList::PostEdit, {{.then = {item::post_edit_PaPbTagDesc}}}}}},
    {.item = item::PaPbStrategy,
     .label = kStrategyLabel, .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaPbAlertKey,
     .label = kAlertKeyLabel, .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(0)},
    {.item = item::PaPbTargetMode,
     .label = kTargetModeLabel, .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 1, .defaultValue = integer(8), .maxEnumIndex = 0,
     .enumeratorList = std::span(kTargetModes).first(1)},

    // Identification and description; strings keep their full padded length.
    {.item = item::PaPbDeviceCertification,
     .label = "|en|DEV_CERTIFIC.|de|DEV_CERTIFIC.|es|CERTIF EQUIPO|it|DEV_CERTIFIC.|nl|DEV_CERTIFIC.|fr|CERTIF.APPAREIL",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 32,
     .defaultValue = text(kCertification)},
    {.item = item::PaPbDescriptor,
     .label = "|en|ADDITIONAL INFO.|de|BESCHREIBUNG|es|DESCR. PUNT. MED|it|DESCR PUNTI DI M|nl|EXTRA MEETP.INFO|fr|INFO.ADDITIONNEL",
     .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 32,
     .defaultValue = text(k32Underscores)},
    {.item = item::PaPbUserDescription,
     .label = "|en|USER DESCRIPTION|de|BEN.BESCHREIBUNG|es|DESCRIP. USUARIO|it|USER DESCRIPTION|nl|USER DESCRIPTION|fr|DESCRIP.UTILISAT",
     .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 32,
     .defaultValue = text(k32Underscores)},
    {.item = item::PaPbDeviceInstalDate,
     .label = "|en|DEV_INSTALL_DATE|de|DEV_INSTALL_DATE|es|FECHA INSTAL. EQ|it|DEV_INSTALL_DATE|nl|DEV_INSTALL_DATE|fr|DATE INSTAL.APP.",
     .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 16,
     .defaultValue = text(k16Underscores)},
    {.item = item::PaPbIdentNumberSelector,
     .label = "|en|IDENT NUMBER SEL|de|IDENTNUMM. AUSW.|es|SEL. N\xDAM. IDENT.|it|IDENT_NUMBER_SEL|nl|IDENT_NUMMER_SEL|fr|SEL.NBRE IDENTIF",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "0x9700"},
         {1, "0x1541/1542/154D"},
         {128, "0x1501/1504/1503"},
     }},

    // Unit-to-bus switch: writing it runs the update of the output-scale unit.
    {.item = item::PaPbPaSetUnitToBus,
     .label = "|en|SET UNIT TO BUS|de|SETZE EINH. OUT|es|DIREC. UNID. BUS|it|SET_UNIT_TO_BUS|nl|SET_UNIT_TO_BUS|fr|SEL.UNIT AU BUS",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumeratorList = lists::kAbortConfirm,
     .actions = {{ActionList::PostWrite, {{.then = {item::update_PaPbPaSetUnitToBus}}}}}},

    // Cyclic-value selections and the PA ident number.
    {.item = item::PaPbPaSelectV0h0,
     .label = "|en|SEL.DISPLAY VAL.|de|W\xC4HLE ANZ. WERT|es|SELECCIONAR V0H0|it|SEL.DISPLAY VAL.|nl|SEL.DISPLAY VAL.|fr|SEL.DISPLAY VAL.",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Measured value(PV)|de|Hauptmesswert(PV)|es|Valor medido (PV)|it|Valore misura (PV)|nl|Meetwaarde(PV)|fr|Valeur Mesur\xE9" "e(PV)"},
         {1, "|en|PA Input Value|de|PA Eingangswert|es|Entrada valores PA|it|PA Input Value|nl|PA Input Value|fr|Valeur d'entr\xE9" "e PA"},
     }},
    {.item = item::PaPbPaSelectSecondCyclicValue,
     .label = "|en|2ND CYCLIC VALUE|de|2. ZYKL. WERT|es|2\xBA VALOR C\xCD" "CLICO|it|2ND CYCLIC VALUE|nl|2ND_CYCLIC_VALUE|fr|2ND VALEUR CYCLI",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Temperature|de|Temperatur|es|Temperatura|it|Temperatura|nl|Temperatuur|fr|Temp\xE9rature"},
         {1, "|en|Sensor Value|de|Sensor Value|es|Valor del sensor|it|Sensor Value|nl|Sensor Value|fr|Valeur cellule"},
         {2, "|en|Trimmed Value|de|Trimmed Value|es|Valor Trim|it|Trimmed Value|nl|Trimmed Value|fr|Valeur suivie"},
         {3, "|en|Secondary Value 1|de|Secondary Value 1|es|Valor secundario 1|it|Secondary Value 1|nl|Secondary Value 1|fr|Valeur secondaire 1"},
     }},
    {.item = item::PaPbPaIdentNumber,
     .label = "|en|IDENT_NUMBER|de|IDENT_NUMBER|es|N\xDAMERO IDENTIDAD|it|IDENT_NUMBER|nl|IDENT_NUMMER|fr|NBRE IDENTIF.",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 2,
     .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(5442)},
    {.item = item::PaPbPaSelectThirdCyclicValue,
     .label = "|en|SEL_3RD_CYCL_VAL|de|3. ZYKL. WERT|es|SELECCI\xD3N TERCER|it|SEL_3RD_CYCL_VAL|nl|SEL_3RD_CYCL_VAL|fr|SEL.3EME VAL.CYC",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumerators = {
         {0, "|en|Totaliser 1|de|Summenz\xE4hler 1|es|Totalizador 1|it|Totalizzatore 1|nl|Teller 1|fr|Totalisateur 1"},
         {1, "|en|Totaliser 2|de|Summenz\xE4hler 2|es|Totalizador 2|it|Totalizzatore 2|nl|Teller 2|fr|Totalisateur 2"},
     }},

    // Transducer block (slot 2): standard parameters.
    {.item = item::PaTbStRevision,
     .label = kStRevLabel, .help = "", .handling = HandlingForm::ReadOnly, .size = 2,
     .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaTbTagDesc,
     .label = kTagDescLabel, .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 32, .defaultValue = text(k32Underscores)},
    {.item = item::PaTbStrategy,
     .label = kStrategyLabel, .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)), .defaultValue = integer(0)},
    {.item = item::PaTbAlertKey,
     .label = kAlertKeyLabel, .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(0)},
    {.item = item::PaTbTargetMode,
     .label = kTargetModeLabel, .help = "", .handling = HandlingForm::Conditional,
     .writeCondition = kUnlocked, .size = 1, .defaultValue = integer(8), .maxEnumIndex = 0,
     .enumeratorList = std::span(kTargetModes).first(1)},

    // Table editor operation code.
    {.item = item::PaTbTabOpcode,
     .label = "|en|TABLE EDITOR|de|TABELLENEDITOR|es|EDITOR DE TABLA|it|EDITOR DI TABELL|nl|TABEL EDITOR|fr|\xC9" "DITEUR TABLE",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 1, .defaultValue = integer(0), .maxEnumIndex = 0,
     .enumeratorList = lists::kTableEditorSteps},

    // The two PA unit codes, both offering the whole PA unit list.
    {.item = item::PaTbPrimaryValueUnit,
     .label = "|en|PRIM_VALUE_UNIT|de|PRIM_VALUE_UNIT|fr|UNITE VAL.PRIM.|it|PRIM_VALUE_UNIT|es|UND. VALOR PRIM.|nl|PRIM_VALUE_UNIT",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2, .defaultValue = integer(1138), .maxEnumIndex = 0, .enumeratorList = lists::kPaUnits},
    {.item = item::PaAiOutScaleUnitsIndex,
     .label = "|en|OUT UNIT|de|OUT UNIT|es|\xCDNDICE UNIDADES|it|UNITS_INDEX|nl|UNITS_INDEX|fr|OUT UNIT",
     .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2, .defaultValue = integer(1342), .maxEnumIndex = 0, .enumeratorList = lists::kPaUnits},

    // Bus items of the physical block, read only.
    {.item = item::PaPbUpDownFeatSupport,
     .label = "|en|UP_DOWN_FEAT|de|UP_DOWN_FEAT|es|UP_DOWN_FEAT|it|UP_DOWN_FEAT|nl|UP_DOWN_FEAT|fr|UP_DOWN_REUSSI",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 1, .defaultValue = integer(13), .maxEnumIndex = 0,
     .enumerators = {
         {13, "|en|Up/Down supported|de|Up/Down unterst\xFCtzt|es|Up/Down sostenido|it|Up/Down sostenuto|nl|Up/Down supported|fr|Up/Down soutenu"},
     }},
    {.item = item::PaPbBusAddress,
     .label = "|en|BUS ADDRESS|de|BUSADRESSE|es|DIRECCI\xD3N BUS|it|BUS_ADDRESS|nl|BUS_ADDRESS|fr|ADRESSE BUS",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 1,
     .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)), .defaultValue = integer(0)},
    {.item = item::PaPbPaProfileRevision,
     .label = "|en|PROFILE_REV|de|PROFILE_REV|es|REVISI\xD3N PERFIL|it|PROFILE_REV|nl|PROFILE_REV|fr|REVISION PROFIL",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 32,
     .defaultValue = text(kProfileRevision)},
};
// clang-format on
static_assert(checkVariableRows(kRows));
// The count matches the 41 named in StandardTables.h, so adding or removing a row fails the build
// until this number changes with it. By section there are 15 analog-input rows, 15 physical-block
// rows, 6 transducer rows including the table opcode, the 2 unit codes and the 3 read-only bus
// items.
static_assert(std::size(kRows) == 41);

}  // namespace

// Exported through the extern span in StandardTables.h and registered by addStandardItems. Several
// rows take their bounds from other variables. The fail-safe value and the alarm hysteresis follow
// PaAiOutScaleUnitsIndex through unitRange. The four alarm limits form a chain: HI_HI_LIM runs
// from HI_LIM's value to kLimitEnd, HI_LIM from LO_LIM to HI_HI_LIM, LO_LIM from LO_LO_LIM to
// HI_LIM, and LO_LO_LIM from -kLimitEnd to LO_LIM. The defaults, kLimitEnd twice above and
// -kLimitEnd twice below, satisfy every link.
const std::span<const VariableRow> kStandardVariables = kRows;

}  // namespace dtm
