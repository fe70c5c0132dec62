// The module's outer face: exports, data categories, information object,
// registration, its own path, and ddshell on top of it all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "module/ModuleInformation.h"
#include "module/ModuleTexts.h"
#include "DdshellRun.h"
#include "TemporaryFiles.h"
#include "platform/registry.h"
#include "refshell/ReferenceShell.h"

namespace {

namespace fs = std::filesystem;

// Takes ownership of the returned CStrPP and deletes it on return. A null result becomes the text
// "<null>", so a getter that gives nothing fails its comparison with a readable value instead of
// crashing.
std::string take(CStrPP* text) {
    std::unique_ptr<CStrPP> owned(text);
    return owned ? owned->str() : "<null>";
}

// The module's path as the loader was given it, made absolute.
std::string expectedModulePath() { return fs::absolute(fs::path(DTM_MODULE_PATH)).lexically_normal().string(); }

using testfiles::TempDir;

// The table holds one category per item id, from 0 up to count - 1. Ids 1 through 29 must read 3,
// id 1534 must read 4, and every other id must read 0.
TEST(Module, DataCategories) {
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    const uint16_t* table = nullptr;
    int32_t count = 0;
    module.getAttributeCalcDataCategory(&table, &count);
    // The count is asserted before the loop, so a shorter table stops the test before the loop can
    // read past its end.
    ASSERT_EQ(count, 1547);
    for (int32_t id = 0; id < count; ++id) {
        // For example, id 5 expects 3, id 1534 expects 4, and ids 0, 30 and 1546 expect 0.
        const uint16_t expected = (id >= 1 && id <= 29) ? 3 : (id == 1534 ? 4 : 0);
        EXPECT_EQ(table[id], expected) << id;
    }
}

TEST(Module, InformationObject) {
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    // The caller owns the information object, and unique_ptr deletes it when the test ends.
    std::unique_ptr<CModuleInformationBase> info(module.getInformation());
    EXPECT_EQ(info->getInfoCode1(), 1);
    EXPECT_EQ(info->getManufacturerId(), 17);
    EXPECT_EQ(info->getInfoCode3(), 101);
    EXPECT_EQ(info->getInfoCode4(), 103);
    EXPECT_EQ(take(info->getManufacturerName()), "Orvane");
    EXPECT_EQ(info->getDeviceId(), 5455);
    EXPECT_EQ(info->getInfoCode7(), 102);
    EXPECT_EQ(info->getInfoCode8(), 104);
    EXPECT_EQ(take(info->getDeviceTypeName()), "Sondrel S / XRB41 / PA / V4.00.xx");
    EXPECT_EQ(take(info->getDescription()), "Level (Hydrostatic)");
    EXPECT_EQ(info->getInfoCode11(), 401);
    EXPECT_EQ(take(info->getHtmlFileName()), "ZVX11_154D_2801.html");
    EXPECT_EQ(take(info->getVersionLabel()), "Version:");
    EXPECT_EQ(take(info->getFileVersion()), "1.5.153.348");
    EXPECT_EQ(take(info->getSecondaryVersion()), "1.0.1");
    EXPECT_EQ(take(info->getTechnicalDescription()), "1:17;5455,40,1");
    EXPECT_EQ(take(info->getGenerationTime()), "Tue Oct 20 20:44:32 2015");
    // Each pair is a menu role and the name expected for it. Roles with no menu, and the negative
    // role, must give an empty string rather than null, which take would show as "<null>".
    const std::pair<int, const char*> menus[] = {
        {0, "Menu_Read_from_Device"}, {1, "Menu_Write_to_Device"}, {2, "Root"}, {4, "Menu_OFFLINE_Root"},
        {6, "menuObserveTrend"}, {8, "Simulation_DTM_MENU"}, {9, "Diagnosis_DTM_MENU"}, {14, "menuObserveTrend"},
        {15, "__ZVX__CommunicationMenu"}, {10003, "Reset_DTM_MENU"}, {10004, "Lockunlock_DTM_MENU"},
        {10007, "menuObserveTrend"}, {3, ""}, {5, ""}, {16, ""}, {10001, ""}, {10008, ""}, {-1, ""}};
    for (const auto& [role, menu] : menus) EXPECT_EQ(take(info->getMenuName(role)), menu) << role;
    const char* special[] = {"__ZVX__CommunicationMenu", "__ZVX__BusAddress", "phys_tag_desc", ""};
    // Index 3 is past the three named special items, so like -1 below it gives an empty string.
    for (int index = 0; index < 4; ++index) EXPECT_EQ(take(info->getSpecialItemName(index)), special[index]);
    EXPECT_EQ(take(info->getSpecialItemName(-1)), "");
    EXPECT_EQ(take(info->getKeyList()), "");
    // The key list is empty, so a lookup of any key, the empty key included, gives an empty value.
    EXPECT_EQ(take(info->getKeyValue(CStrPP(""))), "");
    EXPECT_EQ(take(info->getKeyValue(CStrPP("any"))), "");
    // The module's own path, every component as stored on disk.
    const std::string path = take(info->getModulePath());
    // The reported path must equal the loader's path made absolute and normalized.
    EXPECT_EQ(path, expectedModulePath());
    // The base path is everything before the last dot of the module path, so ".../module.so" gives
    // ".../module".
    EXPECT_EQ(take(info->getModuleBasePath()), path.substr(0, path.rfind('.')));
}

TEST(Module, KeyValueTables) {
    // Keys whose value is empty are left out of the key list ("b" here). A repeated key appears
    // each time it occurs. A lookup returns the first match, so "a" gives "1", not "later". A key
    // that is not in the table gives an empty string.
    const dtm::KeyValueEntry table[] = {{"a", "1"}, {"b", ""}, {"c", "3"}, {"a", "later"}, {"", ""}};
    EXPECT_STREQ(dtm::keyListOf(table).ptr(), "a,c,a");
    EXPECT_STREQ(dtm::keyValueOf(table, "a").ptr(), "1");
    EXPECT_STREQ(dtm::keyValueOf(table, "b").ptr(), "");
    EXPECT_STREQ(dtm::keyValueOf(table, "x").ptr(), "");
}

// Each component below root is matched against the names stored on disk without regard to case,
// and replaced by the stored spelling. Root itself is passed exactly as it was created.
TEST(Module, LongPathFollowsTheNamesOnDisk) {
    TempDir dir;
    fs::create_directories(dir.path / "Mixed.Dir" / "Sub");
    std::ofstream(dir.path / "Mixed.Dir" / "Sub" / "Module.SO") << "x";
    // This gives Mixed.Dir a second entry besides Sub.
    std::ofstream(dir.path / "Mixed.Dir" / "plain") << "x";
    const std::string root = dir.path.string();
    EXPECT_STREQ(dtm::longModulePath(CStrPP(root + "/mixed.dir/SUB/module.so")).ptr(),
                 (root + "/Mixed.Dir/Sub/Module.SO").c_str());
    // A component that is not found, at any depth, leaves the whole name as given.
    for (const std::string& missing : {root + "/mixed.dir/nosub/module.so", root + "/mixed.dir/SUB/other.so",
                                      root + "/nodir/sub/module.so"})
        EXPECT_STREQ(dtm::longModulePath(CStrPP(missing)).ptr(), missing.c_str());
    // A relative path is returned unchanged.
    EXPECT_STREQ(dtm::longModulePath(CStrPP("relative")).ptr(), "relative");
}

// The base path is the path without the extension of its file name.
TEST(Module, BasePathDropsOnlyTheFileNamesExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/v1.2/module.so", "/opt/v1.2/module"},
        {"/opt/v1.2/module", "/opt/v1.2/module"},  // a dot in a directory's name is no extension
        {"/opt/module.tar.gz", "/opt/module.tar"},  // only the last one goes
        {"/opt/module.", "/opt/module"},
        {"/opt/.module", "/opt/.module"},  // a hidden file's name has no extension
        {"/opt/v1.2/..", "/opt/v1.2/.."},
        {"module.so", "module"},
        {"/opt/r\xE9p.x/m\xF6" "dule.so", "/opt/r\xE9p.x/m\xF6" "dule"},  // bytes, whatever they are
        {"", ""},
    };
    // Only the last component's final dot and what follows it are removed. ".." and a name that
    // starts with a dot count as having no extension. "/opt/module." loses just its trailing dot.
    for (const auto& [path, base] : cases) EXPECT_STREQ(dtm::basePathOf(CStrPP(path)).ptr(), base) << path;
}

// Each registration test works on a TemporaryRegistry member, which is built before SetUp runs.
// SetUp stops the test if that registry is not ready.
class Registration : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_registry.ready()); }
    testfiles::TemporaryRegistry m_registry;
};

// Unregistering before anything was registered still returns 0. Registering twice returns 0 both
// times.
TEST_F(Registration, RegisterWritesTheKeyAndUnregisterDeletesOnlyIt) {
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    EXPECT_EQ(module.dllUnregisterServer(), 0);  // nothing there yet
    EXPECT_EQ(module.dllRegisterServer(), 0);
    EXPECT_EQ(module.dllRegisterServer(), 0);  // twice: the same values again
    auto keys = platform::registrySnapshot();
    const std::string dtmKey = "SOFTWARE\\Zolvix\\PB\\DTMs\\E15\\Sondrel S / XRB41 / PA / V4.00.xx";
    ASSERT_FALSE(keys.empty());
    // The last key in the snapshot is taken as the module's own key, so the snapshot must list it
    // after its parent keys.
    const platform::RegistryKey& key = keys.back();
    EXPECT_EQ(key.path, dtmKey);
    ASSERT_EQ(key.values.size(), 5u);
    // Turns a value's raw bytes into a string. REG_SZ data carries its terminating NUL, which is
    // why each expected text ends with '\0'.
    auto text = [](const platform::RegistryValue& v) { return std::string(v.data.begin(), v.data.end()); };
    const std::string modulePath = expectedModulePath();
    EXPECT_EQ(key.values[0].name, "DLLPATH");
    EXPECT_EQ(key.values[0].type, platform::REG_SZ);
    EXPECT_EQ(text(key.values[0]), modulePath + std::string(1, '\0'));
    EXPECT_EQ(key.values[1].name, "Description");
    EXPECT_EQ(text(key.values[1]), std::string("Level (Hydrostatic)") + std::string(1, '\0'));
    EXPECT_EQ(key.values[2].name, "TechnicalDescription");
    EXPECT_EQ(text(key.values[2]), std::string("1:17;5455,40,1") + std::string(1, '\0'));
    // The last two values are REG_DWORD 1, stored as the four little-endian bytes {1, 0, 0, 0}.
    for (int i : {3, 4}) {
        EXPECT_EQ(key.values[static_cast<std::size_t>(i)].type, platform::REG_DWORD);
        EXPECT_EQ(key.values[static_cast<std::size_t>(i)].data, (std::vector<unsigned char>{1, 0, 0, 0}));
    }
    EXPECT_EQ(key.values[3].name, "BottomBarStyle");
    EXPECT_EQ(key.values[4].name, "WriteNotAvailableVariablesToDevice");

    EXPECT_EQ(module.dllUnregisterServer(), 0);
    keys = platform::registrySnapshot();
    ASSERT_FALSE(keys.empty());
    // After unregistering, the last key left is the parent, so only the module's own key was
    // deleted.
    EXPECT_EQ(keys.back().path, "SOFTWARE\\Zolvix\\PB\\DTMs\\E15");  // the parents stay
}

// A registry that cannot be used fails both exports with SELFREG_E_CLASS
// (0x80040201, the code a shell compares with), names the file and the cause
// in the registry's last failure, and is left as it was: a file that is no
// registry, and a registry below a file, where no folder can be made.
TEST_F(Registration, AnUnusableRegistryIsReported) {
    refshell::ModuleLibrary module{DTM_MODULE_PATH};
    // This file is the only entry in the temporary registry directory. Each call below then checks
    // that the entry count is still 1.
    const fs::path file = m_registry.dir() / "registry";
    std::ofstream(file) << "garbage\n";
    const struct {
        fs::path registry;
        std::string cause;
    } cases[] = {
        {file, "not a registry file, or a damaged one: " + file.string()},
        {file / "registry", file.string() + " is not a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.registry);
        // Overwrite is 1, so each case replaces any earlier value of the variable for the rest of
        // the process.
        setenv("DTM_REGISTRY_FILE", c.registry.c_str(), 1);
        for (const auto& [name, call] :
             {std::pair{"register", module.dllRegisterServer}, std::pair{"unregister", module.dllUnregisterServer}}) {
            SCOPED_TRACE(name);
            // Clearing the failure first means the text read afterwards comes only from this call.
            platform::clearRegistryLastFailure();
            EXPECT_EQ(static_cast<uint32_t>(call()), 0x80040201u);
            const std::string said = platform::registryLastFailure();
            EXPECT_NE(said.find(c.cause), std::string::npos) << said;
            // The file must still hold exactly "garbage\n" and the directory just one entry. A
            // failed export therefore neither rewrote the file nor created anything beside it.
            std::ifstream in(file);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "garbage\n");
            EXPECT_EQ(std::distance(fs::directory_iterator(m_registry.dir()), fs::directory_iterator()), 1);
        }
    }
}

// --- ddshell --------------------------------------------------------------------

using ddshelltest::ddshell;

TEST(Ddshell, CatalogAsJson) {
    const ddshelltest::Run run = ddshell({"catalog", "--json"});
    ASSERT_EQ(run.status, 0);
    const auto j = nlohmann::json::parse(run.out);
    // Item 7 shows the JSON layout of an item: its type is an object with a numeric code and a
    // name, and classBits lists bit positions, here bit 12.
    ASSERT_EQ(j["items"].size(), 1546u);
    EXPECT_EQ(j["items"][0]["name"], "physical_block");
    EXPECT_EQ(j["items"][7]["name"], "_ZVXGSD_SIFlag");
    EXPECT_EQ(j["items"][7]["type"], nlohmann::json::parse(R"({"code": 2, "name": "integer"})"));
    EXPECT_EQ(j["items"][7]["classBits"], nlohmann::json::array({12}));
    EXPECT_EQ(j["transactionSets"].size(), 567u);
    EXPECT_EQ(j["variableSets"].size(), 610u);
    EXPECT_EQ(j["variableSets"][0]["name"], "DVP_PressureBasicSetupPage4_Visibility_VISIBLE");
}

TEST(Ddshell, ValidityWithValues) {
    // --value NAME=NUMBER gives the shell a value to answer with when the module asks for that
    // item.
    const ddshelltest::Run run = ddshell({"validity", "NumberOfSensorChanges", "--value", "SWLock=40693", "--json"});
    ASSERT_EQ(run.status, 0);
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["valid"], true);
    ASSERT_EQ(j["lookups"].size(), 1u);
    EXPECT_EQ(j["lookups"][0]["name"], "SWLock");
    // The module made exactly one lookup: SWLock. The calls list records the catalogue request
    // followed by getItemValue with "0" and the item's name.
    EXPECT_EQ(j["calls"], nlohmann::json::parse(R"([["getCatalog"], ["getItemValue", "0", "SWLock"]])"));
}

// Every call the module makes on the shell, method runtime included, in order.
TEST(Ddshell, CallsOfAnAttributeRequestAndAMethodRun) {
    ddshelltest::Run run = ddshell({"attributes", "LowLevelEasy", "--value", "StatusLocking=3", "--json"});
    ASSERT_EQ(run.status, 0);
    auto j = nlohmann::json::parse(run.out);
    // Every lookup is preceded by its own getCatalog, and repeats are recorded as well.
    // OutUnitEasy appears twice.
    EXPECT_EQ(j["calls"], nlohmann::json::parse(R"([["getCatalog"], ["getItemValue", "0", "StatusLocking"],
        ["getCatalog"], ["getItemValue", "0", "OutUnitEasy"], ["getCatalog"], ["getItemValue", "0", "OutUnitEasy"]])"));

    run = ddshell({"run", "updateDisplays_PressureBasicSetupPage2_Visibility_VISIBLE", "--json"});
    ASSERT_EQ(run.status, 0);
    j = nlohmann::json::parse(run.out);
    const auto& calls = j["calls"];
    // A method run goes through the runtime in this order: create, begin, one integer read, end,
    // delete.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], nlohmann::json::parse(R"(["createMethodRuntime", "0"])"));
    // Only the name of the beginMethod call is compared, not its arguments.
    EXPECT_EQ(calls[1][0], "beginMethod");
    EXPECT_EQ(calls[2], nlohmann::json::parse(R"(["getIntValue", "DVP_PressureBasicSetupPage2_Visibility_VISIBLE"])"));
    EXPECT_EQ(calls[3], nlohmann::json::parse(R"(["endMethod"])"));
    EXPECT_EQ(calls[4], nlohmann::json::parse(R"(["delete"])"));
}

// A registration that fails says so and exits with 1.
TEST(Ddshell, AFailedRegistrationIsReported) {
    TempDir dir;
    std::ofstream(dir.path / "file") << "";
    // The registry path lies below a regular file, so neither command can create it.
    const std::string registry = (dir.path / "file" / "registry").string();  // below a file: cannot be made
    for (const char* command : {"register", "unregister"}) {
        SCOPED_TRACE(command);
        const ddshelltest::Run run = ddshell({command}, {{"DTM_REGISTRY_FILE", registry}});
        // On failure stdout stays empty. Stderr carries the HRESULT with its name and the registry
        // path.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("failed: the module returned 0x80040201 (SELFREG_E_CLASS)"), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find(registry), std::string::npos) << run.err;

        // With --json, the error object gives the HRESULT as a hex string and the registry path as
        // given.
        const ddshelltest::Run json = ddshell({command, "--json"}, {{"DTM_REGISTRY_FILE", registry}});
        EXPECT_EQ(json.status, 1);
        const auto j = nlohmann::json::parse(json.out);
        EXPECT_EQ(j["error"]["hresult"], "0x80040201");
        EXPECT_EQ(j["error"]["file"], registry);
    }
}

// Module and registry paths are bytes: in JSON a string when they are valid
// UTF-8, else {"bytes": "<hex>"}; in text with each byte that is not valid
// UTF-8 written as \xHH.
TEST(Ddshell, PathsArePrintedAsTheyAre) {
    const struct {
        const char* directory;
        const char* inText;
        bool utf8;
    } cases[] = {
        {"r\xC3\xA9pertoire", "r\xC3\xA9pertoire", true},  // UTF-8: no conversion from Windows-1252
        {"r\xE9pertoire", "r\\xE9pertoire", false},          // not UTF-8: escaped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inText);
        TempDir temp;
        const fs::path dir = temp.path / c.directory;
        fs::create_directory(dir);
        // The module is loaded through a symlink in the test directory. The expected paths use the
        // link's name, not its target's.
        fs::create_symlink(expectedModulePath(), dir / "module.so");
        const std::string module = (dir / "module.so").string();
        const std::string registry = (dir / "registry").string();
        const std::vector<std::pair<std::string, std::string>> env = {{"DTM_REGISTRY_FILE", registry}};
        // For a non-UTF-8 path, each byte becomes two lowercase hex digits, high nibble first, so
        // byte 0xE9 gives "e9".
        const auto inJson = [&c](const std::string& path) {  // the path as JSON shows it
            if (c.utf8) return nlohmann::json(path);
            std::string hex;
            for (const unsigned char b : path) {
                hex += "0123456789abcdef"[b >> 4];
                hex += "0123456789abcdef"[b & 15];
            }
            return nlohmann::json{{"bytes", hex}};
        };
        // The temporary prefix is kept as is, and the case's directory is added in its text form.
        const std::string inText = temp.path.string() + "/" + c.inText;  // the directory as text shows it

        ddshelltest::Run run = ddshell({"--module", module, "register", "--json"}, env);
        ASSERT_EQ(run.status, 0);
        auto j = nlohmann::json::parse(run.out);
        EXPECT_EQ(j["file"], inJson(registry));
        EXPECT_EQ(j["keys"].back()["values"][0]["name"], "DLLPATH");
        EXPECT_EQ(j["keys"].back()["values"][0]["data"], inJson(module));

        run = ddshell({"--module", module, "info", "--json"}, env);
        ASSERT_EQ(run.status, 0);
        j = nlohmann::json::parse(run.out);
        EXPECT_EQ(j["getModulePath"], inJson(module));
        EXPECT_EQ(j["getModuleBasePath"], inJson((dir / "module").string()));

        // Plain-text info and registry output must both contain the module path in text form.
        for (const char* command : {"info", "registry"}) {
            run = ddshell({"--module", module, command}, env);
            ASSERT_EQ(run.status, 0);
            EXPECT_NE(run.out.find(inText + "/module.so"), std::string::npos) << run.out;
        }
        // Without --module, the registry command still prints the file line with the path in text
        // form.
        run = ddshell({"registry"}, env);
        EXPECT_NE(run.out.find("file: " + inText + "/registry\n"), std::string::npos) << run.out;
    }
}

// A wrong command line exits with 2 and a module file that does not load with
// 1, each with one line on stderr that names what was wrong and nothing on
// stdout; with --json, stdout holds one JSON object, the error with that
// status and that line's message.
TEST(Ddshell, BadArgumentsAreAnsweredNotCrashed) {
    TempDir dir;
    const std::string noLibrary = (dir.path / "not-a-module.so").string();
    // This file exists but is not a library. Loading it fails with status 1, while a path that
    // does not exist is a command-line error with status 2.
    std::ofstream(noLibrary) << "not a library\n";
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::vector<std::string> named;  // what the message names, each
    } cases[] = {
        {{"nosuchcommand"}, 2, {"'nosuchcommand'"}},
        {{}, 2, {"command"}},
        {{"catalog", "--nosuchoption"}, 2, {"--nosuchoption"}},
        {{"catalog", "surplus"}, 2, {"surplus"}},
        {{"attributes"}, 2, {"item"}},
        {{"attributes", "NoSuchItem"}, 2, {"'NoSuchItem'"}},
        {{"validity", "0"}, 2, {"'0'"}},
        {{"validity", "99999"}, 2, {"'99999'"}},
        {{"validity", "1", "--value"}, 2, {"--value"}},
        {{"validity", "1", "--value", "broken"}, 2, {"--value", "'broken'"}},
        {{"validity", "1", "--value", "NoSuch=1"}, 2, {"--value", "'NoSuch"}},
        {{"validity", "1", "--value", "StatusLocking=Unlockd"}, 2, {"StatusLocking", "'Unlockd'"}},
        {{"run", "54", "--fail", "NoSuchCommand"}, 2, {"--fail", "'NoSuchCommand'"}},
        {{"run", "54", "--fail", "StatusLocking"}, 2, {"--fail", "StatusLocking", "not a command"}},
        {{"run", "54", "--start-argument", "first"}, 2, {"--start-argument"}},
        {{"--module", "/nonexistent/module.so", "catalog"}, 2, {"'/nonexistent/module.so'"}},
        {{"--module", noLibrary, "catalog"}, 1, {noLibrary}},
    };
    for (const auto& c : cases) {
        std::string line;
        // Joins the arguments with a trailing space each, for the trace message.
        for (const std::string& a : c.arguments) line += a + " ";
        SCOPED_TRACE(line);
        const ddshelltest::Run run = ddshell(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        ASSERT_TRUE(run.err.starts_with("ddshell: ")) << run.err;
        // The first newline must also be the last character, so stderr is exactly one line that
        // ends in a newline.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
        for (const std::string& n : c.named) EXPECT_NE(run.err.find(n), std::string::npos) << n << ": " << run.err;

        std::vector<std::string> asJson = c.arguments;
        asJson.push_back("--json");
        const ddshelltest::Run json = ddshell(asJson);
        EXPECT_EQ(json.status, c.status);
        // --json leaves stderr exactly as it was in text mode.
        EXPECT_EQ(json.err, run.err);
        ASSERT_TRUE(nlohmann::json::accept(json.out)) << json.out;
        const auto j = nlohmann::json::parse(json.out);
        ASSERT_TRUE(j.is_object() && j.size() == 1 && j.contains("error")) << json.out;
        EXPECT_EQ(j["error"]["status"], c.status);
        // The JSON message is the stderr line without its "ddshell: " prefix and its newline.
        EXPECT_EQ("ddshell: " + j["error"]["message"].get<std::string>() + "\n", run.err);
    }
}

}  // namespace
