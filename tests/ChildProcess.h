#pragma once
// Runs a program as a child: arguments passed as they are (any bytes), its
// output and error output kept apart, read as they come so that neither
// pipe fills up.
#include <errno.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testchild {

struct Run {
    int status = -1;  // the exit status; -1 when it did not exit
    std::string out;
    std::string err;
};

// The exit status of the child `pid`, once it has ended; -1 when it did not
// exit by itself.
inline int exitStatusOf(pid_t pid) {
    int status = 0;
    pid_t waited;
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    return waited == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program argv[0] (a path) with the arguments that follow, in `folder`
// (or this process's current folder), with the environment settings added;
// `inChild`, if given, runs in the child just before the program starts.
inline Run run(std::vector<std::string> argv, const std::vector<std::pair<std::string, std::string>>& environment,
               const std::filesystem::path& folder = {}, const std::function<void()>& inChild = {}) {
    Run run;
    if (argv.empty()) return run;
    int out[2];
    int err[2];
    if (pipe(out) != 0) return run;
    if (pipe(err) != 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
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
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int k = 0; k < 2; ++k) {
            if (fds[k].fd < 0 || fds[k].revents == 0) continue;
            char buffer[65536];
            const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[k]->append(buffer, static_cast<std::size_t>(n));
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                close(fds[k].fd);
                fds[k].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& f : fds)
        if (f.fd >= 0) close(f.fd);
    run.status = exitStatusOf(pid);
    return run;
}

// What a function run in a child process answers: its exit status and text.
struct Answer {
    int status = 0;
    std::string text;
};

// Runs `work` in a forked child of this process (which may change the
// child's user, environment or mounts freely): the child's exit status, the
// status `work` answered (-1 when the child did not exit by itself), and in
// `out` the text it answered.
inline Run runForked(const std::function<Answer()>& work) {
    Run run;
    int answer[2];
    if (pipe(answer) != 0) return run;
    const pid_t pid = fork();
    if (pid == 0) {
        close(answer[0]);
        // The child answers and ends here, whatever `work` does: an
        // exception must not carry it back into the caller's test program.
        Answer a{124, "an exception left the child's work"};
        try {
            a = work();
        } catch (...) {
        }
        std::size_t written = 0;
        while (written < a.text.size()) {
            const ssize_t n = write(answer[1], a.text.data() + written, a.text.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) _exit(125);
            written += static_cast<std::size_t>(n);
        }
        _exit(a.status);
    }
    close(answer[1]);
    if (pid < 0) {
        close(answer[0]);
        return run;
    }
    char buffer[4096];
    for (ssize_t n; (n = read(answer[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) {
            run.out.append(buffer, static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(answer[0]);
    run.status = exitStatusOf(pid);
    return run;
}

}  // namespace testchild
