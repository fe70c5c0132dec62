// The simulated disk for a program that does not know of it (ddshell, run by
// the tests): preloaded (LD_PRELOAD), it puts the disk in place as the
// registry's file layer before the program starts, as the environment says:
//   DTM_TEST_DISK        the folder it models (the registry's);
//   DTM_TEST_DISK_FAIL   "change N": the N-th change fails with EIO;
//                        "read N": the N-th read of a file's bytes fails with EIO;
//   DTM_TEST_DISK_TRACE  a file to write the changes made into, one a line, at exit.
// A sanitizer build needs ASAN_OPTIONS=verify_asan_link_order=0 beside it.
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "SimulatedDisk.h"

namespace {

struct PreloadedDisk {
    std::optional<testdisk::SimulatedDisk> disk;
    std::string traceFile;

    PreloadedDisk() {
        const char* root = std::getenv("DTM_TEST_DISK");
        if (root == nullptr || *root == '\0') return;
        disk.emplace(root);
        testdisk::Arm arm;
        std::size_t readAt = 0;
        if (const char* fail = std::getenv("DTM_TEST_DISK_FAIL"); fail != nullptr) {
            const std::string what(fail);
            const std::size_t space = what.find(' ');
            const std::size_t at = space == std::string::npos ? 0 : std::stoul(what.substr(space + 1));
            if (what.compare(0, space, "change") == 0) arm = {testdisk::End::fail, at, testdisk::Change::any, EIO};
            if (what.compare(0, space, "read") == 0) readAt = at;
        }
        disk->install(arm);
        if (readAt != 0) disk->failReads(testdisk::Read::bytes, readAt, EIO);
        if (const char* trace = std::getenv("DTM_TEST_DISK_TRACE"); trace != nullptr) traceFile = trace;
    }
    ~PreloadedDisk() {
        if (!disk || traceFile.empty()) return;
        std::ofstream out(traceFile);
        for (const std::string& change : disk->trace()) out << change << "\n";
    }
    PreloadedDisk(const PreloadedDisk&) = delete;
    PreloadedDisk& operator=(const PreloadedDisk&) = delete;
};

PreloadedDisk preloaded;

}  // namespace
