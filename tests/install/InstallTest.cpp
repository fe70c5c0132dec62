// The installed files: `cmake --install` into a prefix of the test's own puts
// the module, the libraries it needs, ddshell and the public headers where
// they find each other, with no RUNPATH that names the build folder; a plain
// host that links neither library loads the installed module from the prefix
// alone, also after the prefix has moved; the installed ddshell registers the
// installed module, and a shell loads it by the DLLPATH it wrote.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using testchild::Run;

const std::string kModule = DTM_MODULE_FILE;
const std::string kObjectModel = DTM_OBJECT_MODEL_FILE;
const std::string kRegistry = DTM_REGISTRY_LIBRARY_FILE;
const std::string kShellLibrary = DTM_REFSHELL_FILE;
// The libraries installed in the library folder, the module among them.
const std::vector<std::string> kLibraries{kModule, kObjectModel, kRegistry, kShellLibrary};

bool isOurLibrary(const std::string& file) {
    return std::find(kLibraries.begin(), kLibraries.end(), file) != kLibraries.end();
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool isUnder(const fs::path& file, const fs::path& folder) {
    const fs::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// A program run with the loader's search path as the files set it: no
// LD_LIBRARY_PATH of the caller's.
Run runPlain(const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& environment,
             const fs::path& folder) {
    return testchild::run(argv, environment, folder, [] { unsetenv("LD_LIBRARY_PATH"); });
}

// `cmake --install` of the build into a prefix in a folder of the test's own.
struct Installation {
    testfiles::TempDir dir;
    fs::path prefix = dir.path / "prefix";
    Run install = testchild::run({DTM_CMAKE_COMMAND, "--install", DTM_BUILD_DIR, "--prefix", prefix.string()}, {});

    fs::path lib() const { return prefix / DTM_INSTALL_LIBDIR; }
    fs::path bin() const { return prefix / DTM_INSTALL_BINDIR; }
};

#define ASSERT_INSTALLED(installation)                                                  \
    ASSERT_FALSE((installation).dir.path.empty());                                      \
    ASSERT_EQ((installation).install.status, 0) << (installation).install.out << (installation).install.err

// The dynamic section as readelf shows it.
struct Dynamic {
    std::vector<std::string> needed;
    std::vector<std::string> runpath;
    std::vector<std::string> rpath;
};

Dynamic dynamicOf(const fs::path& file) {
    const Run run = testchild::run({DTM_READELF, "-d", file.string()}, {});
    EXPECT_EQ(run.status, 0) << file << ": " << run.err;
    Dynamic dynamic;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        const auto open = line.find('[');
        const auto close = line.rfind(']');
        if (open == std::string::npos || close == std::string::npos || close < open) continue;
        const std::string value = line.substr(open + 1, close - open - 1);
        if (line.find("(NEEDED)") != std::string::npos) dynamic.needed.push_back(value);
        if (line.find("(RUNPATH)") != std::string::npos) dynamic.runpath = split(value, ':');
        if (line.find("(RPATH)") != std::string::npos) dynamic.rpath = split(value, ':');
    }
    return dynamic;
}

// Every RUNPATH entry of `file` is relative to the file's own folder, and
// each library of the project that it needs is found through them in
// `libraries`.
void expectFindsItsLibrariesThroughOrigin(const fs::path& file, const fs::path& libraries) {
    SCOPED_TRACE(file.string());
    const Dynamic dynamic = dynamicOf(file);
    EXPECT_TRUE(dynamic.rpath.empty()) << "an RPATH, which LD_LIBRARY_PATH cannot override";
    for (const std::string& entry : dynamic.runpath)
        EXPECT_EQ(entry.rfind("$ORIGIN", 0), 0u) << "RUNPATH entry '" << entry << "' is not relative to the file's folder";
    for (const std::string& needed : dynamic.needed) {
        if (!isOurLibrary(needed)) continue;
        bool found = false;
        for (const std::string& entry : dynamic.runpath) {
            if (entry.rfind("$ORIGIN", 0) != 0) continue;
            const fs::path candidate = file.parent_path().string() + entry.substr(7) + "/" + needed;
            std::error_code ec;
            if (fs::equivalent(candidate, libraries / needed, ec)) found = true;
        }
        EXPECT_TRUE(found) << "needs " << needed << ", which its RUNPATH does not find in " << libraries;
    }
}

TEST(Install, PutsTheModuleItsLibrariesDdshellAndThePublicHeadersInPlace) {
    const Installation installed;
    ASSERT_INSTALLED(installed);

    std::set<std::string> expected{(fs::path(DTM_INSTALL_BINDIR) / DDSHELL_FILE).string()};
    for (const std::string& library : kLibraries)
        expected.insert((fs::path(DTM_INSTALL_LIBDIR) / library).string());
    // Every header of the object model and of the shell's interfaces, as it is.
    std::map<std::string, fs::path> headers;
    for (const char* folder : {"platform/objectmodel/include", "platform/shellapi/include"}) {
        const fs::path root = fs::path(DTM_SOURCE_DIR) / folder;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                headers[(fs::path(DTM_INSTALL_INCLUDEDIR) / entry.path().lexically_relative(root)).string()] =
                    entry.path();
    }
    for (const auto& [installedName, source] : headers) expected.insert(installedName);

    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(installed.prefix))
        if (!entry.is_directory()) found.insert(entry.path().lexically_relative(installed.prefix).string());
    EXPECT_EQ(found, expected) << "no static library, no test, no header of the shell library or the registry";

    for (const auto& [installedName, source] : headers)
        EXPECT_EQ(contents(installed.prefix / installedName), contents(source)) << installedName;
}

TEST(Install, EveryRunpathIsRelativeToItsFileInTheBuildAndInstalled) {
    const Installation installed;
    ASSERT_INSTALLED(installed);
    const fs::path build = DTM_BUILD_DIR;
    for (const std::string& library : kLibraries) {
        expectFindsItsLibrariesThroughOrigin(installed.lib() / library, installed.lib());
        expectFindsItsLibrariesThroughOrigin(build / library, build);
    }
    expectFindsItsLibrariesThroughOrigin(installed.bin() / DDSHELL_FILE, installed.lib());
    expectFindsItsLibrariesThroughOrigin(build / DDSHELL_FILE, build);

    // The module needs the object model and the registry; the host needs
    // no library of ours.
    std::vector<std::string> moduleNeeds;
    for (const std::string& needed : dynamicOf(installed.lib() / kModule).needed)
        if (isOurLibrary(needed)) moduleNeeds.push_back(needed);
    std::sort(moduleNeeds.begin(), moduleNeeds.end());
    EXPECT_EQ(moduleNeeds, (std::vector<std::string>{kObjectModel, kRegistry}));
    for (const std::string& needed : dynamicOf(DTM_INSTALL_HOST).needed)
        EXPECT_FALSE(isOurLibrary(needed)) << "the host links " << needed;
}

// What the host printed: each fact by its name, the mapped files apart.
struct HostAnswer {
    std::map<std::string, std::string> facts;
    std::set<fs::path> mapped;
};

HostAnswer parseHost(const std::string& out) {
    HostAnswer answer;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto blank = line.find(' ');
        const std::string name = line.substr(0, blank);
        const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
        if (name == "mapped")
            answer.mapped.insert(value);
        else
            answer.facts[name] = value;
    }
    return answer;
}

// The host on the module in `lib`: it loads, builds the catalogue, answers
// the request, and every library of the project in the process came from
// `lib`, none from the build or the source folder.
void expectHostAnswersFromTheInstalledFilesAlone(const fs::path& host, const fs::path& lib, const fs::path& folder) {
    SCOPED_TRACE(lib.string());
    const fs::path module = lib / kModule;
    const Run run = runPlain({host.string(), module.string(), "766"}, {}, folder);
    ASSERT_EQ(run.status, 0) << run.err;
    HostAnswer answer = parseHost(run.out);

    const fs::path realLib = fs::canonical(lib);
    for (const std::string& library : {kModule, kObjectModel, kRegistry})
        EXPECT_EQ(answer.mapped.count(realLib / library), 1u) << library << " is not mapped from " << realLib;
    for (const fs::path& file : answer.mapped) {
        EXPECT_FALSE(isUnder(file, fs::canonical(DTM_BUILD_DIR))) << file;
        EXPECT_FALSE(isUnder(file, fs::canonical(DTM_SOURCE_DIR))) << file;
        if (isOurLibrary(file.filename())) {
            EXPECT_EQ(file.parent_path(), realLib) << file;
        }
    }

    EXPECT_EQ(answer.facts["objects"], "1546");
    EXPECT_EQ(answer.facts["requestSets"], "567");
    EXPECT_EQ(answer.facts["replySets"], "567");
    EXPECT_EQ(answer.facts["variableSets"], "610");
    EXPECT_EQ(answer.facts["modulePath"], module.string());
    EXPECT_EQ(answer.facts["item"], "766 0 1");  // StatusLocking, a variable, attributes available
    EXPECT_EQ(answer.facts["label"], "|en|LOCKSTATE|de|VERR.STATUS|es|ESTADO BLOQ.|it|STATO BLOCCO|nl|LOCKSTATE|fr|ETAT VERROU");
}

TEST(Install, PlainHostLoadsTheInstalledModuleFromThePrefixAloneAlsoMoved) {
    const Installation installed;
    ASSERT_INSTALLED(installed);
    // The host runs from a copy outside the build folder, so that nothing
    // there need be mapped at all.
    const fs::path host = installed.dir.path / "host" / fs::path(DTM_INSTALL_HOST).filename();
    fs::create_directories(host.parent_path());
    fs::copy_file(DTM_INSTALL_HOST, host);

    expectHostAnswersFromTheInstalledFilesAlone(host, installed.lib(), installed.dir.path);

    // Moved elsewhere, the prefix needs nothing of its first place.
    const fs::path moved = installed.dir.path / "moved";
    fs::rename(installed.prefix, moved);
    expectHostAnswersFromTheInstalledFilesAlone(host, moved / DTM_INSTALL_LIBDIR, installed.dir.path);
}

TEST(Install, InstalledDdshellRegistersTheInstalledModuleWhichLoadsFromItsDllPath) {
    const Installation installed;
    ASSERT_INSTALLED(installed);
    const fs::path registry = installed.dir.path / "registry";
    // Without --module: the module installed beside the shell library.
    const testchild::Run run = runPlain({(installed.bin() / DDSHELL_FILE).string(), "register", "--json"},
                             {{"DTM_REGISTRY_FILE", registry.string()}}, installed.dir.path);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json answer = nlohmann::json::parse(run.out);
    std::vector<std::string> dllPaths;
    for (const auto& key : answer.at("keys"))
        for (const auto& value : key.at("values"))
            if (value.at("name") == "DLLPATH") dllPaths.push_back(value.at("data").get<std::string>());
    ASSERT_EQ(dllPaths, std::vector<std::string>{(installed.lib() / kModule).string()});

    const fs::path host = installed.dir.path / fs::path(DTM_INSTALL_HOST).filename();
    fs::copy_file(DTM_INSTALL_HOST, host);
    expectHostAnswersFromTheInstalledFilesAlone(host, fs::path(dllPaths.front()).parent_path(), installed.dir.path);
}

}  // namespace
