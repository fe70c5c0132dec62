// Attributes of the block-object, mode, alarm-summary and analog-output items
// (ids 181 to 261) as the shell receives them: the block-object records of
// the three blocks, the peak-hold reset and counters, the lowest electronics
// temperature, the modes, the alarm summaries, the batch and output items and
// the scale values, each with the exact item value lookups it makes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ScriptedShellFixture.h"
#include "ShellFixture.h"
#include "core/ItemIndex.h"
#include "module/AttributeCalculation.h"

namespace {

using dtmtest::NamedValue;
using dtmtest::ShellTest;
using dtmtest::describe;
using Names = std::vector<std::string>;
// Attributes by name, each described as text; "-" where it was never set.
using Attrs = std::map<std::string, std::string>;

// Item names the requests read. The same constants set values in the shell and build the expected
// lookup lists, so each Case's lookups name these items in the order the calculation asks for
// them.
constexpr const char* kSL = "StatusLocking";
constexpr const char* kTU = "TemperatureUnit";
constexpr const char* kPU = "Pressure1Unit";
constexpr const char* kDMF = "DisplayMainlineFormat";
constexpr const char* kDP = "PaAiOutScaleDecimalPoint";
constexpr const char* kOSU = "PaAiOutScaleUnitsIndex";

// Context handed to every calculation; request checks that each getItemValue call carries exactly
// this number as its first argument.
constexpr int32_t kContext = 41;

// Expected strings go through the same describe as the attributes read back, so a double such as
// 1e8 is written identically on both sides of a comparison.
std::string dbl(double v) { return describe(v); }
std::string num(int v) { return describe(v); }

// Absent values become "-". A CStrPP gives its text, a variant gives describe's form, and any
// other type gives std::to_string, so sizes and indices appear as plain decimals.
template <typename T>
std::string optional(const std::optional<T>& v) {
    if (!v) return "-";
    if constexpr (std::is_same_v<T, CStrPP>)
        return v->str();
    else if constexpr (std::is_same_v<T, CDDCommonVariant>)
        return describe(*v);
    else
        return std::to_string(*v);
}

// Joins each range number with its bound, separated by "; ". A single range 0 holding -1e8 reads
// "0: " followed by describe(-1e8), which is what only(dbl(-1e8)) builds. An empty map gives "-".
std::string bounds(const std::map<int32_t, CDDCommonVariant>& values) {
    std::string out;
    for (const auto& [range, value] : values) out += (out.empty() ? "" : "; ") + std::to_string(range) + ": " + describe(value);
    return out.empty() ? "-" : out;
}

// Everything a variable callback can set.
Attrs attributes(const CDDVariable& v) {
    // Every key that a later expectation may name must be filled here; check fails when a wanted
    // key is missing.
    Attrs a;
    a["label"] = optional(v.getLabel());
    a["help"] = optional(v.getHelp());
    // The class mask is written in lowercase hex with a 0x prefix, so 0x204 reads "0x204". Sixteen
    // bytes hold any 32-bit mask with its prefix and terminator.
    char mask[16];
    std::snprintf(mask, sizeof mask, "0x%x", v.variableClass().getMask());
    a["class"] = mask;
    const bool read = v.getHandling(eDDHandlingRead), write = v.getHandling(eDDHandlingWrite);
    // Folds the two handling flags into one of four strings, so an expectation of "read" also
    // proves that write was cleared.
    a["handling"] = read && write ? "read, write" : read ? "read" : write ? "write" : "none";
    a["unit"] = optional(v.getConstantUnit());
    // Only records whether any of the four action lists is set, not which one.
    a["actions"] = v.getPreEditActions() || v.getPostEditActions() || v.getPostReadActions() || v.getPostWriteActions()
                       ? "some"
                       : "-";
    const CDDType* t = v.getTypeInfo();
    // Without type info, only "type" is set and every later key stays absent.
    if (!t) {
        a["type"] = "-";
        return a;
    }
    // The type is its integer code; the expectations use "0", "3", "4" and "5" for the kinds met
    // here.
    a["type"] = std::to_string(t->getType());
    a["size"] = optional(t->getSize());
    a["scaling"] = t->getScalingFactor() ? dbl(*t->getScalingFactor()) : "-";
    a["display"] = optional(t->getDisplayFormat());
    a["edit"] = optional(t->getEditFormat());
    // The maximum range number, which is "0" when one range exists and "-" when it is unset.
    a["ranges"] = optional(t->getMaxRangeNo());
    a["min"] = bounds(t->getMinValues());
    a["max"] = bounds(t->getMaxValues());
    a["default"] = optional(t->getDefaultValue());
    a["maxEnum"] = optional(t->getMaxEnumIndex());
    a["maxBitEnum"] = optional(t->getMaxBitEnumIndex());
    std::string values, texts;
    // Enumerator values are listed comma-separated. Each text is "[value description / help]", so
    // an enumerator with empty help ends in " / ]", which the block-object test searches for.
    for (const CDDEnumerator& e : t->enumerators().items()) {
        values += (values.empty() ? "" : ",") + std::to_string(e.getValue());
        texts += "[" + std::to_string(e.getValue()) + " " + e.getDescription().str() + " / " + e.getHelp().str() + "]";
    }
    a["enums"] = values.empty() ? "-" : values;
    a["enumTexts"] = texts.empty() ? "-" : texts;
    // A bit's method definition shows as "empty method" when it names no
    // item, else by its id and name.
    std::string bits;
    // Bit enumerators are formatted like enumerators, with the method part appended after the
    // help.
    for (const CDDBitEnumerator& b : t->bitEnumerators().items()) {
        std::string method;
        if (const auto& m = b.getMethod())
            method = *m == CDDDefinition() ? " / empty method"
                                           : " / method " + std::to_string(m->getID()) + " " + m->getName().str();
        bits += "[" + std::to_string(b.getValue()) + " " + b.getDescription().str() + " / " + b.getHelp().str() +
                method + "]";
    }
    // Bit enumerators are reported separately from enums; an alarm summary has "bits" filled and
    // "enums" left at "-".
    a["bits"] = bits.empty() ? "-" : bits;
    return a;
}

// A range of one bound pair, range number 0.
std::string only(const std::string& bound) { return "0: " + bound; }

// The attributes of a read-only unsigned value with its own format and range.
Attrs unsignedValue(const char* label, uint32_t mask, int size, const char* format, int minimum, int maximum,
                    int initial, const char* handling = "read") {
    // Builds the full expected set for a type-3 value: one range, numbered 0, holding minimum and
    // maximum; scaling 1; the same display and edit format. A mask of 0x4 gives "0x4", and any
    // other mask gives "0x204". enumTexts is left out, so check never compares it.
    return {{"label", label},         {"help", ""},
            {"class", mask == 0x4 ? "0x4" : "0x204"},
            {"handling", handling},   {"unit", "-"},
            {"actions", "-"},         {"type", "3"},
            {"size", std::to_string(size)},
            {"scaling", dbl(1.0)},    {"display", format},
            {"edit", format},         {"ranges", "0"},
            {"min", only(num(minimum))},
            {"max", only(num(maximum))},
            {"default", num(initial)}, {"maxEnum", "-"},
            {"maxBitEnum", "-"},      {"enums", "-"},
            {"bits", "-"}};
}

// One request. values are set in the shell beforehand. lookups is the exact ordered list of item
// names the shell must have been asked for. want holds only the attributes to compare; keys it
// omits go unchecked.
struct Case {
    const char* variable;
    std::vector<NamedValue> values;
    Names lookups;
    Attrs want;
};

// Fixture whose request drives calculateAttributes09 on one item and checks the side effects that
// every item must share.
class BlockItemsTest : public ShellTest {
protected:
    // Sets the values, asks for the attributes of an object that carries
    // stale bits, handling and type, and checks what every request must do:
    // the same object back, attributes available, nothing but item value
    // lookups with the request's context.
    static Attrs request(const std::string& name, const std::vector<NamedValue>& values) {
        // Resets the shell and then seeds it. Clearing the call log afterwards keeps the setValue
        // calls out of the request's checks.
        shell().reset();
        for (const NamedValue& v : values) shell().setValue(v.name, v.value);
        shell().clearCalls();
        // Builds the item afresh, so nothing remains from earlier requests; the unique_ptr owns it
        // until the end of request.
        std::unique_ptr<CDDObject> object = item(name);
        auto* variable = dynamic_cast<CDDVariable*>(object.get());
        // For a non-variable an empty Attrs is returned, and check then fails on the first wanted
        // key.
        if (!variable) {
            ADD_FAILURE() << name << " is not a variable";
            return {};
        }
        // Pre-sets class bits, write handling and an enumerated type with enumerator 99. The
        // expected values then show whether the calculation replaces these or leaves them in
        // place; the full-range test looks for a leftover "99".
        for (int32_t bit : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12}) variable->getClass()->putClassInfo(bit, true);
        variable->putHandling(eDDHandlingWrite, true);
        auto* stale = new CDDType(eDDEnumerated);
        CDDEnumerator e;
        e.putValue(99);
        stale->getEnumeratorSet()->Add(e, -1, -1);
        variable->setTypeInfo(stale);

        // The calculation must return the very object it was given, not a copy.
        EXPECT_EQ(calc().calculateAttributes09(kContext, variable), variable);
        EXPECT_TRUE(variable->getAttributesAvailable());
        // Only two kinds of shell call are allowed during a request: getCatalog, and getItemValue
        // with this request's context. The second argument names the item in the failure message.
        for (const refshell::Call& call : shell().calls()) {
            if (call.operation == "getItemValue")
                EXPECT_EQ(call.arguments.at(0), std::to_string(kContext)) << call.arguments.at(1);
            else
                EXPECT_EQ(call.operation, "getCatalog");
        }
        // The call count is taken before the attributes are read and the object is destroyed, so
        // any shell call made by a getter or a destructor is caught.
        const std::size_t calls = shell().calls().size();
        Attrs a = attributes(*variable);
        object.reset();
        EXPECT_EQ(shell().calls().size(), calls) << "the shell was called after the request returned";
        return a;
    }

    // Runs one Case. The trace names the item and each value set, for example "PaAiBatchPhase"
    // followed by "StatusLocking=" and the described 4. A failure inside a loop of cases can then
    // be told apart.
    static void check(const Case& c) {
        std::string trace = c.variable;
        for (const NamedValue& v : c.values) trace += " " + v.name + "=" + describe(v.value);
        SCOPED_TRACE(trace);
        const Attrs got = request(c.variable, c.values);
        // Lookups are compared as a whole list, so an extra lookup, a missing one or a change of
        // order all fail.
        EXPECT_EQ(shell().lookups(), c.lookups);
        for (const auto& [key, value] : c.want) {
            const auto it = got.find(key);
            // A missing key stops this case's comparison at that key; the remaining cases still
            // run.
            ASSERT_NE(it, got.end()) << key;
            EXPECT_EQ(it->second, value) << key;
        }
    }
};

// --- Block-object records ------------------------------------------------------

// The twelve fields by the suffix of their item names: type, size, format and
// maximum of the unsigned ones, the enumerators of the enumerated ones.
struct Field {
    // Unsigned fields (type 3) use size, format and maximum. Enumerated fields (type 4) use enums
    // and leave format null and maximum 0.
    const char* suffix;
    int type;
    int size;
    const char* format;
    int maximum;
    const char* enums;
};
// Twelve fields for each block. With three blocks this gives the 36 ids from 181 to 216 that the
// test below checks.
constexpr Field kFields[] = {
    {"Reserved", 3, 1, "3u", 255, nullptr},
    {"BlockObject", 3, 1, "3u", 255, nullptr},
    {"ParentClass", 3, 1, "3u", 255, nullptr},
    {"Class", 3, 1, "3u", 255, nullptr},
    {"DdReference", 3, 4, "5u", -1, nullptr},
    {"DdRevision", 3, 2, "5u", 65535, nullptr},
    {"Profile", 4, 2, nullptr, 0, "16385,16386,16513,16514"},
    {"ProfileRevision", 4, 2, nullptr, 0, "768"},
    {"ExecutionTime", 3, 1, "3u", 255, nullptr},
    {"NumberOfParameters", 3, 2, "5u", 65535, nullptr},
    {"AddressOfView1", 3, 2, "5u", 65535, nullptr},
    {"NumberOfViews", 3, 1, "3u", 255, nullptr},
};

// Every field of each block object is a constant: read only, class 0x4, no lookups, a default that
// depends on the block, and labels that match between blocks.
TEST_F(BlockItemsTest, BlockObjectFieldsAreConstantsOfTheirRecordField) {
    // Defaults: three fields differ by block (analog input, transducer, physical).
    const std::map<std::string, std::vector<int>> defaults = {
        {"Reserved", {250, 250, 250}},     {"BlockObject", {2, 3, 1}},        {"ParentClass", {1, 1, 1}},
        {"Class", {1, 7, 250}},            {"DdReference", {0, 0, 0}},        {"DdRevision", {0, 0, 0}},
        {"Profile", {16385, 16385, 16385}}, {"ProfileRevision", {768, 768, 768}}, {"ExecutionTime", {0, 0, 0}},
        {"NumberOfParameters", {45, 187, 95}}, {"AddressOfView1", {111, 111, 111}}, {"NumberOfViews", {1, 1, 1}},
    };
    // The block's position b picks the column of each defaults entry, so it must follow the order
    // analog input, transducer, physical.
    const char* blocks[] = {"PaAiBlockObject", "PaTbBlockObject", "PaPbBlockObject"};
    std::map<std::string, std::string> analogInputLabels;
    for (int b = 0; b < 3; ++b) {
        for (const Field& f : kFields) {
            const std::string name = std::string(blocks[b]) + f.suffix;
            // The name must be in the catalogue, and its id must fall inside the block-object
            // range.
            const dtm::CatalogRow* row = dtm::findItem(std::string_view(name));
            ASSERT_NE(row, nullptr) << name;
            EXPECT_TRUE(row->id >= 181 && row->id <= 216) << name;
            SCOPED_TRACE(name);
            // Whatever the lock state, nothing is looked up.
            const Attrs a = request(name, {{kSL, 3}, {kTU, 1001}});
            EXPECT_EQ(shell().lookups(), Names{});
            const int initial = defaults.at(f.suffix)[static_cast<std::size_t>(b)];
            Attrs want;
            // An unsigned field's label is copied from the result itself, so it is not checked
            // here; the label comparison further down covers it.
            if (f.type == 3) {
                want = unsignedValue(a.at("label").c_str(), 0x4, f.size, f.format, 0, f.maximum, initial);
            } else {
                // Enumerated fields have no scaling, format or range, and have size 2 with maxEnum
                // 0.
                want = {{"help", ""},      {"class", "0x4"},  {"handling", "read"}, {"type", "4"},
                        {"size", "2"},     {"scaling", "-"},  {"display", "-"},     {"edit", "-"},
                        {"ranges", "-"},   {"min", "-"},      {"max", "-"},         {"default", num(initial)},
                        {"maxEnum", "0"},  {"enums", f.enums}, {"bits", "-"},       {"unit", "-"},
                        {"actions", "-"}};
            }
            for (const auto& [key, value] : want) EXPECT_EQ(a.at(key), value) << key;
            if (f.type == 4) {
                // std::stoi stops at the first comma, so "16385,16386,16513,16514" yields 16385,
                // the default expected for every block's profile.
                EXPECT_EQ(a.at("default"), num(std::stoi(f.enums)));  // the first enumerator's value
                EXPECT_NE(a.at("enumTexts").find(" / ]"), std::string::npos);  // empty enumerator help
            }
            // The physical block has Spanish texts of its own for two labels.
            if (b == 0)
                analogInputLabels[f.suffix] = a.at("label");
            else if (b == 2 && (std::string(f.suffix) == "NumberOfParameters" || std::string(f.suffix) == "NumberOfViews"))
                EXPECT_NE(a.at("label"), analogInputLabels[f.suffix]);
            else
                EXPECT_EQ(a.at("label"), analogInputLabels[f.suffix]);
        }
    }
}

// Spot checks of full label and enumerator texts that the loop above compares only between blocks.
TEST_F(BlockItemsTest, BlockObjectLabelsAndProfilesKeepTheirTexts) {
    const Case cases[] = {
        {"PaAiBlockObjectDdReference", {}, {},
         unsignedValue("|en|DD_REFERENCE|de|DD_REFERENCE|es|REFERENCIA DD|it|DD_REFERENCE|nl|DD_REFERENCE|fr|REFERENCE DD",
                       0x4, 4, "5u", 0, -1, 0)},
        {"PaTbBlockObjectNumberOfParameters", {}, {},
         {{"label", "|en|NUM_OF_PARAMETER|de|NUM_OF_PARAMETER|es|N\xDAM DE PAR\xC1METR.|it|NUM_OF_PARAMETER|nl|NUM_OF_PARAMETER|fr|NBRE DE PARAMET."},
          {"default", num(187)}}},
        {"PaPbBlockObjectNumberOfParameters", {}, {},
         {{"label", "|en|NUM_OF_PARAMETER|de|NUM_OF_PARAMETER|es|NUM. DE PAR\xC1METR|it|NUM_OF_PARAMETER|nl|NUM_OF_PARAMETER|fr|NBRE DE PARAMET."},
          {"default", num(95)}}},
        {"PaAiBlockObjectNumberOfViews", {}, {},
         {{"label", "|en|NUM_OF_VIEWS|de|NUM_OF_VIEWS|es|N\xDAM. DE VISTAS|it|NUM_OF_VIEWS|nl|NUM_OF_VIEWS|fr|NBRE DE VUES"}}},
        {"PaPbBlockObjectNumberOfViews", {}, {},
         {{"label", "|en|NUM_OF_VIEWS|de|NUM_OF_VIEWS|es|N\xDAMERO DE VISTAS|it|NUM_OF_VIEWS|nl|NUM_OF_VIEWS|fr|NBRE DE VUES"}}},
        {"PaTbBlockObjectDdRevision", {}, {},
         {{"label", "|en|DD_REVISION|de|DD_REVISION|es|REVISI\xD3N DD|it|DD_REVISION|nl|DD_REVISION|fr|REVISION DD"}}},
        {"PaPbBlockObjectProfile", {}, {},
         {{"label", "|en|PROFILE|de|PROFILE|es|PERFIL|it|PROFILE|nl|PROFILE|fr|PROFIL"},
          {"enumTexts", "[16385 PA, Compact Class A / ][16386 PA, Compact Class B / ]"
                        "[16513 PA, Simple Class A / ][16514 PA, Simple Class B / ]"}}},
        {"PaTbBlockObjectProfileRevision", {}, {},
         {{"label", "|en|PROFILE_REVISION|de|PROFILE_REVISION|es|REVISI\xD3N PERFIL|it|PROFILE_REVISION|nl|PROFILE_REVISION|fr|REVISION PROFIL"},
          {"enumTexts", "[768 3.0 / ]"}}},
    };
    // Each case sets no values and expects no lookups.
    for (const Case& c : cases) check(c);
}

// --- Peak-hold reset, counters and the lowest electronics temperature -----------

const char* const kResetLabel =
    "|en|RESET PEAKHOLD|de|RESET SCHLEPPZEI|es|RESET PARAMETERS|it|RESET PARAMETRI|nl|RESET WAARDES|fr|RESET ENREGIST.";

// The reset is writable only for lock values 3 and 4, and its enumerators stay the same whatever
// the lock.
TEST_F(BlockItemsTest, PeakHoldResetIsWritableWhileTheDeviceIsUnlocked) {
    // A lock of 3 settles after one lookup and grants write. Every other value makes a second
    // lookup, and only 4 grants write there. 3.5, 13 and an empty variant all end read only.
    const Names one = {kSL}, two = {kSL, kSL};
    const Case cases[] = {
        {"ResetTransmitterObservation", {{kSL, 3}}, one,
         {{"label", kResetLabel}, {"help", ""}, {"class", "0x4"}, {"handling", "read, write"}, {"type", "4"},
          {"size", "1"}, {"scaling", "-"}, {"display", "-"}, {"ranges", "-"}, {"min", "-"}, {"default", num(0)},
          {"maxEnum", "0"}, {"enums", "0,1,2,3,4,5,6,7,8,9"}, {"bits", "-"}, {"unit", "-"}, {"actions", "-"}}},
        {"ResetTransmitterObservation", {{kSL, 4}}, two, {{"handling", "read, write"}}},
        {"ResetTransmitterObservation", {{kSL, 2}}, two, {{"handling", "read"}, {"enums", "0,1,2,3,4,5,6,7,8,9"}}},
        {"ResetTransmitterObservation", {{kSL, 0}}, two, {{"handling", "read"}}},
        {"ResetTransmitterObservation", {{kSL, 5}}, two, {{"handling", "read"}}},
        {"ResetTransmitterObservation", {{kSL, 13}}, two, {{"handling", "read"}}},
        {"ResetTransmitterObservation", {{kSL, 3.5}}, two, {{"handling", "read"}}},
        {"ResetTransmitterObservation", {{kSL, CDDCommonVariant()}}, two, {{"handling", "read"}}},
    };
    for (const Case& c : cases) check(c);

    // A separate request compares the full enumerator texts once, rather than in every case.
    const Attrs a = request("ResetTransmitterObservation", {{kSL, 3}});
    EXPECT_EQ(a.at("enumTexts"),
              "[0 |en|None|de|Keine|es|Ninguno|it|Nessun|nl|Geen|fr|Sans / ]"
              "[1 |en|Max. Pressure|de|Maximaler Druck|es|Max. Presi\xF3n|it|Max. Pressione|nl|Max. Druk|fr|Pression Max. / ]"
              "[2 |en|Min. Pressure|de|Minimaler Druck|es|Min. Presi\xF3n|it|Min. Press.|nl|Min. Druk|fr|Pression Min. / ]"
              "[3 |en|Pmax history|de|Pmax Anzahl|es|Pmax hist\xF3rica|it|Storia Pmax|nl|Pmax historie|fr|Pmax historique / ]"
              "[4 |en|Pmin history|de|Pmin Anzahl|es|Pmin hist\xF3rica|it|Storia Pmin|nl|Pmin historie|fr|Pmin historique / ]"
              "[5 |en|Max. Temp.|de|Maximale Temp.|es|Max. Temp|it|Max. Temp|nl|Max. Temp|fr|Temp. Max. / ]"
              "[6 |en|Min. Temp.|de|Minimale Temp.|es|Min. Temp.|it|Min. Temp.|nl|Min. Temp.|fr|Temp. Min. / ]"
              "[7 |en|Tmax history|de|Tmax Anzahl|es|Tmax hist\xF3rica|it|Storia Tmax|nl|Tmax historie|fr|Tmax historique / ]"
              "[8 |en|Tmin history|de|Tmin Anzahl|es|Tmin hist\xF3rica|it|Storia Tmin|nl|Tmin historie|fr|Tmin historique / ]"
              "[9 |en|Reset All|de|Alle|es|Borrar todo|it|Reset totale|nl|Reset alles|fr|Remise \xE0 z\xE9ro total / ]");
}

// Counters are read only with class 0x204, and make no lookups whatever the lock holds.
TEST_F(BlockItemsTest, CountersAreReadOnlyAndAskNothing) {
    const Case cases[] = {
        {"ResetableUnderPressure1Counter", {{kSL, 3}}, {},
         unsignedValue("|en|COUNTER:P < Pmin|de|Z\xC4HLER  P < Pmin|es|N\xDAM. P < Pmin|it|NUMERO P < Pmin|nl|AANTAL P < Pmin|fr|NOMBRE P < Pmin",
                       0x204, 2, "5u", 0, 65535, 0)},
        {"ResetableOverPressure1Counter", {{kSL, 4}}, {},
         unsignedValue("|en|COUNTER:P > Pmax|de|Z\xC4HLER P > Pmax|es|N\xDAM. P > Pmax|it|NUMERO P > Pmax|nl|AANTAL P > Pmax|fr|NOMBRE P > Pmax",
                       0x204, 2, "5u", 0, 65535, 0)},
        {"ResetableUnderTemperature1Counter", {{kSL, 3}}, {},
         unsignedValue("|en|COUNTER:T < Tmin|de|Z\xC4HLER T < Tmin|es|N\xDAM. T < Tmin|it|NUMERO T < Tmin|nl|AANTAL T < Tmin|fr|NOMBRE T < Tmin",
                       0x204, 2, "5u", 0, 65535, 0)},
        {"ResetableOverTemperature1Counter", {{kSL, 0}}, {},
         unsignedValue("|en|COUNTER:T > Tmax|de|Z\xC4HLER T > Tmax|es|N\xDAM T > Tmax|it|NUMERO T > Tmax|nl|AANTAL T > Tmax|fr|NOMBRE T > Tmax",
                       0x204, 2, "5u", 0, 65535, 0)},
    };
    for (const Case& c : cases) check(c);
}

// The temperature unit is a code; its position in the unit list picks the
// row. Positions, unknown codes and values between codes take the else row.
TEST_F(BlockItemsTest, LowestElectronicsTemperatureTakesItsRangeFromTheTemperatureUnit) {
    // The temperature unit is looked up twice per request, once for each bound; the scripted test
    // shows each bound using its own answer.
    const Names units = {kTU, kTU};
    std::vector<Case> cases = {
        {"Temperature3Min", {{kSL, 3}, {kTU, 1001}}, units,
         {{"label", "|en|PCB MIN. TEMP.|de|MIN. EL. TEMP|es|EL.MIN. TEMP|it|MIN TEMP. ELET.|nl|EL.MIN. TEMP|fr|Tmin \xC9LECTRONIQ"},
          {"help", ""}, {"class", "0x204"}, {"handling", "read"}, {"type", "0"}, {"size", "-"}, {"scaling", dbl(1.0)},
          {"display", ".1f"}, {"edit", ".1f"}, {"ranges", "0"}, {"min", only(dbl(-10000000273.15))},
          {"max", only(dbl(9999999726.85))}, {"default", dbl(1e9)}, {"maxEnum", "-"}, {"enums", "-"}, {"unit", "-"},
          {"actions", "-"}}},
    };
    struct Row {
        CDDCommonVariant unit;
        double minimum, maximum;
    };
    // 1002.0 is expected to match the 1002 row, while 1001.5, unlisted codes, small positions and
    // an empty variant give ±1e10.
    const Row rows[] = {
        {1002, -18000000459.67, 17999999540.33}, {1000, -1e10, 1e10}, {1003, -1.8e10, 1.8e10},
        {0, -1e10, 1e10},  {1, -1e10, 1e10},   {3, -1e10, 1e10},     {1138, -1e10, 1e10},
        {1001.5, -1e10, 1e10}, {1002.0, -18000000459.67, 17999999540.33}, {CDDCommonVariant(), -1e10, 1e10},
    };
    // Lock 4 is set to show that the lowest temperature stays read only and never looks up the
    // lock.
    for (const Row& r : rows)
        cases.push_back({"Temperature3Min", {{kSL, 4}, {kTU, r.unit}}, units,
                         {{"handling", "read"}, {"min", only(dbl(r.minimum))}, {"max", only(dbl(r.maximum))},
                          {"default", dbl(1e9)}}});
    for (const Case& c : cases) check(c);
}

// Read and write commands of the peak-hold items address slot and index, and carry their variable
// in one transaction.
TEST_F(BlockItemsTest, PeakHoldCommandsAddressTheirParameter) {
    struct Command {
        const char* name;
        int slot, index;
        enumDDCommandOperationType operation;
        const char* variable;
    };
    const Command commands[] = {
        {"read_ResetTransmitterObservation", 2, 153, eDDOperationRead, "ResetTransmitterObservation"},
        {"write_ResetTransmitterObservation", 2, 153, eDDOperationWrite, "ResetTransmitterObservation"},
        {"read_ResetableUnderPressure1Counter", 2, 89, eDDOperationRead, "ResetableUnderPressure1Counter"},
        {"read_ResetableOverPressure1Counter", 2, 88, eDDOperationRead, "ResetableOverPressure1Counter"},
        {"read_ResetableUnderTemperature1Counter", 2, 91, eDDOperationRead, "ResetableUnderTemperature1Counter"},
        {"read_ResetableOverTemperature1Counter", 2, 90, eDDOperationRead, "ResetableOverTemperature1Counter"},
        {"read_Temperature3Min", 0, 104, eDDOperationRead, "Temperature3Min"},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        // The item is built before the call log is cleared, so the empty log below covers only
        // calculateAttributes14.
        auto object = item(c.name);
        shell().clearCalls();
        ASSERT_EQ(calc().calculateAttributes14(kContext, object.get()), object.get());
        EXPECT_TRUE(shell().calls().empty());
        const auto* command = dynamic_cast<const CDDCommand*>(object.get());
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(command->getSlot() && command->getIndex() && command->getTransactionSet());
        EXPECT_EQ(command->getSlot()->getSlot(), c.slot);
        EXPECT_EQ(command->getIndex()->getIndex(), c.index);
        EXPECT_EQ(command->getOperation(), c.operation);
        ASSERT_EQ(command->getTransactionSet()->items().size(), 1u);
        const CDDTransaction& transaction = command->getTransactionSet()->items()[0];
        EXPECT_EQ(transaction.getNumber(), 0);
        ASSERT_TRUE(transaction.getRequest() && transaction.getReply());
        // A read carries the variable in the reply and a write carries it in the request; the
        // other list must be empty.
        const CDDDataItemList& carrying = c.operation == eDDOperationRead ? *transaction.getReply() : *transaction.getRequest();
        const CDDDataItemList& empty = c.operation == eDDOperationRead ? *transaction.getRequest() : *transaction.getReply();
        EXPECT_TRUE(empty.items().empty());
        ASSERT_EQ(carrying.items().size(), 1u);
        EXPECT_EQ(carrying.items()[0].reference().getDefinition()->getName().str(), c.variable);
    }
}

// --- Block modes -------------------------------------------------------------------

TEST_F(BlockItemsTest, ModesOfferTheirModeTextsAndPermittedModesAreNumbers) {
    const char* normal = "|en|NORMAL|de|NORMAL|es|NORMAL|it|NORMAL|nl|NORMAAL|fr|NORMAL";
    const char* actual = "|en|ACTUAL|de|ACTUAL|es|ACTUAL|it|ACTUAL|nl|ACTUAL|fr|ACTUEL";
    const char* permitted = "|en|PERMITTED|de|PERMITTED|es|PERMITIDO|it|PERMITTED|nl|PERMITTED|fr|AUTORISE";
    const std::string modes =
        "[128 |en|Out of Service O/S|de|Out of Service O/S|es|Fuera de servicio|it|Fuori Servizio O/S|nl|Out of Service O/S|fr|Hors service HS / ]"
        "[16 |en|Manual (Man)|de|Manual (Man)|es|Manual (Man)|it|Manual (Man)|nl|Manual (Man)|fr|Manuel (Manu) / ]";
    const std::string automatic =
        "[8 |en|Automatic (Auto)|de|Automatic (Auto)|es|Autom\xE1tico (Auto)|it|Automatic (Auto)|nl|Automatic (Auto)|fr|Automatique (Auto) / ]";
    // Actual and normal modes share everything but label and texts: one byte, class 0x204, default
    // 8.
    const auto mode = [](const char* label, const std::string& texts) {
        return Attrs{{"label", label}, {"help", ""},      {"class", "0x204"},     {"handling", "read"},
                     {"type", "4"},    {"size", "1"},     {"scaling", "-"},       {"display", "-"},
                     {"ranges", "-"},  {"min", "-"},      {"default", num(8)},    {"maxEnum", "0"},
                     {"enumTexts", texts}, {"bits", "-"}, {"unit", "-"},          {"actions", "-"}};
    };
    // The physical block's normal mode offers only the automatic text. The permitted modes are
    // unsigned values whose range and default differ by block, with 8 to 8 for the transducer.
    const Case cases[] = {
        {"PaAiModeBlkNormal", {{kSL, 3}}, {}, mode(normal, modes + automatic)},
        {"PaAiModeBlkActual", {}, {}, mode(actual, modes + automatic)},
        {"PaTbModeBlkActual", {}, {}, mode(actual, modes + automatic)},
        {"PaTbModeBlkNormal", {}, {}, mode(normal, modes + automatic)},
        {"PaPbModeBlkActual", {}, {}, mode(actual, modes + automatic)},
        {"PaPbModeBlkNormal", {}, {}, mode(normal, automatic)},
        {"PaAiModeBlkPermitted", {{kSL, 3}}, {}, unsignedValue(permitted, 0x204, 1, "3u", 0, 255, 145)},
        {"PaTbModeBlkPermitted", {}, {}, unsignedValue(permitted, 0x204, 1, "3u", 8, 8, 8)},
        {"PaPbModeBlkPermitted", {}, {}, unsignedValue(permitted, 0x204, 1, "3u", 0, 136, 136)},
    };
    for (const Case& c : cases) check(c);
}

// --- Alarm summaries ----------------------------------------------------------------

TEST_F(BlockItemsTest, AlarmSummariesCarryTheNoAlarmAndModificationBits) {
    // Each bit's text has empty help followed by " / empty method", because its method names no
    // item.
    const std::string bits =
        "[0 |en|No Alarm|de|Kein Alarm|es|No alarma|it|Nessun allarme|nl|No Alarm|fr|Pas d alarme /  / empty method]"
        "[32768 |en|Modification|de|\xC4nderung|es|Modificaci\xF3n|it|Modifica|nl|Modification|fr|Modification /  / empty method]";
    // std::map iterates the words alphabetically; the order does not matter, since each summary is
    // checked on its own.
    const std::map<std::string, std::string> words = {
        {"Current", "|en|CURRENT|de|CURRENT|es|CORRIENTE|it|CURRENT|nl|CURRENT|fr|COURANT"},
        {"Unacknowledged", "|en|UNACKNOWLEDGED|de|UNACKNOWLEDGED|es|NO RECONOCIDO|it|UNACKNOWLEDGED|nl|UNACKNOWLEDGED|fr|NON RECONNU"},
        {"Unreported", "|en|UNREPORTED|de|UNREPORTED|es|SIN INFORME|it|UNREPORTED|nl|UNREPORTED|fr|NON REPORTE"},
        {"Disabled", "|en|DISABLED|de|DISABLED|es|DESHABILITADO|it|DISABLED|nl|DISABLED|fr|INVALIDE"},
    };
    // Counting the summaries shows the loops ran 3 blocks × 4 words = 12 times.
    int summaries = 0;
    for (const char* block : {"PaAi", "PaTb", "PaPb"}) {
        for (const auto& [word, label] : words) {
            const std::string name = std::string(block) + "AlarmSum" + word;
            ++summaries;
            check({name.c_str(), {{kSL, 3}}, {},
                   {{"label", label}, {"help", ""},      {"class", "0x204"}, {"handling", "read"},
                    {"type", "5"},    {"size", "2"},     {"scaling", "-"},   {"display", "-"},
                    {"edit", "-"},    {"ranges", "-"},   {"min", "-"},       {"max", "-"},
                    {"default", num(0)}, {"maxEnum", "-"}, {"maxBitEnum", "0"}, {"enums", "-"},
                    {"bits", bits},   {"unit", "-"},     {"actions", "-"}}});
        }
    }
    EXPECT_EQ(summaries, 12);
}

// --- Batch, output status and output value -------------------------------------------

TEST_F(BlockItemsTest, BatchFieldsFollowTheLockAndOutputStatusIsReadOnly) {
    // As for the reset, lock 3 costs one lookup and other values cost two. Write handling is
    // expected only for lock 3 or 4.
    const Names one = {kSL}, two = {kSL, kSL};
    // PaAiBatchRup with lock 5 and PaAiBatchOperation with lock 300 stay read only. PaAiOutStatus
    // makes no lookups and stays read only even for lock 4.
    const Case cases[] = {
        {"PaAiBatchBatchId", {{kSL, 3}}, one,
         unsignedValue("|en|BATCH_ID|de|BATCH_ID|es|IDENTIDAD BATCH|it|BATCH_ID|nl|BATCH_ID|fr|BATCH ID", 0x4, 4, "5u",
                       0, -1, 0, "read, write")},
        {"PaAiBatchBatchId", {{kSL, 4}}, two, {{"handling", "read, write"}}},
        {"PaAiBatchBatchId", {{kSL, 2}}, two, {{"handling", "read"}}},
        {"PaAiBatchPhase", {{kSL, 4}}, two,
         unsignedValue("|en|PHASE|de|PHASE|es|FASE|it|PHASE|nl|PHASE|fr|PHASE", 0x4, 2, "5u", 0, 65535, 0,
                       "read, write")},
        {"PaAiBatchPhase", {{kSL, 1}}, two, {{"handling", "read"}}},
        {"PaAiBatchRup", {{kSL, 5}}, two,
         unsignedValue("|en|RUP|de|RUP|es|RUP|it|RUP|nl|RUP|fr|RUPTURE", 0x4, 2, "5u", 0, 65535, 0, "read")},
        {"PaAiBatchRup", {{kSL, 3}}, one, {{"handling", "read, write"}}},
        {"PaAiBatchOperation", {{kSL, 0}}, two,
         unsignedValue("|en|OPERATION|de|OPERATION|es|OPERACI\xD3N|it|OPERATION|nl|OPERATION|fr|CONFIGURATION", 0x4, 2,
                       "5u", 0, 65535, 0, "read")},
        {"PaAiBatchOperation", {{kSL, 300}}, two, {{"handling", "read"}}},
        {"PaAiOutStatus", {{kSL, 3}}, {},
         unsignedValue("|en|AI OUT STATUS|de|OUT STATUS|es|ESTADO|it|STATUS|nl|STATUS|fr|STATUT", 0x204, 1, "3u", 0,
                       255, 0)},
        {"PaAiOutStatus", {{kSL, 4}}, {}, {{"handling", "read"}}},
    };
    for (const Case& c : cases) check(c);
}

// k lookups of the decimals item per format run for the value at position
// k - 1 of the order; a value outside 0 to 5 costs six and leaves "%G".
Names decimalRuns(const char* item, const std::vector<int>& order, const CDDCommonVariant& value) {
    // With no match, every position is tested, so tests stays at order.size(), which is six here.
    std::size_t tests = order.size();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (value == CDDCommonVariant(order[i])) {
            // Example: order {2, 3, 4, 5, 0, 1} and value 4 match at i = 2, so each run makes
            // three lookups.
            tests = i + 1;
            break;
        }
    Names out;
    // Two runs, one each for the edit and display format. Value 4 therefore gives six names in
    // all, and value 6 gives twelve.
    for (int run = 0; run < 2; ++run)
        for (std::size_t i = 0; i < tests; ++i) out.push_back(item);
    return out;
}
std::string decimalFormat(const CDDCommonVariant& value) {
    // The expected format for values 0 to 5 is "." + k + "f"; 2.5 equals none of them and gives
    // "%G".
    for (int k = 0; k <= 5; ++k)
        if (value == CDDCommonVariant(k)) return "." + std::to_string(k) + "f";
    return "%G";
}
// Takes its left side by value, so a Names literal can be extended in one expression.
Names operator+(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The decimal point of the output scale: tested 2, 3, 4, 5, 0, 1.
const std::vector<int> kDecimalPointOrder = {2, 3, 4, 5, 0, 1};
// The six valid digits, then whole numbers outside 0 to 5, a fractional value, 4.0 and an empty
// variant.
const CDDCommonVariant kDecimalValues[] = {2, 3, 4, 5, 0, 1, 6, 255, -1, 2.5, 4.0, CDDCommonVariant()};

TEST_F(BlockItemsTest, OutputValueFollowsTheDecimalPointAndNeverAsksTheLock) {
    // Decimal point 4 is third in the order: three lookups per run give six kDP lookups, then two
    // kOSU for the bounds. The lock is set but never asked.
    std::vector<Case> cases = {
        {"PaAiOutValue", {{kSL, 3}, {kDP, 4}, {kOSU, 1342}}, Names{kDP, kDP, kDP, kDP, kDP, kDP, kOSU, kOSU},
         {{"label", "|en|AI OUT VALUE|de|OUT VALUE|es|VALOR|it|VALUE|nl|VALUE|fr|VALEUR"}, {"help", ""},
          {"class", "0x204"}, {"handling", "read"}, {"type", "0"}, {"size", "-"}, {"scaling", dbl(1.0)},
          {"display", ".4f"}, {"edit", ".4f"}, {"ranges", "0"}, {"min", only(dbl(-1e8))}, {"max", only(dbl(1e8))},
          {"default", dbl(0.0)}, {"maxEnum", "-"}, {"enums", "-"}, {"unit", "-"}, {"actions", "-"}}},
    };
    // Each decimal-point value is paired with unit 1138 and lock 4, and must still give read
    // handling.
    for (const CDDCommonVariant& dp : kDecimalValues)
        cases.push_back({"PaAiOutValue", {{kSL, 4}, {kDP, dp}, {kOSU, 1138}},
                         decimalRuns(kDP, kDecimalPointOrder, dp) + Names{kOSU, kOSU},
                         {{"handling", "read"}, {"edit", decimalFormat(dp)}, {"display", decimalFormat(dp)}}});
    // Every unit, listed or not, gives the same range, one lookup per bound.
    for (const CDDCommonVariant& unit : {CDDCommonVariant(0), CDDCommonVariant(45), CDDCommonVariant(132),
                                         CDDCommonVariant(1995), CDDCommonVariant(1998), CDDCommonVariant(99999),
                                         CDDCommonVariant(1342.5), CDDCommonVariant()})
        cases.push_back({"PaAiOutValue", {{kSL, 0}, {kDP, 2}, {kOSU, unit}}, Names{kDP, kDP, kOSU, kOSU},
                         {{"min", only(dbl(-1e8))}, {"max", only(dbl(1e8))}, {"default", dbl(0.0)}}});
    for (const Case& c : cases) check(c);
}

// --- Scale values and decimal point --------------------------------------------------

TEST_F(BlockItemsTest, ProcessValueScaleFollowsLockMainLineFormatAndPressureUnit) {
    // The two scales test the main-line format in different orders. Format 2, for example, is
    // fifth in order0, so PaAiPvScale0 makes 5 lookups per run, 10 in all.
    const std::vector<int> order0 = {1, 0, 5, 3, 2, 4}, order100 = {0, 5, 3, 1, 2, 4};
    std::vector<Case> cases = {
        {"PaAiPvScale0", {{kSL, 3}, {kDMF, 1}, {kPU, 1138}}, Names{kSL, kDMF, kDMF, kPU, kPU},
         {{"label", "|en|SCALE_0|de|SCALE_0|es|0% ESCALA|it|SCALE_0|nl|SCALE_0|fr|ECHELLE 0"}, {"help", ""},
          {"class", "0x4"}, {"handling", "read, write"}, {"type", "0"}, {"size", "-"}, {"scaling", dbl(1.0)},
          {"display", ".1f"}, {"edit", ".1f"}, {"ranges", "0"}, {"min", only(dbl(-1e8))}, {"max", only(dbl(1e8))},
          {"default", dbl(0.0)}, {"maxEnum", "-"}, {"enums", "-"}, {"unit", "-"}, {"actions", "-"}}},
        // The most lookups: two for the lock, six per format run.
        {"PaAiPvScale100", {{kSL, 0}, {kDMF, 4}, {kPU, 1137}},
         Names{kSL, kSL, kDMF, kDMF, kDMF, kDMF, kDMF, kDMF, kDMF, kDMF, kDMF, kDMF, kDMF, kDMF, kPU, kPU},
         {{"label", "|en|SCALE_100|de|SCALE_100|es|100% ESCALA|it|SCALE_100|nl|SCALE_100|fr|ECHELLE 100"},
          {"help", ""}, {"class", "0x4"}, {"handling", "read"}, {"type", "0"}, {"size", "-"}, {"display", ".4f"},
          {"edit", ".4f"}, {"ranges", "0"}, {"min", only(dbl(-100000.00000000001))},
          {"max", only(dbl(100000.00000000001))}, {"default", dbl(100.0)}, {"unit", "-"}, {"actions", "-"}}},
        {"PaAiPvScale0", {{kSL, 4}, {kDMF, 2}, {kPU, 1995}}, Names{kSL, kSL} + decimalRuns(kDMF, order0, 2) + Names{kPU, kPU},
         {{"handling", "read, write"}}},
    };
    // Every decimal value is tried on both scales, so the two test orders give different lookup
    // counts for the same format.
    for (const CDDCommonVariant& f : kDecimalValues) {
        cases.push_back({"PaAiPvScale0", {{kSL, 3}, {kDMF, f}, {kPU, 1138}},
                         Names{kSL} + decimalRuns(kDMF, order0, f) + Names{kPU, kPU},
                         {{"edit", decimalFormat(f)}, {"display", decimalFormat(f)}}});
        cases.push_back({"PaAiPvScale100", {{kSL, 3}, {kDMF, f}, {kPU, 1138}},
                         Names{kSL} + decimalRuns(kDMF, order100, f) + Names{kPU, kPU},
                         {{"edit", decimalFormat(f)}, {"display", decimalFormat(f)}}});
    }
    // The pressure unit by its code: the rows that are no whole number, the
    // user unit, list positions, an unknown code, a value between codes.
    struct Row {
        CDDCommonVariant unit;
        double limit;
    };
    // Each row sets symmetric bounds of ±limit. 1138.5, unlisted codes, small positions and an
    // empty variant give ±1e10, while 1141.0 is expected to match a row of its own.
    const Row rows[] = {
        {1138, 1e8},    {1137, 0x1.86a0000000001p+16}, {34664, 0x1.8e5b7dfffffffp+27}, {1995, 1e10},
        {1130, 1e10},   {1149, 1.01973e9},             {34573, 101973},                {1140, 98692.7},
        {1, 1e10},      {2, 1e10},                     {20, 1e10},                     {9999, 1e10},
        {1138.5, 1e10}, {1141.0, 1450330},             {CDDCommonVariant(), 1e10},
    };
    // Format 0 is second in order0 and first in order100, so each run costs two or one lookups
    // respectively.
    for (const Row& r : rows)
        for (const char* scale : {"PaAiPvScale0", "PaAiPvScale100"})
            cases.push_back({scale, {{kSL, 3}, {kDMF, 0}, {kPU, r.unit}},
                             Names{kSL} + decimalRuns(kDMF, scale == std::string("PaAiPvScale0") ? order0 : order100, 0) +
                                 Names{kPU, kPU},
                             {{"min", only(dbl(-r.limit))}, {"max", only(dbl(r.limit))}}});
    for (const Case& c : cases) check(c);
}

// The decimal point looks up only the lock; the format and unit are set but must never be asked
// for.
TEST_F(BlockItemsTest, OutputScaleDecimalPointAsksOnlyTheLock) {
    const Attrs full = unsignedValue(
        "|en|DECIMAL_POINT|de|DECIMAL_POINT|es|COMA DECIMAL|it|DECIMAL_POINT|nl|DECIMAL_POINT|fr|POINT DECIMAL", 0x4, 1,
        "3u", 0, 5, 4, "read, write");
    // Lock 12 leaves read only, and the default of 4 does not depend on the lock.
    const Case cases[] = {
        {"PaAiOutScaleDecimalPoint", {{kSL, 3}, {kDMF, 1}, {kOSU, 0}}, {kSL}, full},
        {"PaAiOutScaleDecimalPoint", {{kSL, 4}}, {kSL, kSL}, {{"handling", "read, write"}}},
        {"PaAiOutScaleDecimalPoint", {{kSL, 12}}, {kSL, kSL}, {{"handling", "read"}, {"default", num(4)}}},
    };
    for (const Case& c : cases) check(c);
}

TEST_F(BlockItemsTest, OutputScaleLimitsFollowLockAndDecimalPoint) {
    const char* eu100 = "|en|EU_100_PERCENT|de|EU_100_PERCENT|es|EU 100 PORCENT.|it|EU_100_PERCENT|nl|EU_100_PERCENT|fr|EU_100_POURCENT";
    const char* eu0 = "|en|EU_0_PERCENT|de|EU_0_PERCENT|es|EU O PORCENTUAL|it|EU_0_PERCENT|nl|EU_0_PERCENT|fr|EU_0_POURCENT";
    // Both limits share one range of ±1e10; only label, default, format and handling vary.
    const auto full = [](const char* label, double initial, const char* format, const char* handling) {
        return Attrs{{"label", label},     {"help", ""},       {"class", "0x4"},      {"handling", handling},
                     {"type", "0"},        {"size", "-"},      {"scaling", dbl(1.0)}, {"display", format},
                     {"edit", format},     {"ranges", "0"},    {"min", only(dbl(-1e10))}, {"max", only(dbl(1e10))},
                     {"default", dbl(initial)}, {"maxEnum", "-"}, {"enums", "-"},     {"unit", "-"},
                     {"actions", "-"}};
    };
    std::vector<Case> cases = {
        // Five lookups, the fewest.
        {"PaAiOutScaleEu100Percent", {{kSL, 3}, {kDP, 2}, {kOSU, 1342}}, Names{kSL, kDP, kDP, kOSU, kOSU},
         full(eu100, 100.0, ".2f", "read, write")},
        // Sixteen, the most.
        {"PaAiOutScaleEu0Percent", {{kSL, 2}, {kDP, 6}, {kOSU, 45}},
         Names{kSL, kSL, kDP, kDP, kDP, kDP, kDP, kDP, kDP, kDP, kDP, kDP, kDP, kDP, kOSU, kOSU},
         full(eu0, 0.0, "%G", "read")},
        {"PaAiOutScaleEu0Percent", {{kSL, 4}, {kDP, 4}, {kOSU, 0}},
         Names{kSL, kSL, kDP, kDP, kDP, kDP, kDP, kDP, kOSU, kOSU}, full(eu0, 0.0, ".4f", "read, write")},
    };
    // Unit 132 keeps the range at ±1e10 for every decimal value, so only the format and lookup
    // count change.
    for (const CDDCommonVariant& dp : kDecimalValues)
        for (const char* limit : {"PaAiOutScaleEu100Percent", "PaAiOutScaleEu0Percent"})
            cases.push_back({limit, {{kSL, 3}, {kDP, dp}, {kOSU, 132}},
                             Names{kSL} + decimalRuns(kDP, kDecimalPointOrder, dp) + Names{kOSU, kOSU},
                             {{"edit", decimalFormat(dp)}, {"display", decimalFormat(dp)},
                              {"min", only(dbl(-1e10))}, {"max", only(dbl(1e10))}}});
    for (const Case& c : cases) check(c);
}

// Every variable of ids 181 to 261 answers with its catalogue type and class
// bits, the empty help, read handling and no constant unit or edit actions.
TEST_F(BlockItemsTest, EveryVariableOfTheRangeAnswersWithItsCatalogueTypeAndClass) {
    int variables = 0;
    // 81 ids are walked, and only the 74 that are variables are requested.
    for (int32_t id = 181; id <= 261; ++id) {
        const dtm::CatalogRow* row = dtm::findItem(id);
        ASSERT_NE(row, nullptr);
        if (row->kind != eDDVariable) continue;
        ++variables;
        SCOPED_TRACE(row->name);
        // Lock 2 is set, so even lock-dependent items must answer with read handling alone.
        const Attrs a = request(std::string(row->name), {{kSL, 2}});
        char mask[16];
        std::snprintf(mask, sizeof mask, "0x%x", row->classMask);
        EXPECT_EQ(a.at("class"), mask);
        EXPECT_EQ(a.at("type"), std::to_string(row->typeCode));
        EXPECT_EQ(a.at("help"), "");
        EXPECT_EQ(a.at("handling"), "read");
        EXPECT_EQ(a.at("unit"), "-");
        EXPECT_EQ(a.at("actions"), "-");
        // Every variable must receive a label and a default.
        EXPECT_NE(a.at("label"), "-");
        EXPECT_NE(a.at("default"), "-");
        // A leftover enumerator 99 from the type installed in request would show up here.
        EXPECT_EQ(a.at("enums").find("99"), std::string::npos) << "an enumerator of the type installed before";
    }
    EXPECT_EQ(variables, 74);
}

// Each format run and each bound uses the value of its own lookup, even when
// the shell answers differently within one request.
using BlockItemsChangingValuesTest = dtmtest::ScriptedShellTest<&CAttributeCalculationBase::calculateAttributes01>;

// Scripted shell: each lookup of an item takes the next value from its script, so successive
// lookups can answer differently.
TEST_F(BlockItemsChangingValuesTest, EachRunAndEachBoundUsesItsOwnLookup) {
    // Output value: 3 for the edit run, 5 for the display run (2, 3, 4 fail first).
    shell.script[kDP] = {3, 3, 9, 9, 9, 5};
    auto out = request("PaAiOutValue");
    EXPECT_EQ(out->getTypeInfo()->getEditFormat()->str(), ".3f");
    EXPECT_EQ(out->getTypeInfo()->getDisplayFormat()->str(), ".5f");
    // The edit run matches 3 on its second lookup. The display run sees 9 against 2, 3 and 4, then
    // matches 5, so 2 + 4 = 6 kDP lookups.
    EXPECT_EQ(shell.lookups(), (Names{kDP, kDP, kDP, kDP, kDP, kDP, kOSU, kOSU}));

    // Scale 0: the pressure unit changes between the bounds; the lock test
    // reads again after a failed 3.
    shell.script[kSL] = {2, 4};
    shell.script[kDMF] = {1, 0};
    shell.script[kPU] = {1138, 1137};
    auto scale = request("PaAiPvScale0");
    EXPECT_TRUE(scale->getHandling(eDDHandlingWrite));
    EXPECT_EQ(describe(scale->getTypeInfo()->getMinValues().at(0)), dbl(-1e8));
    // The minimum came from unit 1138 and the maximum from 1137, each bound from its own lookup.
    EXPECT_EQ(describe(scale->getTypeInfo()->getMaxValues().at(0)), dbl(100000.00000000001));
    EXPECT_EQ(scale->getTypeInfo()->getEditFormat()->str(), ".1f");
    EXPECT_EQ(scale->getTypeInfo()->getDisplayFormat()->str(), ".0f");
    EXPECT_EQ(shell.lookups(), (Names{kSL, kSL, kDMF, kDMF, kDMF, kPU, kPU}));

    // The temperature unit likewise.
    shell.script[kTU] = {1002, 1003};
    auto temperature = request("Temperature3Min");
    EXPECT_EQ(describe(temperature->getTypeInfo()->getMinValues().at(0)), dbl(-18000000459.67));
    EXPECT_EQ(describe(temperature->getTypeInfo()->getMaxValues().at(0)), dbl(1.8e10));
    EXPECT_EQ(shell.lookups(), (Names{kTU, kTU}));

    // A lock of 4 then 3: the second test compares its own value with 4.
    shell.script[kSL] = {4, 3};
    auto batch = request("PaAiBatchPhase");
    EXPECT_FALSE(batch->getHandling(eDDHandlingWrite));
    EXPECT_TRUE(batch->getHandling(eDDHandlingRead));
    // Two lock lookups still happen; the 3 on the second is compared with 4 and fails.
    EXPECT_EQ(shell.lookups(), (Names{kSL, kSL}));
}

// A shell that answers a lookup without a value: the test it serves fails
// (no write handling, "%G", the else bounds), and every lookup is still made.
TEST_F(BlockItemsChangingValuesTest, ALookupWithoutAValueMatchesNothing) {
    // Every looked-up item answers without a value, so no comparison in any test can match.
    shell.absent = {kSL, kDP, kOSU, kDMF, kPU, kTU};
    const auto range = [](const CDDVariable& v) {
        return describe(v.getTypeInfo()->getMinValues().at(0)) + " to " + describe(v.getTypeInfo()->getMaxValues().at(0));
    };

    // Both lock tests fail, so the batch id stays read only after two lookups.
    auto batch = request("PaAiBatchBatchId");
    EXPECT_FALSE(batch->getHandling(eDDHandlingWrite));
    EXPECT_TRUE(batch->getHandling(eDDHandlingRead));
    EXPECT_EQ(shell.lookups(), (Names{kSL, kSL}));

    auto out = request("PaAiOutValue");
    EXPECT_EQ(out->getTypeInfo()->getEditFormat()->str(), "%G");
    EXPECT_EQ(out->getTypeInfo()->getDisplayFormat()->str(), "%G");
    EXPECT_EQ(range(*out), dbl(-1e8) + " to " + dbl(1e8));
    // No decimal value matches, so each run tests all six: twelve kDP lookups, then the two
    // bounds.
    EXPECT_EQ(shell.lookups(), (Names(12, kDP) + Names{kOSU, kOSU}));

    auto scale = request("PaAiPvScale100");
    EXPECT_FALSE(scale->getHandling(eDDHandlingWrite));
    EXPECT_EQ(scale->getTypeInfo()->getEditFormat()->str(), "%G");
    EXPECT_EQ(range(*scale), dbl(-1e10) + " to " + dbl(1e10));
    // Both lock lookups, twelve format lookups and two pressure lookups, with the else bounds of
    // ±1e10.
    EXPECT_EQ(shell.lookups(), (Names{kSL, kSL} + Names(12, kDMF) + Names{kPU, kPU}));

    auto temperature = request("Temperature3Min");
    EXPECT_EQ(range(*temperature), dbl(-1e10) + " to " + dbl(1e10));
    // The temperature bounds fall back to the else row after one lookup each.
    EXPECT_EQ(shell.lookups(), (Names{kTU, kTU}));

    // Same pattern as the scale: lock, twelve decimal lookups and two unit lookups, ending in "%G"
    // and ±1e10.
    auto limit = request("PaAiOutScaleEu0Percent");
    EXPECT_EQ(limit->getTypeInfo()->getDisplayFormat()->str(), "%G");
    EXPECT_EQ(range(*limit), dbl(-1e10) + " to " + dbl(1e10));
    EXPECT_EQ(shell.lookups(), (Names{kSL, kSL} + Names(12, kDP) + Names{kOSU, kOSU}));
}

}  // namespace
