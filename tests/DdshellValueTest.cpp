// ddshell's --value and --device-value: each value is converted to its
// variable's type, as the shell holds it; what the variable does not take is
// refused with exit status 2 and a message saying what it takes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DdshellRun.h"

namespace {

using nlohmann::json;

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
    const std::string xValue = "XValue00_00_00 (1200) is a variable of type float (type code 0), which takes a "
                               "number, inf, -inf or nan (a finite one of at most 3.40282e+38 in size)\n";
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

}  // namespace
