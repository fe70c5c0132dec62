// ddshell as scripts use it: a wrong command line exits with 2 and says what
// is wrong; every failure is one stderr line and, with --json, one JSON
// object on stdout; items are named by name or id alike; a request of the
// wrong kind shows the module's own answer and the item's kind; codes are
// shown with their names.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DdshellRun.h"

namespace {

using nlohmann::json;

class DdshellCommandLine : public ::testing::Test {
protected:
    ddshelltest::Run ddshell(const std::vector<std::string>& arguments, std::string registry = {}) {
        if (registry.empty()) registry = (m_dir.path / "registry").string();
        return ddshelltest::ddshell(arguments, {{"DTM_REGISTRY_FILE", registry}}, m_dir.path);
    }
    ddshelltest::TempDir m_dir;
};

const std::string kCommands =
    "; the commands are catalog, attributes, validity, run, info, register, unregister, registry";

const std::string kBeforeTheCommand = "; before the command ddshell takes --json, --module";
const std::string kItemOptions = "--value, --device-value, --json, --module";

// Every error of the command line, the argument parser's among them, exits
// with 2 and says what was wrong and what is allowed there.
TEST_F(DdshellCommandLine, ErrorsExitWith2AndSayWhatIsWrong) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        // The command: missing, unknown, or after something that is none.
        {{}, "no command given" + kCommands},
        {{"--module", "x.so"}, "no command given" + kCommands},
        {{"bogus"}, "unknown command 'bogus'" + kCommands},
        {{"bogus", "catalog"}, "unknown command 'bogus'" + kCommands},
        // Arguments: missing or too many.
        {{"attributes"}, "attributes needs ITEM, an item's name or id"},
        {{"run", "--fail", "1185"}, "run needs METHOD, a method's name or id"},
        {{"catalog", "extra"}, "unexpected argument 'extra'; catalog takes no argument"},
        {{"catalog", "info"}, "unexpected argument 'info'; catalog takes no argument"},
        {{"validity", "Message", "Message"},
         "unexpected argument 'Message'; validity takes one ITEM, an item's name or id"},
        {{"run", "54", "--", "-7"}, "unexpected argument '-7'; run takes one METHOD, a method's name or id"},
        // Options: unknown, or not taken where they stand.
        {{"--bogus"}, "unknown option '--bogus'" + kBeforeTheCommand},
        {{"--bogus", "catalog"}, "unknown option '--bogus'" + kBeforeTheCommand},
        {{"attributes", "Message", "--bogus=3"}, "unknown option '--bogus'; attributes takes " + kItemOptions},
        {{"catalog", "-x"}, "unknown option '-x'; catalog takes --json, --module"},
        {{"run", "54", "--bogus", "--fail"},
         "unknown option '--bogus'; run takes --value, --device-value, --fail, --start-argument, "
         "--continue-on-failure, --json, --module"},
        {{"catalog", "--fail", "x"}, "catalog does not take --fail, an option of run; catalog takes --json, --module"},
        {{"info", "--value", "a=1"},
         "info does not take --value, an option of attributes, validity and run; info takes --json, --module"},
        {{"--fail", "x", "run", "54"}, "--fail is an option of run, given before the command" + kBeforeTheCommand},
        // Options' values: missing, given twice, or not what the option takes.
        {{"run", "54", "--fail"},
         "--fail needs a value: COMMAND, a command (its name or id) that fails when the method sends it"},
        {{"--module"}, "--module needs a value: PATH, the module library (default: the one built or installed "
                       "with ddshell)"},
        {{"run", "54", "--start-argument", "1", "--start-argument", "2"},
         "--start-argument is given more than once; give it once"},
        {{"--module", "a.so", "info", "--module", "b.so"}, "--module is given more than once; give it once"},
        {{"run", "54", "--start-argument", "abc"},
         "--start-argument 'abc' is not a whole number from -2147483648 to 2147483647"},
        {{"run", "54", "--start-argument=2147483648"},
         "--start-argument '2147483648' is not a whole number from -2147483648 to 2147483647"},
        {{"run", "54", "--start-argument", "+5"},
         "--start-argument '+5' is not a whole number from -2147483648 to 2147483647"},
        {{"run", "54", "--continue-on-failure=maybe"},
         "--continue-on-failure takes no value, not 'maybe'; give it alone"},
        // Items and values.
        {{"attributes", "NoSuchItem"}, "unknown item 'NoSuchItem'"},
        {{"validity", "99999"}, "unknown item '99999'"},
        {{"validity", "Message", "--value", "StatusLocking"}, "--value 'StatusLocking': expected NAME=VALUE"},
        {{"validity", "Message", "--device-value", "NoSuch=1"}, "--device-value 'NoSuch=1': unknown item 'NoSuch'"},
        {{"validity", "Message", "--value", "828=1"},
         "--value '828=1': post_edit_PaPbTagDesc (828) is a method, not a variable"},
        {{"run", "54", "--fail", "766"}, "--fail '766': StatusLocking (766) is a variable, not a command"},
        {{"run", "54", "--fail", "NoSuch"}, "--fail 'NoSuch': unknown item"},
        {{"--module", "", "info"}, "--module '': the file name is empty"},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& a : c.arguments) line += a + " ";
        SCOPED_TRACE(line);
        const ddshelltest::Run run = ddshell(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "ddshell: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
}

// The program's help and every command's name the options every command
// takes, the exit statuses and where the registry lives; each command's help
// lists what it takes.
TEST_F(DdshellCommandLine, HelpSaysWhatEveryCommandTakesAndWhatTheExitStatusesMean) {
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> lines;  // beside the common ones
    } cases[] = {
        {{"--help"}, {"Subcommands:\n", "\n  catalog ", "\n  registry "}},
        {{"catalog", "--help"}, {}},
        {{"attributes", "-h"}, {"ITEM REQUIRED", "\n  --value NAME=VALUE", "\n  --device-value NAME=VALUE"}},
        {{"validity", "--help", "--json"}, {"ITEM REQUIRED"}},
        {{"run", "--help"},
         {"METHOD REQUIRED", "\n  --fail COMMAND", "\n  --start-argument N ", "\n  --continue-on-failure "}},
        {{"info", "--help"}, {}},
        {{"register", "--help"}, {}},
        {{"unregister", "--help"}, {}},
        {{"registry", "--help"}, {}},
    };
    const std::vector<std::string> common = {
        "\n  --json ",
        "\n  --module PATH ",
        "Every command takes --json and --module PATH, anywhere on the line.\n",
        "Exit status: 0 done; 1 the module or the registry failed; 2 the command line\nwas wrong; 3 a "
        "registration or unregistration made, but not confirmed by the\ndisk.\n",
        "The registry (register, unregister, registry) is the file DTM_REGISTRY_FILE\nnames, else "
        "$XDG_DATA_HOME/sondrel-dtm/registry, else\n~/.local/share/sondrel-dtm/registry.\n",
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const ddshelltest::Run run = ddshell(c.arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        for (const std::vector<std::string>* lines : {&common, &c.lines})
            for (const std::string& line : *lines) EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    }
    // What the help says: --module after the command as before it.
    const std::string module = (m_dir.path / "module.so").string();
    ddshelltest::fs::copy_file(DTM_MODULE_PATH, module);
    const ddshelltest::Run before = ddshell({"--module", module, "info", "--json"});
    ASSERT_EQ(before.status, 0) << before.err;
    EXPECT_NE(before.out.find(module), std::string::npos);
    EXPECT_EQ(ddshell({"info", "--json", "--module", module}).out, before.out);
}

// One rule for every failure: the stderr line, and with --json (wherever it
// stands) one JSON object on stdout whose status is the exit status and
// whose message is the stderr line's; without --json nothing on stdout. A
// registration's HRESULT is the same text in both.
TEST_F(DdshellCommandLine, EveryFailureIsOneLineAndUnderJsonOneObject) {
    std::ofstream(m_dir.path / "not-a-module.so") << "not a library\n";
    std::ofstream(m_dir.path / "damaged") << "not a registry, not SQLite either, and long enough to be looked at.\n";
    const std::string belowAFile = (m_dir.path / "not-a-module.so" / "registry").string();
    const struct {
        std::vector<std::string> arguments;
        std::string registry;
        int status;
        json details;  // the error's fields beside status and message
    } cases[] = {
        {{"--json", "bogus"}, "", 2, json::object()},
        {{"bogus", "--json"}, "", 2, json::object()},
        {{"run", "54", "--json", "--start-argument", "x"}, "", 2, json::object()},
        {{"attributes", "NoSuchItem", "--json"}, "", 2, json::object()},
        {{"validity", "Message", "--value", "StatusLocking=Unlockd", "--json"}, "", 2, json::object()},
        {{"--json", "--module", "not-a-module.so", "catalog"}, "", 1, json::object()},
        {{"register", "--json"}, belowAFile, 1, {{"file", belowAFile}, {"hresult", "0x80040201"}}},
        {{"unregister", "--json"}, belowAFile, 1, {{"file", belowAFile}, {"hresult", "0x80040201"}}},
        {{"registry", "--json"}, (m_dir.path / "damaged").string(), 1,
         {{"file", (m_dir.path / "damaged").string()}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        const ddshelltest::Run run = ddshell(c.arguments, c.registry);
        EXPECT_EQ(run.status, c.status);
        ASSERT_TRUE(json::accept(run.out)) << run.out;
        const json out = json::parse(run.out);
        ASSERT_EQ(out.size(), 1u);
        json error = out["error"];
        EXPECT_EQ(error["status"], c.status);
        EXPECT_EQ(run.err, "ddshell: " + error["message"].get<std::string>() + "\n");
        error.erase("status");
        error.erase("message");
        EXPECT_EQ(error, c.details);
        if (c.details.contains("hresult")) {
            EXPECT_NE(run.err.find("returned 0x80040201 (SELFREG_E_CLASS)"), std::string::npos);
        }

        std::vector<std::string> asText;
        for (const std::string& a : c.arguments)
            if (a != "--json") asText.push_back(a);
        const ddshelltest::Run text = ddshell(asText, c.registry);
        EXPECT_EQ(text.status, c.status);
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err, run.err);
    }
}

// --json is the flag wherever it stands, and never an option's value: the
// line reads as it would without it. An option it follows misses its value
// unless another argument comes, a wrong command line answered in JSON.
TEST_F(DdshellCommandLine, JsonIsNeverAnOptionsValue) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;  // empty: done, exit status 0
    } cases[] = {
        {{"run", "54", "--fail", "--json", "Y"}, "--fail 'Y': unknown item"},
        {{"run", "54", "--value", "--json"}, "--value needs a value: NAME=VALUE"},
        {{"attributes", "Message", "--device-value", "--json"}, "--device-value needs a value: NAME=VALUE"},
        {{"run", "54", "--fail", "--json"}, "--fail needs a value: COMMAND"},
        {{"run", "54", "--start-argument", "--json"}, "--start-argument needs a value: N"},
        {{"--module", "--json", "info"}, "no command given" + kCommands},
        {{"--json", "--json", "bogus"}, "unknown command 'bogus'" + kCommands},
        {{"validity", "Message", "--value", "--json", "StatusLocking=256"},
         "--value 'StatusLocking=256': 256 is out of range; StatusLocking (766) is a variable of type enumerated"},
        {{"attributes", "Message", "--value", "--json", "StatusLocking=2"}, ""},
        {{"run", "1496", "--fail", "--json", "1185", "--device-value", "1184=7"}, ""},
    };
    for (const auto& c : cases) {
        std::string line;
        std::vector<std::string> asText;
        for (const std::string& a : c.arguments) {
            line += a + " ";
            if (a != "--json") asText.push_back(a);
        }
        SCOPED_TRACE(line);
        const ddshelltest::Run run = ddshell(c.arguments);
        const ddshelltest::Run text = ddshell(asText);
        ASSERT_TRUE(json::accept(run.out)) << run.out;
        const json out = json::parse(run.out);
        if (c.message.empty()) {
            EXPECT_EQ(run.status, 0) << run.err;
            asText.push_back("--json");
            EXPECT_EQ(run.out, ddshell(asText).out);
            continue;
        }
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(out["error"]["status"], 2);
        const std::string message = out["error"]["message"];
        EXPECT_EQ(message.substr(0, c.message.size()), c.message);
        EXPECT_EQ(run.err, "ddshell: " + message + "\n");
        EXPECT_EQ(text.status, 2);
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err, run.err);
    }
}

// Items by id answer byte for byte as by name: ITEM, --value, --device-value
// and --fail alike.
TEST_F(DdshellCommandLine, IdsAnswerAsNamesDo) {
    const struct {
        std::vector<std::string> byName;
        std::vector<std::string> byId;
    } cases[] = {
        {{"attributes", "Message", "--value", "StatusLocking=2"}, {"attributes", "770", "--value", "766=2"}},
        {{"validity", "NumberOfSensorChanges", "--value", "SWLock=40693"},
         {"validity", "277", "--value", "565=40693"}},
        {{"run", "method_Backup_Locking_Code", "--device-value", "SWLock_DIAGNOSTIC=7", "--fail",
          "read_SWLock_DIAGNOSTIC"},
         {"run", "1496", "--device-value", "1184=7", "--fail", "1185"}},
        {{"run", "method_Backup_Locking_Code", "--device-value", "SWLock_DIAGNOSTIC=7"},
         {"run", "1496", "--device-value", "1184=7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.byId[0] + " " + c.byId[1]);
        for (const bool asJson : {false, true}) {
            std::vector<std::string> byName = c.byName;
            std::vector<std::string> byId = c.byId;
            if (asJson) {
                byName.push_back("--json");
                byId.push_back("--json");
            }
            const ddshelltest::Run named = ddshell(byName);
            ASSERT_EQ(named.status, 0) << named.err;
            EXPECT_EQ(ddshell(byId).out, named.out);
        }
    }
    // The failing command made a difference: the value was not read.
    const json failed =
        json::parse(ddshell({"run", "1496", "--device-value", "1184=7", "--fail", "1185", "--json"}).out);
    const json read = json::parse(ddshell({"run", "1496", "--device-value", "1184=7", "--json"}).out);
    EXPECT_EQ(ddshelltest::changedValue(read, "SWLock_BACKUP"), 7);
    EXPECT_NE(ddshelltest::changedValue(failed, "SWLock_BACKUP"), 7);
}

// validity and run answer for an item of any kind with the module's own
// answer, exit status 0, and name the item and its kind.
TEST_F(DdshellCommandLine, ARequestOfTheWrongKindShowsTheModulesAnswerAndTheKind) {
    const struct {
        std::vector<std::string> arguments;
        json item;
        const char* kind;
    } cases[] = {
        {{"validity", "read_SWLock_DIAGNOSTIC"}, {{"id", 1185}, {"name", "read_SWLock_DIAGNOSTIC"}}, "command"},
        {{"run", "StatusLocking"}, {{"id", 766}, {"name", "StatusLocking"}}, "variable"},
        {{"run", "Message"}, {{"id", 770}, {"name", "Message"}}, "variable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("--json");
        const ddshelltest::Run run = ddshell(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const json out = json::parse(run.out);
        EXPECT_EQ(out["item"], c.item);
        EXPECT_EQ(out["kind"], c.kind);
        EXPECT_FALSE(out["messages"].empty());  // the module said what it made of it
        if (out.contains("valid")) {
            EXPECT_EQ(out["valid"], false);
        } else {
            EXPECT_LT(out["result"].get<int>(), 0);
        }

        const ddshelltest::Run text = ddshell(c.arguments);
        ASSERT_EQ(text.status, 0) << text.err;
        const std::string head = "item: " + c.arguments[1] + " (" + c.item["id"].dump() + ")\nkind: " + c.kind + "\n";
        EXPECT_EQ(text.out.rfind(head, 0), 0u) << text.out;
    }
}

// Text output shows the name the object model gives each code beside it;
// JSON has the code and the name.
TEST_F(DdshellCommandLine, CodesAreShownWithTheirNames) {
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> lines;
    } cases[] = {
        {{"attributes", "SWLock"}, {"  handling:\n    [0 (write), 1 (read)]\n", "  type:\n    code: 3 (unsigned)\n"}},
        {{"attributes", "StatusLocking"}, {"  handling:\n    [1 (read)]\n", "    code: 4 (enumerated)\n"}},
        {{"attributes", "read_SWLock_DIAGNOSTIC"},
         {"  operation: 2 (read)\n", "      reply:\n        [\"SWLock_DIAGNOSTIC\" (1184)]\n"}},
        {{"attributes", "matrix_parameters_online"}, {"  access: 1 (offline)\n"}},
        {{"attributes", "updateDisplays_PressureBasicSetupPage4_Visibility_VISIBLE"}, {"  access: 0 (online)\n"}},
        {{"attributes", "physical_block"}, {"  blockKind: 0 (physical)\n  blockType: 0 (physical)\n"}},
        {{"catalog"}, {"  1  variable  _ZVXGSD_SIFlag  type 2 (integer)  classes [12]\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const ddshelltest::Run run = ddshell(c.arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        for (const std::string& line : c.lines) EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
    }
    const json object = json::parse(ddshell({"attributes", "read_SWLock_DIAGNOSTIC", "--json"}).out)["object"];
    EXPECT_EQ(object["operation"], json::parse(R"({"code": 2, "name": "read"})"));
    EXPECT_EQ(object["transactions"][0]["reply"], json::parse(R"([{"id": 1184, "name": "SWLock_DIAGNOSTIC"}])"));
    const json block = json::parse(ddshell({"attributes", "47", "--json"}).out)["object"];
    EXPECT_EQ(block["blockKind"], json::parse(R"({"code": 0, "name": "physical"})"));
}

}  // namespace
