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
#include "FileContents.h"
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

using testfiles::readFile;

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

// Every header of the object model and of the shell's interfaces, by the
// name it is installed under, with its source.
std::map<std::string, fs::path> publicHeaders(const fs::path& includedir) {
    std::map<std::string, fs::path> headers;
    for (const char* folder : {"platform/objectmodel/include", "platform/shellapi/include"}) {
        const fs::path root = fs::path(DTM_SOURCE_DIR) / folder;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                headers[(includedir / entry.path().lexically_relative(root)).string()] = entry.path();
    }
    return headers;
}

// The module, its libraries, ddshell and the public headers, as they are,
// and nothing else under `prefix`.
void expectTheInstalledFiles(const fs::path& prefix, const fs::path& bindir, const fs::path& libdir,
                             const fs::path& includedir) {
    std::set<std::string> expected{(bindir / DDSHELL_FILE).string()};
    for (const std::string& library : kLibraries) expected.insert((libdir / library).string());
    const std::map<std::string, fs::path> headers = publicHeaders(includedir);
    for (const auto& [installedName, source] : headers) expected.insert(installedName);

    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(prefix))
        if (!entry.is_directory()) found.insert(entry.path().lexically_relative(prefix).string());
    EXPECT_EQ(found, expected) << "no static library, no test, no header of the shell library or the registry";

    for (const auto& [installedName, source] : headers)
        EXPECT_EQ(readFile(prefix / installedName), readFile(source)) << installedName;
}

TEST(Install, PutsTheModuleItsLibrariesDdshellAndThePublicHeadersInPlace) {
    const Installation installed;
    ASSERT_INSTALLED(installed);
    expectTheInstalledFiles(installed.prefix, DTM_INSTALL_BINDIR, DTM_INSTALL_LIBDIR, DTM_INSTALL_INCLUDEDIR);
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

// ---------------------------------------------------------------- the distribution's prefix

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all = split(text, '\n');
    if (!all.empty() && all.back().empty()) all.pop_back();
    return all;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The project configured again with the prefix /usr, as a distribution
// builds it, in a folder of the test's own, and installed into a staging
// folder (DESTDIR). The prefix decides where the files go and the RUNPATH of
// the installed ddshell, which is therefore linked there. Everything else
// (what that ddshell is linked from, and the libraries) does not depend on
// the prefix: it is taken from this build, once the commands that make it are
// shown to be the same in both builds, so that the test builds nothing else.
struct DistributionInstallation {
    testfiles::TempDir dir;
    fs::path build = dir.path / "build";
    fs::path staging = dir.path / "staging";
    // Where GNUInstallDirs puts the files for /usr: relative to the prefix.
    fs::path bindir;
    fs::path libdir;
    fs::path includedir;
    std::string failure;  // what went wrong; empty when installed

    DistributionInstallation() {
        if (dir.path.empty()) {
            failure = "no folder";
            return;
        }
        failure = configure();
        if (failure.empty()) failure = madeAlike();
        if (failure.empty()) failure = linkDdshell();
        if (failure.empty()) {
            const Run install = testchild::run({DTM_CMAKE_COMMAND, "--install", build.string()}, {{"DESTDIR", staging}});
            if (install.status != 0) failure = "install: " + install.out + install.err;
        }
    }
    fs::path prefix() const { return staging / "usr"; }

private:
    const fs::path here = DTM_BUILD_DIR;
    const fs::path ddshell = fs::path(DDSHELL_INSTALLED_FILE).lexically_relative(here);  // in either build

    std::string configure() {
        const Run configured = testchild::run(
            {DTM_CMAKE_COMMAND, "-S", DTM_SOURCE_DIR, "-B", build.string(), "-G", "Ninja",
             "-DCMAKE_MAKE_PROGRAM=" DTM_NINJA, "-DCMAKE_INSTALL_PREFIX=/usr",
             "-DCMAKE_CXX_COMPILER=" DTM_CXX_COMPILER, "-DCMAKE_BUILD_TYPE=" DTM_BUILD_TYPE,
             "-DCMAKE_CXX_FLAGS=" DTM_CXX_FLAGS, "-DDTM_SANITIZE=" DTM_SANITIZE_SETTING, "-DDTM_BUILD_TESTS=OFF",
             "-DDTM_BUILD_BENCHMARKS=OFF", "-DDTM_BUILD_FUZZ=OFF"},
            {});
        if (configured.status != 0) return "configure: " + configured.out + configured.err;
        bindir = cached("CMAKE_INSTALL_BINDIR");
        libdir = cached("CMAKE_INSTALL_LIBDIR");
        includedir = cached("CMAKE_INSTALL_INCLUDEDIR");
        return {};
    }

    // The libraries, and everything ddshell is made of but its link, are
    // made by the same commands in both builds.
    std::string madeAlike() const {
        std::vector<fs::path> made{ddshell};
        for (const std::string& library : kLibraries) made.emplace_back(library);
        for (const fs::path& file : made) {
            std::vector<std::string> ours = lines(ninja(here, {"-t", "commands", file.string()}));
            for (std::string& command : ours) command = replaceAll(command, here.string(), build.string());
            std::vector<std::string> theirs = lines(ninja(build, {"-t", "commands", file.string()}));
            if (file == ddshell && !ours.empty() && !theirs.empty()) {
                ours.pop_back();
                theirs.pop_back();
            }
            if (ours != theirs) {
                const auto differ = std::mismatch(ours.begin(), ours.end(), theirs.begin(), theirs.end());
                return file.string() + " is made otherwise for the prefix /usr: " +
                       (differ.first != ours.end() ? *differ.first : "-") + " | " +
                       (differ.second != theirs.end() ? *differ.second : "-");
            }
        }
        return {};
    }

    // Takes what ddshell is linked from and the libraries from this build
    // (the libraries copied, as they are installed), then links ddshell.
    std::string linkDdshell() const {
        std::vector<fs::path> inputs(kLibraries.begin(), kLibraries.end());
        std::istringstream query(ninja(build, {"-t", "query", ddshell.string()}));
        bool reading = false;
        for (std::string line; std::getline(query, line);) {
            line.erase(0, line.find_first_not_of(' '));
            if (line.rfind("input:", 0) == 0 || line.rfind("outputs:", 0) == 0) {
                reading = line.rfind("input:", 0) == 0;
            } else if (reading && line.rfind("||", 0) != 0) {  // not the order-only ones
                inputs.emplace_back(line.rfind("| ", 0) == 0 ? line.substr(2) : line);
            }
        }
        std::error_code ec;
        for (const fs::path& input : inputs) {
            if (input.is_absolute()) continue;  // not made by the build
            fs::create_directories((build / input).parent_path(), ec);
            fs::remove(build / input, ec);
            if (input.extension() == ".so")
                fs::copy_file(here / input, build / input, ec);
            else
                fs::create_symlink(here / input, build / input, ec);
            if (ec) return "cannot take " + input.string() + " from the build: " + ec.message();
        }
        fs::create_directories((build / ddshell).parent_path(), ec);
        const std::vector<std::string> link = lines(ninja(build, {"-t", "commands", "-s", ddshell.string()}));
        if (link.size() != 1) return "no single command links " + ddshell.string();
        const Run linked = testchild::run({"/bin/sh", "-c", link.front()}, {}, build);
        if (linked.status != 0) return "link: " + link.front() + "\n" + linked.out + linked.err;
        return {};
    }

    static std::string ninja(const fs::path& folder, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {DTM_NINJA, "-C", folder.string()});
        const Run run = testchild::run(arguments, {});
        return run.status == 0 ? run.out : "";
    }

    std::string cached(const std::string& name) const {
        std::istringstream cache(readFile(build / "CMakeCache.txt"));
        for (std::string line; std::getline(cache, line);) {
            if (line.rfind(name + ":", 0) == 0) return line.substr(line.find('=') + 1);
        }
        return {};
    }
};

// With the prefix /usr, the libraries go in the architecture's folder (on
// Debian and its derivatives), and the installed ddshell's RUNPATH leads
// there from its own folder: run from the staging folder, it takes the shell
// library and the module from there.
TEST(Install, WithTheDistributionsPrefixDdshellFindsItsLibrariesInTheirFolder) {
    if (std::string(DTM_GENERATOR) != "Ninja") GTEST_SKIP() << "takes what it can from a build made with Ninja";
    const DistributionInstallation installed;
    ASSERT_EQ(installed.failure, "");
    const std::string architecture = DTM_LIBRARY_ARCHITECTURE;
    if (!architecture.empty() && fs::exists("/etc/debian_version")) {
        EXPECT_EQ(installed.libdir, fs::path("lib") / architecture);
    }
    expectTheInstalledFiles(installed.prefix(), installed.bindir, installed.libdir, installed.includedir);

    const fs::path lib = installed.prefix() / installed.libdir;
    const fs::path ddshell = installed.prefix() / installed.bindir / DDSHELL_FILE;
    const fs::path usr = "/usr";
    EXPECT_EQ(dynamicOf(ddshell).runpath,
              std::vector<std::string>{"$ORIGIN/" + (usr / installed.libdir).lexically_relative(usr / installed.bindir).string()});
    expectFindsItsLibrariesThroughOrigin(ddshell, lib);
    for (const std::string& library : kLibraries) expectFindsItsLibrariesThroughOrigin(lib / library, lib);

    const testchild::Run run = runPlain({ddshell.string(), "--json", "info"}, {}, installed.dir.path);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out).at("getModulePath"), (lib / kModule).string());
}

}  // namespace
