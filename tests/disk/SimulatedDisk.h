#pragma once
// A file layer for the registry (see platform/registry_file_layer.h) over the
// real file system, as SQLite's crash tests do it: it counts the changes the
// registry makes below one folder, the root, and keeps what a power loss
// would leave of them: each file as of its last sync, each folder's names as
// of its last sync. At a chosen change it can end the process as a kill would
// (the files as they are), cut the power (the files as a power loss would
// leave them, then end the process), or make that change fail with an error
// number, as a full, broken or read-only disk would. Reads of the database
// and its journal (their bytes, their size, their locks) can be made to fail
// too, as a broken disk fails them.
//
// The database and its journal go through an SQLite VFS that passes every
// call on to SQLite's own, and models what that one does beyond the calls: a
// journal it creates is synced into its folder with its first sync; a call
// that fails answers as that one would. Syncs are not passed on: the model
// decides what lasts. A file that SQLite reaches through its folder's
// descriptor (/proc/self/fd/N/NAME) is counted under its real name.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testdisk {

namespace fs = std::filesystem;

// The changes counted.
enum class Change { any, mkdir, chmod, create, write, truncate, sync, syncFolder, unlink };

const char* changeName(Change change);

// What happens at the armed change.
enum class End {
    none,      // nothing: the changes are only counted
    kill,      // the process ends (_exit), the files as they are
    powerCut,  // the files become what a power loss leaves, then the process ends
    fail,      // the change fails with `error` (once) and the process goes on
};

struct Arm {
    End end = End::none;
    std::size_t at = 0;         // the at-th change of `kind` from now (1 for the next)
    Change kind = Change::any;  // of any kind, or of this one
    int error = 0;              // for End::fail
    bool breaks = false;        // for End::fail: and every read after it fails with `error` too
};

// What the database and its journal are read for: their bytes, their size,
// or a lock. Reads are no changes: they are neither counted nor traced, and
// fail only as armed with failReads().
enum class Read { bytes, size, lock };

// Exit statuses of a process ended at an armed change.
inline constexpr int kKilled = 97;
inline constexpr int kPowerCut = 98;

class SimulatedDisk {
public:
    // Models what is below `root` (an existing folder).
    explicit SimulatedDisk(const fs::path& root);
    ~SimulatedDisk();  // puts the system's layer back
    SimulatedDisk(const SimulatedDisk&) = delete;
    SimulatedDisk& operator=(const SimulatedDisk&) = delete;

    const fs::path& root() const { return m_root; }

    // Puts the disk in place as the registry's file layer, with the files
    // below the root as they are now taken as synced, the count at zero and
    // `arm` armed.
    void install(const Arm& arm = {});
    // Puts the system's layer back.
    void uninstall();

    // The changes made since install(), each as "kind path".
    const std::vector<std::string>& trace() const { return m_trace; }
    // The change that failed as armed since install(), as "kind path"; empty
    // when none did.
    const std::string& failed() const { return m_failed; }

    // Makes the files below the root what a power loss now would leave.
    void cutPower();

    // Makes reads of `what` fail with `error` (until install()): the at-th
    // from now (1 for the next), and with `onward` each one after it too.
    void failReads(Read what, std::size_t at, int error, bool onward = false);

    // For the layer's calls.
    bool counts(const std::string& path) const;
    // A read; true when it is to fail (errno is set).
    bool readFails(Read what);
    // Counts a change; true when it is to fail (errno is set).
    bool change(Change kind, const std::string& path);
    void created(const std::string& path);
    void madeFolder(const std::string& path);
    void synced(const std::string& path);
    void syncedFolder(const std::string& folder);
    void unlinked(const std::string& path);

private:
    struct Entry {
        bool folder = false;
        std::uint64_t file = 0;  // the file's identity, for a file
    };

    void settle();

    fs::path m_root;
    Arm m_arm;
    std::size_t m_seen = 0;  // changes of the armed kind so far
    std::vector<std::string> m_trace;
    std::string m_failed;
    struct ReadArm {
        Read what = Read::bytes;
        std::size_t at = 0;  // 0: none
        int error = 0;
        bool onward = false;
    } m_reads;
    std::size_t m_readsSeen = 0;
    std::uint64_t m_nextFile = 1;
    std::map<std::string, std::uint64_t> m_files;           // now: path -> file
    std::set<std::string> m_folders;                        // now
    std::map<std::uint64_t, std::string> m_syncedContent;   // file -> bytes at its last sync
    std::map<std::string, std::map<std::string, Entry>> m_syncedNames;  // folder -> names at its last sync
};

}  // namespace testdisk
