// ddshell's --json answers, field by field, for the fields whose values its
// schema cannot check: a menu with a qualified entry, a failed and a
// successful registration, a method run with a failing command, every answer
// of the information object and a validity request on a command (the module's
// message for an item of another kind), each kept in
// tests/golden/ddshell/NAME.json. What varies between machines is the
// temporary folder of a run (its registry file lives there) and the folder of
// the module (its path, in the information object and the registry): in
// every string they are replaced by "<folder>" and "<module folder>" before
// the comparison. DTM_GOLDEN_UPDATE=1 writes the files from what came
// instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "DdshellRun.h"
#include "golden/GoldenFiles.h"

namespace {

namespace fs = std::filesystem;
using golden::Json;

const fs::path kFolder = fs::path(DTM_GOLDEN_DIR) / "ddshell";

// Every occurrence of each folder in the strings of `value` replaced by its
// name, in the order given.
Json withoutFolders(const Json& value, const std::vector<std::pair<std::string, std::string>>& folders) {
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        for (const auto& [folder, name] : folders)
            for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at + name.size()))
                text.replace(at, folder.size(), name);
        return text;
    }
    Json out = value;
    if (value.is_structured())
        for (auto& [key, v] : out.items()) v = withoutFolders(v, folders);
    return out;
}

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    bool unreadableRegistry = false;  // a registry file that is no registry
};

TEST(DdshellGolden, FieldValuesAreAsVerified) {
    const std::vector<Case> cases = {
        {"menu-with-qualified-entry", {"attributes", "Operation_OFFLINEMENU", "--json"}, 0},
        {"failed-registration", {"register", "--json"}, 1, true},
        {"run-with-failing-command",
         {"run", "method_Restore_Locking_Code", "--fail", "write_SWLock", "--value", "SWLock_BACKUP=2457", "--json"},
         0},
        {"information", {"info", "--json"}, 0},
        {"validity-of-a-command", {"validity", "read_SWLock", "--json"}, 0},
        // Made and confirmed: exit status 0, no warning.
        {"registration", {"register", "--json"}, 0},
    };
    const std::string moduleFolder = fs::path(DTM_MODULE_PATH).parent_path().string();
    const char* update = std::getenv("DTM_GOLDEN_UPDATE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ddshelltest::TempDir dir;
        const std::string registry = (dir.path / "registry").string();
        if (c.unreadableRegistry) std::ofstream(registry) << "not a registry, not SQLite either, and long enough.\n";
        const ddshelltest::Run run = ddshelltest::ddshell(c.arguments, {{"DTM_REGISTRY_FILE", registry}});
        EXPECT_EQ(run.status, c.status) << run.err;
        const Json came =
            withoutFolders(Json::parse(run.out), {{dir.path.string(), "<folder>"}, {moduleFolder, "<module folder>"}});
        const fs::path file = kFolder / (std::string(c.name) + ".json");
        if (update && std::string(update) == "1") {
            std::ofstream(file) << came.dump(2) << "\n";
            continue;
        }
        std::ifstream in(file);
        ASSERT_TRUE(in) << "no golden answer " << file;
        const Json expected = Json::parse(in);
        std::string text;
        for (const std::string& d : golden::differences(expected, came, 10)) text += "\n    " + d;
        EXPECT_TRUE(text.empty()) << "ddshell " << c.name << " differs from " << file.string() << ":" << text;
    }
}

}  // namespace
