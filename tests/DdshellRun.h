#pragma once
// Runs the real ddshell as a child: arguments passed as they are (any bytes),
// its output and error output kept apart, a registry of its own.
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "TemporaryFiles.h"

namespace ddshelltest {

namespace fs = std::filesystem;

struct Run {
    int status = -1;  // the exit status; -1 when it did not exit
    std::string out;
    std::string err;
};

using testfiles::TempDir;

// ddshell with `arguments`, in `folder` (or this process's current folder),
// with the environment settings added; `inChild`, if given, runs in the child
// just before ddshell starts (to set a limit, say).
inline Run ddshell(const std::vector<std::string>& arguments,
                   const std::vector<std::pair<std::string, std::string>>& environment,
                   const fs::path& folder = {}, const std::function<void()>& inChild = {}) {
    Run run;
    int out[2];
    int err[2];
    if (pipe(out) != 0) return run;
    if (pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    std::vector<std::string> argv{DDSHELL_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        close(err[0]);
        close(err[1]);
        for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
        if (inChild) inChild();
        execv(pointers[0], pointers.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        close(out[0]);
        close(err[0]);
        return run;
    }
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    for (int open = 2; open > 0;) {
        if (poll(fds, 2, -1) < 0) break;
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || fds[k].revents == 0) continue;
            char buffer[65536];
            const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[k]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[k].fd);
                fds[k].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& f : fds)
        if (f.fd >= 0) close(f.fd);
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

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
