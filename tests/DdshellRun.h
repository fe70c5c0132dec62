#pragma once
// Runs the real ddshell as a child: arguments passed as they are (any bytes),
// its output and error output kept apart, a registry of its own.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "ChildProcess.h"
#include "TemporaryFiles.h"

namespace ddshelltest {

namespace fs = std::filesystem;

using testchild::Run;
using testfiles::TempDir;

// ddshell with `arguments`, in `folder` (or this process's current folder),
// with the environment settings added; `inChild`, if given, runs in the child
// just before ddshell starts (to set a limit, say).
inline Run ddshell(const std::vector<std::string>& arguments,
                   const std::vector<std::pair<std::string, std::string>>& environment,
                   const fs::path& folder = {}, const std::function<void()>& inChild = {}) {
    std::vector<std::string> argv{DDSHELL_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return testchild::run(argv, environment, folder, inChild);
}

// ddshell with `arguments` alone, in this process's environment and folder.
inline Run ddshell(const std::vector<std::string>& arguments) { return ddshell(arguments, {}); }

// The length of the valid UTF-8 sequence at text[i], 0 if none starts there.
inline std::size_t utf8At(const std::string& text, std::size_t i) {
    const auto at = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    const unsigned lead = at(i);
    if (lead < 0x80) return 1;
    std::size_t n = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at(i + 1) < low || at(i + 1) > high) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((at(i + k) & 0xC0) != 0x80) return 0;
    return n;
}

// What a terminal could take for a control: the C0 controls but the line
// end, DEL, the C1 controls (UTF-8 C2 80 to C2 9F), and every byte that is
// not part of valid UTF-8 (0x9B alone is CSI to an 8-bit terminal).
inline std::string rawControls(const std::string& text) {
    std::string found;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8At(text, i);
        const auto c = static_cast<unsigned char>(text[i]);
        if (n == 0 || (c < 0x20 && c != '\n') || c == 0x7F ||
            (c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0))
            found += text.substr(i, n == 0 ? 1 : n);
        i += n == 0 ? 1 : n;
    }
    return found;
}

// The value a method run (`run --json`) left in the item of that name, or
// the text "<unchanged>".
inline nlohmann::json changedValue(const nlohmann::json& run, const std::string& name) {
    for (const auto& entry : run.at("values"))
        if (entry.at("item").at("name") == name) return entry.at("value");
    return "<unchanged>";
}

}  // namespace ddshelltest
