// The block standard parameters and bus items as the shell receives them:
// every variable's attributes, write access by lock state, the alarm limits'
// ranges from their neighbours' values, the ranges over the output-scale
// unit, the PA unit list, the tag-description post-edit method (also run
// through ddshell), and the commands: the member order of the record
// commands and every command's data items against the transaction sets the
// catalogue registers.
#include <gtest/gtest.h>

#include <cfloat>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "DdshellRun.h"
#include "ShellFixture.h"
#include "module/AttributeCalculation.h"
#include "refshell/MethodRuntime.h"

namespace {

using dtmtest::NamedValue;
using dtmtest::ShellTest;
using dtmtest::describe;
using Names = std::vector<std::string>;

// The context every request here passes; request checks that each getItemValue the module makes
// carries it as its first argument, and the method tests expect it, as "11", in the runtime calls.
constexpr int32_t kContext = 11;
// Name of the lock-state item whose value decides write access; the rows below are read with it at
// 3, which the write-access cases show to be writable after a single lookup.
constexpr const char* kSL = "StatusLocking";
constexpr const char* kUnits = "PaAiOutScaleUnitsIndex";
// Outer end of the alarm limits as the rows expect it; OuterEndsAreTheDoubleNearestTheirDecimal
// checks that the module's value is the double nearest this decimal and lies below FLT_MAX.
constexpr double kLimitEnd = 3.40282e38;


// Turns a range map into the description of its only entry. An empty map gives nullopt, so a row
// without a bound compares equal. More than one entry, or a key other than range number 0, adds a
// failure but still describes the first entry.
std::optional<std::string> bound(const std::map<int32_t, CDDCommonVariant>& bounds) {
    if (bounds.empty()) return std::nullopt;
    EXPECT_EQ(bounds.size(), 1u);
    EXPECT_EQ(bounds.begin()->first, 0) << "range number";
    return describe(bounds.begin()->second);
}
// Lifts describe over an optional, so that an absent value stays distinct from an empty variant,
// which describes as "empty".
std::optional<std::string> described(const std::optional<CDDCommonVariant>& v) {
    return v ? std::optional<std::string>(describe(*v)) : std::nullopt;
}
std::optional<std::string> text(const std::optional<CStrPP>& s) {
    return s ? std::optional<std::string>(s->str()) : std::nullopt;
}
// A null list gives nullopt while a list with no entries gives an empty vector, so a row expecting
// no actions fails if the module hands back an empty list instead of none.
std::optional<Names> actions(const CDDDefinitionList* list) {
    if (!list) return std::nullopt;
    Names names;
    for (const CDDDefinition& d : list->items()) names.push_back(d.getName().str());
    return names;
}

// Each request starts from a reset shell, because the suite shares one session and the values set
// for one row would otherwise leak into the next.
class StandardItemsTest : public ShellTest {
protected:
    // The variable's attributes for the values given, asked through one of
    // the attribute operations with stale class bits and write handling set.
    static std::unique_ptr<CDDObject> request(const std::string& name, const std::vector<NamedValue>& values) {
        // Resetting here, not only in SetUp, matters because several tests call request many times
        // within one test body.
        shell().reset();
        for (const NamedValue& v : values) shell().setValue(v.name, v.value);
        // Clearing after the values are set leaves only the module's own calls for the checks
        // below.
        shell().clearCalls();
        // item adds a failure and returns null when the catalogue has no such name; the cast below
        // then also fails and null goes back to the caller, which asserts on it.
        std::unique_ptr<CDDObject> object = item(name);
        auto* variable = dynamic_cast<CDDVariable*>(object.get());
        if (!variable) {
            ADD_FAILURE() << name << " is not a variable";
            return nullptr;
        }
        // Stale class bits 2, 9, 12 and 14 are set first, yet most rows expect a mask of only bit
        // 2 (for example 0x4, not 0x5204), so the module must replace the class rather than add to
        // it.
        for (int32_t bit : {2, 9, 12, 14}) variable->getClass()->putClassInfo(bit, true);
        // Write handling is preset to true so that a false result proves the module cleared it
        // rather than left it untouched.
        variable->putHandling(eDDHandlingWrite, true);
        // The operation must hand back the very object it was given, filled in place.
        EXPECT_EQ(calc().calculateAttributes12(kContext, variable), variable);
        EXPECT_TRUE(variable->getAttributesAvailable());
        // Any call other than a lookup with this context or a catalogue read fails, so a stray
        // command or message during an attribute request is caught.
        for (const refshell::Call& call : shell().calls()) {
            if (call.operation == "getItemValue")
                EXPECT_EQ(call.arguments.at(0), std::to_string(kContext));
            else
                EXPECT_EQ(call.operation, "getCatalog");
        }
        return object;
    }
    // A reference cast, which throws std::bad_cast for a non-variable; callers only use it on
    // objects that request already checked.
    static const CDDVariable& variable(const std::unique_ptr<CDDObject>& object) {
        return dynamic_cast<const CDDVariable&>(*object);
    }
};

// --- Every variable -------------------------------------------------------------

const std::string k32Underscores(32, '_');
const std::string k16Underscores(16, '_');

// One variable's expected attributes. Fields left at their defaults mean absent: no size, no
// bounds, no unit, no actions.
struct Row {
    const char* name;
    // Compared with the type info's type, one of the eDD type constants.
    int32_t type = 0;
    // Float rows give no size, so the module must report none for them rather than a byte count.
    std::optional<int32_t> size = {};
    // A non-null edit format also demands a scaling factor of 1.0 and a maximum range number of 0;
    // null demands that all four are absent.
    const char* edit = nullptr;  // null: no formats, scaling factor or range number
    const char* display = nullptr;
    // Compared by description, so the variant's type counts: an int 0 here fails against an
    // unsigned 0 from the module.
    std::optional<CDDCommonVariant> minimum = {};
    std::optional<CDDCommonVariant> maximum = {};
    CDDCommonVariant defaultValue = {};
    // Left empty, the enumerator values are not compared, as for the two unit codes whose long
    // list the PA unit list test covers.
    std::vector<int32_t> enumerators = {};
    const char* unit = nullptr;
    std::optional<Names> postEdit = {};
    std::optional<Names> postWrite = {};
    // Bit 2 alone for every row but PaPbPaIdentNumber, which also expects bit 9.
    uint32_t mask = 1u << 2;
};

// The neighbours' values under which the limits' rows are read.
const std::vector<NamedValue> kNeighbours = {
    {"PaAiLoLoLim", 10.0}, {"PaAiLoLim", 20.0}, {"PaAiHiLim", 80.0}, {"PaAiHiHiLim", 90.0}};

// The limit rows hold for kNeighbours only; PaAiHiLim, for instance, spans 20 to 90, the values of
// PaAiLoLim and PaAiHiHiLim.
const Row kRows[] = {
    {.name = "PaAiStRevision", .type = eDDUnsigned, .size = 2, .edit = "5u", .display = "5u", .minimum = 0,
     .maximum = 65535, .defaultValue = 0},
    {.name = "PaAiTagDesc", .type = eDDString, .size = 32, .defaultValue = k32Underscores.c_str()},
    {.name = "PaAiStrategy", .type = eDDUnsigned, .size = 2, .edit = "5u", .display = "5u", .minimum = 0,
     .maximum = 65535, .defaultValue = 0},
    {.name = "PaAiAlertKey", .type = eDDUnsigned, .size = 1, .edit = "3u", .display = "3u", .minimum = 0,
     .maximum = 255, .defaultValue = 0},
    {.name = "PaAiTargetMode", .type = eDDEnumerated, .size = 1, .defaultValue = 8, .enumerators = {8, 16, 128}},
    {.name = "PaAiChannel", .type = eDDUnsigned, .size = 2, .edit = "5u", .display = "5u", .minimum = 274,
     .maximum = 274, .defaultValue = 274},
    {.name = "PaAiPvFtime", .type = eDDFloat, .edit = ".1f", .display = ".1f", .minimum = 0.0, .maximum = 999.0,
     .defaultValue = 0.0, .unit = "|en|s"},
    {.name = "PaAiFsafeValue", .type = eDDFloat, .edit = ".4f", .display = ".4f", .minimum = -1e10, .maximum = 1e10,
     .defaultValue = 0.0},
    {.name = "PaAiFsafeType", .type = eDDEnumerated, .size = 1, .defaultValue = 1, .enumerators = {0, 1, 2}},
    {.name = "PaAiAlarmHys", .type = eDDFloat, .edit = ".4f", .display = ".4f", .minimum = -1e10, .maximum = 1e10,
     .defaultValue = 0.5},
    {.name = "PaAiHiHiLim", .type = eDDFloat, .edit = ".4f", .display = "e", .minimum = 80.0, .maximum = kLimitEnd,
     .defaultValue = kLimitEnd},
    {.name = "PaAiHiLim", .type = eDDFloat, .edit = ".4f", .display = "e", .minimum = 20.0, .maximum = 90.0,
     .defaultValue = kLimitEnd},
    {.name = "PaAiLoLim", .type = eDDFloat, .edit = ".4f", .display = "e", .minimum = 10.0, .maximum = 80.0,
     .defaultValue = -kLimitEnd},
    {.name = "PaAiLoLoLim", .type = eDDFloat, .edit = ".4f", .display = "e", .minimum = -kLimitEnd, .maximum = 20.0,
     .defaultValue = -kLimitEnd},
    {.name = "PaAiOutUnitText", .type = eDDString, .size = 16, .defaultValue = k16Underscores.c_str()},
    {.name = "PaPbStRevision", .type = eDDUnsigned, .size = 2, .edit = "5u", .display = "5u", .minimum = 0,
     .maximum = 65535, .defaultValue = 0},
    {.name = "PaPbTagDesc", .type = eDDString, .size = 32, .defaultValue = k32Underscores.c_str(),
     .postEdit = Names{"post_edit_PaPbTagDesc"}},
    {.name = "PaPbStrategy", .type = eDDUnsigned, .size = 2, .edit = "5u", .display = "5u", .minimum = 0,
     .maximum = 65535, .defaultValue = 0},
    {.name = "PaPbAlertKey", .type = eDDUnsigned, .size = 1, .edit = "3u", .display = "3u", .minimum = 0,
     .maximum = 255, .defaultValue = 0},
    {.name = "PaPbTargetMode", .type = eDDEnumerated, .size = 1, .defaultValue = 8, .enumerators = {8}},
    {.name = "PaPbDeviceCertification", .type = eDDString, .size = 32,
     .defaultValue = "Ex-Schutz                       "},
    {.name = "PaPbDescriptor", .type = eDDString, .size = 32, .defaultValue = k32Underscores.c_str()},
    {.name = "PaPbUserDescription", .type = eDDString, .size = 32, .defaultValue = k32Underscores.c_str()},
    {.name = "PaPbDeviceInstalDate", .type = eDDString, .size = 16, .defaultValue = k16Underscores.c_str()},
    {.name = "PaPbIdentNumberSelector", .type = eDDEnumerated, .size = 1, .defaultValue = 0,
     .enumerators = {0, 1, 128}},
    {.name = "PaPbPaSetUnitToBus", .type = eDDEnumerated, .size = 1, .defaultValue = 0, .enumerators = {0, 1},
     .postWrite = Names{"update_PaPbPaSetUnitToBus"}},
    {.name = "PaPbPaSelectV0h0", .type = eDDEnumerated, .size = 1, .defaultValue = 0, .enumerators = {0, 1}},
    {.name = "PaPbPaSelectSecondCyclicValue", .type = eDDEnumerated, .size = 1, .defaultValue = 0,
     .enumerators = {0, 1, 2, 3}},
    {.name = "PaPbPaIdentNumber", .type = eDDUnsigned, .size = 2, .edit = "5u", .display = "5u", .minimum = 0,
     .maximum = 65535, .defaultValue = 5442, .mask = (1u << 9) | (1u << 2)},
    {.name = "PaPbPaSelectThirdCyclicValue", .type = eDDEnumerated, .size = 1, .defaultValue = 0,
     .enumerators = {0, 1}},
    {.name = "PaTbStRevision", .type = eDDUnsigned, .size = 2, .edit = "5u", .display = "5u", .minimum = 0,
     .maximum = 65535, .defaultValue = 0},
    {.name = "PaTbTagDesc", .type = eDDString, .size = 32, .defaultValue = k32Underscores.c_str()},
    {.name = "PaTbStrategy", .type = eDDUnsigned, .size = 2, .edit = "5u", .display = "5u", .minimum = 0,
     .maximum = 65535, .defaultValue = 0},
    {.name = "PaTbAlertKey", .type = eDDUnsigned, .size = 1, .edit = "3u", .display = "3u", .minimum = 0,
     .maximum = 255, .defaultValue = 0},
    {.name = "PaTbTargetMode", .type = eDDEnumerated, .size = 1, .defaultValue = 8, .enumerators = {8}},
    {.name = "PaTbTabOpcode", .type = eDDEnumerated, .size = 1, .defaultValue = 0, .enumerators = {0, 1, 2, 3, 4, 5}},
    {.name = "PaTbPrimaryValueUnit", .type = eDDEnumerated, .size = 2, .defaultValue = 1138},
    {.name = "PaAiOutScaleUnitsIndex", .type = eDDEnumerated, .size = 2, .defaultValue = 1342},
    {.name = "PaPbUpDownFeatSupport", .type = eDDEnumerated, .size = 1, .defaultValue = 13, .enumerators = {13}},
    {.name = "PaPbBusAddress", .type = eDDUnsigned, .size = 1, .edit = "3u", .display = "3u", .minimum = 0,
     .maximum = 255, .defaultValue = 0},
    {.name = "PaPbPaProfileRevision", .type = eDDString, .size = 32,
     .defaultValue = "3.0                             "},
};

// Read only whatever the lock state; every other variable follows it.
const std::set<std::string> kReadOnly = {"PaAiStRevision",          "PaPbStRevision",    "PaTbStRevision",
                                         "PaPbDeviceCertification", "PaPbPaIdentNumber", "PaPbUpDownFeatSupport",
                                         "PaPbBusAddress",          "PaPbPaProfileRevision"};

// Every row is requested with the neighbours and lock state 3 set, and every attribute the module
// fills is compared, including ones it must leave absent.
TEST_F(StandardItemsTest, EveryVariableCarriesTheAttributesOfItsParameter) {
    // Guards the table itself, so a dropped or doubled row fails instead of silently shrinking the
    // coverage.
    ASSERT_EQ(std::size(kRows), 41u);
    std::vector<NamedValue> values = kNeighbours;
    values.push_back({kSL, 3});
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.name);
        const auto object = request(r.name, values);
        ASSERT_TRUE(object);
        const CDDVariable& v = variable(object);
        ASSERT_TRUE(v.getLabel().has_value());
        // rfind with start 0 is a prefix test: the label must begin with the English marker.
        EXPECT_EQ(v.getLabel()->str().rfind("|en|", 0), 0u) << "label";
        // Help must be present and empty, not absent.
        EXPECT_EQ(text(v.getHelp()), std::optional<std::string>(""));
        EXPECT_EQ(v.variableClass().getMask(), r.mask);
        EXPECT_TRUE(v.getHandling(eDDHandlingRead));
        // Under lock state 3 write access is granted to exactly the variables outside kReadOnly.
        EXPECT_EQ(v.getHandling(eDDHandlingWrite), !kReadOnly.count(r.name));
        const CDDType& t = *v.getTypeInfo();
        EXPECT_EQ(t.getType(), r.type);
        EXPECT_EQ(t.getSize(), r.size);
        if (r.edit) {
            EXPECT_EQ(t.getScalingFactor(), std::optional<double>(1.0));
            EXPECT_EQ(text(t.getEditFormat()), std::optional<std::string>(r.edit));
            EXPECT_EQ(text(t.getDisplayFormat()), std::optional<std::string>(r.display));
            // Range number 0 is the only range, matching the single key bound accepts.
            EXPECT_EQ(t.getMaxRangeNo(), std::optional<int32_t>(0));
        } else {
            // None of these may be present for rows without an edit format, such as strings and
            // enumerations.
            EXPECT_FALSE(t.getScalingFactor() || t.getEditFormat() || t.getDisplayFormat() || t.getMaxRangeNo());
        }
        EXPECT_EQ(bound(t.getMinValues()), r.minimum ? std::optional(describe(*r.minimum)) : std::nullopt);
        EXPECT_EQ(bound(t.getMaxValues()), r.maximum ? std::optional(describe(*r.maximum)) : std::nullopt);
        // The default is always expected, so described must not be nullopt; its type is compared
        // through describe as well.
        EXPECT_EQ(described(t.getDefaultValue()), describe(r.defaultValue));
        EXPECT_EQ(text(v.getConstantUnit()), r.unit ? std::optional<std::string>(r.unit) : std::nullopt);
        if (r.type == eDDEnumerated) {
            // Enumerations report a maximum enum index of 0, and each enumerator must carry an
            // empty help text.
            EXPECT_EQ(t.getMaxEnumIndex(), std::optional<int32_t>(0));
            std::vector<int32_t> enumerators;
            for (const CDDEnumerator& e : t.enumerators().items()) {
                enumerators.push_back(e.getValue());
                EXPECT_EQ(e.getHelp().str(), "");
            }
            if (!r.enumerators.empty()) {
                EXPECT_EQ(enumerators, r.enumerators);
            }
        } else {
            // A non-enumerated type may carry neither an enum index nor enumerators.
            EXPECT_FALSE(t.getMaxEnumIndex().has_value());
            EXPECT_EQ(t.enumerators().GetCount(), 0);
        }
        // Only PaPbTagDesc has a post-edit method and only PaPbPaSetUnitToBus a post-write method;
        // every other row expects nullopt.
        EXPECT_EQ(actions(v.getPostEditActions()), r.postEdit);
        EXPECT_EQ(actions(v.getPostWriteActions()), r.postWrite);
        // No variable may have pre-edit or post-read actions.
        EXPECT_FALSE(v.getPreEditActions() || v.getPostReadActions());
    }
}

TEST_F(StandardItemsTest, LabelsAndEnumeratorsKeepTheirSingleByteTexts) {
    struct Text {
        const char* variable;
        std::string label;
        // A negative value means only the label is checked.
        int32_t value;  // the enumerator checked
        std::string description;
    };
    const Text texts[] = {
        {"PaTbStRevision", "|en|ST_REV|de|ST_REV|es|REVISI\xD3N ST.|it|ST_REV|nl|ST_REV|fr|REVISION ST", -1, ""},
        {"PaAiTargetMode", "|en|TARGET_MODE|de|TARGET_MODE|es|MODO OBJETIVO|it|TARGET_MODE|nl|TARGET_MODE|fr|MODE CIBLE",
         8, "|en|Automatic (Auto)|de|Automatic (Auto)|es|Autom\xE1tico (Auto)|it|Automatic (Auto)|nl|Automatic (Auto)"
            "|fr|Automatique (Auto)"},
        {"PaAiFsafeType", "|en|FSAFE_TYPE|de|FSAFE_TYPE|es|TIPO F-SEGURO|it|FSAFE_TYPE|nl|FSAFE_TYPE|fr|TYPE SECURITE", 1,
         "|en|Last valid OutValue|de|Letzt. g\xFCltige Wert|es|Last valid OutValue|it|Ultimo Val. Usc. Va"
         "|nl|Laatste geld.waarde|fr|derni\xE8re Val.valide"},
        {"PaAiHiHiLim", "|en|HI_HI_LIM|de|HI_HI_LIM|es|L\xCDMITE MUY ALTO|it|HI_HI_LIM|nl|HI_HI_LIM|fr|LIMITE HAUT.HAUT",
         -1, ""},
        {"PaPbPaSelectSecondCyclicValue",
         "|en|2ND CYCLIC VALUE|de|2. ZYKL. WERT|es|2\xBA VALOR C\xCD" "CLICO|it|2ND CYCLIC VALUE|nl|2ND_CYCLIC_VALUE"
         "|fr|2ND VALEUR CYCLI",
         0, "|en|Temperature|de|Temperatur|es|Temperatura|it|Temperatura|nl|Temperatuur|fr|Temp\xE9rature"},
        {"PaPbPaSelectV0h0",
         "|en|SEL.DISPLAY VAL.|de|W\xC4HLE ANZ. WERT|es|SELECCIONAR V0H0|it|SEL.DISPLAY VAL.|nl|SEL.DISPLAY VAL."
         "|fr|SEL.DISPLAY VAL.",
         1, "|en|PA Input Value|de|PA Eingangswert|es|Entrada valores PA|it|PA Input Value|nl|PA Input Value"
            "|fr|Valeur d'entr\xE9" "e PA"},
        {"PaTbTabOpcode",
         "|en|TABLE EDITOR|de|TABELLENEDITOR|es|EDITOR DE TABLA|it|EDITOR DI TABELL|nl|TABEL EDITOR|fr|\xC9" "DITEUR TABLE",
         2, "|en|Accept input table|de|Tabelle \xFC" "bernehmen|es|Accept input table|it|Accetta tabell.dati"
            "|nl|Tabel overnemen|fr|Valider entr\xE9" "e"},
        {"PaPbIdentNumberSelector",
         "|en|IDENT NUMBER SEL|de|IDENTNUMM. AUSW.|es|SEL. N\xDAM. IDENT.|it|IDENT_NUMBER_SEL|nl|IDENT_NUMMER_SEL"
         "|fr|SEL.NBRE IDENTIF",
         128, "0x1501/1504/1503"},
        {"PaAiOutScaleUnitsIndex", "|en|OUT UNIT|de|OUT UNIT|es|\xCDNDICE UNIDADES|it|UNITS_INDEX|nl|UNITS_INDEX|fr|OUT UNIT",
         1995, "|en|User unit|de|Benutzereinheit|es|Unidad usuario|it|Limiti Utente|nl|Eenheid"
               "|fr|Unit\xE9 utilisateur"},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.variable);
        // Lock state 0 is set only so that the write rule has a value to read; the texts must not
        // depend on it.
        const auto object = request(t.variable, {{kSL, 0}});
        ASSERT_TRUE(object);
        EXPECT_EQ(text(variable(object).getLabel()), t.label);
        if (t.value < 0) continue;
        // Stays nullopt when no enumerator has the value, and nullopt never equals a string, so a
        // missing enumerator fails even where the expected description is empty.
        std::optional<std::string> description;
        for (const CDDEnumerator& e : variable(object).getTypeInfo()->enumerators().items())
            if (e.getValue() == t.value) description = e.getDescription().str();
        EXPECT_EQ(description, t.description);
    }
}

// --- Write access ---------------------------------------------------------------

TEST_F(StandardItemsTest, WriteAccessFollowsTheLockStateReadOnlyParametersNeverAsk) {
    // One lock state with the write access it grants and the number of times the module must look
    // the lock state up before deciding.
    struct Lock {
        int32_t state;
        bool writable;
        std::size_t lookups;
    };
    for (const Row& r : kRows) {
        // States 3 and 4 grant write access, 3 after one lookup and 4 after two; 0, 2, 5 and 13
        // refuse it after two lookups.
        for (const Lock& lock : {Lock{3, true, 1}, Lock{4, true, 2}, Lock{0, false, 2}, Lock{2, false, 2},
                                 Lock{5, false, 2}, Lock{13, false, 2}}) {
            SCOPED_TRACE(std::string(r.name) + " StatusLocking=" + std::to_string(lock.state));
            const auto object = request(r.name, {{kSL, lock.state}});
            ASSERT_TRUE(object);
            // Read-only rows must stay unwritable under every lock state.
            const bool readOnly = kReadOnly.count(r.name) != 0;
            EXPECT_TRUE(variable(object).getHandling(eDDHandlingRead));
            EXPECT_EQ(variable(object).getHandling(eDDHandlingWrite), !readOnly && lock.writable);
            // The lock state comes first and only as often as the rule needs it.
            const Names lookups = shell().lookups();
            // Read-only rows decide without the lock state, so zero leading lookups are expected
            // for them.
            const std::size_t locks = readOnly ? 0 : lock.lookups;
            ASSERT_GE(lookups.size(), locks);
            // The leading lookups must all be the lock state, e.g. two entries "StatusLocking" for
            // state 4.
            EXPECT_EQ(Names(lookups.begin(), lookups.begin() + static_cast<long>(locks)), Names(locks, kSL));
            // After those, the lock state may not be asked again, whatever else is looked up.
            for (std::size_t i = locks; i < lookups.size(); ++i) EXPECT_NE(lookups[i], kSL);
            if (readOnly) {
                // A read-only row makes no lookup of any item.
                EXPECT_TRUE(lookups.empty());
            }
        }
    }
}

// --- Ranges from other items ----------------------------------------------------

TEST_F(StandardItemsTest, AlarmLimitsLieBetweenTheNeighboursAsTheShellReportsThem) {
    // One limit with the neighbour values set, the neighbours the module must look up in order
    // after the lock state, and the bounds expected.
    struct Case {
        const char* limit;
        std::vector<NamedValue> values;
        Names lookups;  // after the lock state
        CDDCommonVariant minimum;
        CDDCommonVariant maximum;
    };
    const std::vector<NamedValue> ordered = {
        {"PaAiLoLoLim", 10.0}, {"PaAiLoLim", 20.0}, {"PaAiHiLim", 80.0}, {"PaAiHiHiLim", 90.0}};
    // A variant holding no value, which the shell still returns as a value object.
    const CDDCommonVariant empty;
    // Each limit asks only its adjacent limits: PaAiLoLim asks PaAiLoLoLim then PaAiHiLim and gets
    // 10 to 80; the outer limits take kLimitEnd for their open side.
    const Case cases[] = {
        {"PaAiLoLoLim", ordered, {"PaAiLoLim"}, -kLimitEnd, 20.0},
        {"PaAiLoLim", ordered, {"PaAiLoLoLim", "PaAiHiLim"}, 10.0, 80.0},
        {"PaAiHiLim", ordered, {"PaAiLoLim", "PaAiHiHiLim"}, 20.0, 90.0},
        {"PaAiHiHiLim", ordered, {"PaAiHiLim"}, 80.0, kLimitEnd},
        // Limits out of order give an inverted range, handed on as it is.
        {"PaAiHiLim", {{"PaAiLoLim", 50.0}, {"PaAiHiHiLim", 40.0}}, {"PaAiLoLim", "PaAiHiHiLim"}, 50.0, 40.0},
        {"PaAiLoLoLim", {{"PaAiLoLim", -kLimitEnd}}, {"PaAiLoLim"}, -kLimitEnd, -kLimitEnd},
        // The value object is copied as it comes: its type, or no value at all.
        {"PaAiLoLim", {{"PaAiLoLoLim", 10}, {"PaAiHiLim", 80u}}, {"PaAiLoLoLim", "PaAiHiLim"}, 10, 80u},
        {"PaAiHiLim", {{"PaAiLoLim", empty}, {"PaAiHiHiLim", 1.5f}}, {"PaAiLoLim", "PaAiHiHiLim"}, empty, 1.5f},
        {"PaAiHiHiLim", {{"PaAiHiLim", empty}}, {"PaAiHiLim"}, empty, kLimitEnd},
    };
    for (const Case& c : cases) {
        std::vector<NamedValue> values = c.values;
        // Lock state 3 makes exactly one lock lookup precede the neighbour lookups.
        values.push_back({kSL, 3});
        // The case index comes from pointer arithmetic over the array, since the same limit
        // appears in several cases.
        SCOPED_TRACE(std::string(c.limit) + " case " + std::to_string(&c - cases));
        const auto object = request(c.limit, values);
        ASSERT_TRUE(object);
        Names lookups = c.lookups;
        lookups.insert(lookups.begin(), kSL);
        // The whole sequence must match, so an extra or reordered lookup fails.
        EXPECT_EQ(shell().lookups(), lookups);
        const CDDType& type = *variable(object).getTypeInfo();
        // Bounds are compared by description, so an int 10 from the shell must stay an int 10 and
        // not become a double.
        EXPECT_EQ(bound(type.getMinValues()), describe(c.minimum));
        EXPECT_EQ(bound(type.getMaxValues()), describe(c.maximum));
    }
}

// The outer ends of HiHi and LoLo must be the exact double expected, not the float nearest it, and
// must match the default.
TEST_F(StandardItemsTest, OuterEndsAreTheDoubleNearestTheirDecimal) {
    const auto object = request("PaAiHiHiLim", {{kSL, 0}});
    ASSERT_TRUE(object);
    const CDDType& type = *variable(object).getTypeInfo();
    // at throws if range 0 is missing, ending the test with an error.
    const CDDCommonVariant& maximum = type.getMaxValues().at(0);
    EXPECT_EQ(maximum.getType(), CDDCommonVariant::Type::Double);
    // The exact bit pattern expected for kLimitEnd as a double.
    EXPECT_EQ(maximum.getDouble(), 0x1.ffffdbd19d02cp+127);
    // The value rounds below FLT_MAX, so it still fits a float limit.
    EXPECT_LT(maximum.getDouble(), static_cast<double>(FLT_MAX));
    // The default equals the maximum bit for bit.
    EXPECT_EQ(type.getDefaultValue()->getDouble(), maximum.getDouble());
    const auto lowest = request("PaAiLoLoLim", {{kSL, 0}});
    ASSERT_TRUE(lowest);
    // LoLoLim's lower end is the same magnitude negated.
    EXPECT_EQ(variable(lowest).getTypeInfo()->getMinValues().at(0).getDouble(), -0x1.ffffdbd19d02cp+127);
}

// The two float items look up the output-scale unit once per bound, yet their range must stay at
// plus and minus 1e10 whatever the unit holds.
TEST_F(StandardItemsTest, OutputScaleUnitIsAskedForEachBoundAndNeverNarrowsTheRange) {
    // Codes, a negative and an arbitrary number, doubles, a string and an empty value; none may
    // change the bounds.
    const CDDCommonVariant units[] = {1342, 1995, 1998, 1138, 1374,   7,
                                      -1,   1342.0, 1342.5, "1342", CDDCommonVariant()};
    for (const char* name : {"PaAiFsafeValue", "PaAiAlarmHys"}) {
        for (const CDDCommonVariant& unit : units) {
            SCOPED_TRACE(std::string(name) + " " + kUnits + "=" + describe(unit));
            // Lock state 4 is one of the states that takes two lock lookups, which the expected
            // sequence below reflects.
            const auto object = request(name, {{kSL, 4}, {kUnits, unit}});
            ASSERT_TRUE(object);
            // Two lock lookups, then one unit lookup for each bound.
            EXPECT_EQ(shell().lookups(), (Names{kSL, kSL, kUnits, kUnits}));
            const CDDType& type = *variable(object).getTypeInfo();
            EXPECT_EQ(bound(type.getMinValues()), describe(-1e10));
            EXPECT_EQ(bound(type.getMaxValues()), describe(1e10));
        }
    }
}

// --- The PA unit list -----------------------------------------------------------

TEST_F(StandardItemsTest, BothUnitCodesOfferTheWholePaUnitList) {
    struct Entry {
        int32_t code;
        std::string label;
    };
    // Four lists: each unit item under lock states 3 and 0.
    std::vector<std::vector<Entry>> lists;
    for (const char* name : {"PaTbPrimaryValueUnit", "PaAiOutScaleUnitsIndex"}) {
        for (int32_t lock : {3, 0}) {
            // Both unit items are set to codes that lie within the list, so the list must depend
            // neither on the current unit nor on the lock state.
            const auto object = request(name, {{kSL, lock}, {"PaTbPrimaryValueUnit", 1374}, {kUnits, 7}});
            ASSERT_TRUE(object);
            std::vector<Entry> entries;
            for (const CDDEnumerator& e : variable(object).getTypeInfo()->enumerators().items())
                entries.push_back({e.getValue(), e.getDescription().str()});
            lists.push_back(entries);
        }
    }
    const std::vector<Entry>& list = lists.front();
    // Every list must equal the first entry by entry, in code and in label bytes.
    for (const auto& other : lists) {
        ASSERT_EQ(other.size(), list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(other[i].code, list[i].code) << i;
            EXPECT_EQ(other[i].label, list[i].label) << i;
        }
    }
    // 133 entries; the two set checks below show no code and no label is repeated.
    ASSERT_EQ(list.size(), 133u);
    std::set<int32_t> codes;
    std::set<std::string> labels;
    for (const Entry& e : list) {
        codes.insert(e.code);
        labels.insert(e.label);
    }
    EXPECT_EQ(codes.size(), 133u);
    EXPECT_EQ(labels.size(), 133u);
    // Positions that the list's order and byte texts hinge on.
    const std::vector<std::pair<std::size_t, Entry>> expected = {
        {0, {1995, "|en|User unit|de|Benutzereinheit|es|Unidad usuario|it|Limiti Utente|nl|Eenheid"
                   "|fr|Unit\xE9 utilisateur"}},
        {1, {1027, "mm\xB2"}},   {14, {35584, "dm"}},          {45, {1342, "%"}},        {46, {1138, "mbar"}},
        {49, {34575, "mH2O"}},   {62, {34664, "lb/ft\xB2"}},   {75, {1001, "\xB0" "C"}}, {84, {1053, "SCF"}},
        {90, {33548, "m\xB3" "E\xB3"}}, {97, {32768, "dm\xB3/s"}}, {131, {1374, "bbl/d"}}, {132, {1998, "Unknown"}},
    };
    // Spot checks at fixed positions, pinning both the order and the single-byte texts of the
    // list.
    for (const auto& [position, entry] : expected) {
        EXPECT_EQ(list[position].code, entry.code) << position;
        EXPECT_EQ(list[position].label, entry.label) << position;
    }
}

// --- The tag-description post-edit method ---------------------------------------

using Calls = std::vector<refshell::Call>;

// The method's attributes must be the same under operating modes and lock states 0, 1 and 2, and
// the request must make no lookup and raise no message.
TEST_F(StandardItemsTest, PostEditMethodDescribesItselfAlike) {
    for (int32_t mode : {0, 1, 2}) {
        given({{"OperatingMode", mode}, {kSL, mode}});
        auto object = item("post_edit_PaPbTagDesc");
        // The method attributes come from calculateAttributes09 and must be filled into the same
        // object.
        ASSERT_EQ(calc().calculateAttributes09(kContext, object.get()), object.get());
        const auto& method = dynamic_cast<const CDDMethod&>(*object);
        EXPECT_EQ(text(method.getLabel()), std::optional<std::string>(""));
        EXPECT_EQ(method.getAccess(), std::optional<enumDDAccessType>(eDDAccessOffline));
        // Only bit 14 in the method's class.
        EXPECT_EQ(method.methodClass().getMask(), 1u << 14);
        EXPECT_EQ(method.getValidity(), std::optional<bool>(true));
        EXPECT_TRUE(method.getAttributesAvailable());
        EXPECT_TRUE(shell().lookups().empty());
        EXPECT_TRUE(shell().messages().empty());
    }
}

// The run result and calls must be the same whether or not failures are to be continued.
TEST_F(StandardItemsTest, PostEditMethodCopiesTheTagIntoItsShadow) {
    for (const bool continueOnFailure : {false, true}) {
        SCOPED_TRACE(continueOnFailure);
        shell().reset();
        shell().setValue("PaPbTagDesc", "FILL LEVEL TANK 7");
        // The read command of the tag is set to fail, yet the run must still succeed with no
        // command in its calls, so the copy has to come from the shell's current value rather than
        // from a device read.
        shell().failCommand("read_PaPbTagDesc");
        shell().clearCalls();
        auto object = item("post_edit_PaPbTagDesc");
        // Context 11 and start argument 5 are passed on to beginMethod as its arguments.
        EXPECT_EQ(calc().executeMethod(kContext, object.get(), 5, continueOnFailure), 0);
        // The method assigns the tag to its shadow, commits, ends and deletes its runtime, in that
        // order.
        EXPECT_EQ(shell().runtimeCalls(), (Calls{{"beginMethod", {"11", "post_edit_PaPbTagDesc", "5"}},
                                                 {"assignVariable", {"phys_tag_desc", "PaPbTagDesc"}},
                                                 {"commitValues", {}},
                                                 {"endMethod", {}},
                                                 {"delete", {}}}));
        // The runtime is created for this request's context before anything else.
        EXPECT_EQ(shell().calls().front(), (refshell::Call{"createMethodRuntime", {"11"}}));
        // After the commit both the shadow and the source hold the tag.
        EXPECT_EQ(shell().value("phys_tag_desc").getString(), "FILL LEVEL TANK 7");
        EXPECT_EQ(shell().value("PaPbTagDesc").getString(), "FILL LEVEL TANK 7");
        EXPECT_TRUE(shell().messages().empty());
    }
}

TEST(StandardItemsDdshell, RunningThePostEditMethodCopiesTheTag) {
    // The command-line tool runs the method with its own values and a start argument of 3 and
    // reports the result as JSON.
    const ddshelltest::Run ddshell =
        ddshelltest::ddshell({"run", "post_edit_PaPbTagDesc", "--value", "PaPbTagDesc=TANK 7 LEVEL", "--value",
                              "phys_tag_desc=OLD", "--start-argument", "3", "--json"});
    // A non-zero exit status prints the tool's error output.
    ASSERT_EQ(ddshell.status, 0) << ddshell.err;
    const auto run = nlohmann::json::parse(ddshell.out);
    EXPECT_EQ(run["result"], 0);
    // Only the shadow is reported as changed, with its catalogue id and the copied text.
    EXPECT_EQ(run["values"], nlohmann::json::parse(
                                 R"([{"item": {"id": 1490, "name": "phys_tag_desc"}, "value": "TANK 7 LEVEL"}])"));
    // The tool runs in context 0, so "0" appears where the fixture runs show "11".
    EXPECT_EQ(run["calls"], nlohmann::json::parse(R"([["createMethodRuntime", "0"],
        ["beginMethod", "0", "post_edit_PaPbTagDesc", "3"], ["assignVariable", "phys_tag_desc", "PaPbTagDesc"],
        ["commitValues"], ["endMethod"], ["delete"]])"));
    EXPECT_EQ(run["messages"], nlohmann::json::array());
}

// A shell whose runtime aborts the method when a value is copied.
class AbortingRuntime : public refshell::MethodRuntime {
public:
    using MethodRuntime::MethodRuntime;
    // The base assignment runs first and is recorded; the throw then interrupts the method right
    // after it.
    bool assignVariable(const CStrPP& destination, const CStrPP& source) override {
        MethodRuntime::assignVariable(destination, source);
        throw 1;
    }
};
class AbortingShell : public refshell::ReferenceShell {
public:
    // Records the creation as the expected call list needs and hands out a runtime that aborts on
    // copy.
    CMethodRuntime* createMethodRuntime(int32_t context) override {
        record("createMethodRuntime", {std::to_string(context)});
        return new AbortingRuntime(*this, context);
    }
};

// A thrown abort mid-method must give result -2, an abortMethod call instead of commitValues, and
// still endMethod and delete.
TEST(StandardItemsMethodAbort, AnAbortWhileCopyingSkipsTheCommitAndStillEndsTheRun) {
    // A separately loaded module on its own shell, so this run shares no state with the fixture's
    // session.
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    AbortingShell shell;
    CAttributeCalculationBase* calc = module.getAttributeCalculation();
    calc->init(&shell);
    calc->buildCatalog();
    shell.setValue("PaPbTagDesc", "NEW");
    shell.setValue("phys_tag_desc", "OLD");
    // The catalogue's method object is cloned so the run works on a copy; the shell must hold this
    // method or the dereference fails.
    std::unique_ptr<CDDObject> method(shell.object("post_edit_PaPbTagDesc")->clone());
    // The fourth argument asks the run not to continue after failures.
    EXPECT_EQ(calc->executeMethod(2, method.get(), 0, false), -2);
    EXPECT_EQ(shell.runtimeCalls(), (Calls{{"beginMethod", {"2", "post_edit_PaPbTagDesc", "0"}},
                                           {"assignVariable", {"phys_tag_desc", "PaPbTagDesc"}},
                                           {"abortMethod", {"-2"}},
                                           {"endMethod", {}},
                                           {"delete", {}}}));
    // The shadow keeps its old value, since no commit followed the assignment.
    EXPECT_EQ(shell.value("phys_tag_desc").getString(), "OLD");
    // exit is called before the calculation object is deleted.
    calc->exit();
    delete calc;
}

// --- Record commands --------------------------------------------------------------

Names dataItems(const CDDDataItemList* list) {
    // The list is dereferenced, so callers pass only lists checked to be present.
    Names names;
    // Each data item names a variable through its reference's definition; the names are kept in
    // list order.
    for (const CDDDataItem& item : list->items()) names.push_back(item.reference().getDefinition()->getName().str());
    return names;
}

TEST_F(StandardItemsTest, RecordCommandsCarryTheirMembersInFieldOrder) {
    // One record command with its slot, index and members in field order.
    struct Record {
        const char* command;
        int32_t slot;
        int32_t index;
        Names members;
    };
    const Record records[] = {
        {"read_PaAiBlockObject", 1, 16,
         {"PaAiBlockObjectReserved", "PaAiBlockObjectBlockObject", "PaAiBlockObjectParentClass", "PaAiBlockObjectClass",
          "PaAiBlockObjectDdReference", "PaAiBlockObjectDdRevision", "PaAiBlockObjectProfile",
          "PaAiBlockObjectProfileRevision", "PaAiBlockObjectExecutionTime", "PaAiBlockObjectNumberOfParameters",
          "PaAiBlockObjectAddressOfView1", "PaAiBlockObjectNumberOfViews"}},
        {"write_PaAiOutScale", 1, 28,
         {"PaAiOutScaleEu100Percent", "PaAiOutScaleEu0Percent", "PaAiOutScaleUnitsIndex", "PaAiOutScaleDecimalPoint"}},
        {"read_PaAiModeBlk", 1, 22, {"PaAiModeBlkActual", "PaAiModeBlkPermitted", "PaAiModeBlkNormal"}},
        {"read_PaAiLoLoAlm", 1, 49,
         {"PaAiLoLoAlmUnacknowledged", "PaAiLoLoAlmAlarmState", "PaAiLoLoAlmTimeStamp", "PaAiLoLoAlmSubcode",
          "PaAiLoLoAlmValue"}},
        {"read_PaPbDiagnosisMask", 0, 31, {"PaPbDiagnosisMask1", "PaPbDiagnosisMask2"}},
        {"read_PaPbPaInputValue", 0, 62,
         {"PaPbPaInputValueValue", "PaPbPaInputValueStatus", "PaPbPaInputValueComStat"}},
        {"read_PaTbAlarmSum", 2, 23,
         {"PaTbAlarmSumCurrent", "PaTbAlarmSumUnacknowledged", "PaTbAlarmSumUnreported", "PaTbAlarmSumDisabled"}},
        {"write_PaTbScaleOut", 2, 51, {"PaTbScaleOut100", "PaTbScaleOut0"}},
    };
    for (const Record& r : records) {
        // Contexts 0 and 9 run with different lock states and unit values, and the command's
        // attributes must not change with them.
        for (const int32_t context : {0, 9}) {
            SCOPED_TRACE(std::string(r.command) + " context " + std::to_string(context));
            given({{kSL, context == 0 ? 3 : 0}, {kUnits, context == 0 ? 1995 : 7}});
            auto object = item(r.command);
            // Command attributes come from calculateAttributes04 and must be filled in place.
            ASSERT_EQ(calc().calculateAttributes04(context, object.get()), object.get());
            // Not even a catalogue read may happen while command attributes are filled.
            EXPECT_TRUE(shell().calls().empty());
            const auto& command = dynamic_cast<const CDDCommand&>(*object);
            EXPECT_EQ(command.getSlot()->getSlot(), r.slot);
            EXPECT_EQ(command.getIndex()->getIndex(), r.index);
            // A command is a write exactly when its name begins with "write_".
            const bool write = std::string(r.command).rfind("write_", 0) == 0;
            EXPECT_EQ(command.getOperation(), write ? eDDOperationWrite : eDDOperationRead);
            ASSERT_EQ(command.getTransactionSet()->GetCount(), 1);
            const CDDTransaction& transaction = command.getTransactionSet()->GetAt(0);
            // A write sends its members in the request and expects an empty reply; a read the
            // other way round.
            EXPECT_EQ(dataItems(transaction.getRequest()), write ? r.members : Names{});
            EXPECT_EQ(dataItems(transaction.getReply()), write ? Names{} : r.members);
        }
    }
}

// Both ends inclusive: 114 ids from the first span and 38 from the second; ids between 895 and 935
// are skipped.
bool inRanges(int32_t id) { return (id >= 781 && id <= 894) || (id >= 936 && id <= 973); }

// The record commands are the commands of the ranges that are not named
// after a variable.
bool isRecordCommand(const refshell::ReferenceShell& shell, const std::string& command) {
    // Strips up to the first underscore: read_PaAiBlockObject asks for PaAiBlockObject. A name
    // without one yields npos + 1, which is 0, and looks up the whole name.
    const CDDObject* target = shell.object(command.substr(command.find('_') + 1));
    // A missing object counts as a record as well as one that is not a variable.
    return !target || target->getcDefinition()->getKind() != eDDVariable;
}

// An absent set gives an empty list, so it compares equal to a set registered with no definitions.
Names definitionNames(const std::optional<std::vector<CDDDefinition>>& set) {
    Names names;
    if (set)
        for (const CDDDefinition& d : *set) names.push_back(d.getName().str());
    return names;
}

// Every command of the ranges, as the catalogue registers it, must carry exactly the data items of
// its registered transaction sets.
TEST_F(StandardItemsTest, CommandsTransferWhatTheCatalogueRegisters) {
    std::size_t commands = 0, records = 0;
    // All catalogue objects are visited; the filter below keeps commands whose ids lie in
    // inRanges.
    for (const auto& registered : shell().objects()) {
        const CDDDefinition& definition = *registered->getcDefinition();
        if (definition.getKind() != eDDCommand || !inRanges(definition.getID())) continue;
        const std::string name = definition.getName().str();
        SCOPED_TRACE(name);
        ++commands;
        const bool write = name.rfind("write_", 0) == 0;
        auto object = item(name);
        // Command attributes are asked here through calculateAttributes07 in context 3.
        ASSERT_EQ(calc().calculateAttributes07(3, object.get()), object.get());
        const auto& command = dynamic_cast<const CDDCommand&>(*object);
        EXPECT_TRUE(command.getAttributesAvailable());
        EXPECT_EQ(command.getOperation(), write ? eDDOperationWrite : eDDOperationRead);
        ASSERT_TRUE(command.getSlot() && command.getIndex() && command.getTransactionSet());
        ASSERT_EQ(command.getTransactionSet()->GetCount(), 1);
        const CDDTransaction& transaction = command.getTransactionSet()->GetAt(0);
        EXPECT_EQ(transaction.getNumber(), 0);
        ASSERT_TRUE(transaction.getRequest() && transaction.getReply());
        // Each data item on either side must be a variable item with mask 0.
        for (const CDDDataItemList* list : {transaction.getRequest(), transaction.getReply()}) {
            for (const CDDDataItem& data : list->items()) {
                EXPECT_EQ(data.getKind(), std::optional(eDDDataItemVariable));
                EXPECT_EQ(data.getMask(), std::optional<int32_t>(0));
            }
        }
        // The transaction sets the catalogue registered for this command, which the built
        // attributes must reproduce.
        const refshell::TransactionSets* sets = shell().transactionSetsOf(name);
        ASSERT_TRUE(sets);
        EXPECT_EQ(sets->number, 0);
        const Names request = dataItems(transaction.getRequest()), reply = dataItems(transaction.getReply());
        EXPECT_EQ(definitionNames(sets->request), request);
        EXPECT_EQ(definitionNames(sets->reply), reply);
        // A write has no reply items and a read no request items.
        EXPECT_TRUE((write ? reply : request).empty());
        // More than one item marks a record command; a variable command carries one item.
        EXPECT_EQ((write ? request : reply).size() > 1, isRecordCommand(shell(), name)) << "a variable command carries its one variable";
        if (isRecordCommand(shell(), name)) ++records;
        else EXPECT_EQ(write ? request : reply, Names{name.substr(name.find('_') + 1)});
    }
    // 110 commands in the ranges, 38 of them record commands.
    EXPECT_EQ(commands, 110u);
    EXPECT_EQ(records, 38u);
}

// A record member travels with its record's commands alone; the trimmed
// value's status also with the diagnostic shadow read.
TEST_F(StandardItemsTest, RecordMembersTravelOnlyWithTheirRecord) {
    // For every member, the set of commands carrying it in any registered transaction set, inside
    // the ranges or not.
    std::map<std::string, std::set<std::string>> carriers;
    for (const refshell::TransactionSets& sets : shell().transactionSets()) {
        for (const Names& names : {definitionNames(sets.request), definitionNames(sets.reply)})
            for (const std::string& member : names) carriers[member].insert(sets.command.getName().str());
    }
    std::size_t members = 0;
    // Only the record commands of the ranges are checked, against carriers built from every
    // command.
    for (const refshell::TransactionSets& sets : shell().transactionSets()) {
        const std::string name = sets.command.getName().str();
        if (!inRanges(sets.command.getID()) || !isRecordCommand(shell(), name)) continue;
        // The record's name after the first underscore, e.g. PaTbScaleOut for write_PaTbScaleOut.
        const std::string record = name.substr(name.find('_') + 1);
        for (const Names& names : {definitionNames(sets.request), definitionNames(sets.reply)}) {
            for (const std::string& member : names) {
                SCOPED_TRACE(name + " " + member);
                ++members;
                std::set<std::string> expected;
                // Only the read and write commands that exist for this record are expected.
                for (const std::string& command : {"read_" + record, "write_" + record})
                    if (shell().object(command)) expected.insert(command);
                // PaTbTrimmedValueStatus is expected with one more carrier, the diagnostic read.
                if (member == "PaTbTrimmedValueStatus") expected.insert("read_PaTbTrimmedValue_DIAG");
                EXPECT_EQ(carriers[member], expected);
                // A member may appear only once within one request or reply list.
                EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a repeated member";
            }
        }
    }
    // The loop must have visited more than 38 members in all.
    EXPECT_GT(members, 38u);
}

}  // namespace
