#pragma once
// Runs an operation once for each change it makes on a simulated disk, ending
// it there: in a child process, killed or with the power cut, one change per
// run, from the first until a run that gets through all of them.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "SimulatedDisk.h"

namespace testdisk {

struct SweepRun {
    std::size_t point = 0;     // the change the run was to end at
    bool interrupted = false;  // it ended there; else the operation got through
    int result = -1;           // when it got through: 0 when it succeeded
};

// Runs `operation` in a child process on the disk, armed with `arm`; with
// End::powerCut, a run that gets through cuts the power after it. Answers the
// child's exit status: kKilled or kPowerCut when it ended at the armed
// change, else 0 when the operation answered 0, 1 when not; -1 when the child
// did not exit by itself.
inline int runInChild(SimulatedDisk& disk, const Arm& arm, const std::function<int()>& operation) {
    const pid_t pid = fork();
    if (pid == 0) {
        disk.install(arm);
        const int result = operation();
        if (arm.end == End::powerCut) disk.cutPower();
        _exit(result == 0 ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// `prepare` puts the files in place before each run, in this process;
// `operation` runs in the child, on the disk, and answers 0 for success.
// `check` looks at what each run left. Answers the number of changes covered.
// Meanwhile this process, too, works on the disk (its syncs are not made).
inline std::size_t sweep(SimulatedDisk& disk, End end, const std::function<void()>& prepare,
                         const std::function<int()>& operation, const std::function<void(const SweepRun&)>& check) {
    constexpr std::size_t kMostPoints = 100000;  // a guard against an operation without end
    const int endedThere = end == End::kill ? kKilled : kPowerCut;
    struct Installed {
        explicit Installed(SimulatedDisk& d) : disk(d) { disk.install(); }
        ~Installed() { disk.uninstall(); }
        SimulatedDisk& disk;
    } installed(disk);
    for (std::size_t point = 1; point < kMostPoints; ++point) {
        prepare();
        const int status = runInChild(disk, Arm{end, point}, operation);
        if (status < 0) {
            ADD_FAILURE() << "the run to change " << point << " did not end by itself";
            return point - 1;
        }
        SweepRun run{point, status == endedThere, -1};
        if (!run.interrupted) run.result = status;
        SCOPED_TRACE("ended at change " + std::to_string(point));
        check(run);
        if (!run.interrupted) return point - 1;
    }
    ADD_FAILURE() << "the operation made more than " << kMostPoints << " changes";
    return kMostPoints;
}

// Runs `operation` once for each change it makes on the disk, that change
// failing as `failure` says (End::fail, its error, whether the disk breaks
// there), in this process: from the first change until a run in which none
// failed. `prepare` puts the files in place before each
// run; `check` gets what the run did: the change that failed ("kind path",
// empty in the last run, where none did) and the operation's answer.
// Answers the number of changes covered.
struct FailedRun {
    std::size_t point = 0;  // the change that was to fail
    std::string change;     // the change that failed, as "kind path"; empty when none did
    long result = 0;        // the operation's answer
};

inline std::size_t failEachChange(SimulatedDisk& disk, Arm failure, const std::function<void()>& prepare,
                                  const std::function<long()>& operation,
                                  const std::function<void(const FailedRun&)>& check) {
    constexpr std::size_t kMostPoints = 100000;  // a guard against an operation without end
    for (std::size_t point = 1; point < kMostPoints; ++point) {
        prepare();
        failure.at = point;
        disk.install(failure);
        FailedRun run{point, {}, operation()};
        run.change = disk.failed();
        disk.uninstall();
        SCOPED_TRACE("change " + std::to_string(point) + (run.change.empty() ? "" : " failing: " + run.change));
        check(run);
        if (run.change.empty()) return point - 1;
    }
    ADD_FAILURE() << "the operation made more than " << kMostPoints << " changes";
    return kMostPoints;
}

}  // namespace testdisk
