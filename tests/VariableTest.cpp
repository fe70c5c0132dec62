// Attributes of the variables with ids 1 to 180 as the shell receives them:
// a table of requests (the values the shell holds, then the attributes and
// the exact item value lookups that follow), the unit range tables of the
// resettable extremes at every unit, lookups that answer differently within
// one request, and a sweep over every variable of the range.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ScriptedShellFixture.h"
#include "ShellFixture.h"
#include "module/AttributeCalculation.h"
#include "core/ItemIndex.h"

namespace {

using dtmtest::NamedValue;
using dtmtest::ShellTest;
using dtmtest::describe;
using dtmtest::AttributeOperation;
using dtmtest::kAttributeOperations;

// Items whose values the conditional attributes read.
constexpr const char* kSL = "StatusLocking";
// The temperature and pressure unit items are each looked up twice by the resettable extremes,
// once per bound. For example, Pressure1Unit at 1138 gives PaTbPressure1MinResetable the bounds
// -1e8 to 1e8.
constexpr const char* kTU = "TemperatureUnit";
constexpr const char* kPU = "Pressure1Unit";
// LowLevelEasy and HighLevelEasy look up OutUnitEasy twice after their lock lookups. Every value
// the table tries (1342, 5, 99999, 1342.5) gives the same bounds of -1e10 to 1e10.
constexpr const char* kOUE = "OutUnitEasy";
// DisplayMainlineContent reads OperatingMode, ConfigurationType and LevelType, as does the
// page-visibility flag case. Which of these it reads, and how often, depends on the values they
// return.
constexpr const char* kOM = "OperatingMode";
constexpr const char* kCT = "ConfigurationType";
constexpr const char* kLT = "LevelType";
// The two edit-limit items supply the bounds of LowLevelPressureEasy and HighLevelPressureEasy
// directly. For example, a lower limit of -5.5 and an upper limit of 123.25 give exactly those
// minimum and maximum values.
constexpr const char* kLowerLimit = "lHighLowLevelPressureEasy_EditRangeMin";
constexpr const char* kUpperLimit = "uHighLowLevelPressureEasy_EditRangeMax";
// Each ChannelSetup0N looks up only its own protection slot. It is writable while that slot holds
// 0; the values 1 and 7 leave it read only, whatever the other slots hold.
constexpr const char* kProtection01 = "_ZVXGSD_ChannelProtectionSlot01";
constexpr const char* kProtection02 = "_ZVXGSD_ChannelProtectionSlot02";
constexpr const char* kProtection03 = "_ZVXGSD_ChannelProtectionSlot03";

// Every attribute operation receives this context. request() then requires each getItemValue call
// to carry it, as the decimal text "6", as its first argument.
constexpr int32_t kContext = 6;

// This is the expected default of the 32-byte string variables PaAiView1Fb and
// PaPbUpdownParameter. It is compared as text, one blank short of the size.
const std::string k31Blanks(31, ' ');
// The revision is padded with blanks to 16 characters (7 plus 9), which is the size the table
// expects for PaPbSoftwareRevision.
const std::string kSoftwareRevision = "4.00.xx" + std::string(9, ' ');
// The text "HW_REVISION" has 11 characters, so 5 blanks make 16, matching the expected size of
// PaPbHardwareRevision.
const std::string kHardwareRevision = "HW_REVISION" + std::string(5, ' ');

// --- Expectations -------------------------------------------------------------

struct Absent {};
// This tag value is written as `.field = kAbsent` to demand that an attribute is not set at all,
// as opposed to being left unchecked.
constexpr Absent kAbsent;

// An attribute the case is about: left out (not checked), absent (never set)
// or set to a value.
template <typename T>
struct Want {
    // Skip leaves the attribute unchecked, Absent requires an empty optional, and Is requires a
    // value equal to `value`.
    enum class State { Skip, Absent, Is };
    // Skip is the default, so any field a designated initializer leaves out is not checked.
    State state = State::Skip;
    // This is only read when the state is Is.
    T value{};
    Want() = default;
    // This constructor is implicit so that `kAbsent` can be assigned in a designated initializer
    // without naming Want.
    Want(Absent) : state(State::Absent) {}  // NOLINT
    // The constructor accepts anything T can be built from, such as the int 1 for Want<double>, a
    // const char* for Want<std::string>, or -1e10 for Want<CDDCommonVariant>. Absent and Want
    // itself are excluded so that they reach the Absent constructor and the copy or move
    // constructors instead of this template.
    template <typename U>
        requires(std::is_constructible_v<T, U &&> && !std::is_same_v<std::remove_cvref_t<U>, Absent> &&
                 !std::is_same_v<std::remove_cvref_t<U>, Want>)
    Want(U&& v) : state(State::Is), value(std::forward<U>(v)) {}  // NOLINT
};

// Unchecked skips both bits. None expects neither read nor write, Read expects read without write,
// and ReadWrite expects both. Read and ReadWrite also make request() preset the write bit, so a
// Read case proves that the operation clears it.
enum class Handling { Unchecked, None, Read, ReadWrite };
// None requires no help at all, while Empty requires help that is present but empty text.
enum class Help { Unchecked, None, Empty };

// An enumerator as the type must hold it. Two Enums are equal only when value, description and
// help all match, byte for byte.
struct Enum {
    int32_t value;
    std::string description;
    // Entries written with two values expect an empty help.
    std::string help = "";
    friend bool operator==(const Enum&, const Enum&) = default;
};
// Google Test finds this function through argument-dependent lookup, so failing enumerator
// comparisons print value, description and help with the strings quoted.
void PrintTo(const Enum& e, std::ostream* os) {
    *os << "{" << e.value << ", " << ::testing::PrintToString(e.description) << ", "
        << ::testing::PrintToString(e.help) << "}";
}
using Enums = std::vector<Enum>;
using Names = std::vector<std::string>;

// A Case describes one request together with its expectations. Most fields left out are not
// checked, but two are always compared. The mask falls back to the catalogue row. The lookups
// default to the empty list, so a case that omits them asserts that the request looked up nothing.
struct Case {
    const char* variable;
    // These values are set in the shell, in this order, before the request; everything else stays
    // at the shell's reset state.
    std::vector<NamedValue> values = {};
    // This is the exact sequence of looked-up item names, repeats included, in call order.
    Names lookups = {};
    Want<std::string> label = {};
    Help help = Help::Unchecked;
    std::optional<uint32_t> mask = {};  // left out: the catalogue's mask
    Handling handling = Handling::Unchecked;
    // The type code is compared only when a case gives one.
    std::optional<int32_t> type = {};
    Want<int32_t> size = {};
    Want<double> scaling = {};
    Want<std::string> display = {};
    Want<std::string> edit = {};
    // The tables use -1 for variables without a range and 0 for one range. bound() additionally
    // requires that range to be number 0.
    Want<int32_t> maxRangeNo = {};
    // The minimum, maximum and default are compared through describe() on both sides, not by
    // variant equality.
    Want<CDDCommonVariant> minimum = {};
    Want<CDDCommonVariant> maximum = {};
    Want<CDDCommonVariant> defaultValue = {};
    Want<std::string> unit = {};
    Want<int32_t> maxEnumIndex = {};
    // `enumerators` compares value, description and help in order. `enumValues` compares only the
    // values, in order, and additionally requires every help to be empty.
    std::optional<Enums> enumerators = {};
    std::optional<std::vector<int32_t>> enumValues = {};
};


// Converting to std::string lets expectWant compare with plain string expectations; an unset text
// stays nullopt, which is what kAbsent expects.
std::optional<std::string> text(const std::optional<CStrPP>& s) {
    return s ? std::optional<std::string>(s->str()) : std::nullopt;
}
// A set default is turned into its describe() text so that it can be compared with describe() of
// the expected variant.
std::optional<std::string> described(const std::optional<CDDCommonVariant>& v) {
    return v ? std::optional<std::string>(describe(*v)) : std::nullopt;
}
// Range bounds arrive as a map from range number to bound. This function reduces them to the
// single description the tables expect.
std::optional<std::string> bound(const std::map<int32_t, CDDCommonVariant>& bounds) {
    // No entries means the type has no range, which satisfies kAbsent and fails an Is expectation.
    if (bounds.empty()) return std::nullopt;
    // More than one range, or a range not numbered 0, records a failure, but the first entry is
    // still described so that the value comparison also reports.
    EXPECT_EQ(bounds.size(), 1u);
    EXPECT_EQ(bounds.begin()->first, 0) << "range number";
    return describe(bounds.begin()->second);
}

// T is the expected type and A is the type of the value that is actually read. For a variant, A is
// already the describe() text, which lets numbers of different variant kinds be compared as their
// descriptions.
template <typename T, typename A>
void expectWant(const char* what, const Want<T>& want, const std::optional<A>& actual) {
    if (want.state == Want<T>::State::Skip) return;
    if (want.state == Want<T>::State::Absent) {
        EXPECT_FALSE(actual.has_value()) << what << " is set";
        return;
    }
    // ASSERT here returns only from this helper, so check() goes on to the remaining attributes
    // after a missing one.
    ASSERT_TRUE(actual.has_value()) << what << " is not set";
    // The `if constexpr` keeps the describe() branch from being compiled for string, int and
    // double expectations.
    if constexpr (std::is_same_v<T, CDDCommonVariant>)
        EXPECT_EQ(*actual, describe(want.value)) << what;
    else
        EXPECT_EQ(*actual, want.value) << what;
}

// The reset bits that the class step clears; switched on before a request.
constexpr int32_t kResetBits[] = {2, 15, 14, 9, 10, 11, 16, 13, 18, 12};


// This fixture drives one attribute request against the shell and its calculation object through
// the ShellTest helpers shell(), item() and calc(). The shell is shared by every request, so each
// request resets it first.
class VariableTest : public ShellTest {
protected:
    // Sets the values, asks for the variable's attributes through one of the
    // attribute operations and checks what every request must do: the same
    // object back, attributes available, and only item value lookups with
    // the request's context.
    static std::unique_ptr<CDDObject> request(const std::string& name, const std::vector<NamedValue>& values,
                                              AttributeOperation operation, bool staleWrite) {
        // The reset drops values and calls left by the previous case, so a case sees only its own
        // values; this is what lets the table repeat one variable without caching between
        // requests.
        shell().reset();
        for (const NamedValue& v : values) shell().setValue(v.name, v.value);
        // Calls are cleared after setting the values and before item(), so the lookups and the
        // call check below cover only fetching the object and running the operation.
        shell().clearCalls();
        std::unique_ptr<CDDObject> object = item(name);
        auto* variable = dynamic_cast<CDDVariable*>(object.get());
        // A non-variable records a failure and returns null. check() then stops quietly, while the
        // other callers assert on null.
        if (!variable) {
            ADD_FAILURE() << name << " is not a variable";
            return nullptr;
        }
        // Switching these bits on before the operation runs means any bit the class step fails to
        // clear would show up in the later mask comparison against the expected mask.
        for (int32_t bit : kResetBits) variable->getClass()->putClassInfo(bit, true);
        // Presetting the write bit means a result without write handling shows that the operation
        // cleared it, not merely that it never set it.
        if (staleWrite) variable->putHandling(eDDHandlingWrite, true);
        // The member pointer selects one of the attribute operations, and the operation must
        // return the very variable it was given.
        EXPECT_EQ((calc().*operation)(kContext, variable), variable);
        EXPECT_TRUE(variable->getAttributesAvailable());
        // Every recorded call must be either getItemValue with the request's context as its first
        // argument (the second argument, the item name, is printed on failure) or getCatalog. Any
        // other operation fails.
        for (const refshell::Call& call : shell().calls()) {
            if (call.operation == "getItemValue")
                EXPECT_EQ(call.arguments.at(0), std::to_string(kContext)) << call.arguments.at(1);
            else
                EXPECT_EQ(call.operation, "getCatalog");
        }
        // Ownership passes to the caller. The callers later reset the object to check that
        // destroying it does not call the shell.
        return object;
    }

    // check() runs one Case through calculateAttributes05 and compares each attribute the case
    // names.
    static void check(const Case& c) {
        // The trace names the variable and every preset value, so a failure inside a loop of cases
        // identifies its case.
        std::string trace = c.variable;
        for (const NamedValue& v : c.values) trace += " " + v.name + "=" + describe(v.value);
        SCOPED_TRACE(trace);
        // Write handling is preset whenever read access is expected; see request().
        const bool handled = c.handling == Handling::Read || c.handling == Handling::ReadWrite;
        std::unique_ptr<CDDObject> object =
            request(c.variable, c.values, &CAttributeCalculationBase::calculateAttributes05, handled);
        // request() has already reported a non-variable, so a null result simply ends the case.
        auto* variable = dynamic_cast<CDDVariable*>(object.get());
        if (!variable) return;
        // The call count is taken before any getter runs, so the final check also catches getters
        // and destruction that call back into the shell.
        const std::size_t callsAtReturn = shell().calls().size();

        // This comparison always runs. An omitted `lookups` field therefore means the request must
        // not read any item value.
        EXPECT_EQ(shell().lookups(), c.lookups);
        expectWant("label", c.label, text(variable->getLabel()));
        if (c.help == Help::None) {
            EXPECT_FALSE(variable->getHelp().has_value()) << "help is set";
        }
        if (c.help == Help::Empty) {
            EXPECT_EQ(text(variable->getHelp()), std::optional<std::string>(""));
        }
        // Without an explicit mask, the expectation is the catalogue row found by the variable's
        // name. The row pointer is used without a null check, so every table variable must be in
        // the catalogue.
        EXPECT_EQ(variable->variableClass().getMask(), c.mask.value_or(dtm::findItem(std::string_view(c.variable))->classMask))
            << "class mask";
        if (c.handling != Handling::Unchecked) {
            // Read access is expected for Read and ReadWrite.
            EXPECT_EQ(variable->getHandling(eDDHandlingRead), c.handling != Handling::None) << "read handling";
            // Write access is expected only for ReadWrite.
            EXPECT_EQ(variable->getHandling(eDDHandlingWrite), c.handling == Handling::ReadWrite)
                << "write handling";
        }
        const CDDType* type = variable->getTypeInfo();
        // A missing type ends the case here, since every later check reads from it.
        ASSERT_NE(type, nullptr);
        if (c.type) {
            EXPECT_EQ(type->getType(), *c.type) << "type code";
        }
        // Cases expect no size for float variables and a size for every other type; the sweep
        // below requires the same.
        expectWant("size", c.size, type->getSize());
        expectWant("scaling factor", c.scaling, type->getScalingFactor());
        expectWant("display format", c.display, text(type->getDisplayFormat()));
        expectWant("edit format", c.edit, text(type->getEditFormat()));
        expectWant("range number", c.maxRangeNo, type->getMaxRangeNo());
        expectWant("minimum", c.minimum, bound(type->getMinValues()));
        expectWant("maximum", c.maximum, bound(type->getMaxValues()));
        expectWant("default", c.defaultValue, described(type->getDefaultValue()));
        expectWant("constant unit", c.unit, text(variable->getConstantUnit()));
        expectWant("largest enumerator index", c.maxEnumIndex, type->getMaxEnumIndex());
        if (c.enumerators) {
            // The actual enumerators are rebuilt as Enums in stored order, so both content and
            // order are compared.
            Enums actual;
            for (const CDDEnumerator& e : type->enumerators().items())
                actual.push_back({e.getValue(), e.getDescription().str(), e.getHelp().str()});
            EXPECT_EQ(actual, *c.enumerators);
        }
        if (c.enumValues) {
            std::vector<int32_t> actual;
            for (const CDDEnumerator& e : type->enumerators().items()) {
                actual.push_back(e.getValue());
                // An enumValues case also requires every enumerator to have empty help, unlike an
                // `enumerators` case, whose help is spelled out.
                EXPECT_EQ(e.getHelp().str(), "") << "help of enumerator " << e.getValue();
            }
            EXPECT_EQ(actual, *c.enumValues);
        }
        // The object is destroyed before the count is compared, so anything its destructor sends
        // to the shell is caught.
        object.reset();
        EXPECT_EQ(shell().calls().size(), callsAtReturn) << "the shell was called after the request returned";
    }
};

// --- The table ----------------------------------------------------------------

const Enums kChannelSetup02 = {{2, "2nd Cyclic Value", "42840805"}, {4, "Free Place", "00"}};

// The enumerator lists are compared in stored order. A description is split into two literals
// wherever the character after a \x escape is a hex digit, as in "D\xE9" "bit"; otherwise that
// character would join the escape.
const Enums kIdentNumbers = {{5455, "Sondrel S / XRB41 / PA / V04.00.xx (0x154F)"},
                             {5379, "Sondrel S / XRB41 / PA / V04.00.xx (0x1503)"}};

// Language segments that are empty or hold only "-" are part of the expected text and must be kept
// exactly.
const Enums kFamilies = {{0, "|en|Mirrack S|de|-|es||it||nl||fr|"},
                         {1, "|en|Tavoren S|de|-|es||it||nl||fr|"},
                         {2, "|en|Sondrel S|de|-|es||it||nl||fr|"}};

// The same two-entry list serves ValidateLinearisationTable.
const Enums kNoYes = {{0, "|en|No|de|Nein|es|No|it|No|nl|Nee|fr|Non"},
                      {1, "|en|Yes|de|Ja|es|Si|it|Si|nl|Ja|fr|Oui"}};

// Both PaPbErrorSimulationMode and DisplayAlternatingValues expect these two entries.
const Enums kOffOn = {{0, "|en|Off|de|Aus|es|Apagado|it|Off|nl|Uit|fr|Arr\xEAt"},
                      {1, "|en|On|de|An|es|Encendido|it|On|nl|Aan|fr|Marche"}};

// PaAiLinType and PaTbLinType share this list. Its values skip from 1 to 10 and then to 240, so
// the index expectations cannot be taken from the positions.
const Enums kLinTypes = {
    {0, "|en|Linear|de|Linear|es|Lineal|it|Linear|nl|Linear|fr|Lineaire"},
    {1, "|en|Level linearrized|de|Level linearrized|es|Nivel linealizado|it|Level linearrized|nl|Niveau gelinearis.|fr|Niveau linearis\xE9"},
    {10, "|en|Flow|de|Durchfluss|es|Caudal|it|Portata|nl|Flow|fr|D\xE9" "bit"},
    {240, "|en|Level combined|de|Level combined|es|Nivel combinado|it|Level combined|nl|Niveau gecombineerd|fr|Niveau combin\xE9"},
    {241, "|en|%-Level combined|de|%-Level combined|es|% Nivel combinado|it|%-Level combined|nl|%-niveau gecombin.|fr|%-niveau combin\xE9"},
};

const Enums kPrimaryValueTypes = {
    {0, "|en|Pressure|de|Druck|es|Presi\xF3n|it|Pressione|nl|Druk|fr|Pression"},
    {1, "|en|Flow|de|Durchfluss|es|Caudal|it|Portata|nl|Flow|fr|D\xE9" "bit"},
    {2, "|en|Level|de|F\xFCllstand|es|Nivel|it|Livello|nl|Niveau|fr|Niveau"},
    {3, "|en|Volume|de|Volumen|es|Volumen|it|Volume|nl|Volume|fr|Volume"},
    {128, "|en|Mass|de|Masse|es|Mass|it|Mass|nl|Massa|fr|Masse"},
    {129, "%"},
};

// These are the same 21 codes, in the same order, as the pressure array of the extremes test,
// whose positions pick the bounds.
const Enums kPressureUnits = {
    {1995, "|en|User unit|de|Benutzereinheit|es|Unidad usuario|it|Limiti Utente|nl|Eenheid|fr|Unit\xE9 utilisateur"},
    {1138, "mbar"}, {1137, "bar"}, {1149, "mmH2O"}, {34575, "mH2O"}, {1152, "ftH2O"}, {1146, "inH2O"},
    {1130, "Pa"}, {1136, "hPa"}, {1133, "kPa"}, {1132, "MPa"}, {1141, "psi"}, {1157, "mmHg"},
    {1155, "inHg"}, {1139, "Torr"}, {1144, "g/cm\xB2"}, {1145, "kg/cm\xB2"}, {34664, "lb/ft\xB2"},
    {1140, "atm"}, {34574, "gf/cm\xB2"}, {34573, "kgf/cm\xB2"},
};

// This list is expected for AreaUnit, whose default 1023 is its fourth entry.
const Enums kAreaUnits = {{1027, "mm\xB2"}, {1025, "cm\xB2"}, {1026, "dm\xB2"},
                          {1023, "m\xB2"}, {1031, "ft\xB2"}, {1030, "in\xB2"}};

// This list is expected for VirtualLevelUnitDensity, whose default 1099 is its third entry.
const Enums kDensityUnits = {{1100, "g/cm\xB3"}, {1097, "kg/m\xB3"}, {1099, "kg/dm\xB3"},
                             {1106, "US lb/in\xB3"}, {1107, "US lb/ft\xB3"}};

// The descriptions are compared byte for byte as written, including the question marks.
const Enums kLanguages = {{0, "English"}, {1, "Deutsch"}, {2, "Fran\xE7" "ais"}, {3, "Italiano"},
                          {4, "Espa\xF1ol"}, {5, "Nederlands"}, {6, "????  (JPN)"}, {7, "?? (CHS)"}};

// This list is expected for DisplayMainlineFormat, whose default 2 is its third entry.
const Enums kMainlineFormats = {{0, "x"}, {1, "x.x"}, {2, "x.xx"}, {3, "x.xxx"}, {4, "x.xxxx"}, {5, "x.xxxxx"}};

// The entries of DisplayMainlineContent by value (4 stands for both of its entries).
const std::map<int32_t, std::string> kMainlineContent = {
    {0, "|en|Measured value(PV)|de|Hauptmesswert(PV)|fr|Valeur Mesur\xE9" "e(PV)|it|Valore misura (PV)"},
    {1, "|en|Measured Value(%)|de|Hauptmesswert(%)|fr|Valeur Mesur\xE9" "e(%)|it|Valore Mesura(%)"},
    {2, "|en|Pressure|de|Druck|fr|Pression|it|Pressione"},
    {3, "|en|Flow|de|Durchfluss|fr|D\xE9" "bit|it|Portata"},
    {4, "|en|Level|de|F\xFCllstand|fr|Niveau|it|Livello"},
    {5, "|en|Tank content|de|Tankinhalt|fr|Contenu cuve|it|Contenuto serbatoio"},
    {6, "|en|Temperature|de|Temperatur|fr|Temp\xE9rature|it|Temperatura"},
    {7, "|en|Error Number|de|Fehlernummer|fr|Num\xE9ro erreur|it|Numero error"},
    {8, "|en|Totaliser 1|de|Summenz\xE4hler 1|fr|Totalisateur 1|it|Totalizzatore 1"},
    {9, "|en|Totaliser 2|de|Summenz\xE4hler 2|fr|Totalisateur 2|it|Totalizzatore 2"},
};
// This builds the expected entries in the order the values are given. std::map::at throws for a
// value that is not in kMainlineContent, which Google Test reports as a test failure.
Enums mainlineContent(std::initializer_list<int32_t> values) {
    Enums out;
    for (int32_t v : values) out.push_back({v, kMainlineContent.at(v)});
    return out;
}

// The lock rule follows from the table: a first StatusLocking value of 3 gives write access after
// one lookup (3.0 also counts). For any other value a second lookup follows, and write access then
// needs it to be 4.
const Names kOneLock = {kSL};
// For example, 4 is read twice and gives ReadWrite, while 2, 5, 0 or an empty variant are read
// twice and give Read only.
const Names kTwoLocks = {kSL, kSL};

// Neither scaling factor, formats nor range: enumerated and string variables.
#define NOT_NUMERIC                                                                                  \
    .scaling = kAbsent, .display = kAbsent, .edit = kAbsent, .maxRangeNo = kAbsent, .minimum = kAbsent, \
    .maximum = kAbsent

// The cases run one after another on the same fixture, and each request starts from a reset shell.
TEST_F(VariableTest, AttributesFollowTheCatalogueAndTheValuesTheShellHolds) {
    // Cases for the same variable restate only what differs or what the values change, leaving the
    // rest to the first case of that variable.
    const Case cases[] = {
        // Channel set-ups: writable while their own protection variable is 0,
        // one lookup of it and of no other; help on the enumerators only.
        {.variable = "_ZVXGSD_ChannelSetup02",
         .values = {{kProtection01, 1}, {kProtection02, 0}, {kProtection03, 1}},
         .lookups = {kProtection02}, .label = "2nd Input Parameter", .help = Help::None, .mask = 0x1000,
         .handling = Handling::ReadWrite, .type = eDDEnumerated, .size = 1, NOT_NUMERIC,
         .defaultValue = 2, .unit = kAbsent, .maxEnumIndex = 4, .enumerators = kChannelSetup02},
        {.variable = "_ZVXGSD_ChannelSetup02",
         .values = {{kProtection01, 0}, {kProtection02, 1}, {kProtection03, 0}},
         .lookups = {kProtection02}, .handling = Handling::Read, .defaultValue = 2,
         .enumerators = kChannelSetup02},
        {.variable = "_ZVXGSD_ChannelSetup02", .values = {{kProtection02, 7}}, .lookups = {kProtection02},
         .handling = Handling::Read},
        {.variable = "_ZVXGSD_ChannelSetup01", .values = {{kProtection01, 0}, {kProtection02, 1}},
         .lookups = {kProtection01}, .label = "Main Input Parameter", .help = Help::None,
         .handling = Handling::ReadWrite, .type = eDDEnumerated, .size = 1, .defaultValue = 1,
         .maxEnumIndex = 1, .enumerators = Enums{{1, "Main Process Value", "42840805"}}},
        {.variable = "_ZVXGSD_ChannelSetup03", .values = {{kProtection03, 1}, {kProtection02, 0}},
         .lookups = {kProtection03}, .label = "Output Parameter", .handling = Handling::Read,
         .defaultValue = 3, .maxEnumIndex = 4,
         .enumerators = Enums{{3, "Display Value", "82840805"}, {4, "Free Place", "00"}}},

        // Bus configuration: class 12, no help, no handling.
        {.variable = "_ZVXGSD_identNumber", .values = {{kSL, 4}}, .label = "identNumber", .help = Help::None,
         .mask = 0x1000, .handling = Handling::None, .type = eDDInteger, .size = 2, .scaling = 1.0,
         .display = "%d", .edit = "%d", .maxRangeNo = -1, .minimum = kAbsent, .maximum = kAbsent,
         .defaultValue = 5455, .unit = kAbsent, .maxEnumIndex = kAbsent, .enumerators = Enums{}},
        {.variable = "_ZVXGSD_SIFlag", .label = "SIFlag", .help = Help::None, .handling = Handling::None,
         .type = eDDInteger, .size = 1, .scaling = 1.0, .display = "%d", .edit = "%d", .maxRangeNo = -1,
         .defaultValue = 136},
        {.variable = "_ZVXGSD_1_6_OctetReserverd", .label = "1_6_OctetReserverd", .help = Help::None,
         .mask = 0x1000, .handling = Handling::None, .type = eDDString, .size = 8, NOT_NUMERIC,
         .defaultValue = "00000000", .maxEnumIndex = kAbsent},
        {.variable = "_ZVXGSD_AddTab", .label = "AddTab", .help = Help::None, .handling = Handling::None,
         .type = eDDString, .size = 256, NOT_NUMERIC, .defaultValue = ""},

        // Identification: the empty label, no help; physical values read only.
        {.variable = "__ZVX__ident_number", .label = "", .help = Help::None, .mask = 0x1000,
         .handling = Handling::None, .type = eDDEnumerated, .size = 2, NOT_NUMERIC, .defaultValue = kAbsent,
         .maxEnumIndex = 5455, .enumerators = kIdentNumbers},
        {.variable = "__ZVX__DD_device_id", .label = "", .help = Help::None, .mask = 0x1000,
         .handling = Handling::None, .type = eDDEnumerated, .size = 1, .defaultValue = kAbsent,
         .maxEnumIndex = 0, .enumerators = Enums{{0, "SondrelS"}}},
        {.variable = "__ZVX__phys_device_id", .label = "", .help = Help::None, .mask = 0x4000,
         .handling = Handling::Read, .type = eDDString, .size = 16, NOT_NUMERIC, .defaultValue = kAbsent},
        {.variable = "__ZVX__phys_profile_rev", .label = "", .help = Help::None, .mask = 0x4000,
         .handling = Handling::Read, .type = eDDInteger, .size = 2, .scaling = 1.0, .display = "%d",
         .edit = "%d", .maxRangeNo = -1, .minimum = kAbsent, .defaultValue = kAbsent},
        {.variable = "__ZVX__dummy__32bit", .label = "", .help = Help::None, .mask = 0x4000,
         .handling = Handling::None, .type = eDDUnsigned, .size = 4, .scaling = 1.0, .display = "%u",
         .edit = "%u", .maxRangeNo = -1, .minimum = kAbsent, .maximum = kAbsent, .defaultValue = kAbsent},
        {.variable = "__ZVX__device_man_id", .label = "", .help = Help::None, .handling = Handling::None,
         .type = eDDInteger, .size = 2, .defaultValue = 17},

        // A page-visibility flag: its page lives in its validity alone.
        {.variable = "DVP_PressureBasicSetupPage3_Visibility_VISIBLE",
         .values = {{kOM, 1}, {kCT, 0}, {kLT, 1}, {"MeasurandLinearized", 1}},
         .label = "PressureBasicSetupPage3_Visibility_VISIBLE", .help = Help::None, .mask = 0x1000,
         .handling = Handling::None, .type = eDDInteger, .size = 1, .scaling = 1.0, .display = "%d",
         .edit = "%d", .maxRangeNo = -1, .minimum = kAbsent, .defaultValue = kAbsent, .enumerators = Enums{}},

        // Easy calibration levels: the write-unlock rule, then the table over
        // OutUnitEasy, read once per bound; the same bounds for every value.
        {.variable = "LowLevelEasy", .values = {{kSL, 3}, {kOUE, 1342}}, .lookups = {kSL, kOUE, kOUE},
         .label = "|en|EMPTY CALIB.|de|ABGLEICH LEER|es|CALIBRACI\xD3N VAC.|it|CALIB.DI VUOTO|nl|AFREGELING LEEG|fr|\xC9TALONNAGE VIDE",
         .help = Help::Empty, .mask = 0x4, .handling = Handling::ReadWrite, .type = eDDFloat, .size = kAbsent,
         .scaling = 1.0, .display = ".4f", .edit = ".4f", .maxRangeNo = 0, .minimum = -1e10, .maximum = 1e10,
         .defaultValue = 0.0, .unit = kAbsent},
        {.variable = "LowLevelEasy", .values = {{kSL, 4}, {kOUE, 5}}, .lookups = {kSL, kSL, kOUE, kOUE},
         .handling = Handling::ReadWrite, .minimum = -1e10, .maximum = 1e10},
        {.variable = "LowLevelEasy", .values = {{kSL, 3}, {kOUE, 99999}}, .lookups = {kSL, kOUE, kOUE},
         .minimum = -1e10, .maximum = 1e10},
        {.variable = "HighLevelEasy", .values = {{kSL, 2}, {kOUE, 1342.5}}, .lookups = {kSL, kSL, kOUE, kOUE},
         .label = "|en|FULL CALIB.|de|ABGLEICH VOLL|es|CALIBR. LLENO|it|CALIB.DI PIENO|nl|VOL AFREGELING|fr|\xC9TALONNAGE PLEIN",
         .help = Help::Empty, .mask = 0x4, .handling = Handling::Read, .minimum = -1e10, .maximum = 1e10,
         .defaultValue = 100.0},
        {.variable = "HighLevelEasy", .values = {{kSL, 0}, {kOUE, 1342}}, .lookups = {kSL, kSL, kOUE, kOUE},
         .handling = Handling::Read},

        // Easy calibration pressures: no class bit (bit 1 of the catalogue
        // stays), the bounds are the edit-limit variables' values.
        {.variable = "LowLevelPressureEasy", .values = {{kSL, 4}, {kLowerLimit, -1e7}, {kUpperLimit, 1e9}},
         .lookups = {kSL, kSL, kLowerLimit, kUpperLimit},
         .label = "|en|EMPTY PRESSURE|de|DRUCK LEER|es|PRESI\xD3N VACIO|it|MIN.VAL.PRESS.|nl|LEEG INREGELING|fr|PRESS. CUVE VIDE",
         .help = Help::Empty, .mask = 0x2, .handling = Handling::ReadWrite, .type = eDDFloat, .scaling = 1.0,
         .display = ".4f", .edit = ".4f", .maxRangeNo = 0, .minimum = -1e7, .maximum = 1e9, .defaultValue = 0.0},
        {.variable = "HighLevelPressureEasy", .values = {{kSL, 3}, {kLowerLimit, -5.5}, {kUpperLimit, 123.25}},
         .lookups = {kSL, kLowerLimit, kUpperLimit},
         .label = "|en|FULL PRESSURE|de|DRUCK VOLL|es|PRESI\xD3N LLENO|it|MASSIMA PRESS.|nl|DRUK VOL|fr|PRESS.CUVE PLEIN",
         .mask = 0x2, .handling = Handling::ReadWrite, .minimum = -5.5, .maximum = 123.25, .defaultValue = 50000.0},

        // Identification selector, simulation and linearisation.
        {.variable = "SimulationValue", .values = {{kSL, 0}, {kPU, 1137}}, .lookups = kTwoLocks,
         .label = "|en|SIMULATED VALUE|de|WERT SIMULATION|fr|VALEUR SIMULAT.|it|VALOR DI SIMUL.|es|VALOR SIMULACI\xD3N|nl|SIMULATIEWAARDE",
         .help = Help::Empty, .mask = 0x4, .handling = Handling::Read, .type = eDDFloat, .size = kAbsent,
         .scaling = 1.0, .display = ".7f", .edit = ".7f", .maxRangeNo = 0, .minimum = -1e10, .maximum = 1e10,
         .defaultValue = 0.0, .unit = "|en|mbar"},
        {.variable = "SimulationValue", .values = {{kSL, 3}}, .lookups = kOneLock, .handling = Handling::ReadWrite},
        {.variable = "LSPaPbIdentNumberSelector", .values = {{kSL, 0}}, .label = "", .help = Help::Empty,
         .mask = 0x1000, .handling = Handling::ReadWrite, .type = eDDEnumerated, .size = 1, NOT_NUMERIC,
         .defaultValue = 0, .maxEnumIndex = 0, .enumerators = kFamilies},
        {.variable = "ValidateLinearisationTable", .values = {{kSL, 4}}, .lookups = kTwoLocks,
         .label = "ValidateLinearisationTable", .help = Help::Empty, .mask = 0x204, .handling = Handling::ReadWrite,
         .type = eDDEnumerated, .size = 1, .defaultValue = 0, .maxEnumIndex = 0, .enumerators = kNoYes},
        {.variable = "PaAiLinType", .values = {{kSL, 2}}, .lookups = kTwoLocks,
         .label = "|en|LIN_TYPE|de|LIN_TYPE|fr|TYPE LINEAIRE|it|LIN_TYPE|es|TIPO LINEAL|nl|LIN_TYPE",
         .handling = Handling::Read, .size = 1, .defaultValue = 0, .maxEnumIndex = 0, .enumerators = kLinTypes},
        {.variable = "PaAiView1Fb", .values = {{kSL, 3}},
         .label = "|en|VIEW_1_FB|de|VIEW_1_FB|fr|VUE_1_FB|it|VIEW_1_FB|es|VIEW 1 FB|nl|VIEW_1_FB",
         .help = Help::Empty, .mask = 0x204, .handling = Handling::Read, .type = eDDString, .size = 32,
         NOT_NUMERIC, .defaultValue = k31Blanks.c_str()},

        // Transducer value type, units and table.
        {.variable = "PaTbPrimaryValueType", .values = {{kSL, 3}}, .lookups = kOneLock,
         .label = "|en|PRIM_VALUE_TYPE|de|PRIM_VALUE_TYPE|fr|TYPE VAL.PRIM.|it|PRIM_VALUE_TYPE|es|TIPO VALOR PRIM.|nl|PRIM_VALUE_TYPE",
         .handling = Handling::ReadWrite, .size = 2, .defaultValue = 0, .maxEnumIndex = 0,
         .enumerators = kPrimaryValueTypes},
        {.variable = "PaTbSecondaryValue1Unit", .values = {{kSL, 5}}, .lookups = kTwoLocks,
         .label = "|en|SEC_VALUE1_UNIT|de|SEC_VALUE1_UNIT|fr|UNITE VAL1 SEC.|it|SEC_VALUE1_UNIT|es|UNIDAD|nl|SEC_VALUE1_UNIT",
         .help = Help::Empty, .mask = 0x4, .handling = Handling::Read, .type = eDDEnumerated, .size = 2,
         NOT_NUMERIC, .defaultValue = 1138, .maxEnumIndex = 0, .enumerators = kPressureUnits},
        {.variable = "PaTbSecondaryValue2Unit", .values = {{kSL, 3}}, .lookups = kOneLock,
         .label = "|en|SEC_VALUE2_UNIT|de|SEC_VALUE2_UNIT|fr|UNITE VAL2 SEC.|it|SEC_VALUE2_UNIT|es|UNIDAD VALOR|nl|SEC_VALUE2_UNIT",
         .handling = Handling::ReadWrite, .defaultValue = 1997, .maxEnumIndex = 0,
         .enumerators = Enums{{1997, "|en|None|de|Keine|es|Ninguno|it|Nessun|nl|Geen|fr|Sans"}}},
        {.variable = "PaTbLinType", .values = {{kSL, 4}}, .lookups = kTwoLocks,
         .label = "|en|LIN_TYPE|de|LIN_TYPE|fr|TYPE LINEAIRE|it|LIN_TYPE|es|TIPO LINEAL|nl|LIN_TYPE",
         .handling = Handling::ReadWrite, .type = eDDEnumerated, .size = 1, .defaultValue = 0,
         .enumerators = kLinTypes},
        {.variable = "PaTbLowFlowCutOff", .values = {{kSL, 2}}, .lookups = kTwoLocks,
         .label = "|en|LOW_FLOW_CUT_OFF|de|LOW_FLOW_CUT_OFF|fr|SUPRES.DEBIT MIN|it|LOW_FLOW_CUT_OFF|es|CAUDAL DE CORTE|nl|LOW_FLOW_CUT_OFF",
         .handling = Handling::Read, .type = eDDFloat, .size = kAbsent, .display = ".1f", .edit = ".1f",
         .minimum = 0.0, .maximum = 100.0, .defaultValue = 7.0, .unit = "|en|%"},
        {.variable = "PaTbFlowLinSquarePoint", .values = {{kSL, 3}},
         .label = "|en|FLOW_LIN_SQUARE|de|FLOW_LIN_SQUARE|fr|DEBIT EXTR.CARRE|it|FLOW_LIN_SQUARE|es|CAUDAL LIN-CUADR|nl|FLOW_LIN_SQUARE",
         .help = Help::Empty, .mask = 0x4, .handling = Handling::Read, .type = eDDFloat, .size = kAbsent,
         .scaling = 1.0, .display = ".1f", .edit = ".1f", .maxRangeNo = 0, .minimum = 0.0, .maximum = 100.0,
         .defaultValue = 8.0, .unit = "|en|%"},
        {.variable = "PaTbTabActualNumber", .values = {{kSL, 4}},
         .label = "|en|TAB_ACTUAL_NUMB|de|TAB_ACTUAL_NUMB|fr|NBRE TABL.ACTUEL|it|TAB_ACTUAL_NUMB|es|NUM. ACTUAL TAB.|nl|TAB_ACTUAL_NUMB",
         .mask = 0x204, .handling = Handling::Read, .type = eDDUnsigned, .size = 1, .scaling = 1.0,
         .display = "3u", .edit = "3u", .maxRangeNo = 0, .minimum = 1, .maximum = 32, .defaultValue = 2},
        {.variable = "PaTabMaxNr", .values = {{kSL, 3}},
         .label = "|en|TAB_MAX_NR|de|TAB_MAX_NR|fr|N\xB0 TABLE.MAX.|it|TAB_MAX_NR|es|N\xDAMERO M\xC1X. TAB.|nl|TAB_MAX_NR",
         .mask = 0x4, .handling = Handling::Read, .minimum = 1, .maximum = 32, .defaultValue = 32},
        {.variable = "PaTabMinNr", .values = {{kSL, 3}},
         .label = "|en|TAB_MIN_NR|de|TAB_MIN_NR|fr|N\xB0TABLE.MIN.|it|TAB_MIN_NR|es|N\xDAMERO M\xCDN. TAB.|nl|TAB_MIN_NR",
         .help = Help::Empty, .mask = 0x4, .handling = Handling::Read, .type = eDDUnsigned, .size = 1,
         .scaling = 1.0, .display = "3u", .edit = "3u", .maxRangeNo = 0, .minimum = 1, .maximum = 1,
         .defaultValue = 1},
        {.variable = "PaTbTabState", .values = {{kSL, 4}},
         .label = "|en|TAB_STATE|de|TAB_STATE|fr|ETAT TABLE.|it|TAB_STATE|es|ESTADO TABLA|nl|TAB_STATE",
         .mask = 0x204, .handling = Handling::Read, .minimum = 0, .maximum = 255, .defaultValue = 0},
        {.variable = "AreaUnit", .values = {{kSL, 3}}, .lookups = kOneLock,
         .label = "|en|AREA UNIT|de|EINHEIT FL\xC4" "CHE|fr|UNIT\xC9 SURFACE|it|UNITA' AREA|es|UNIDAD DE AREA|nl|PLAATS UNIT",
         .help = Help::Empty, .mask = 0x4, .handling = Handling::ReadWrite, .type = eDDEnumerated, .size = 2,
         .defaultValue = 1023, .maxEnumIndex = 0, .enumerators = kAreaUnits},

        // Physical-block set-up: the write-unlock rule at every lock state,
        // one request after another (nothing cached).
        {.variable = "PaPbUpDownCtrlParameter", .values = {{kSL, 3}}, .lookups = kOneLock,
         .label = "|en|UP/DOWNLOAD CTRL|de|UP/DOWNLOAD CTRL|fr|CTRL UP/DOWNLOAD|it|UP/DOWNLOAD CTRL|es|CTRL CARGA/DESC.|nl|UP/DOWNLOAD CTRL",
         .help = Help::Empty, .mask = 0x4, .handling = Handling::ReadWrite, .type = eDDUnsigned, .size = 1,
         .scaling = 1.0, .display = "3u", .edit = "3u", .maxRangeNo = 0, .minimum = 0, .maximum = 255,
         .defaultValue = 0, .unit = kAbsent},
        {.variable = "PaPbUpDownCtrlParameter", .values = {{kSL, 4}}, .lookups = kTwoLocks,
         .handling = Handling::ReadWrite},
        {.variable = "PaPbUpDownCtrlParameter", .values = {{kSL, 2}}, .lookups = kTwoLocks,
         .handling = Handling::Read},
        {.variable = "PaPbUpDownCtrlParameter", .values = {{kSL, 5}}, .lookups = kTwoLocks,
         .handling = Handling::Read},
        {.variable = "PaPbUpDownCtrlParameter", .values = {{kSL, 3.0}}, .lookups = kOneLock,
         .handling = Handling::ReadWrite},
        {.variable = "PaPbUpDownCtrlParameter", .values = {{kSL, CDDCommonVariant()}}, .lookups = kTwoLocks,
         .handling = Handling::Read},
        {.variable = "PaPbUpdownParameter", .values = {{kSL, 0}}, .lookups = kTwoLocks,
         .label = "|en|UP/DOWN PARAM|de|UP/DOWN PARAM|fr|PARAMET.UP/DOWN|it|UP/DOWN PARAM|es|PARAM. SUBIR/BAJ|nl|UP/DOWN PARAM",
         .help = Help::Empty, .mask = 0x204, .handling = Handling::Read, .type = eDDString, .size = 32,
         NOT_NUMERIC, .defaultValue = k31Blanks.c_str()},
        {.variable = "PaPbErrorSimulationMode", .values = {{kSL, 3}}, .lookups = kOneLock,
         .label = "|en|SIM. MESSAGES|de|SIM. MELDUNGEN|fr|SIM. ALARMES|it|SIM. MESSAGGI|es|MODO SIMULACI\xD3N|nl|SIM. ALARMEN",
         .handling = Handling::ReadWrite, .type = eDDEnumerated, .size = 1, .defaultValue = 0, .maxEnumIndex = 0,
         .enumerators = kOffOn},
        {.variable = "PaPbInputValueUnitText", .values = {{kSL, 4}}, .lookups = kTwoLocks,
         .label = "|en|UNIT TEXT|de|UNIT TEXT|fr|TEXTE UNITE|it|UNIT TEXT|es|TEXTO UNIDAD|nl|UNIT TEXT",
         .handling = Handling::ReadWrite, .type = eDDString, .size = 8, NOT_NUMERIC, .defaultValue = "________"},
        {.variable = "SoftwareRevisionBuildNr", .values = {{kSL, 3}},
         .label = "|en|SW BUILD NR.|de|SW BUILD NR.|fr|SW BUILD NR.|it|SW BUILD NR.|es|SW BUILD NR.|nl|SW BUILD NR.",
         .handling = Handling::Read, .type = eDDUnsigned, .size = 2, .display = "5u", .edit = "5u",
         .minimum = 0, .maximum = 999, .defaultValue = 1},
        {.variable = "VirtualLevelUnitDensity", .values = {{kSL, 3}}, .lookups = kOneLock,
         .label = "|en|DENSITY UNIT|de|EINHEIT DICHTE|es|UNIDAD DENSIDAD|it|UNITA' DENSITA'|nl|DICHTHEID EENH.|fr|UNIT\xC9 DENSIT\xC9",
         .help = Help::Empty, .mask = 0x1000, .handling = Handling::ReadWrite, .type = eDDEnumerated, .size = 2,
         .defaultValue = 1099, .maxEnumIndex = 0, .enumerators = kDensityUnits},
        {.variable = "PaPbSoftwareRevision", .values = {{kSL, 3}},
         .label = "|en|SOFTWARE VERSION|de|SOFTWARE VERSION|es|VERSI\xD3N SOFTWARE|it|VERS. SOFTWARE|nl|SOFTWARE VERSIE|fr|VERSION SOFTWARE",
         .handling = Handling::Read, .type = eDDString, .size = 16, NOT_NUMERIC,
         .defaultValue = kSoftwareRevision.c_str()},
        {.variable = "PaPbHardwareRevision", .values = {{kSL, 4}},
         .label = "|en|HARDWARE REV.|de|HARDWARE REV.|es|REV. HARDWARE|it|REV. HARDWARE|nl|HARDWARE REV.|fr|VERSION HARDWARE",
         .handling = Handling::Read, .size = 16, .defaultValue = kHardwareRevision.c_str()},

        // Sensor data and resettable extremes.
        {.variable = "PaTbSensorFillFluid", .values = {{kSL, 3}},
         .label = "|en|FILLING FLUID|de|F\xDCLL\xD6L|es|ACEITE RELLENO|it|OLIO RIEMPIMENTO|nl|VUL OLIE|fr|HUILE REMPLISSA.",
         .help = Help::Empty, .mask = 0x4, .handling = Handling::Read, .type = eDDEnumerated, .size = 2,
         NOT_NUMERIC, .defaultValue = 252, .maxEnumIndex = 0,
         .enumValues = std::vector<int32_t>{253, 41103, 41089, 41088, 41092, 41091, 41090, 252}},
        {.variable = "PaSensorSerialNumber", .values = {{kSL, 4}}, .handling = Handling::Read,
         .type = eDDUnsigned, .size = 4, .scaling = 1.0, .display = "5u", .edit = "5u", .maxRangeNo = 0,
         .minimum = 0, .maximum = -1, .defaultValue = 0},
        {.variable = "PaTbTemperature1MaxResetable", .values = {{kSL, 2}, {kTU, 1001}},
         .lookups = {kSL, kSL, kTU, kTU},
         .label = "|en|MAX. MEAS.TEMP.|de|MAXIMALE TEMP.|es|TEMP MAXIMA|it|TEMP. MASSIMA|nl|MAXIMALE TEMP.|fr|TEMP. MAX",
         .help = Help::Empty, .mask = 0x204, .handling = Handling::Read, .type = eDDFloat, .size = kAbsent,
         .scaling = 1.0, .display = ".1f", .edit = ".1f", .maxRangeNo = 0, .minimum = -10000000273.15,
         .maximum = 9999999726.85, .defaultValue = -1e8, .unit = kAbsent},
        {.variable = "PaTbTemperature1MinResetable", .values = {{kSL, 3}, {kTU, 1002}}, .lookups = {kSL, kTU, kTU},
         .label = "|en|MIN. MEAS.TEMP.|de|MINIMALE TEMP.|es|TEMP. MIN.MEDIDA|it|TEMP. MINIMA|nl|MINIMALE TEMP.|fr|TEMP. MINI",
         .handling = Handling::ReadWrite, .minimum = -18000000459.67, .maximum = 17999999540.33,
         .defaultValue = 1e9},
        {.variable = "PaTbPressure1MaxResetable", .values = {{kSL, 5}, {kPU, 1137}}, .lookups = {kSL, kSL, kPU, kPU},
         .label = "|en|MAX. MEAS.PRESS.|de|MAXIMALER DRUCK|es|PRESI\xD3N  M\xC1XIMA|it|PRESS. MASSIMA|nl|MAXIMALE DRUK|fr|PRESSION  MAX",
         .help = Help::Empty, .mask = 0x204, .handling = Handling::Read, .type = eDDFloat, .size = kAbsent,
         .scaling = 1.0, .display = ".7f", .edit = ".7f", .maxRangeNo = 0,
         .minimum = -0x1.86a0000000001p+16, .maximum = 0x1.86a0000000001p+16,  // one step above 1e5
         .defaultValue = -1e8, .unit = kAbsent},
        {.variable = "PaTbPressure1MinResetable", .values = {{kSL, 3}, {kPU, 1138}}, .lookups = {kSL, kPU, kPU},
         .label = "|en|MIN. MEAS.PRESS.|de|MINIMALER DRUCK|es|MIN. MEAS.PRESS.|it|PRESS.  MINIMA|nl|MINIMALE DRUK|fr|PRESSION  MINI",
         .handling = Handling::ReadWrite, .minimum = -1e8, .maximum = 1e8, .defaultValue = 1e9},

        // Print activation and display settings: no lock lookup.
        {.variable = "PrintActivate", .values = {{kSL, 0}}, .label = "", .help = Help::Empty, .mask = 0x1000,
         .handling = Handling::ReadWrite, .type = eDDUnsigned, .size = 2, .scaling = 1.0, .display = "5u",
         .edit = "5u", .maxRangeNo = 0, .minimum = 0, .maximum = 65535, .defaultValue = 0, .unit = kAbsent},
        {.variable = "DisplayLanguage", .values = {{kSL, 2}},
         .label = "|en|LANGUAGE|de|SPRACHE|es|IDIOMA|it|LINGUA|nl|TAAL|fr|LANGUE", .help = Help::Empty,
         .mask = 0x4, .handling = Handling::ReadWrite, .type = eDDEnumerated, .size = 1, NOT_NUMERIC,
         .defaultValue = 0, .maxEnumIndex = 0, .enumerators = kLanguages},
        {.variable = "DisplayContrast", .values = {{kSL, 0}},
         .label = "|en|DISPLAY CONTRAST|de|KONTRAST ANZEIGE|es|CONTRASTE INDI.|it|CONTRAS. DISPLAY|nl|CONTRAST DISPLAY|fr|CONTRASTE AFFICH",
         .mask = 0x4, .handling = Handling::ReadWrite, .type = eDDUnsigned, .size = 1, .scaling = 1.0,
         .display = "3u", .edit = "3u", .maxRangeNo = 0, .minimum = 4, .maximum = 13, .defaultValue = 8},
        {.variable = "DisplayAlternatingValues", .values = {{kSL, 5}},
         .label = "|en|ALTERNATE DATA|de|ANZ ALTERNIEREND|es|INDIC. ALTERNAN.|it|DISPLAY ALTERN.|nl|DISPLAY ALTERN.|fr|AFFICH. ALTERNE",
         .handling = Handling::ReadWrite, .type = eDDEnumerated, .size = 1, .defaultValue = 0, .maxEnumIndex = 0,
         .enumerators = kOffOn},
        {.variable = "DisplayMainlineFormat", .values = {{kSL, 3}},
         .label = "|en|MAIN LINE FORMAT|de|FORMAT HAUPTZEIL|fr|FMAT LIGNE PRINC|it|FORM. RIGA PRINC|es|FORM L\xCDNEA PRI.|nl|INHOUD HOOFDR.",
         .help = Help::Empty, .mask = 0x204, .handling = Handling::Read, .type = eDDEnumerated, .size = 1,
         NOT_NUMERIC, .defaultValue = 2, .maxEnumIndex = 0, .enumerators = kMainlineFormats},
    };
    // A failing case does not stop the loop; SCOPED_TRACE names the case in each failure.
    for (const Case& c : cases) check(c);
}

// The offered entries depend on the measuring configuration. For example, OperatingMode 2 offers
// 0, 1, 2, 3, 6, 7, 8 and 9, while OperatingMode 1 with ConfigurationType 0 and LevelType 2 offers
// 0, 1, 2, 4, 5, 6 and 7.
TEST_F(VariableTest, MainlineContentOffersWhatTheMeasuringConfigurationAllows) {
    // OperatingMode 2, and also OperatingMode 0 with ConfigurationType 1, need five OperatingMode
    // lookups and no others. OperatingMode 1 brings in ConfigurationType and LevelType lookups,
    // whose number varies with their values.
    const Names om5 = {kOM, kOM, kOM, kOM, kOM};
    // The first two cases pin the full enumerator texts. Every case expects no default and, where
    // given, a largest index of 9, even when entry 9 is not offered.
    const Case cases[] = {
        {.variable = "DisplayMainlineContent", .values = {{kSL, 0}, {kOM, 2}, {kCT, 0}, {kLT, 0}}, .lookups = om5,
         .label = "|en|MAIN LINE CONT.|de|INHALT HAUPTZEIL|es|CONT. L\xCDNEA PRIN|it|CONT. RIGA PRINC|nl|INHOUD HFD.REGEL|fr|CONT. LIGNE PRIN",
         .help = Help::Empty, .mask = 0x4, .handling = Handling::ReadWrite, .type = eDDEnumerated, .size = 1,
         NOT_NUMERIC, .defaultValue = kAbsent, .maxEnumIndex = 9,
         .enumerators = mainlineContent({0, 1, 2, 3, 6, 7, 8, 9})},
        {.variable = "DisplayMainlineContent", .values = {{kOM, 1}, {kCT, 0}, {kLT, 2}},
         .lookups = {kOM, kOM, kCT, kCT, kOM, kCT, kLT, kLT, kOM, kCT, kLT, kLT, kOM},
         .handling = Handling::ReadWrite, .defaultValue = kAbsent, .maxEnumIndex = 9,
         .enumerators = mainlineContent({0, 1, 2, 4, 5, 6, 7})},
        {.variable = "DisplayMainlineContent", .values = {{kOM, 0}, {kCT, 1}, {kLT, 0}}, .lookups = om5,
         .enumValues = std::vector<int32_t>{0, 1, 2, 6, 7}},
        {.variable = "DisplayMainlineContent", .values = {{kOM, 1}, {kCT, 1}, {kLT, 0}},
         .lookups = {kOM, kOM, kCT, kOM, kCT, kOM, kCT, kOM},
         .enumValues = std::vector<int32_t>{0, 1, 2, 4, 6, 7}},
        {.variable = "DisplayMainlineContent", .values = {{kOM, 1}, {kCT, 2}, {kLT, 1}},
         .lookups = {kOM, kOM, kCT, kCT, kOM, kCT, kOM, kCT, kOM},
         .enumValues = std::vector<int32_t>{0, 1, 2, 4, 6, 7}},
        {.variable = "DisplayMainlineContent", .values = {{kOM, 1}, {kCT, 7}, {kLT, 0}},
         .lookups = {kOM, kOM, kCT, kCT, kOM, kCT, kOM, kCT, kOM},
         .enumValues = std::vector<int32_t>{0, 1, 2, 6, 7}},
        {.variable = "DisplayMainlineContent", .values = {{kOM, 1}, {kCT, 0}, {kLT, 0}},
         .lookups = {kOM, kOM, kCT, kCT, kOM, kCT, kLT, kOM, kCT, kLT, kLT, kOM},
         .enumValues = std::vector<int32_t>{0, 1, 2, 4, 6, 7}},
        {.variable = "DisplayMainlineContent", .values = {{kOM, 1}, {kCT, 0}, {kLT, 1}},
         .lookups = {kOM, kOM, kCT, kCT, kOM, kCT, kLT, kLT, kOM, kCT, kLT, kOM},
         .enumValues = std::vector<int32_t>{0, 1, 2, 5, 6, 7}},
        {.variable = "DisplayMainlineContent", .values = {{kOM, 1}, {kCT, 0}, {kLT, 9}},
         .lookups = {kOM, kOM, kCT, kCT, kOM, kCT, kLT, kLT, kOM, kCT, kLT, kLT, kOM},
         .enumValues = std::vector<int32_t>{0, 1, 2, 6, 7}},
    };
    // Each case is a separate request, so lookups are counted from zero for each of them.
    for (const Case& c : cases) check(c);
}

// The ranges of the resettable extremes at every unit of the list: the
// looked-up code picks its list position; a position, an unknown code, a
// value between two codes or no value picks the else bounds.
TEST_F(VariableTest, ExtremesTakeTheirRangeFromTheUnitOfTheirListPosition) {
    // The unit is held as a variant so that codes, a double and an empty value can all be fed to
    // the same lookup.
    struct Bounds {
        CDDCommonVariant unit;
        double minimum, maximum;
    };
    // (code, L) in the order of Pressure1Unit's list: the range is -L to L.
    const std::pair<int, double> pressure[] = {
        {1995, 1e10},      {1138, 1e8},        {1137, 0x1.86a0000000001p+16}, {1149, 1.01973e9},
        {34575, 1019730},  {1152, 3345600},    {1146, 4.01477e7},             {1130, 1e10},
        {1136, 1e8},       {1133, 10000000},   {1132, 10000},                 {1141, 1450330},
        {1157, 7.5006e7},  {1155, 2953000},    {1139, 7.5006e7},              {1144, 1.01973e8},
        {1145, 101973},    {34664, 0x1.8e5b7dfffffffp+27},  // one step below 2.08854e8
        {1140, 98692.7},   {34574, 1.01973e8}, {34573, 101973},
    };
    // The count must match kPressureUnits, so that positions 0 to 20 of both lists correspond.
    ASSERT_EQ(std::size(pressure), 21u);
    std::vector<Bounds> pressureBounds;
    // Each pressure code gives a symmetric range, for example 1138 gives -1e8 to 1e8.
    for (const auto& [code, l] : pressure) pressureBounds.push_back({code, -l, l});
    // The list positions 0, 1 and 20, the out-of-range -1 and 21, the unknown code 9999, the value
    // 1138.5 between codes, and an empty variant all fall to the else bounds of -1e10 to 1e10.
    for (const CDDCommonVariant& other : {CDDCommonVariant(0), CDDCommonVariant(1), CDDCommonVariant(20),
                                          CDDCommonVariant(-1), CDDCommonVariant(21), CDDCommonVariant(9999),
                                          CDDCommonVariant(1138.5), CDDCommonVariant()})
        pressureBounds.push_back({other, -1e10, 1e10});
    // A double equal to a code matches that code, so 1138.0 gives the same -1e8 to 1e8 as 1138.
    pressureBounds.push_back({CDDCommonVariant(1138.0), -1e8, 1e8});  // compared by number

    // Some temperature ranges are shifted from a symmetric range. For 1001 the bounds are -1e10 -
    // 273.15 = -10000000273.15 and 1e10 - 273.15 = 9999999726.85. For 1002 they are -1.8e10 -
    // 459.67 and 1.8e10 - 459.67. The code 1003 gives -1.8e10 to 1.8e10 unshifted.
    const Bounds temperatureBounds[] = {
        {1001, -10000000273.15, 9999999726.85}, {1002, -18000000459.67, 17999999540.33},
        {1000, -1e10, 1e10},                    {1003, -1.8e10, 1.8e10},
        {0, -1e10, 1e10},                       {3, -1e10, 1e10},
        {9999, -1e10, 1e10},                    {1001.5, -1e10, 1e10},
        {CDDCommonVariant(), -1e10, 1e10},
    };

    // Each bound yields one request for the minimum variable and one for the maximum. Their lock
    // values differ, giving one or two StatusLocking lookups before the two unit lookups.
    std::vector<Case> cases;
    for (const Bounds& b : pressureBounds) {
        cases.push_back({.variable = "PaTbPressure1MinResetable", .values = {{kSL, 3}, {kPU, b.unit}},
                         .lookups = {kSL, kPU, kPU}, .handling = Handling::ReadWrite, .minimum = b.minimum,
                         .maximum = b.maximum, .defaultValue = 1e9});
        // StatusLocking 4 fails the first lock test and passes the second, hence two lock lookups
        // and write access.
        cases.push_back({.variable = "PaTbPressure1MaxResetable", .values = {{kSL, 4}, {kPU, b.unit}},
                         .lookups = {kSL, kSL, kPU, kPU}, .handling = Handling::ReadWrite, .minimum = b.minimum,
                         .maximum = b.maximum, .defaultValue = -1e8});
    }
    for (const Bounds& b : temperatureBounds) {
        cases.push_back({.variable = "PaTbTemperature1MinResetable", .values = {{kSL, 3}, {kTU, b.unit}},
                         .lookups = {kSL, kTU, kTU}, .minimum = b.minimum, .maximum = b.maximum,
                         .defaultValue = 1e9});
        // StatusLocking 1 fails both lock tests, so the maximum temperature variable stays read
        // only after two lock lookups.
        cases.push_back({.variable = "PaTbTemperature1MaxResetable", .values = {{kSL, 1}, {kTU, b.unit}},
                         .lookups = {kSL, kSL, kTU, kTU}, .handling = Handling::Read, .minimum = b.minimum,
                         .maximum = b.maximum, .defaultValue = -1e8});
    }
    for (const Case& c : cases) check(c);
}

// Texts whose Spanish (and Italian) segment is left to the module keep every
// segment that is given, byte for byte.
TEST_F(VariableTest, FillFluidAndSerialNumberTextsKeepTheirGivenSegments) {
    // Neither a value nor a check of lookups is needed here; request() still checks the returned
    // object, the context and the call kinds.
    auto fluid = request("PaTbSensorFillFluid", {}, &CAttributeCalculationBase::calculateAttributes11, false);
    ASSERT_NE(fluid, nullptr);
    const Enums given = {
        {253, "|en|Special|de|Spezial|es|Especial|it|Speciale|nl|Speciaal|fr|Sp\xE9" "cial"},
        {41103, "|en|Without|de|Ohne|es|Sin|it|Senza|nl|Geen|fr|Sans"},
        {41089, "|en|Silicon oil|de|Silikon\xF6l|es|Aceite silicona|it|Olio Siliconico|nl|Siliconen olie|fr|Huile silicone"},
        {41088, "|en|Vegetable oil|de|Pflanzen\xF6l|es|Aceite vegetal|it|Olio vegetale|nl|Plant. Olie|fr|Huile v\xE9g\xE9tale"},
        {41092, "|en|High temp. Oil|de|Hochtemperatur\xF6l|es|Aceite alta temp.|it|OLIO ALTA TEMP.|nl|High temp oil|fr|Huile haute temp."},
        {41091, "|en|Inert oil|de|Inertes \xD6l|es|Aceite inerte|it|Olio inerte|nl|Inert oil|fr|Huile inerte"},
        {41090, ""},  // below
        {252, "|en|Unknown|de|Unbekannt|es|Desconocido|it|Sconosciuto|nl|Onbekend|fr|Non d\xE9" "fini"},
    };
    // The enumerators are read through the variable's type.
    const auto& enumerators = dynamic_cast<CDDVariable&>(*fluid).getTypeInfo()->enumerators().items();
    // The sizes must match before indexing, since the loop reads enumerators[i] for each expected
    // entry.
    ASSERT_EQ(enumerators.size(), given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        EXPECT_EQ(enumerators[i].getValue(), given[i].value);
        // Every value is compared, but the description of 41090 is exempt, because only some of
        // its segments are pinned below.
        if (given[i].value != 41090) {
            EXPECT_EQ(enumerators[i].getDescription().str(), given[i].description);
        }
    }
    // Index 6 is the 41090 entry in the expected order checked above.
    const std::string mineral = enumerators[6].getDescription().str();
    // rfind with start 0 tests for a prefix, so the text must begin with the given English, German
    // and Spanish tags, while the Spanish text itself may be anything.
    EXPECT_EQ(mineral.rfind("|en|Mineral oil|de|Mineral\xF6l|es|", 0), 0u) << mineral;
    // The Dutch and French segments must appear together, in this order, somewhere after the free
    // segments.
    EXPECT_NE(mineral.find("|nl|Mineral oil|fr|Huile min\xE9rale"), std::string::npos) << mineral;
    // The French segment must close the text, so nothing may follow it.
    EXPECT_TRUE(mineral.ends_with("|fr|Huile min\xE9rale")) << mineral;

    // The serial number is requested through a different attribute operation than the fill fluid.
    auto serial = request("PaSensorSerialNumber", {}, &CAttributeCalculationBase::calculateAttributes12, false);
    ASSERT_NE(serial, nullptr);
    // A missing label becomes empty text, which then fails the prefix check.
    const std::string label = serial->getLabel().value_or("").str();
    // The label is pinned at both ends, leaving the Spanish segment between the tags open.
    EXPECT_EQ(label.rfind("|en|SENSOR SER. No.|de|SERIENNR SENSOR|es|", 0), 0u) << label;
    EXPECT_TRUE(label.ends_with("|it|N. SERIE SENS.|nl|SERIENR. SENSOR|fr|N\xB0 S\xC9RIE CELLULE")) << label;
}

// Every variable of ids 1 to 180: the family rules that hold for all of them.
TEST_F(VariableTest, EveryVariableUpTo180AnswersWithItsCatalogueTypeAndClass) {
    // `variables` counts the catalogue rows that are variables, and `bitOneOnly` counts those
    // whose class mask is exactly 0x2.
    int variables = 0, bitOneOnly = 0;
    for (int32_t id = 1; id <= 180; ++id) {
        // Every id in the range must have a catalogue row; rows that are not variables are
        // skipped.
        const dtm::CatalogRow* row = dtm::findItem(id);
        ASSERT_NE(row, nullptr);
        if (row->kind != eDDVariable) continue;
        ++variables;
        const std::string name(row->name);
        SCOPED_TRACE(name);
        // The operation cycles with the id, indices 0 to 17, so neighbouring variables go through
        // different attribute operations; for example, id 19 uses entry 1.
        const AttributeOperation operation = kAttributeOperations[static_cast<std::size_t>(id) % 18];
        // Since no values are preset, any conditional attribute answers from the shell's reset
        // state.
        std::unique_ptr<CDDObject> object = request(name, {}, operation, false);
        const auto* variable = dynamic_cast<const CDDVariable*>(object.get());
        ASSERT_NE(variable, nullptr);
        const std::size_t callsAtReturn = shell().calls().size();

        // No preset mask applies here; every variable must end up with its catalogue mask after
        // the reset bits were switched on.
        EXPECT_EQ(variable->variableClass().getMask(), row->classMask);
        if (row->classMask == 0x2) ++bitOneOnly;
        ASSERT_NE(variable->getTypeInfo(), nullptr);
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), row->typeCode);
        EXPECT_TRUE(variable->getLabel().has_value());
        // No help on the bus-configuration, identification and page-visibility
        // variables; the empty help on all the others.
        if (id <= 53)
            EXPECT_FALSE(variable->getHelp().has_value());
        else
            EXPECT_EQ(text(variable->getHelp()), std::optional<std::string>(""));
        // Float, integer and unsigned variables count as numeric; every other type must carry none
        // of the numeric attributes.
        const bool numeric = type.getType() == eDDFloat || type.getType() == eDDInteger ||
                             type.getType() == eDDUnsigned;
        if (numeric) {
            EXPECT_EQ(type.getScalingFactor(), std::optional<double>(1.0));
            EXPECT_TRUE(type.getDisplayFormat() && type.getEditFormat());
            ASSERT_TRUE(type.getMaxRangeNo().has_value());
            // Range number 0 means exactly one minimum and one maximum. Any other number, such as
            // -1, means neither.
            const bool ranged = *type.getMaxRangeNo() == 0;
            EXPECT_EQ(type.getMinValues().size(), ranged ? 1u : 0u);
            EXPECT_EQ(type.getMaxValues().size(), ranged ? 1u : 0u);
            // Integer variables may have a range number, but never a range.
            if (type.getType() == eDDInteger) {
                EXPECT_FALSE(ranged) << "an integer variable has no range";
            }
        } else {
            EXPECT_FALSE(type.getScalingFactor() || type.getDisplayFormat() || type.getEditFormat() ||
                         type.getMaxRangeNo());
            EXPECT_TRUE(type.getMinValues().empty() && type.getMaxValues().empty());
        }
        EXPECT_EQ(type.getSize().has_value(), type.getType() != eDDFloat) << "a size for every type but float";
        // Only enumerated variables have a largest enumerator index.
        EXPECT_EQ(type.getMaxEnumIndex().has_value(), type.getType() == eDDEnumerated);
        if (type.getType() == eDDEnumerated) {
            EXPECT_FALSE(type.enumerators().items().empty());
            // A set default of an enumerated variable must equal one of its enumerator values; an
            // unset default is allowed.
            if (const auto& initial = type.getDefaultValue()) {
                bool listed = false;
                for (const CDDEnumerator& e : type.enumerators().items()) listed |= *initial == e.getValue();
                EXPECT_TRUE(listed) << "default " << describe(*initial) << " is no enumerator value";
            }
        } else {
            EXPECT_TRUE(type.enumerators().items().empty());
        }
        EXPECT_TRUE(type.bitEnumerators().items().empty());
        // Exactly three ids, 91, 114 and 117, carry a constant unit.
        EXPECT_EQ(variable->getConstantUnit().has_value(), id == 91 || id == 114 || id == 117);
        // None of the variables in the range may have edit, read or write actions.
        EXPECT_FALSE(variable->getPreEditActions() || variable->getPostEditActions() ||
                     variable->getPostReadActions() || variable->getPostWriteActions());
        // Destroying each object must not call the shell, just as in check().
        object.reset();
        EXPECT_EQ(shell().calls().size(), callsAtReturn) << "the shell was called after the request returned";
    }
    // Of the 180 ids, 87 are variables.
    EXPECT_EQ(variables, 87);
    EXPECT_EQ(bitOneOnly, 2);  // LowLevelPressureEasy and HighLevelPressureEasy
}

// Each test of a condition or a unit table uses the value of its own lookup,
// even when the shell answers differently within one request.
class ChangingValuesTest : public dtmtest::ScriptedShellTest<&CAttributeCalculationBase::calculateAttributes01> {
protected:
    // at(0) throws if the type has no range, so this helper is only used for variables that must
    // have one.
    static std::string bounds(const CDDVariable& v) {
        return describe(v.getTypeInfo()->getMinValues().at(0)) + " / " +
               describe(v.getTypeInfo()->getMaxValues().at(0));
    }
};

// The script gives successive lookups of an item successive answers, showing that each test uses
// the value of its own lookup.
TEST_F(ChangingValuesTest, EachBoundAndEachLockTestUsesItsOwnLookup) {
    // The single value 3 passes the first lock test, so StatusLocking is looked up only once.
    shell.script[kSL] = {3};
    shell.script[kPU] = {1138, 1137};
    // The minimum uses the first answer and the maximum uses the second: 1138 gives -1e8, and 1137
    // gives the step above 1e5.
    auto pressure = request("PaTbPressure1MaxResetable");
    EXPECT_EQ(bounds(*pressure), describe(-1e8) + " / " + describe(0x1.86a0000000001p+16));
    EXPECT_EQ(shell.lookups(), (Names{kSL, kPU, kPU}));

    // The first lock answer 1 fails the first test and the second answer 1003 fails the second, so
    // write access stays off.
    shell.script[kSL] = {1, 1003};
    // The minimum comes from 1002 (-18000000459.67), while the maximum comes from 1003 (1.8e10),
    // not from 1002's shifted bound.
    shell.script[kTU] = {1002, 1003};
    auto temperature = request("PaTbTemperature1MinResetable");
    EXPECT_EQ(bounds(*temperature), describe(-18000000459.67) + " / " + describe(1.8e10));
    EXPECT_FALSE(temperature->getHandling(eDDHandlingWrite));
    EXPECT_EQ(shell.lookups(), (Names{kSL, kSL, kTU, kTU}));

    // The second lock test reads again: 2, then 4 gives write access; 4,
    // then 3 none.
    for (const auto& [first, second, writable] : {std::tuple{2, 4, true}, std::tuple{4, 3, false}}) {
        shell.script[kSL] = {first, second};
        auto level = request("LowLevelEasy");
        EXPECT_EQ(level->getHandling(eDDHandlingWrite), writable) << first << ", " << second;
        // Read access does not depend on either lock answer.
        EXPECT_TRUE(level->getHandling(eDDHandlingRead));
        EXPECT_EQ(shell.lookups(), (Names{kSL, kSL, kOUE, kOUE}));
    }
}

#undef NOT_NUMERIC

}  // namespace
