// The current and the last alarm code, and the 63 alarm texts they share.
//
// Each alarm text is built from one row of the table below, when the module
// is compiled. A description has six segments, en, de, es, it, nl and fr;
// each segment is the code (the severity letter and the three digits of the
// value), a no-break space, the class letter and ">", then the text parts
// joined by no-break spaces. A language without parts of its own repeats the
// English parts, under the same code and class letter. The entry without an
// alarm (0) has no code: its segments are its parts alone.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "items/level/LevelTables.h"

namespace dtm {

namespace {

using Parts = std::initializer_list<const char*>;

struct AlarmText {
    int32_t value;
    char severity;  // A alarm, W warning, E error; 0 for no alarm
    char category;  // B, C or I
    Parts en;
    Parts de = {}, es = {}, it = {}, nl = {}, fr = {};  // empty: the English parts
    bool spacedSpanishMarker = false;                  // "B >" in place of "B>" in the es segment
};

// clang-format off
constexpr AlarmText kAlarmTexts[] = {
    {0, 0, 0, {"NO ERROR"}, {"KEINE ALARME"}, {"SIN ERROR"}, {"NO ERRORE"}, {"GEEN FOUTEN"}, {"AUCUN D\xC9" "FAUT"}},
    {101, 'A', 'B', {"Sensor electronic", "EEPROM error"},
     {"Checksummenfehler", "im Sensor -", "EEPROM"}, {"Sensor electr\xF3nico", "error EEPROM"},
     {"Elettronica", "sensore in errore"}, {"Sensor elektronica", "EEPROM FOUT"},
     {"Erreur de l'\xE9lec-", "tronique cellule"}},
    {102, 'W', 'C', {"Checksum error in", "EEPROM: peakhold", "segment"},
     {"Checksummenfehler", "im Schleppzeiger -", "EEPROM"}, {"Error de checksum", "en EEPROM: pico -", "segmento en hold"},
     {"Checksum error in", "EEPROM: peakhold", "segment"}, {"Checksum error in", "EEPROM: peakhold", "segment"},
     {"Err. ''checksum''", "dans l'EEPROM:", "indicat. Suivi"}},
    {106, 'W', 'C', {"Downloading -", "please wait"}},
    {110, 'A', 'B', {"Checksum error in", "EEPROM:configuration", "segment"}},
    {113, 'A', 'B', {"ROM failure in", "Transmitter", "electronic"}},
    {115, 'E', 'C', {"Sensor", "overpressure"}},
    {116, 'W', 'C', {"download error", "repeat download"}},
    {120, 'E', 'C', {"Sensor low", "pressure"}},
    {121, 'A', 'B', {"Checksum Error in", "factory segment of", "EEPROM"}},
    {122, 'A', 'B', {"Sensor not", "connected!"}},
    {130, 'A', 'B', {"EEPROM is defect"}},
    {131, 'A', 'B', {"Checksum error in", "EEPROM: minMAX", "segment"}},
    {132, 'A', 'B', {"Checksum Error", "in Totalizer", "EEPROM"}, {}, {}, {}, {}, {}, true},
    {133, 'A', 'B', {"Checksum Error", "in History", "EEPROM"}},
    {135, 'A', 'B', {"Checksum error in", "EEPROM :", "FF segment"}},
    {602, 'W', 'C', {"Linearizations", "curve not monoton"}},
    {604, 'W', 'C', {"Linearization :", "less than 2points or", "points too close"}},
    {613, 'W', 'I', {"Simulation is", "active!"},
     {"Simulation aktiv"}, {"La simulaci\xF3n est\xE1", "activada"}, {"La simulazione \xE8", "attiva!"},
     {"Simulation is", "actief!"}, {"Simulation en", "cours !"}},
    {620, 'E', 'C', {"Current output", "out of range"}},
    {700, 'W', 'C', {"Last Configuration", "not stored"}},
    {701, 'W', 'C', {"Measuring chain", "config. exceeds", "sensor range"}},
    {702, 'W', 'C', {"Tessaly data not", "consistent"}},
    {703, 'A', 'B', {"Measurement error"}},
    {704, 'A', 'B', {"Measurement error"}},
    {705, 'A', 'B', {"Measurement error"}},
    {706, 'W', 'C', {"Configuration in", "Tessaly and device", "not identical"}},
    {707, 'A', 'B', {"X-VAL of lin.", "table out of", "edit limits"}},
    {710, 'W', 'C', {"Set span too small", "Not allowed."}},
    {711, 'A', 'B', {"LRV or URV out of", "edit limits"}},
    {713, 'A', 'B', {"100% POINT", "level out of", "edit limits"}},
    {715, 'E', 'C', {"Sensor Over-", "temperature"}},
    {716, 'E', 'B', {"Sensor diaphragm", "broken"},
     {"Sensormembran", "gebrochen"}, {"Diafragma del", "sensor roto"}, {"Membrana del", "sensore rotta"},
     {"Sensormembraan", "defect"}, {"Membrane cellule", "HS"}},
    {717, 'E', 'C', {"Transmitter", "over temperature"}},
    {718, 'E', 'C', {"Transmitter", "under temperature"}},
    {719, 'A', 'B', {"Y-VAL of lin.", "table out of", "edit limits"}},
    {720, 'E', 'C', {"Sensor", "under temperature"}},
    {721, 'A', 'B', {"ZERO POSITION", "level out of", "edit limits"}},
    {722, 'A', 'B', {"EMPTY CALIB. or", "FULL CALIB. out of", "edit limits"}},
    {723, 'A', 'B', {"MAX. FLOW", "out of edit limits"}},
    {725, 'A', 'B', {"Sensor connection", "error", "cycle disturbed"}},
    {726, 'E', 'C', {"Sensor temperature", "error - overrange"}},
    {727, 'E', 'C', {"Sensor pressure", "error - overrange"}},
    {728, 'A', 'B', {"RAM error"}},
    {729, 'A', 'B', {"RAM error"}},
    {730, 'E', 'C', {"LRV user limits", "exceeded"}},
    {731, 'E', 'C', {"URV user limits", "exceeded"}},
    {732, 'E', 'C', {"LRV-Temp. User", "limits exceeded"}},
    {733, 'E', 'C', {"URV-Temp. User", "limits exceeded"}},
    {736, 'A', 'B', {"RAM error"}},
    {737, 'A', 'B', {"Measurement error"}},
    {738, 'A', 'B', {"Measurement error"}},
    {739, 'A', 'B', {"Measurement error"}},
    {740, 'E', 'C', {"Calculation", "Overflow, bad", "configuration"}},
    {741, 'A', 'B', {"TANK HEIGHT", "out of", "edit limits"}},
    {742, 'A', 'B', {"Sensor connection", "error (upload)"}},
    {743, 'A', 'B', {"Electronic PCB", "error during", "initialisation"}},
    {744, 'A', 'B', {"Main electronic", "PCB error"}},
    {745, 'W', 'C', {"Sensor data", "unknown"}},
    {746, 'W', 'C', {"Sensor connection", "error - initialising"}},
    {747, 'A', 'B', {"Sensor-Software", "not compatible to", "electronics"}},
    {748, 'A', 'B', {"Memory failure in", "signal processor"}},
    {750, 'A', 'B', {"Configuration", "not allowed"},
     {"Konfiguration", "nicht erlaubt"}, {"Configuraci\xF3n", "no autorizada"}, {"Configuration", "non autorizzata"},
     {"Configuration", "niet toegelaten"}, {"Configuration", "non autoris\xE9" "e"}},
};
// clang-format on

constexpr std::size_t kAlarmCount = std::size(kAlarmTexts);
static_assert(kAlarmCount == 63);

// Values ascending; a code of three digits for every alarm, none for 0.
constexpr bool alarmTextsFit() {
    for (std::size_t i = 0; i < kAlarmCount; ++i) {
        const AlarmText& alarm = kAlarmTexts[i];
        if (i > 0 && alarm.value <= kAlarmTexts[i - 1].value) return false;
        if ((alarm.severity != 0) != (alarm.value != 0)) return false;
        if (alarm.severity && (alarm.value < 100 || alarm.value > 999 || !alarm.category)) return false;
    }
    return true;
}
static_assert(alarmTextsFit());

constexpr char kNoBreakSpace = '\xA0';

// Writes the description of one entry to `out` (when not null) and returns
// its length, without the terminating zero.
constexpr std::size_t writeDescription(const AlarmText& alarm, char* out) {
    std::size_t length = 0;
    const auto put = [&](char c) {
        if (out) out[length] = c;
        ++length;
    };
    const auto putText = [&](const char* text) {
        while (*text) put(*text++);
    };
    const char* const languages[] = {"en", "de", "es", "it", "nl", "fr"};
    const Parts own[] = {alarm.en, alarm.de, alarm.es, alarm.it, alarm.nl, alarm.fr};
    for (std::size_t language = 0; language < std::size(languages); ++language) {
        put('|');
        putText(languages[language]);
        put('|');
        if (alarm.severity) {
            put(alarm.severity);
            put(static_cast<char>('0' + alarm.value / 100));
            put(static_cast<char>('0' + alarm.value / 10 % 10));
            put(static_cast<char>('0' + alarm.value % 10));
            put(kNoBreakSpace);
            put(alarm.category);
            if (alarm.spacedSpanishMarker && language == 2) put(' ');
            put('>');
        }
        const Parts parts = own[language].size() ? own[language] : alarm.en;
        bool first = true;
        for (const char* part : parts) {
            if (!first) put(kNoBreakSpace);
            putText(part);
            first = false;
        }
    }
    return length;
}

// All descriptions, one after the other, each ended by a zero.
constexpr std::size_t kTextSize = [] {
    std::size_t size = 0;
    for (const AlarmText& alarm : kAlarmTexts) size += writeDescription(alarm, nullptr) + 1;
    return size;
}();
constexpr std::array<char, kTextSize> kDescriptions = [] {
    std::array<char, kTextSize> texts{};
    std::size_t at = 0;
    for (const AlarmText& alarm : kAlarmTexts) {
        at += writeDescription(alarm, texts.data() + at);
        texts[at++] = '\0';
    }
    return texts;
}();

// The enumerators, in ascending value.
constexpr std::array<EnumeratorRow, kAlarmCount> kAlarmCodes = [] {
    std::array<EnumeratorRow, kAlarmCount> rows{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < kAlarmCount; ++i) {
        rows[i] = {kAlarmTexts[i].value, kDescriptions.data() + at};
        at += writeDescription(kAlarmTexts[i], nullptr) + 1;
    }
    return rows;
}();

// MaxEnumIndex is the largest code, 750.
constexpr VariableRow kRows[] = {
    {.item = item::ActualAlarmInfo_io,
     .label = "|en|ALARM STATUS|de|DIAGNOSE CODE|es|ERRORES ACTUALES|it|ALLARME ATTUALE|nl|ACTUELE FOUTEN|fr|D\xC9" "FAUT ACTUEL",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 2, .maxEnumIndex = 750, .enumeratorList = kAlarmCodes,
     .actions = {{ActionList::PostRead, {{.then = {item::set_isOnline}}}}}},
    {.item = item::LastAlarmInfo,
     .label = "|en|LAST DIAG. CODE|de|LETZTE DIAG.CODE|es|LAST DIAG. CODE|it|ULTIMO COD.ALL.|nl|LST. DIAGN.CODE|fr|DERNIER D\xC9" "FAUT",
     .help = "", .handling = HandlingForm::ReadOnly, .size = 2, .maxEnumIndex = 750, .enumeratorList = kAlarmCodes},
};

static_assert(checkVariableRows(kRows));

}  // namespace

const std::span<const VariableRow> kAlarmCodeVariables = kRows;

}  // namespace dtm
