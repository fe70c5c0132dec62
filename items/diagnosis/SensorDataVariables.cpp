// The rows of the physical block's diagnosis words, the sensor
// identification with its change counter, and the process seal material and
// connection type.
#include "items/diagnosis/DiagnosisTables.h"

namespace dtm {

namespace {

using diagnosis::kUnlocked;
using diagnosis::kServiceUnlocked;
using diagnosis::kNotUsedUnknownSpecial;
using diagnosis::kUnknown;
using diagnosis::kSpecial;

// clang-format off
constexpr VariableRow kRows[] = {
    // The physical block's diagnosis, extension and mask words: shown in
    // hexadecimal (the display format alone; the edit format stays "%u"), no
    // range.
    {.item = item::PaPbDiagnosis2,
     .label = "|en|DIAGNOSIS B|de|DIAGNOSIS B|es|DIAGNOSIS B|it|DIAGNOSIS B|nl|DIAGNOSIS B|fr|DIAGNOSTIC B", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosis1,
     .label = "|en|DIAGNOSIS A|de|DIAGNOSIS A|es|DIAGNOSIS A|it|DIAGNOSIS A|nl|DIAGNOSIS A|fr|DIAGNOSTIC A", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosisExtension3,
     .label = "|en|DIAG_EXTENSION C|de|DIAG_EXTENSION C|es|DIAG_EXTENSION C|it|DIAG_EXTENSION C|nl|DIAG_EXTENSION C|fr|EXT.DIAGNOSTIC C", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosisExtension2,
     .label = "|en|DIAG_EXTENSION B|de|DIAG_EXTENSION B|es|DIAG_EXTENSION B|it|DIAG_EXTENSION B|nl|DIAG_EXTENSION B|fr|EXT.DIAGNOSTIC B", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosisExtension1,
     .label = "|en|DIAG_EXTENSION A|de|DIAG_EXTENSION A|es|DIAG_EXTENSION A|it|DIAG_EXTENSION A|nl|DIAG_EXTENSION A|fr|EXT.DIAGNOSTIC A", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosisMask2,
     .label = "|en|DIAG_MASK B|de|DIAG_MASK B|es|DIAG_MASK B|it|DIAG_MASK B|nl|DIAG_MASK B|fr|MASQ.DIAGNOST.B", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosisMask1,
     .label = "|en|DIAG_MASK A|de|DIAG_MASK A|es|DIAG_MASK A|it|DIAG_MASK A|nl|DIAG_MASK A|fr|MASQ.DIAGNOST.A", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosisMaskExtension1,
     .label = "|en|DIAG_MASK_EXT. A|de|DIAG_MASK_EXT. A|es|DIAG_MASK_EXT. A|it|DIAG_MASK_EXT. A|nl|DIAG_MASK_EXT. A|fr|EXT.MASQ.DIAG. A", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosisMaskExtension3,
     .label = "|en|DIAG_MASK_EXT. C|de|DIAG_MASK_EXT. C|es|DIAG_MASK_EXT. C|it|DIAG_MASK_EXT. C|nl|DIAG_MASK_EXT. C|fr|EXT.MASQ.DIAG. C", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    {.item = item::PaPbDiagnosisMaskExtension2,
     .label = "|en|DIAG_MASK_EXT. B|de|DIAG_MASK_EXT. B|es|DIAG_MASK_EXT. B|it|DIAG_MASK_EXT. B|nl|DIAG_MASK_EXT. B|fr|EXT.MASQ.DIAG. B", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2, .formats = FormatForm::DisplayOnly, .format = "x",
     .defaultValue = integer(0)},
    // Sensor identification. The change counter is a service parameter:
    // writable while the device is service unlocked (4) alone.
    {.item = item::NumberOfSensorChanges,
     .label = "|en|SENSOR CHANGES|de|SENSORWECHSEL|es|CAMBIOS SENSOR|it|CAMBIO SENSORE|nl|SENSOR VERVANGEN|fr|NBR. CHG. CELL.", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kServiceUnlocked,
     .size = 2, .formats = FormatForm::EditThenDisplay, .format = "5u",
     .range = bounds(integer(0), integer(65535)),
     .defaultValue = integer(0)},
    {.item = item::SensorDiaphragmMaterial,
     .label = "|en|MAT. MEMBRANE|de|MAT. MEMBRAN|es|MEMBRANA|it|MEMBRANA|nl|MEMBRAAN MAT.|fr|MAT\xC9RIAU MEMBRA.", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2,
     .defaultValue = integer(252), .maxEnumIndex = 0,
     .enumerators = {
         {252, kUnknown},
         {41082, "|en|316L SST AuRh|de|316LSST AuRh|es|316LSST AuRh|it|316LSST AuRh|nl|RVS 316L AuRh|fr|316L AuRh"},
         {19, "|en|316L|de|316L rostfrei|es|Acero inox 316L|it|316L St. St.|nl|RVS 316L|fr|316L"},
         {30, "|en|AlloyC22/C276|de|AlloyC22/C276|es|AlloyC22/C276|it|AlloyC22/C276|nl|AlloyC22/C276|fr|AlloyC22/C276"},
         {4, "|en|Monel|de|Monel|es|Monel|it|Monel|nl|Monel|fr|Monel"},
         {5, "|en|Tantalum|de|Tantalum|es|Tantalum|it|Tantalio|nl|Tantaal|fr|Tantalum"},
         {34, "316SST PTFE"},
         {253, kSpecial},
         {18, "|en|Ceramic|de|Keramik|es|Cer\xE1mico|it|Ceramica|nl|Keramiek|fr|C\xE9ramique"}}},
    {.item = item::SensorHardwareRevision,
     .label = "|en|SENS H/WARE REV|de|SENSOR HW REV.|es|SENS H/WARE REV|it|REV. HW SENSORE|nl|SENSORHW. REV.|fr|REVIS.HW.CELLULE", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 1, .formats = FormatForm::EditThenDisplay, .format = "3u",
     .range = bounds(integer(0), integer(255)),
     .defaultValue = integer(0)},
    {.item = item::SensorMeasurementType,
     .label = "|en|SENSOR MEAS.TYPE|de|SENSORMESSTYP|es|SENSOR MEAS.TYPE|it|TIPO SENSORE|nl|SENSOR MEETTYPE|fr|TYPE DE MESURE", .help = "", .handling = HandlingForm::ReadOnly,
     .size = 2,
     .defaultValue = integer(252), .maxEnumIndex = 0,
     .enumerators = {
         {252, kUnknown},
         {1, "|en|Differential|de|Differentiell|es|Diferencial|it|Differenziale|nl|Verschildruk|fr|Diff\xE9rentiel"},
         {2, "|en|Gauge|de|Relativ|es|Relativa|it|Relativa|nl|Relatief|fr|Relative"},
         {3, "|en|Absolut|de|Absolut|es|Absoluto|it|Assoluta|nl|Absoluut|fr|Absolu"},
         {4, "|en|multi|de|multi|es|multi|it|multi|nl|Multi|fr|multi"}}},
    // Process seal material and connection type, writable while unlocked.
    {.item = item::ProcessFlangeGasketMaterial,
     .label = "|en|SEAL TYPE|de|MAT. DICHTUNG|es|MAT HERMETIZAC|it|MAT. GUARNIZ.|nl|MAT. AFDICHTING|fr|MAT\xC9RIAU JOINT", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(250), .maxEnumIndex = 0,
     .enumerators = {
         {11, "|en|FKM Viton|de|FKM Viton|es|FPM Viton|it|FPM Viton|nl|FPM Viton|fr|FPM Viton"},
         {12, "NBR"},
         {13, "EPDM"},
         {14, "|en|Urethane|de|Urethan|es|Urethane|it|Uretano|nl|Urethaan|fr|Urethane"},
         {21, "IIR"},
         {22, "|en|Kalrez|de|Kalrez|es|Kalrez|it|Kalrez|nl|Kalrez|fr|Kalrez"},
         {41024, "|en|FKM Viton Oxyg|de|FKM Viton Sauerst|es|FKM Viton Oxygeno|it|FKM Viton OSSIGENO|nl|FKM Viton Zuurst.|fr|FKM Viton Oxyg"},
         {41039, "CR"},
         {41028, "MVQ"},
         {36, "|en|PTFE Glass|de|PTFE Glas|es|PTFE Glass|it|PTFE Glass|nl|PTFE Glas|fr|PTFE Verre"},
         {37, "|en|PTFE Graphite|de|PTFE Graphit|es|PTFE Grafito|it|PTFE Grafite|nl|PTFE Grafiet|fr|PTFE Graphite"},
         {41025, "|en|PTFE Oxygen|de|PTFE f. Sauerstoff|es|PTFE Oxigeno|it|PTFE per ossigeno|nl|PTFE Zuurst.|fr|PTFE Oxyg\xE8ne"},
         {41026, "|en|Copper|de|Kupfer|es|Cobre|it|Rame|nl|Koper|fr|Cuivre"},
         {41027, "|en|Copper f. Oxygen|de|Kupfer f. Sauerst.|es|Cobre para oxigeno|it|Rame per Ossigeno|nl|Koper v. Zuurst.|fr|Cuivre p. Oxyg\xE8ne"}},
     .enumeratorList = kNotUsedUnknownSpecial},
    {.item = item::ProcessConnectionModel,
     .label = "|en|PROC.CONN.TYPE|de|TYP ANSCHLUSS|es|PROC.CONN.TYPE|it|TIPO CONNESSIONE|nl|TYPE AANSLUITING|fr|RACCORD PROCESS", .help = "", .handling = HandlingForm::Conditional, .writeCondition = kUnlocked,
     .size = 2,
     .defaultValue = integer(250), .maxEnumIndex = 0,
     .enumerators = {
         {40980, "|en|Oval Flange|de|Ovalflansch|es|Brida oval|it|Flangia ovale|nl|DP aansluiting|fr|Type bride Ovale"},
         {40979, "|en|Thread female|de|Gewinde female|es|Rosca hembra|it|Filetto femmina|nl|Draad female|fr|Filetage femelle"},
         {40978, "|en|Thread male|de|Gewinde male|es|Rosca macho|it|Filetto maschio|nl|Draad male|fr|Filetage male"},
         {40977, "|en|Flange|de|Flansch|es|Brida|it|Flangia|nl|Flens|fr|Connection proc."},
         {40976, "|en|Remote Seal|de|Druckmittler|es|Sello remoto|it|Remote Seal|nl|Voorzet membr.|fr|S\xE9parateur"}},
     .enumeratorList = kNotUsedUnknownSpecial},
};
// clang-format on

static_assert(checkVariableRows(kRows));

}  // namespace

// Exposes the file-local rows, which other files cannot name, under the header's extern name as a
// span of all 16 rows: ten diagnosis words, four sensor identification rows and two process rows.
// addDiagnosisItems hands it to addVariables after the measured-value rows and before the
// alarm-record rows. The array is constexpr with static storage, so the span stays valid for the
// whole run. Its initialiser is a constant expression, so the span is set before any dynamic
// initialisation reads it.
const std::span<const VariableRow> kSensorDataVariables = kRows;

}  // namespace dtm
