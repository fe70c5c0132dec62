// ddshell's whole answers: for each row of a table of command lines, covering
// every command and every option, in text and in JSON, done and refused, the
// exit status, the whole output and the whole error output, as kept in
// tests/golden/ddshell/NAME.txt. A row that differs fails with a unified diff
// of the file against what came, naming the row and its command line.
//
// Each row runs in a folder of its own (its current folder, holding its
// registry file and the files a row names). What varies between machines is
// that folder and the build folder (the module's path, in the information
// object and the registry; ddshell's own, in its help): in both streams they
// are replaced by "<folder>" and "<module folder>" before the comparison.
// DTM_GOLDEN_UPDATE=1 writes the files from what came instead, and removes
// those of rows that went.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DdshellRun.h"
#include "FileContents.h"
#include "TemporaryFiles.h"
#include "platform/registry.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(DTM_GOLDEN_DIR) / "ddshell";
// Stands for the module of crafted items in a row's arguments.
const std::string kCrafted = "<crafted module>";

// What a row's folder holds before ddshell runs, besides the files every
// row has (see prepareFolder).
enum class Registry {
    none,        // no registry file
    unreadable,  // a file that is no registry
    crafted,     // values of every type, odd names and data (see writeCraftedValues)
    registered,  // the module registered by `ddshell register`
};

struct Row {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    Registry registry = Registry::none;
};

// The table, by group. Names say what each row shows; `-json` marks the
// rows with --json.

// The command line: help, and each way it can be wrong.
const std::vector<Row> kCommandLineRows = {
    {"help", {"--help"}, 0},
    {"help-catalog", {"catalog", "--help"}, 0},
    {"help-attributes", {"attributes", "--help"}, 0},
    {"help-validity", {"validity", "--help"}, 0},
    {"help-run", {"run", "--help"}, 0},
    {"help-info", {"info", "--help"}, 0},
    {"help-register", {"register", "--help"}, 0},
    {"help-unregister", {"unregister", "--help"}, 0},
    {"help-registry", {"registry", "--help"}, 0},
    {"no-command", {}, 2},
    {"no-command-json", {"--json"}, 2},
    {"unknown-command", {"bogus"}, 2},
    {"unknown-command-json", {"bogus", "--json"}, 2},
    {"unknown-option", {"--bogus", "catalog"}, 2},
    {"surplus-argument", {"catalog", "extra"}, 2},
    {"missing-item", {"attributes"}, 2},
    {"missing-option-value", {"run", "54", "--fail"}, 2},
    {"json-is-no-option-value-json", {"run", "54", "--fail", "--json"}, 2},
    {"start-argument-not-a-number", {"run", "54", "--start-argument", "x"}, 2},
    {"start-argument-too-large-json", {"run", "54", "--start-argument", "2147483648", "--json"}, 2},
};

// Catalog and info.
const std::vector<Row> kCatalogAndInformationRows = {
    {"catalog", {"catalog"}, 0},
    {"catalog-json", {"catalog", "--json"}, 0},
    {"information", {"info"}, 0},
    {"information-json", {"info", "--json"}, 0},
};

// Attributes: an item of each kind, by name or id; wrong items.
const std::vector<Row> kAttributesRows = {
    {"attributes-variable", {"attributes", "StatusLocking"}, 0},
    {"attributes-variable-by-id-json", {"attributes", "766", "--json"}, 0},
    {"attributes-command", {"attributes", "read_SWLock_DIAGNOSTIC"}, 0},
    {"attributes-menu-with-qualified-entry", {"attributes", "Operation_OFFLINEMENU"}, 0},
    {"attributes-menu-with-qualified-entry-json", {"attributes", "Operation_OFFLINEMENU", "--json"}, 0},
    {"attributes-method", {"attributes", "method_Backup_Locking_Code"}, 0},
    {"attributes-refresh", {"attributes", "LSTankContentUnitb_refresh"}, 0},
    {"attributes-unit", {"attributes", "FlowUnit_relation"}, 0},
    {"attributes-collection", {"attributes", "LinearisationTables"}, 0},
    {"attributes-item-array", {"attributes", "XValue_00_00"}, 0},
    {"attributes-block", {"attributes", "physical_block"}, 0},
    {"attributes-with-a-value", {"attributes", "Message", "--value", "StatusLocking=Unlocked"}, 0},
    {"attributes-unknown-item", {"attributes", "NoSuchItem"}, 2},
    {"attributes-unknown-item-json", {"attributes", "NoSuchItem", "--json"}, 2},
    {"attributes-id-with-trailing-characters", {"attributes", "766x"}, 2},
    {"attributes-unknown-id", {"attributes", "99999"}, 2},
};

// Validity: each kind goes to the module's request for it; another kind's answer is the module's own.
const std::vector<Row> kValidityRows = {
    {"validity-variable", {"validity", "StatusLocking"}, 0},
    {"validity-variable-json", {"validity", "StatusLocking", "--json"}, 0},
    {"validity-menu", {"validity", "Operation_OFFLINEMENU"}, 0},
    {"validity-method", {"validity", "method_Backup_Locking_Code"}, 0},
    {"validity-method-json", {"validity", "method_Backup_Locking_Code", "--json"}, 0},
    {"validity-of-a-command", {"validity", "read_SWLock"}, 0},
    {"validity-of-a-command-json", {"validity", "read_SWLock", "--json"}, 0},
    {"validity-with-values", {"validity", "277", "--value", "565=40693", "--device-value", "565=1"}, 0},
};

// Run: results, failing commands, start argument, values.
const std::vector<Row> kRunRows = {
    {"run", {"run", "method_Backup_Locking_Code"}, 0},
    {"run-json", {"run", "method_Backup_Locking_Code", "--json"}, 0},
    {"run-with-failing-command",
     {"run", "method_Restore_Locking_Code", "--fail", "write_SWLock", "--value", "SWLock_BACKUP=2457"},
     0},
    {"run-with-failing-command-json",
     {"run", "method_Restore_Locking_Code", "--fail", "write_SWLock", "--value", "SWLock_BACKUP=2457", "--json"},
     0},
    {"run-continuing-on-failure-with-start-argument",
     {"run", "1498", "--fail", "567", "--value", "SWLock_BACKUP=2457", "--continue-on-failure",
      "--start-argument", "-7"},
     0},
    {"run-continuing-on-failure-with-start-argument-json",
     {"run", "1498", "--fail", "567", "--continue-on-failure", "--start-argument", "-7", "--json"},
     0},
    // The device keeps its own value where both options name a variable,
    // whichever comes first.
    {"run-device-value-beside-value",
     {"run", "method_Backup_Locking_Code", "--device-value", "SWLock_DIAGNOSTIC=7", "--value",
      "SWLock_DIAGNOSTIC=3"},
     0},
    {"run-device-value-beside-value-json",
     {"run", "method_Backup_Locking_Code", "--value", "1184=3", "--device-value", "1184=7", "--json"},
     0},
    {"run-of-a-variable", {"run", "StatusLocking"}, 0},
    {"run-of-a-variable-json", {"run", "StatusLocking", "--json"}, 0},
    {"run-failing-a-variable", {"run", "54", "--fail", "766"}, 2},
    {"run-failing-an-unknown-item-json", {"run", "54", "--fail", "NoSuch", "--json"}, 2},
    {"run-failing-an-id-with-trailing-characters", {"run", "54", "--fail", "1185x"}, 2},
};

// Values typed: taken, and refused with what the variable takes.
const std::vector<Row> kValuesRows = {
    {"value-text-escaped",
     {"run", "post_edit_PaPbTagDesc", "--value", "PaPbTagDesc=say \"hi\" \\ \x1B[2J\xC3\xBC\t"},
     0},
    {"value-text-exact-json",
     {"run", "post_edit_PaPbTagDesc", "--value", "PaPbTagDesc=say \"hi\" \\ \x1B[2J\xC3\xBC\t", "--json"},
     0},
    {"value-without-name", {"validity", "Message", "--value", "=5"}, 2},
    {"value-without-name-json", {"validity", "Message", "--device-value", "=5", "--json"}, 2},
    {"value-without-equals", {"validity", "Message", "--value", "StatusLocking"}, 2},
    {"value-of-an-id-with-trailing-characters", {"validity", "Message", "--value", "766x=3"}, 2},
    {"value-of-a-method", {"validity", "Message", "--value", "828=1"}, 2},
    {"value-unknown-enumerator", {"validity", "Message", "--value", "StatusLocking=Unlockd \"\\"}, 2},
    {"value-unknown-enumerator-json", {"validity", "Message", "--value", "StatusLocking=Unlockd", "--json"}, 2},
    // Some of its enumerators have empty texts in some languages: an
    // empty text names none of them.
    {"value-empty-enumerator-text", {"validity", "Message", "--value", "LSLevelUnit="}, 2},
    {"value-float-out-of-range", {"validity", "Message", "--device-value", "XValue00_00_00=1e-50"}, 2},
    {"value-integer-out-of-range", {"validity", "Message", "--value", "_ZVXGSD_identNumber=32768"}, 2},
    {"value-text-too-long", {"validity", "Message", "--value", "PaPbTagDesc=" + std::string(33, 'x')}, 2},
};

// The registry: as it is, after register and unregister, unreadable.
const std::vector<Row> kRegistryRows = {
    {"registry-empty", {"registry"}, 0},
    {"registry-empty-json", {"registry", "--json"}, 0},
    {"registry-values", {"registry"}, 0, Registry::crafted},
    {"registry-values-json", {"registry", "--json"}, 0, Registry::crafted},
    {"registry-unreadable", {"registry"}, 1, Registry::unreadable},
    {"registry-unreadable-json", {"registry", "--json"}, 1, Registry::unreadable},
    {"registration", {"register"}, 0},
    {"registration-json", {"register", "--json"}, 0},
    {"registration-again", {"register"}, 0, Registry::registered},
    {"failed-registration", {"register"}, 1, Registry::unreadable},
    {"failed-registration-json", {"register", "--json"}, 1, Registry::unreadable},
    {"unregistration", {"unregister"}, 0, Registry::registered},
    {"unregistration-json", {"unregister", "--json"}, 0, Registry::registered},
    {"unregistration-of-none", {"unregister"}, 0},
    {"failed-unregistration-json", {"unregister", "--json"}, 1, Registry::unreadable},
};

// --module: files that are no module, and a module of crafted items.
const std::vector<Row> kModuleFilesRows = {
    {"module-missing", {"--module", "missing.so", "info"}, 2},
    {"module-missing-json", {"info", "--module", "missing.so", "--json"}, 2},
    {"module-empty-name", {"--module", "", "info"}, 2},
    {"module-a-folder", {"--module", "a-folder", "catalog"}, 2},
    {"module-not-a-library", {"--module", "not-a-module.so", "catalog"}, 1},
    {"module-not-a-library-json", {"--module", "not-a-module.so", "catalog", "--json"}, 1},
    {"crafted-catalog", {"--module", kCrafted, "catalog"}, 0},
    {"crafted-catalog-json", {"--module", kCrafted, "catalog", "--json"}, 0},
    {"crafted-without-information", {"--module", kCrafted, "info"}, 1},
    {"crafted-attributes", {"--module", kCrafted, "attributes", "Languages"}, 0},
    // Language codes at the edges: az and zz are codes, EN, e1 and eng
    // are not (the English texts the message lists show which).
    {"crafted-languages", {"--module", kCrafted, "validity", "Languages", "--value", "Languages=none"}, 2},
    {"crafted-language-az", {"--module", kCrafted, "validity", "Languages", "--value", "Languages=first"}, 0},
    {"crafted-language-zz-json",
     {"--module", kCrafted, "validity", "Languages", "--value", "Languages=last", "--json"},
     0},
    {"crafted-language-upper-case", {"--module", kCrafted, "validity", "Entry", "--value", "1=Upper"}, 2},
    {"crafted-language-digit", {"--module", kCrafted, "validity", "Entry", "--value", "1=digit"}, 2},
    {"crafted-language-three-letters", {"--module", kCrafted, "validity", "Entry", "--value", "1=three"}, 2},
    // Messages with a double quote, a backslash and a tab, quoted in lists.
    {"crafted-validity-variable", {"--module", kCrafted, "validity", "Languages"}, 0},
    {"crafted-validity-menu", {"--module", kCrafted, "validity", "Entry"}, 0},
    {"crafted-validity-method", {"--module", kCrafted, "validity", "Quoting"}, 0},
    {"crafted-validity-method-json", {"--module", kCrafted, "validity", "Quoting", "--json"}, 0},
    {"crafted-run", {"--module", kCrafted, "run", "Quoting"}, 0},
    {"crafted-registration", {"--module", kCrafted, "register"}, 1},
    {"crafted-unregistration-json", {"--module", kCrafted, "unregister", "--json"}, 1},
};


// The bytes of a literal, zeros written in it included, without the one the
// compiler adds.
template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

// Values of every type, with names and data the output must show exactly: a
// REG_DWORD whose four bytes all differ and two of other sizes, texts with
// and without their terminating zero, bytes that are not UTF-8 in a name and
// in data, a text with a double quote, backslashes and controls, and a type
// without a name.
void writeCraftedValues() {
    using platform::DWORD;
    struct Value {
        std::string name;
        DWORD type;
        std::string data;
    };
    const std::vector<Value> values = {
        {"dword", platform::REG_DWORD, bytes("\x01\x02\x03\x04")},
        {"dword of 3 bytes", platform::REG_DWORD, bytes("\x01\x02\x03")},
        {"dword of 8 bytes", platform::REG_DWORD, bytes("\x01\x02\x03\x04\x05\x06\x07\x08")},
        {"text", platform::REG_SZ, bytes("with its zero\0")},
        {"text without zero", platform::REG_SZ, bytes("no zero")},
        {"empty text", platform::REG_SZ, bytes("\0")},
        {"expand", platform::REG_EXPAND_SZ, bytes("%HOME%\\bin\0")},
        {"binary", platform::REG_BINARY, bytes("\x00\x7F\x80\xFF")},
        {"none", platform::REG_NONE, bytes("\x05\xA0")},
        {"type 11", 11, bytes("ab")},
        {"name \xFF", platform::REG_SZ, bytes("data \xFE\0")},
        {"quoted", platform::REG_SZ, bytes("say \"hi\" \\ C:\\x1B \x1B[2J\ttab\nline\0")},
        {"", platform::REG_SZ, bytes("the default value\0")},
    };
    platform::HKEY key = nullptr;
    ASSERT_EQ(platform::RegCreateKeyExA(platform::HKEY_LOCAL_MACHINE, "SOFTWARE\\Crafted \"key\"", 0, nullptr,
                                        platform::REG_OPTION_NON_VOLATILE, platform::KEY_ALL_ACCESS, nullptr, &key,
                                        nullptr),
              platform::ERROR_SUCCESS);
    for (const Value& v : values)
        EXPECT_EQ(platform::RegSetValueExA(key, v.name.c_str(), 0, v.type,
                                           reinterpret_cast<const unsigned char*>(v.data.data()),
                                           static_cast<DWORD>(v.data.size())),
                  platform::ERROR_SUCCESS)
            << v.name;
    platform::RegCloseKey(key);
}

// The arguments as a shell would take them back: plain words as they are,
// others in single quotes, and those with controls or bytes beyond ASCII in
// $'...' with \xHH.
std::string commandLine(const std::vector<std::string>& arguments) {
    std::string line = "ddshell";
    for (const std::string& a : arguments) {
        const auto plain = [](unsigned char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                   std::string_view("_-./=:,+%@<>").find(static_cast<char>(c)) != std::string_view::npos;
        };
        const auto printable = [](unsigned char c) { return c >= 0x20 && c < 0x7F; };
        line += ' ';
        if (!a.empty() && std::all_of(a.begin(), a.end(), plain)) {
            line += a;
        } else if (std::all_of(a.begin(), a.end(), printable)) {
            line += '\'';
            for (const char c : a) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
            line += '\'';
        } else {
            line += "$'";
            for (const char c : a) {
                const auto b = static_cast<unsigned char>(c);
                static const char hex[] = "0123456789ABCDEF";
                if (!printable(b)) {
                    line += "\\x";
                    line += hex[b >> 4];
                    line += hex[b & 0x0F];
                } else {
                    if (c == '\'' || c == '\\') line += '\\';
                    line += c;
                }
            }
            line += '\'';
        }
    }
    return line;
}

// Every occurrence of each folder replaced by its name, in the order given.
std::string withoutFolders(std::string text, const std::vector<std::pair<std::string, std::string>>& folders) {
    for (const auto& [folder, name] : folders)
        for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at + name.size()))
            text.replace(at, folder.size(), name);
    return text;
}

// A stream as the file keeps it: "NAME:" and its text, "NAME: none" when
// empty, and a mark when its last line has no line end.
std::string stream(const char* name, const std::string& text) {
    if (text.empty()) return std::string(name) + ": none\n";
    return std::string(name) + ":\n" + text + (text.back() == '\n' ? "" : "\n\\ no line end\n");
}

// The files the row's folder holds for --module: a text file that is no
// library, and a folder.
void prepareFolder(const fs::path& folder) {
    std::ofstream(folder / "not-a-module.so") << "not a library, not even an ELF file, but long enough for that.\n";
    fs::create_directory(folder / "a-folder");
}

// A unified diff of the golden file against what came, its first lines.
std::string diff(const fs::path& file, const std::string& came, const fs::path& scratch) {
    const fs::path cameFile = scratch / "came";
    std::ofstream(cameFile, std::ios::binary) << came;
    const testchild::Run run = testchild::run(
        {"/usr/bin/diff", "-u", "--label", file.string(), "--label", "came", file.string(), cameFile.string()}, {});
    constexpr std::size_t kShownLines = 80;
    std::size_t end = 0;
    std::size_t lines = 0;
    while (lines < kShownLines && end < run.out.size()) {
        end = std::min(run.out.find('\n', end), run.out.size() - 1) + 1;
        ++lines;
    }
    const auto more = std::count(run.out.begin() + static_cast<std::ptrdiff_t>(end), run.out.end(), '\n');
    return run.out.substr(0, end) + (more > 0 ? "... and " + std::to_string(more) + " more lines of diff\n" : "");
}

bool updating() {
    const char* update = std::getenv("DTM_GOLDEN_UPDATE");
    return update && std::string(update) == "1";
}

// The row run in a folder of its own, as its golden file keeps it.
void expectAsVerified(const Row& row) {
    std::vector<std::string> arguments = row.arguments;
    std::replace(arguments.begin(), arguments.end(), kCrafted, std::string(DTM_CRAFTED_MODULE_PATH));
    const std::string line = commandLine(row.arguments);
    SCOPED_TRACE(std::string(row.name) + ": " + line);

    const testfiles::TemporaryRegistry registry;  // the row's folder, and its registry for this process
    ASSERT_TRUE(registry.ready());
    prepareFolder(registry.dir());
    const std::vector<std::pair<std::string, std::string>> environment = {
        {"DTM_REGISTRY_FILE", registry.file().string()}};
    switch (row.registry) {
        case Registry::none: break;
        case Registry::unreadable:
            std::ofstream(registry.file()) << "not a registry, not SQLite either, and long enough.\n";
            break;
        case Registry::crafted: writeCraftedValues(); break;
        case Registry::registered:
            ASSERT_EQ(ddshelltest::ddshell({"register"}, environment, registry.dir()).status, 0);
            break;
    }

    const ddshelltest::Run run = ddshelltest::ddshell(arguments, environment, registry.dir());
    const std::vector<std::pair<std::string, std::string>> folders = {
        {fs::canonical(registry.dir()).string(), "<folder>"},
        {registry.dir().string(), "<folder>"},
        {fs::path(DTM_MODULE_PATH).parent_path().string(), "<module folder>"}};
    const std::string came = line + "\nexit status: " + std::to_string(run.status) + "\n" +
                             stream("stdout", withoutFolders(run.out, folders)) +
                             stream("stderr", withoutFolders(run.err, folders));
    const fs::path file = kFolder / (std::string(row.name) + ".txt");
    if (updating()) {
        std::ofstream(file, std::ios::binary) << came;
        return;
    }
    // The status the table says, then the whole answer.
    EXPECT_EQ(run.status, row.status) << run.err;
    ASSERT_TRUE(fs::exists(file)) << "no golden answer " << file.string() << "; came:\n" << came;
    const std::string expected = testfiles::readFile(file);
    if (expected != came)
        ADD_FAILURE() << "ddshell's answer to row " << row.name << " (" << line << ") differs from its golden file:\n"
                      << diff(file, came, registry.dir());
}

void expectAsVerified(const std::vector<Row>& rows) {
    for (const Row& row : rows) expectAsVerified(row);
}

TEST(DdshellGolden, CommandLine) { expectAsVerified(kCommandLineRows); }
TEST(DdshellGolden, CatalogAndInformation) { expectAsVerified(kCatalogAndInformationRows); }
TEST(DdshellGolden, Attributes) { expectAsVerified(kAttributesRows); }
TEST(DdshellGolden, Validity) { expectAsVerified(kValidityRows); }
TEST(DdshellGolden, Run) { expectAsVerified(kRunRows); }
TEST(DdshellGolden, Values) { expectAsVerified(kValuesRows); }
TEST(DdshellGolden, Registry) { expectAsVerified(kRegistryRows); }
TEST(DdshellGolden, ModuleFiles) { expectAsVerified(kModuleFilesRows); }

// Every golden file belongs to one row (updating removes the others).
TEST(DdshellGolden, EveryFileHasItsRow) {
    std::set<std::string> kept;
    for (const auto* rows : {&kCommandLineRows, &kCatalogAndInformationRows, &kAttributesRows, &kValidityRows,
                             &kRunRows, &kValuesRows, &kRegistryRows, &kModuleFilesRows})
        for (const Row& row : *rows)
            EXPECT_TRUE(kept.insert(std::string(row.name) + ".txt").second) << "two rows named " << row.name;
    for (const auto& entry : fs::directory_iterator(kFolder)) {
        if (kept.count(entry.path().filename().string()) != 0) continue;
        if (updating()) {
            fs::remove(entry.path());
            continue;
        }
        ADD_FAILURE() << "golden file without a row: " << entry.path().string();
    }
}

}  // namespace
