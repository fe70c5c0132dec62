// ddshell's output: in text, every control character and every byte that is
// not UTF-8 in what it did not write itself is escaped (\xHH, and a backslash
// as \\), on its output and its error output; with --json the output is
// lossless: byte strings, registry values with their types and exact data,
// and numbers that are not finite, each in one documented form.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DdshellRun.h"
#include "platform/registry.h"

namespace {

using ddshelltest::rawControls;
using ddshelltest::TempDir;
using nlohmann::json;

// Every run has a registry of its own.
class DdshellOutput : public ::testing::Test {
protected:
    ddshelltest::Run ddshell(const std::vector<std::string>& arguments) {
        return ddshelltest::ddshell(arguments, {{"DTM_REGISTRY_FILE", (m_dir.path / "registry").string()}});
    }
    TempDir m_dir;
};

// A typed value and a device value full of terminal controls, copied by a
// method and printed: escaped in text, exact in JSON, raw nowhere.
TEST_F(DdshellOutput, ValuesAreEscapedInTextAndExactInJson) {
    const std::string tag = "\x1B]0;t\x07 \x1B[2J\nmessages: x\x7F \\x1B\t";  // 30 of its 32 characters
    const std::string tank = "tank\rA\x1B";
    const struct {
        std::vector<std::string> arguments;
        std::string item;
        std::string typed;
        std::string line;  // as the text shows it
    } cases[] = {
        {{"run", "post_edit_PaPbTagDesc", "--value", "PaPbTagDesc=" + tag},
         "phys_tag_desc",
         tag,
         "  phys_tag_desc: \\x1B]0;t\\x07 \\x1B[2J\\x0Amessages: x\\x7F \\\\x1B\\x09\n"},
        {{"run", "ReadTableFromDevice_00", "--value", "OperatingMode=1", "--value", "ConfigurationType=0", "--value",
          "LevelType=1", "--device-value", "LevelTankDescription=" + tank},
         "LevelTankDescription",
         tank,
         "  LevelTankDescription: tank\\x0DA\\x1B\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const ddshelltest::Run text = ddshell(c.arguments);
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_NE(text.out.find("\nvalues:\n"), std::string::npos) << text.out;
        EXPECT_NE(text.out.find(c.line), std::string::npos) << text.out;
        EXPECT_EQ(text.out.find("\nmessages: x"), std::string::npos);
        EXPECT_EQ(rawControls(text.out), "");

        std::vector<std::string> arguments = c.arguments;
        arguments.push_back("--json");
        const ddshelltest::Run run = ddshell(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(rawControls(run.out), "");
        EXPECT_EQ(ddshelltest::changedValue(json::parse(run.out), c.item), c.typed);
    }
}

// Arguments echoed in error messages, the argument parser's own among them,
// are escaped; the exit status stays what it was.
TEST_F(DdshellOutput, ArgumentsInErrorsAreEscaped) {
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string message;  // a part of the error output
    } cases[] = {
        {{"attributes", "No\x1B[2JSuch"}, 2, "ddshell: unknown item 'No\\x1B[2JSuch'\n"},
        {{"attributes", "a\\x1B"}, 2, "ddshell: unknown item 'a\\\\x1B'\n"},  // the four characters, not ESC
        // The edges: 0x1F and DEL escaped, blank and ~ not; U+009F escaped, U+00A0 not; no valid UTF-8
        // (a lone continuation byte, an overlong NUL, a surrogate, a sequence cut short) byte by byte.
        {{"attributes", "\x1F \x7F~\xC2\x9F\xC2\xA0|\x80|\xC0\x80|\xED\xA0\x80|\xE2\x82"}, 2,
         "ddshell: unknown item '\\x1F \\x7F~\\xC2\\x9F\xC2\xA0|\\x80|\\xC0\\x80|\\xED\\xA0\\x80|\\xE2\\x82'\n"},
        {{"validity", "1", "--value", "bro\nmessages: ken"}, 2,
         "ddshell: --value 'bro\\x0Amessages: ken': expected NAME=VALUE\n"},
        {{"validity", "1", "--value", "No\x9BSuch=1"}, 2,
         "ddshell: --value 'No\\x9BSuch=1': unknown item 'No\\x9BSuch'\n"},
        {{"run", "54", "--fail", "Cmd\x1B]0;t\x07"}, 2, "ddshell: --fail 'Cmd\\x1B]0;t\\x07': unknown item\n"},
        {{"run", "post_edit_PaPbTagDesc", "--value", "PaPbTagDesc=\xC2\x9B" "2J"}, 2,  // U+009B, the C1 CSI
         "ddshell: --value 'PaPbTagDesc=\\xC2\\x9B2J': \"\\xC2\\x9B\" (U+009B) has no Windows-1252 character;"},
        {{"run", "post_edit_PaPbTagDesc", "--device-value", "PaPbTagDesc=\x1B\xFF"}, 2,
         "ddshell: --device-value 'PaPbTagDesc=\\x1B\\xFF': not valid UTF-8 (byte 0xFF at offset 1);"},
        {{"--module", "/no/such\x1B[2J.so", "info"}, 2,
         "ddshell: --module '/no/such\\x1B[2J.so': No such file or directory\n"},
        // Errors of the command line itself.
        {{"run", "54", "--start-argument", "\x1B[2J"}, 2,
         "ddshell: --start-argument '\\x1B[2J' is not a whole number"},
        {{"catalog", "\x1B]0;t\x07"}, 2,
         "ddshell: unexpected argument '\\x1B]0;t\\x07'; catalog takes no argument\n"},
        {{"catalog", "--\x1B[2J=\x07"}, 2, "ddshell: unknown option '--\\x1B[2J'; catalog takes --json, --module\n"},
        {{"\x1B]0;t\x07"}, 2, "ddshell: unknown command '\\x1B]0;t\\x07'; the commands are catalog, "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ddshelltest::Run run = ddshell(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(rawControls(run.err), "");
        EXPECT_EQ(run.out, "");
    }
}

// The registry's error messages name its file, which may hold any byte: the
// text escapes it, JSON carries it exactly; a failed registration or
// unregistration exits 1 like an unreadable registry.
TEST_F(DdshellOutput, RegistryErrorsAreEscaped) {
    const std::string file = (m_dir.path / "reg\x1B[2J\n").string();
    std::ofstream(file) << "not a registry, not SQLite either, and long enough to be looked at as such.\n";
    for (const char* command : {"registry", "register", "unregister"}) {
        SCOPED_TRACE(command);
        const ddshelltest::Run run = ddshelltest::ddshell({command}, {{"DTM_REGISTRY_FILE", file}});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find((m_dir.path / "reg\\x1B[2J\\x0A").string()), std::string::npos) << run.err;
        EXPECT_EQ(rawControls(run.err), "");
        EXPECT_EQ(run.out, "");
    }
    const ddshelltest::Run run = ddshelltest::ddshell({"unregister", "--json"}, {{"DTM_REGISTRY_FILE", file}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(rawControls(run.out), "");
    EXPECT_EQ(json::parse(run.out)["error"]["file"], file);
}

// A registration that fails says why, as the registry saw it in the module's
// call: here a file that may not grow by a byte.
TEST_F(DdshellOutput, AFailedRegistrationSaysWhy) {
    const std::string file = (m_dir.path / "registry").string();
    const auto mayNotGrow = [] {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
        const rlimit none{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(125);
    };
    for (const char* command : {"register", "unregister"}) {
        SCOPED_TRACE(command);
        const bool registering = std::string(command) == "register";
        if (!registering) {
            ASSERT_EQ(ddshelltest::ddshell({"register"}, {{"DTM_REGISTRY_FILE", file}}).status, 0);
        }
        const ddshelltest::Run run =
            ddshelltest::ddshell({command}, {{"DTM_REGISTRY_FILE", file}}, {}, mayNotGrow);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, std::string("ddshell: ") + (registering ? "registration" : "unregistration") +
                               " failed: the module returned 0x80040201 (SELFREG_E_CLASS); cannot write the "
                               "registry file " + file + ": File too large\n");
        EXPECT_EQ(run.out, "");
    }
}

// The bytes a JSON byte string stands for: a string's UTF-8, or the hex of
// {"bytes": ...}.
std::string bytesOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    EXPECT_TRUE(value.is_object() && value.size() == 1 && value.contains("bytes")) << value.dump();
    const std::string hex = value.value("bytes", std::string());
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// Registry names and data that a lossy output would confuse: names that differ
// only in an invalid byte and its \xHH spelling, texts with and without their
// terminating zero, zeros inside, controls, binary data, a REG_DWORD of the
// wrong size and a type without a name. JSON gives back every byte; the text
// escapes them.
TEST_F(DdshellOutput, RegistryValuesAreExact) {
    using platform::BYTE;
    using platform::DWORD;
    struct Value {
        std::string name;
        DWORD type;
        std::string data;
    };
    const std::string keyName = "Odd\x1B]0;t\x07\xE9";
    const std::vector<Value> values = {
        {"A\xFF", platform::REG_SZ, std::string("x\xFF\0", 3)},
        {"A\\xFF", platform::REG_SZ, "x\\xFF"},  // no terminating zero
        {"zeros", platform::REG_SZ, std::string("a\0b\0", 4)},
        {"ctl\n", platform::REG_EXPAND_SZ, std::string("\x1B[2J\xC2\x9B\x7F\0", 8)},
        {"bin", platform::REG_BINARY, std::string("\0\x01\xFF", 3)},
        {"dword", platform::REG_DWORD, std::string("\x01\x02\0\0", 4)},
        {"short", platform::REG_DWORD, std::string("\x01\x02\x03", 3)},
        {"t9", 9, "ab"},
        {"", platform::REG_SZ, ""},
    };
    {
        const char* saved = std::getenv("DTM_REGISTRY_FILE");
        const std::string old = saved ? saved : "";
        setenv("DTM_REGISTRY_FILE", (m_dir.path / "registry").c_str(), 1);
        platform::HKEY key = nullptr;
        ASSERT_EQ(platform::RegCreateKeyExA(platform::HKEY_LOCAL_MACHINE, ("SOFTWARE\\" + keyName).c_str(), 0,
                                            nullptr, platform::REG_OPTION_NON_VOLATILE, platform::KEY_ALL_ACCESS,
                                            nullptr, &key, nullptr),
                  platform::ERROR_SUCCESS);
        for (const Value& v : values)
            EXPECT_EQ(platform::RegSetValueExA(key, v.name.c_str(), 0, v.type,
                                               reinterpret_cast<const BYTE*>(v.data.data()),
                                               static_cast<DWORD>(v.data.size())),
                      platform::ERROR_SUCCESS)
                << v.name;
        platform::RegCloseKey(key);
        if (saved)
            setenv("DTM_REGISTRY_FILE", old.c_str(), 1);
        else
            unsetenv("DTM_REGISTRY_FILE");
    }

    const ddshelltest::Run run = ddshell({"registry", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(rawControls(run.out), "");
    const json j = json::parse(run.out);
    EXPECT_EQ(bytesOf(j["file"]), (m_dir.path / "registry").string());
    ASSERT_EQ(j["keys"].size(), 2u);
    EXPECT_EQ(bytesOf(j["keys"][1]["key"]), "HKEY_LOCAL_MACHINE\\SOFTWARE\\" + keyName);
    EXPECT_EQ(j["keys"][1]["key"], json({{"bytes", "484b45595f4c4f43414c5f4d414348494e455c534f4654574152455c4f64641b5d"
                                                     "303b7407e9"}}));
    const json& shown = j["keys"][1]["values"];
    ASSERT_TRUE(shown.is_array());
    ASSERT_EQ(shown.size(), values.size()) << shown.dump();
    const char* typeNames[] = {"REG_NONE", "REG_SZ", "REG_EXPAND_SZ", "REG_BINARY", "REG_DWORD"};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Value& v = values[i];
        const json& s = shown[i];
        SCOPED_TRACE(s.dump());
        EXPECT_EQ(bytesOf(s["name"]), v.name);
        EXPECT_EQ(s["type"], v.type < 5 ? json(typeNames[v.type]) : json(v.type));
        std::string data;
        if (v.type == platform::REG_SZ || v.type == platform::REG_EXPAND_SZ) {
            data = bytesOf(s["data"]);
            ASSERT_TRUE(s["terminated"].is_boolean());
            if (s["terminated"].get<bool>()) data += '\0';
        } else if (v.type == platform::REG_DWORD && v.data.size() == 4) {
            const auto n = s["data"].get<uint32_t>();
            for (int b = 0; b < 4; ++b) data += static_cast<char>((n >> (8 * b)) & 0xFF);
        } else {
            ASSERT_TRUE(s["data"].is_object());  // bytes, whatever they hold
            data = bytesOf(s["data"]);
        }
        EXPECT_EQ(data, v.data);
    }
    EXPECT_EQ(shown[0]["name"], json({{"bytes", "41ff"}}));
    EXPECT_EQ(shown[1]["name"], "A\\xFF");
    EXPECT_EQ(shown[2]["data"], std::string("a\0b", 3));
    EXPECT_EQ(shown[5]["data"], 0x0201);

    const ddshelltest::Run text = ddshell({"registry"});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(rawControls(text.out), "");
    for (const char* line : {"  -\n    key: HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\Odd\\x1B]0;t\\x07\\xE9\n",
                             "      A\\xFF: x\\xFF\n", "      A\\\\xFF: x\\\\xFF\n", "      zeros: a\\x00b\n",
                             "      ctl\\x0A: \\x1B[2J\\xC2\\x9B\\x7F\n", "      dword: 513\n", "      : \n"})
        EXPECT_NE(text.out.find(line), std::string::npos) << line << "\n" << text.out;
}

// Numbers that are not finite print as what they are, never as null (no
// value). A float read from the device is held as a float.
TEST_F(DdshellOutput, NonFiniteNumbersAreShownAsWhatTheyAre) {
    const struct {
        const char* typed;
        const char* text;
        json inJson;
    } cases[] = {
        {"inf", "inf", {{"number", "inf"}}},
        {"INFINITY", "inf", {{"number", "inf"}}},
        {"-infinity", "-inf", {{"number", "-inf"}}},
        {"NaN", "nan", {{"number", "nan"}}},
        {"-nan", "nan", {{"number", "nan"}}},
        {"1.5", "1.5", 1.5},
        {"0.1", "0.10000000149011612", static_cast<double>(0.1f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<std::string> arguments = {
            "run", "ReadTableFromDevice_00", "--value", "OperatingMode=1", "--value", "ConfigurationType=0",
            "--value", "LevelType=1", "--device-value", std::string("XValue00_00_00=") + c.typed};
        const ddshelltest::Run text = ddshell(arguments);
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_NE(text.out.find(std::string("\n  XValue00_00_00: ") + c.text + "\n"), std::string::npos) << text.out;

        std::vector<std::string> withJson = arguments;
        withJson.push_back("--json");
        const ddshelltest::Run run = ddshell(withJson);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ddshelltest::changedValue(json::parse(run.out), "XValue00_00_00"), c.inJson);
    }
}

}  // namespace
