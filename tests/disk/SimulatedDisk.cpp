/*
 * Puts the simulated disk between the registry and the real files: the disk* calls serve as the
 * registry's file layer, and an SQLite VFS wraps the default one for the database and its journal.
 * Both paths reach the one installed SimulatedDisk through g_disk, and only for paths at or below
 * its root. Each change is traced and counted by change(), which may end the process or make the
 * change fail. A change that goes through updates the model through created, madeFolder, synced,
 * syncedFolder and unlinked, and cutPower later rebuilds the files from that model. Syncs of
 * counted files are recorded, never made.
 */
#include "SimulatedDisk.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/registry_file_layer.h"

namespace testdisk {

namespace {

// Set by install() and cleared by uninstall(); while it is null, counted() is false for every
// path, so every call goes straight to the system or to SQLite's own VFS.
SimulatedDisk* g_disk = nullptr;  // the disk in place

std::string parentOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file an open file descriptor names.
std::string pathOf(int fd) {
    // The error lands in ec instead of being thrown, so an unresolvable descriptor gives an empty
    // path, which counts() never matches against the canonical root.
    std::error_code ec;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

// The name of a file SQLite reaches through its folder's descriptor
// (/proc/self/fd/N/NAME, as the registry names a file whose own name is
// longer than SQLite takes) in that folder; any other name as it is.
std::string realName(const char* name) {
    static const std::string kThroughFolder = "/proc/self/fd/";
    const std::string path = name != nullptr ? name : "";
    if (path.compare(0, kThroughFolder.size(), kThroughFolder) != 0) return path;
    // For "/proc/self/fd/7/reg.db", where descriptor 7 links to "/home/u/reg", this finds the
    // slash before "reg.db", and the result is "/home/u/reg/reg.db".
    const std::size_t slash = path.find('/', kThroughFolder.size());
    if (slash == std::string::npos) return path;
    std::error_code ec;
    // If the link cannot be read, the name stays in its /proc form.
    const fs::path folder = fs::read_symlink(path.substr(0, slash), ec);
    return ec ? path : folder.string() + path.substr(slash);
}

bool counted(const std::string& path) { return g_disk != nullptr && g_disk->counts(path); }
// A null path is never counted.
bool counted(const char* path) { return path != nullptr && counted(std::string(path)); }

// ---------------------------------------------------------------- the registry's own calls

int diskMkdir(const char* path, mode_t mode) {
    // Decided once before the mkdir, so the model is updated only for a change that was also
    // counted.
    const bool c = counted(path);
    // change() has already set errno to the armed error, so -1 answers as a failed mkdir would.
    if (c && g_disk->change(Change::mkdir, path)) return -1;
    const int rc = ::mkdir(path, mode);
    // The new folder reaches a power cut's result only once its parent's names are synced.
    if (rc == 0 && c) g_disk->madeFolder(path);
    return rc;
}

int diskChmod(const char* path, mode_t mode) {
    if (counted(path) && g_disk->change(Change::chmod, path)) return -1;
    return ::chmod(path, mode);
}

int diskCreate(const char* path, int flags, mode_t mode) {
    struct stat st {};
    // lstat fails when nothing is at the path, so opening an existing file counts no create and
    // keeps that file's identity.
    const bool creates = counted(path) && ::lstat(path, &st) != 0;
    if (creates && g_disk->change(Change::create, path)) return -1;
    const int fd = ::open(path, flags, mode);
    if (fd >= 0 && creates) g_disk->created(path);
    return fd;
}

int diskFchmod(int fd, mode_t mode) {
    // The descriptor is mapped back to its name, so an fchmod is counted and traced under the same
    // path as a chmod.
    const std::string path = pathOf(fd);
    if (counted(path.c_str()) && g_disk->change(Change::chmod, path)) return -1;
    return ::fchmod(fd, mode);
}

// Syncs are kept in the model, not made.
int diskFsync(int fd) {
    // The fsync itself is not made; synced() records the file's current bytes as what survives a
    // power cut.
    const std::string path = pathOf(fd);
    if (!counted(path.c_str())) return ::fsync(fd);
    if (g_disk->change(Change::sync, path)) return -1;
    g_disk->synced(path);
    return 0;
}

int diskSyncFolder(const char* path) {
    // Folders outside the root go to the system layer's own folder sync.
    if (!counted(path)) return platform::systemRegistryFileLayer().syncFolder(path);
    if (g_disk->change(Change::syncFolder, path)) return -1;
    g_disk->syncedFolder(path);
    return 0;
}

// ---------------------------------------------------------------- SQLite's calls

constexpr const char* kVfsName = "dtm-simulated-disk";

// pAppData holds the VFS that was SQLite's default at registration.
sqlite3_vfs* realVfs(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

// SQLite allocates szOsFile bytes per open file: this struct, then the underlying VFS's file. base
// comes first, so SQLite's sqlite3_file pointer can be cast to a DiskFile.
struct DiskFile {
    sqlite3_file base;
    sqlite3_file* real;  // SQLite's own file, right after this one
    char* path;          // malloc'd
    bool syncsFolder;    // a journal made by the open: its first sync syncs its folder too
};

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<DiskFile*>(file)->real; }
const char* pathOf(sqlite3_file* file) { return reinterpret_cast<DiskFile*>(file)->path; }

int fileClose(sqlite3_file* file) {
    auto* f = reinterpret_cast<DiskFile*>(file);
    const int rc = f->real->pMethods->xClose(f->real);
    std::free(f->path);
    f->path = nullptr;
    return rc;
}

// A read that fails answers as SQLite's own: EIO, ENXIO and ERANGE as a
// damaged file system, any other error as a failed read.
int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    // readFails() sets errno to the armed error; with DTM_TEST_DISK_FAIL "read 2" and EIO, the
    // second read of counted bytes answers SQLITE_IOERR_CORRUPTFS.
    if (counted(pathOf(file)) && g_disk->readFails(Read::bytes)) {
        return errno == EIO || errno == ENXIO || errno == ERANGE ? SQLITE_IOERR_CORRUPTFS : SQLITE_IOERR_READ;
    }
    return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}

int fileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (counted(pathOf(file)) && g_disk->change(Change::write, pathOf(file))) {
        // As SQLite's own: a full disk without the system's error, others with it.
        return errno == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    }
    return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}

int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    // A failing truncate always answers SQLITE_IOERR_TRUNCATE, whatever errno holds.
    if (counted(pathOf(file)) && g_disk->change(Change::truncate, pathOf(file))) return SQLITE_IOERR_TRUNCATE;
    return real(file)->pMethods->xTruncate(real(file), size);
}

int fileSync(sqlite3_file* file, int flags) {
    auto* f = reinterpret_cast<DiskFile*>(file);
    // Uncounted files sync for real through SQLite's own VFS.
    if (!counted(f->path)) return f->real->pMethods->xSync(f->real, flags);
    if (g_disk->change(Change::sync, f->path)) return SQLITE_IOERR_FSYNC;
    g_disk->synced(f->path);
    // The folder sync that comes with a new journal's first sync is recorded, not counted as a
    // change of its own. The flag is then cleared, so later syncs leave the folder's names alone.
    if (f->syncsFolder) {
        g_disk->syncedFolder(parentOf(f->path));
        f->syncsFolder = false;
    }
    return SQLITE_OK;
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    // Size and lock reads fail only when failReads() armed that kind; the armed kind alone
    // advances the read count.
    if (counted(pathOf(file)) && g_disk->readFails(Read::size)) return SQLITE_IOERR_FSTAT;
    return real(file)->pMethods->xFileSize(real(file), size);
}
int fileLock(sqlite3_file* file, int lock) {
    if (counted(pathOf(file)) && g_disk->readFails(Read::lock)) return SQLITE_IOERR_LOCK;
    return real(file)->pMethods->xLock(real(file), lock);
}
// Unlocks, reserved-lock checks and file controls pass straight through, never counted and never
// failed.
int fileUnlock(sqlite3_file* file, int lock) { return real(file)->pMethods->xUnlock(real(file), lock); }
int fileCheckReservedLock(sqlite3_file* file, int* out) {
    return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int fileControl(sqlite3_file* file, int op, void* arg) {
    return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int fileSectorSize(sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); }
int fileDeviceCharacteristics(sqlite3_file* file) {
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

// Version 1: no shared memory and no memory mapping, which the registry's
// rollback journal does not use.
const sqlite3_io_methods kFileMethods = {
    1,        fileClose, fileRead,        fileWrite,         fileTruncate,       fileSync,
    fileSize, fileLock,  fileUnlock,      fileCheckReservedLock, fileControl, fileSectorSize,
    fileDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int vfsOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<DiskFile*>(file);
    // Clearing pMethods first means that a failed open leaves SQLite no xClose to call on this
    // file.
    f->base.pMethods = nullptr;
    // The underlying file sits right after this struct, in the space that registerVfs adds to
    // szOsFile.
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->path = nullptr;
    const std::string path = realName(name);
    struct stat st {};
    // Counted as a create only with SQLITE_OPEN_CREATE and nothing yet at the name; the lstat uses
    // the name as given, since the kernel resolves the /proc form itself.
    const bool creates = counted(path) && (flags & SQLITE_OPEN_CREATE) != 0 && ::lstat(name, &st) != 0;
    if (creates && g_disk->change(Change::create, path)) return SQLITE_CANTOPEN;
    f->path = strdup(path.c_str());
    // If strdup fails, pMethods is still null, so nothing is left open.
    if (f->path == nullptr) return SQLITE_NOMEM;
    const int rc = realVfs(vfs)->xOpen(realVfs(vfs), name, f->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        std::free(f->path);
        f->path = nullptr;
        return rc;
    }
    if (creates) g_disk->created(path);
    // Set for a journal or WAL opened with SQLITE_OPEN_CREATE, whether or not the file already
    // existed.
    f->syncsFolder = (flags & SQLITE_OPEN_CREATE) != 0 &&
                     (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL)) != 0;
    f->base.pMethods = &kFileMethods;
    return SQLITE_OK;
}

// The unlink and the sync of its folder are two changes.
int vfsDelete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    const std::string path = realName(name);
    if (!counted(path)) return realVfs(vfs)->xDelete(realVfs(vfs), name, syncFolder);
    if (g_disk->change(Change::unlink, path)) return SQLITE_IOERR_DELETE;
    const int rc = realVfs(vfs)->xDelete(realVfs(vfs), name, 0);
    if (rc != SQLITE_OK) return rc;
    g_disk->unlinked(path);
    // If the folder-sync change fails after this point, the file is already gone and already
    // recorded as unlinked.
    if (syncFolder == 0) return SQLITE_OK;
    const std::string folder = parentOf(path);
    if (g_disk->change(Change::syncFolder, folder)) return SQLITE_IOERR_DIR_FSYNC;
    g_disk->syncedFolder(folder);
    return SQLITE_OK;
}

int vfsAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    return realVfs(vfs)->xAccess(realVfs(vfs), name, flags, out);
}
int vfsFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return realVfs(vfs)->xFullPathname(realVfs(vfs), name, size, out);
}
void* vfsDlOpen(sqlite3_vfs* vfs, const char* name) { return realVfs(vfs)->xDlOpen(realVfs(vfs), name); }
void vfsDlError(sqlite3_vfs* vfs, int size, char* out) { realVfs(vfs)->xDlError(realVfs(vfs), size, out); }
void (*vfsDlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void) {
    return realVfs(vfs)->xDlSym(realVfs(vfs), library, symbol);
}
void vfsDlClose(sqlite3_vfs* vfs, void* library) { realVfs(vfs)->xDlClose(realVfs(vfs), library); }
int vfsRandomness(sqlite3_vfs* vfs, int size, char* out) {
    return realVfs(vfs)->xRandomness(realVfs(vfs), size, out);
}
int vfsSleep(sqlite3_vfs* vfs, int microseconds) { return realVfs(vfs)->xSleep(realVfs(vfs), microseconds); }
int vfsCurrentTime(sqlite3_vfs* vfs, double* out) { return realVfs(vfs)->xCurrentTime(realVfs(vfs), out); }
int vfsGetLastError(sqlite3_vfs* vfs, int size, char* out) {
    return realVfs(vfs)->xGetLastError(realVfs(vfs), size, out);
}
int vfsCurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    return realVfs(vfs)->xCurrentTimeInt64(realVfs(vfs), out);
}

// Registered once, over the VFS that is SQLite's default then.
void registerVfs() {
    // A later SimulatedDisk finds the name and keeps the first registration, along with the
    // default VFS it wraps.
    if (sqlite3_vfs_find(kVfsName) != nullptr) return;
    sqlite3_vfs* underlying = sqlite3_vfs_find(nullptr);
    if (underlying == nullptr) throw std::runtime_error("SQLite has no default VFS");
    // Static because SQLite keeps the pointer for as long as the VFS stays registered.
    static sqlite3_vfs vfs{};
    // Version 2 covers the fields up to xCurrentTimeInt64, so SQLite reads no later fields.
    vfs.iVersion = 2;
    vfs.szOsFile = static_cast<int>(sizeof(DiskFile)) + underlying->szOsFile;
    vfs.mxPathname = underlying->mxPathname;
    vfs.zName = kVfsName;
    vfs.pAppData = underlying;
    vfs.xOpen = vfsOpen;
    vfs.xDelete = vfsDelete;
    vfs.xAccess = vfsAccess;
    vfs.xFullPathname = vfsFullPathname;
    vfs.xDlOpen = vfsDlOpen;
    vfs.xDlError = vfsDlError;
    vfs.xDlSym = vfsDlSym;
    vfs.xDlClose = vfsDlClose;
    vfs.xRandomness = vfsRandomness;
    vfs.xSleep = vfsSleep;
    vfs.xCurrentTime = vfsCurrentTime;
    vfs.xGetLastError = vfsGetLastError;
    vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    // Registered without becoming the default, so SQLite uses it only when it is asked for by
    // name, as kDiskLayer names it.
    if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK) throw std::runtime_error("cannot register the simulated disk");
}

// Time and pausing come unchanged from the system layer; only the file calls and the VFS name are
// the disk's.
const platform::RegistryFileLayer kDiskLayer{kVfsName,   diskMkdir,      diskChmod,
                                             diskCreate, diskFchmod,     diskFsync,
                                             diskSyncFolder, platform::systemRegistryFileLayer().now,
                                             platform::systemRegistryFileLayer().pause};

}  // namespace

// These strings begin each trace line; Change::syncFolder, for example, reads "sync-folder".
const char* changeName(Change change) {
    switch (change) {
        case Change::any: return "any";
        case Change::mkdir: return "mkdir";
        case Change::chmod: return "chmod";
        case Change::create: return "create";
        case Change::write: return "write";
        case Change::truncate: return "truncate";
        case Change::sync: return "sync";
        case Change::syncFolder: return "sync-folder";
        case Change::unlink: return "unlink";
    }
    return "?";
}

// The root is canonical so that counts() can compare it with resolved names from /proc;
// fs::canonical throws if the root does not exist.
SimulatedDisk::SimulatedDisk(const fs::path& root) : m_root(fs::canonical(root)) { registerVfs(); }

SimulatedDisk::~SimulatedDisk() { uninstall(); }

void SimulatedDisk::install(const Arm& arm) {
    // settle() runs first, so the model starts from the files as they are now, all taken as
    // synced.
    settle();
    m_arm = arm;
    m_seen = 0;
    m_trace.clear();
    m_failed.clear();
    m_reads = {};
    m_readsSeen = 0;
    g_disk = this;
    platform::setRegistryFileLayer(&kDiskLayer);
}

void SimulatedDisk::uninstall() {
    // Only the disk in place can uninstall itself, so destroying some other disk leaves the
    // installed one alone.
    if (g_disk != this) return;
    platform::setRegistryFileLayer(nullptr);
    g_disk = nullptr;
}

// With root "/t/reg", both "/t/reg" and "/t/reg/db" count, but "/t/registry" does not, because the
// next character must be '/'.
bool SimulatedDisk::counts(const std::string& path) const {
    const std::string root = m_root.string();
    return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                            path[root.size()] == '/');
}

bool SimulatedDisk::change(Change kind, const std::string& path) {
    // Traced before the decision, so a failing change shows in the trace as well.
    m_trace.push_back(std::string(changeName(kind)) + " " + path);
    // Through short-circuiting, m_seen grows only for changes of the armed kind; with Arm{fail, 3,
    // write}, the third write fails and other changes do not advance the count.
    if (m_arm.end == End::none || (m_arm.kind != Change::any && m_arm.kind != kind) || ++m_seen != m_arm.at) {
        return false;
    }
    switch (m_arm.end) {
        case End::kill:
            // _exit runs no destructors or atexit handlers, so the files stay exactly as they are.
            _exit(kKilled);
        case End::powerCut:
            cutPower();
            _exit(kPowerCut);
        case End::fail:
            // Disarmed, so at most one change fails per install().
            m_arm.end = End::none;
            m_failed = m_trace.back();
            // With breaks set, every bytes read from the next one on fails with the same error.
            if (m_arm.breaks) failReads(Read::bytes, 1, m_arm.error, true);
            errno = m_arm.error;
            return true;
        case End::none:
            break;
    }
    return false;
}

void SimulatedDisk::failReads(Read what, std::size_t at, int error, bool onward) {
    // Replaces any earlier read arm, and the read count starts again.
    m_reads = {what, at, error, onward};
    m_readsSeen = 0;
}

bool SimulatedDisk::readFails(Read what) {
    if (m_reads.at == 0 || m_reads.what != what) return false;
    ++m_readsSeen;
    // With at 2, reads 1 and 3 on pass and read 2 fails; with onward set, read 2 and every read
    // after it fail.
    if (m_readsSeen < m_reads.at || (m_readsSeen > m_reads.at && !m_reads.onward)) return false;
    errno = m_reads.error;
    return true;
}

// Each create gets a fresh identity, so a file re-created at the same path never inherits the old
// file's synced bytes.
void SimulatedDisk::created(const std::string& path) { m_files[path] = m_nextFile++; }

void SimulatedDisk::madeFolder(const std::string& path) { m_folders.insert(path); }

// Only files the model knows, created since settle() or present at it, keep synced bytes.
void SimulatedDisk::synced(const std::string& path) {
    const auto it = m_files.find(path);
    if (it != m_files.end()) m_syncedContent[it->second] = readAll(path);
}

// Replaces the folder's snapshot with the files and subfolders the model now has directly in it.
void SimulatedDisk::syncedFolder(const std::string& folder) {
    std::map<std::string, Entry> names;
    for (const auto& [path, file] : m_files) {
        if (parentOf(path) == folder) names[fs::path(path).filename().string()] = Entry{false, file};
    }
    for (const std::string& path : m_folders) {
        if (path != folder && parentOf(path) == folder) names[fs::path(path).filename().string()] = Entry{true, 0};
    }
    m_syncedNames[folder] = std::move(names);
}

// Only the current view changes: the folder's synced snapshot keeps the name until that folder is
// synced again.
void SimulatedDisk::unlinked(const std::string& path) { m_files.erase(path); }

void SimulatedDisk::settle() {
    m_files.clear();
    m_folders.clear();
    m_syncedContent.clear();
    m_syncedNames.clear();
    m_folders.insert(m_root.string());
    for (const auto& entry : fs::recursive_directory_iterator(m_root)) {
        const std::string path = entry.path().string();
        if (entry.is_directory()) {
            m_folders.insert(path);
        } else {
            // m_nextFile is never reset, so identities from earlier installs are not reused.
            m_files[path] = m_nextFile;
            m_syncedContent[m_nextFile++] = readAll(path);
        }
    }
    for (const std::string& folder : m_folders) syncedFolder(folder);
}

void SimulatedDisk::cutPower() {
    // Everything below the root is removed, then rebuilt from the root's synced names downward.
    for (const auto& entry : fs::directory_iterator(m_root)) fs::remove_all(entry.path());
    // Each folder as its names were synced, each file as it was synced.
    std::vector<std::string> folders{m_root.string()};
    while (!folders.empty()) {
        const std::string folder = folders.back();
        folders.pop_back();
        const auto names = m_syncedNames.find(folder);
        // A folder whose names were never synced stays empty.
        if (names == m_syncedNames.end()) continue;
        for (const auto& [name, entry] : names->second) {
            const std::string path = folder + "/" + name;
            if (entry.folder) {
                fs::create_directory(path);
                ::chmod(path.c_str(), 0700);
                folders.push_back(path);
                continue;
            }
            const auto content = m_syncedContent.find(entry.file);
            // A file named in its folder's snapshot but never synced comes back empty.
            std::ofstream(path, std::ios::binary) << (content != m_syncedContent.end() ? content->second : "");
            ::chmod(path.c_str(), 0600);
        }
    }
}

}  // namespace testdisk
