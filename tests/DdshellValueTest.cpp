// ddshell's --value and --device-value: each value is converted to its
// variable's type, as the shell holds it; what the variable does not take is
// refused with exit status 2 and a message saying what it takes. What ddshell
// does not show of a held value (int or unsigned, float or double) is seen
// from the conversion itself, on the module's own types.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "DdshellRun.h"
#include "refshell/LanguageText.h"
#include "ShellFixture.h"
#include "refshell/TypedValue.h"

namespace {

using dtmtest::describe;
using nlohmann::json;

const std::string kXValueTakes =
    "XValue00_00_00 (1200) is a variable of type float (type code 0), which takes a number, inf, -inf or nan; a "
    "number is held as its nearest float, and must be 0 or round to one from 1e-45 to 3.4028235e+38 in size";

class DdshellValue : public ::testing::Test {
protected:
    ddshelltest::Run ddshell(const std::vector<std::string>& arguments) {
        return ddshelltest::ddshell(arguments, {{"DTM_REGISTRY_FILE", (m_dir.path / "registry").string()}});
    }
    ddshelltest::TempDir m_dir;
};

// What a method run shows of a typed value: a device value read into the
// shell, or a value copied by the method. Numbers stay numbers, texts texts.
TEST_F(DdshellValue, ValuesAreHeldInTheirVariablesType) {
    const std::string userUnit = "|en|User unit|de|Benutzereinheit|es|Unidad usuario|it|Limiti Utente|nl|Eenheid|fr|"
                                 "Unit\xC3\xA9 utilisateur";
    const struct {
        std::string method;
        std::string option;
        std::string assignment;
        std::string shown;  // the item whose value the run shows
        json value;
    } cases[] = {
        // Enumerated, 2 bytes: a code listed or not, an enumerator's text whole or in one language.
        {"update_PaPbPaSetUnitToBus", "--device-value", "PaTbPrimaryValueUnit=1025", "PaTbPrimaryValueUnit", 1025},
        {"update_PaPbPaSetUnitToBus", "--device-value", "PaTbPrimaryValueUnit=cm\xC2\xB2", "PaTbPrimaryValueUnit",
         1025},
        {"update_PaPbPaSetUnitToBus", "--device-value", "885=cm\xC2\xB2", "PaTbPrimaryValueUnit", 1025},
        {"update_PaPbPaSetUnitToBus", "--device-value", "PaTbPrimaryValueUnit=User unit", "PaTbPrimaryValueUnit",
         1995},
        {"update_PaPbPaSetUnitToBus", "--device-value", "PaTbPrimaryValueUnit=Unit\xC3\xA9 utilisateur",
         "PaTbPrimaryValueUnit", 1995},
        {"update_PaPbPaSetUnitToBus", "--device-value", "PaTbPrimaryValueUnit=" + userUnit, "PaTbPrimaryValueUnit",
         1995},
        {"update_PaPbPaSetUnitToBus", "--value", "PaTbPrimaryValueUnit=1001", "PaTbPrimaryValueUnit", 1001},
        {"update_PaPbPaSetUnitToBus", "--value", "PaTbPrimaryValueUnit=65535", "PaTbPrimaryValueUnit", 65535},
        {"update_PaPbPaSetUnitToBus", "--value", "PaTbPrimaryValueUnit=0", "PaTbPrimaryValueUnit", 0},
        // Unsigned, 2 bytes, read from the device and copied.
        {"method_Backup_Locking_Code", "--device-value", "SWLock_DIAGNOSTIC=65535", "SWLock_BACKUP", 65535},
        {"method_Backup_Locking_Code", "--device-value", "1184=0", "SWLock_BACKUP", 0},
        // A string takes the text as typed, even one that reads as a number.
        {"post_edit_PaPbTagDesc", "--value", "PaPbTagDesc=123", "phys_tag_desc", "123"},
        {"post_edit_PaPbTagDesc", "--value", "PaPbTagDesc=inf", "phys_tag_desc", "inf"},
        {"post_edit_PaPbTagDesc", "--value", "PaPbTagDesc=", "phys_tag_desc", ""},
        {"post_edit_PaPbTagDesc", "--value", "PaPbTagDesc=" + std::string(32, 'x'), "phys_tag_desc",
         std::string(32, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option + " " + c.assignment);
        const ddshelltest::Run run = ddshell({"run", c.method, c.option, c.assignment, "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ddshelltest::changedValue(json::parse(run.out), c.shown), c.value) << run.out;
    }
}

// An enumerated value given as text acts as its code: the lock state decides
// whether Message may be written.
TEST_F(DdshellValue, AnEnumeratorsTextActsAsItsCode) {
    const json writable = json::parse(R"([{"code": 0, "name": "write"}, {"code": 1, "name": "read"}])");
    const json readOnly = json::parse(R"([{"code": 1, "name": "read"}])");
    const struct {
        const char* assignment;
        const json& handling;
    } cases[] = {
        {"StatusLocking=3", writable},          {"StatusLocking=Unlocked", writable},
        {"766=Unlocked", writable},             {"StatusLocking=Entriegelt", writable},
        {"StatusLocking=2", readOnly},          {"StatusLocking=SW Locked", readOnly},
        {"StatusLocking=Software verriegelt", readOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignment);
        const ddshelltest::Run run = ddshell({"attributes", "Message", "--value", c.assignment, "--json"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(json::parse(run.out)["object"]["handling"], c.handling);
    }
}

// A value its variable does not take: exit status 2, nothing on stdout, one
// line naming the option and value, why, the variable, its type and what it
// takes.
TEST_F(DdshellValue, ValuesTheVariableDoesNotTakeAreRefused) {
    const std::string lockState =
        "StatusLocking (766) is a variable of type enumerated (type code 4) of 1 byte, which takes a whole number "
        "from 0 to 255 (a code, listed or not) or an enumerator's text, whole or in one language; its codes: 0 "
        "\"Switch locked\", 1 \"Reserved 1\", 2 \"SW Locked\", 3 \"Unlocked\", 4 \"Service unlocked\", 5 "
        "\"Production unlocked\", 6 \"Reserved 2\", 7 \"SIL Locked\", 8 \"Reserved 3\", 9 \"Reserved 4\", 10 "
        "\"Reserved 5\", 11 \"Reserved 6\", 12 \"Upload Active\", 13 \"Download Active\"\n";
    const std::string identNumber = "_ZVXGSD_identNumber (17) is a variable of type integer (type code 2) of 2 "
                                    "bytes, which takes a whole number from -32768 to 32767\n";
    const std::string lock = "SWLock (565) is a variable of type unsigned (type code 3) of 2 bytes, which takes a "
                             "whole number from 0 to 65535\n";
    const std::string xValue = kXValueTakes + "\n";
    const std::string dynamicRefresh =
        "__ZVX__DynAvailability (1545) is a variable of type enumerated (type code 4) of 4 bytes, which takes a "
        "whole number from 0 to 4294967295 (a code, listed or not), its code -1000 (not 4294966296, the same 4 "
        "bytes), or an enumerator's text, whole or in one language; its codes: -1000 \"No Refresh\", 5000 \"after "
        "5 sec\", 10000 \"after 10 sec\", 20000 \"after 20 sec\", 30000 \"after 30 sec\", 60000 \"after 60 "
        "sec\"\n";
    const struct {
        std::string option;
        std::string assignment;
        std::string why;
        std::string takes;  // the end of the message
    } cases[] = {
        {"--value", "StatusLocking= 3", "' 3' is no code and no enumerator's text", lockState},
        {"--value", "StatusLocking=3 ", "'3 ' is no code and no enumerator's text", lockState},
        {"--value", "StatusLocking=|en|Unlocked", "'|en|Unlocked' is no code and no enumerator's text", lockState},
        {"--value", "StatusLocking=unlocked", "'unlocked' is no code and no enumerator's text", lockState},
        {"--value", "StatusLocking=3.0", "'3.0' is no code and no enumerator's text", lockState},
        {"--value", "StatusLocking=", "'' is no code and no enumerator's text", lockState},
        {"--device-value", "StatusLocking=256", "256 is out of range", lockState},
        {"--device-value", "766=-1", "-1 is out of range", lockState},
        {"--value", "StatusLocking=99999999999999999999", "99999999999999999999 is out of range", lockState},
        {"--value", "TessalyEventIDs=Tmax DE LA VENTANA\xC2\xA0" "EXCEDIDA",
         "'Tmax DE LA VENTANA\xC2\xA0" "EXCEDIDA' is ambiguous: it is the text of codes 15 and 16",
         "TessalyEventIDs (1525) is a variable of type enumerated"},
        {"--value", "_ZVXGSD_identNumber=32768", "32768 is out of range", identNumber},
        {"--value", "_ZVXGSD_identNumber=-32769", "-32769 is out of range", identNumber},
        {"--value", "_ZVXGSD_identNumber=1.5", "'1.5' is not a whole number", identNumber},
        {"--value", "_ZVXGSD_identNumber=+5", "'+5' is not a whole number", identNumber},
        {"--value", "_ZVXGSD_identNumber=0x10", "'0x10' is not a whole number", identNumber},
        {"--value", "SWLock=65536", "65536 is out of range", lock},
        {"--device-value", "SWLock=-1", "-1 is out of range", lock},
        {"--value", "PaTbAlarmSumCurrent=x", "'x' is not a whole number",
         "PaTbAlarmSumCurrent (239) is a variable of type bitEnumerated (type code 5) of 2 bytes, which takes a "
         "whole number from 0 to 65535\n"},
        {"--device-value", "XValue00_00_00=1e39", "1e39 is out of range", xValue},
        {"--value", "XValue00_00_00=1e999", "1e999 is out of range", xValue},
        {"--value", "XValue00_00_00=+inf", "'+inf' is not a number", xValue},
        {"--value", "XValue00_00_00=", "'' is not a number", xValue},
        {"--value", "XValue00_00_00=1e-50", "1e-50 is out of range", xValue},
        {"--value", "XValue00_00_00=0x1p3", "'0x1p3' is not a number", xValue},
        {"--value", "__ZVX__DynAvailability=4294966296", "4294966296 has the 4 bytes of the code -1000",
         dynamicRefresh},
        {"--device-value", "__ZVX__DynAvailability=-1001", "-1001 is out of range", dynamicRefresh},
        {"--value", "__ZVX__DynAvailability=No Refresh|de",
         "'No Refresh|de' is no code and no enumerator's text", dynamicRefresh},
        {"--value", "PaPbTagDesc=" + std::string(33, 'x'), "'" + std::string(33, 'x') + "' has 33 characters",
         "PaPbTagDesc (827) is a variable of type string (type code 7) of 32 characters, which takes any text of "
         "Windows-1252 characters that fits\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option + " " + c.assignment);
        const ddshelltest::Run run = ddshell({"validity", "Message", c.option, c.assignment});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        const std::string start = "ddshell: " + c.option + " '" + c.assignment + "': " + c.why + "; ";
        EXPECT_EQ(run.err.substr(0, start.size()), start) << run.err;
        EXPECT_NE(run.err.find(c.takes, start.size()), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
    }
}

// A float is read once, straight into a float, and held as the nearest
// float: never a double's rounding rounded again. It is refused when that
// float is infinite, or zero for a text that is not zero; a halfway text is
// decided by the rounding to even (to zero, to infinity). The method copies
// the device's value into the shell, where the run shows it.
TEST_F(DdshellValue, AFloatIsHeldAsItsNearestFloatOrRefused) {
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kLeast = std::numeric_limits<float>::denorm_min();
    const struct {
        const char* typed;
        std::optional<float> held;  // none: refused
    } cases[] = {
        {"1.0000000596046447753906251", std::nextafter(1.0f, 2.0f)},  // a double rounds it to halfway
        {"1.0000000596046447753906250", 1.0f},                        // halfway, to even
        {"0.1", 0.1f},
        {"3.4028235e38", kMax},
        {"3.40282347e38", kMax},
        {"-3.4028235e38", -kMax},
        {"340282356779733661637539395458142568447", kMax},  // 2^128 - 2^103 - 1
        {"340282356779733661637539395458142568448", {}},    // halfway to 2^128, to even: infinity
        {"3.40282357e38", {}},
        {"1e39", {}},
        {"-1e39", {}},
        {"1e-45", kLeast},
        {"-1.4e-45", -kLeast},
        {"7.0064923216240854e-46", kLeast},  // just above half the least float
        {"7.0064923216240853e-46", {}},      // just below: zero
        {"1e-40", 1e-40f},                   // below the normal range, not zero
        {"1.17549435e-38", FLT_MIN},
        {"1e-46", {}},
        {"1e-50", {}},
        {"-1e-50", {}},
        {"2.2250738585072014e-308", {}},
        {"0", 0.0f},
        {"-0", -0.0f},
        {"0e-999", 0.0f},
        {"0.000", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string assignment = std::string("XValue00_00_00=") + c.typed;
        const ddshelltest::Run run =
            ddshell({"run", "ReadTableFromDevice_00", "--value", "OperatingMode=1", "--value", "ConfigurationType=0",
                     "--value", "LevelType=1", "--device-value", assignment, "--json"});
        ASSERT_TRUE(json::accept(run.out)) << run.out << run.err;
        const json out = json::parse(run.out);
        if (!c.held) {
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(out["error"]["message"], "--device-value '" + assignment + "': " + c.typed +
                                                   " is out of range; " + kXValueTakes);
            continue;
        }
        ASSERT_EQ(run.status, 0) << run.err;
        const json value = ddshelltest::changedValue(out, "XValue00_00_00");
        ASSERT_TRUE(value.is_number()) << value;
        EXPECT_EQ(value.get<double>(), static_cast<double>(*c.held));
        EXPECT_EQ(std::signbit(value.get<double>()), std::signbit(*c.held));
    }
}

// Typed values on the module's own types, as an attribute request with the
// default values gives them to ddshell.
class DdshellTypedValue : public dtmtest::ShellTest {
protected:
    static std::unique_ptr<CDDType> typeOf(const std::string& name) {
        std::unique_ptr<CDDObject> object = item(name);
        if (!object || calc().calculateAttributes01(0, object.get()) != object.get()) return nullptr;
        const auto* variable = dynamic_cast<const CDDVariable*>(object.get());
        if (!variable || !variable->getTypeInfo()) return nullptr;
        return std::make_unique<CDDType>(*variable->getTypeInfo());
    }
    // A text typed for a variable of `type`, and the value held, as
    // "int -1000", or "refused: " and why.
    struct Typed {
        const CDDType& type;
        const char* typed;
        std::string held;
    };
    static void expectHeld(const std::vector<Typed>& cases) {
        for (const Typed& c : cases) {
            SCOPED_TRACE(c.typed);
            try {
                EXPECT_EQ(describe(refshell::typedValue(c.typed, c.type)), c.held);
            } catch (const refshell::ValueRefused& e) {
                EXPECT_EQ(std::string("refused: ") + e.what(), c.held);
            }
        }
    }
};

// A double likewise, to its own range (no variable of the module is one).
TEST_F(DdshellTypedValue, ADoubleIsHeldAsItsNearestDoubleOrRefused) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kLeast = std::numeric_limits<double>::denorm_min();
    CDDType type(eDDDouble);
    type.putSize(8);
    const struct {
        const char* typed;
        std::optional<double> held;  // none: refused
    } cases[] = {
        {"1.7976931348623157e308", kMax},
        {"1.7976931348623158e308", kMax},
        {"-1.7976931348623158e308", -kMax},
        {"1.7976931348623159e308", {}},
        {"1e309", {}},
        {"5e-324", kLeast},
        {"2.4703282292062328e-324", kLeast},  // just above half the least double
        {"2.4703282292062327e-324", {}},      // just below: zero
        {"1e-400", {}},
        {"-1e-400", {}},
        {"1e-50", 1e-50},  // out of a float's range, not of a double's
        {"1e39", 1e39},
        {"0.1", 0.1},
        {"-0", -0.0},
        {"0e-999", 0.0},
        {"-inf", -std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (!c.held) {
            try {
                refshell::typedValue(c.typed, type);
                ADD_FAILURE() << "taken";
            } catch (const refshell::ValueRefused& e) {
                EXPECT_EQ(e.what(), std::string(c.typed) + " is out of range");
            }
            continue;
        }
        EXPECT_EQ(describe(refshell::typedValue(c.typed, type)), describe(CDDCommonVariant(*c.held)));
    }
    EXPECT_EQ(refshell::whatItTakes(type),
              "double (type code 1) of 8 bytes, which takes a number, inf, -inf or nan; a number is held as its "
              "nearest double, and must be 0 or round to one from 5e-324 to 1.7976931348623157e+308 in size");
}

// Every code an enumerated variable lists reaches the module as listed, -1000
// as the int -1000, whether typed as a number or as its text: the module
// compares values by what they are, and an unsigned 4294966296 is no -1000.
// No number is held with another sign: 4294966296, the bytes of -1000, is
// refused; other whole numbers are held as unsigned, as before.
TEST_F(DdshellTypedValue, AnEnumeratedVariableTakesItsCodesAsListed) {
    const std::unique_ptr<CDDType> dynamicRefresh = typeOf("__ZVX__DynAvailability");
    const std::unique_ptr<CDDType> lockState = typeOf("StatusLocking");
    ASSERT_TRUE(dynamicRefresh && lockState);
    expectHeld({
        {*dynamicRefresh, "-1000", "int -1000"},
        {*dynamicRefresh, "No Refresh", "int -1000"},
        {*dynamicRefresh, "5000", "unsigned 5000"},
        {*dynamicRefresh, "after 5 sec", "unsigned 5000"},
        {*dynamicRefresh, "0", "unsigned 0"},
        {*dynamicRefresh, "4294967295", "unsigned 4294967295"},
        {*dynamicRefresh, "4294966295", "unsigned 4294966295"},  // the bytes of -1001, which it does not list
        {*dynamicRefresh, "4294966296", "refused: 4294966296 has the 4 bytes of the code -1000"},
        {*dynamicRefresh, "-1001", "refused: -1001 is out of range"},
        {*dynamicRefresh, "-1", "refused: -1 is out of range"},
        {*dynamicRefresh, "4294967296", "refused: 4294967296 is out of range"},
        {*lockState, "3", "unsigned 3"},
        {*lockState, "Unlocked", "unsigned 3"},
        {*lockState, "255", "unsigned 255"},
        {*lockState, "-1", "refused: -1 is out of range"},
    });

    // Every code of every enumerated variable, typed, equals its listed code
    // as the module compares values.
    int codes = 0;
    for (const auto& object : shell().objects()) {
        const std::string name = object->getcDefinition()->getName().str();
        if (object->getcDefinition()->getKind() != eDDVariable) continue;
        const std::unique_ptr<CDDType> type = typeOf(name);
        ASSERT_TRUE(type) << name;
        if (type->getType() != eDDEnumerated) continue;
        for (const CDDEnumerator& e : type->enumerators().items()) {
            SCOPED_TRACE(name + " " + std::to_string(e.getValue()));
            const CDDCommonVariant value = refshell::typedValue(std::to_string(e.getValue()), *type);
            EXPECT_TRUE(value == CDDCommonVariant(static_cast<int>(e.getValue()))) << describe(value);
            ++codes;
        }
    }
    EXPECT_GT(codes, 1000);
}

// A multi-language text whose first segment has no language code is split as
// the others are: the untagged text counts as one language's, and is the text
// messages show where there is no English one.
TEST_F(DdshellTypedValue, TextsWithoutAFirstLanguageCodeAreSplit) {
    const struct {
        const char* text;
        std::vector<std::string> texts;  // language:text, the untagged as :text
        const char* shown;
    } split[] = {
        {"No Refresh|de|keine Aktualisierung", {":No Refresh", "de:keine Aktualisierung"}, "No Refresh"},
        {"|en|Unlocked|de|Entriegelt", {"en:Unlocked", "de:Entriegelt"}, "Unlocked"},
        {"Aus|en|Off|de|Aus", {":Aus", "en:Off", "de:Aus"}, "Off"},
        {"|de|nur Deutsch", {"de:nur Deutsch"}, "|de|nur Deutsch"},
        {"|en||de|leer", {"en:", "de:leer"}, ""},
        {"mbar", {}, "mbar"},
        {"", {}, ""},
        {"No Refresh|de", {}, "No Refresh|de"},     // a code without its text
        {"a|b|c", {}, "a|b|c"},                     // no language code
        {"x|DE|y", {}, "x|DE|y"},
        {"x|deu|y", {}, "x|deu|y"},
        {"|en|a|de|b|", {}, "|en|a|de|b|"},
    };
    for (const auto& c : split) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> texts;
        for (const refshell::LanguageText& t : refshell::languageTexts(c.text))
            texts.push_back(t.language + ":" + t.text);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(refshell::englishText(c.text), c.shown);
    }

    const std::unique_ptr<CDDType> dynamicRefresh = typeOf("__ZVX__DynAvailability");
    const std::unique_ptr<CDDType> staticRefresh = typeOf("__ZVX__StaticAvailability");
    ASSERT_TRUE(dynamicRefresh && staticRefresh);
    expectHeld({
        {*dynamicRefresh, "No Refresh", "int -1000"},
        {*dynamicRefresh, "keine Aktualisierung", "int -1000"},
        {*dynamicRefresh, "No Refresh|de|keine Aktualisierung", "int -1000"},
        {*dynamicRefresh, "after 5 sec", "unsigned 5000"},
        {*dynamicRefresh, "nach 5 Sek.", "unsigned 5000"},
        {*dynamicRefresh, "nach 60 Sek.", "unsigned 60000"},
        {*staticRefresh, "keine Aktualisierung", "int -1000"},
        {*staticRefresh, "after 1 min", "unsigned 60000"},
        {*staticRefresh, "nach 60 Min.", "unsigned 3600000"},
        {*dynamicRefresh, "after 1 min", "refused: 'after 1 min' is no code and no enumerator's text"},
        {*dynamicRefresh, "de", "refused: 'de' is no code and no enumerator's text"},
        {*dynamicRefresh, "|de|keine Aktualisierung",
         "refused: '|de|keine Aktualisierung' is no code and no enumerator's text"},
    });
    const std::string takes = refshell::whatItTakes(*staticRefresh);
    EXPECT_NE(takes.find("; its codes: -1000 \"No Refresh\", 60000 \"after 1 min\", 120000 \"after 2 min\""),
              std::string::npos)
        << takes;
}

}  // namespace
