#include "registry_vfs.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/registry_file_layer.h"

namespace registry_internal {

namespace {

constexpr const char* kName = "dtm-registry";
constexpr const char kJournalSuffix[] = "-journal";

thread_local constinit int systemError = 0;

// Passes a call on with errno cleared, and keeps errno when the call failed:
// SQLite's own VFS leaves the failed system call's error there, and only a
// system call that failed in this call can have put one there.
template <class Call>
int passed(Call&& call) {
  errno = 0;
  const int rc = call();
  if ((rc & 0xFF) != SQLITE_OK && (rc & 0xFF) != SQLITE_BUSY && errno != 0) systemError = errno;
  return rc;
}

// The VFS below: the file layer's, or SQLite's own if that one is gone.
sqlite3_vfs* below() {
  sqlite3_vfs* vfs = sqlite3_vfs_find(platform::registryFileLayer().vfs);
  return vfs != nullptr ? vfs : sqlite3_vfs_find(nullptr);
}

struct File {
  sqlite3_file base;
  sqlite3_file* real;  // the file of the VFS below, sqlite3_malloc'd
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
const sqlite3_io_methods& methods(sqlite3_file* f) { return *real(f)->pMethods; }

int fileClose(sqlite3_file* f) {
  const int rc = passed([&] { return methods(f).xClose(real(f)); });
  sqlite3_free(real(f));
  return rc;
}
int fileRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return passed([&] { return methods(f).xRead(real(f), buffer, amount, offset); });
}
int fileWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  return passed([&] { return methods(f).xWrite(real(f), buffer, amount, offset); });
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
  return passed([&] { return methods(f).xTruncate(real(f), size); });
}
int fileSync(sqlite3_file* f, int flags) { return passed([&] { return methods(f).xSync(real(f), flags); }); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) {
  return passed([&] { return methods(f).xFileSize(real(f), size); });
}
int fileLock(sqlite3_file* f, int lock) { return passed([&] { return methods(f).xLock(real(f), lock); }); }
int fileUnlock(sqlite3_file* f, int lock) { return passed([&] { return methods(f).xUnlock(real(f), lock); }); }
int fileCheckReservedLock(sqlite3_file* f, int* out) {
  return passed([&] { return methods(f).xCheckReservedLock(real(f), out); });
}
int fileControl(sqlite3_file* f, int op, void* arg) { return methods(f).xFileControl(real(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return methods(f).xSectorSize(real(f)); }
int fileDeviceCharacteristics(sqlite3_file* f) { return methods(f).xDeviceCharacteristics(real(f)); }
int fileShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return passed([&] { return methods(f).xShmMap(real(f), page, size, extend, out); });
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return passed([&] { return methods(f).xShmLock(real(f), offset, n, flags); });
}
void fileShmBarrier(sqlite3_file* f) { methods(f).xShmBarrier(real(f)); }
int fileShmUnmap(sqlite3_file* f, int deleteFlag) {
  return passed([&] { return methods(f).xShmUnmap(real(f), deleteFlag); });
}
int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return passed([&] { return methods(f).xFetch(real(f), offset, amount, out); });
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
  return passed([&] { return methods(f).xUnfetch(real(f), offset, p); });
}

// A file offers what the file below offers: version 1, or with shared memory
// and memory mapping.
const sqlite3_io_methods kMethods[] = {
    {1, fileClose, fileRead, fileWrite, fileTruncate, fileSync, fileSize, fileLock, fileUnlock, fileCheckReservedLock,
     fileControl, fileSectorSize, fileDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {2, fileClose, fileRead, fileWrite, fileTruncate, fileSync, fileSize, fileLock, fileUnlock, fileCheckReservedLock,
     fileControl, fileSectorSize, fileDeviceCharacteristics, fileShmMap, fileShmLock, fileShmBarrier, fileShmUnmap,
     nullptr, nullptr},
    {3, fileClose, fileRead, fileWrite, fileTruncate, fileSync, fileSize, fileLock, fileUnlock, fileCheckReservedLock,
     fileControl, fileSectorSize, fileDeviceCharacteristics, fileShmMap, fileShmLock, fileShmBarrier, fileShmUnmap,
     fileFetch, fileUnfetch},
};

int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* f = reinterpret_cast<File*>(file);
  f->base.pMethods = nullptr;
  sqlite3_vfs* next = below();
  if (next == nullptr) return SQLITE_CANTOPEN;
  f->real = static_cast<sqlite3_file*>(sqlite3_malloc(next->szOsFile));
  if (f->real == nullptr) return SQLITE_NOMEM;
  f->real->pMethods = nullptr;
  const int rc = passed([&] { return next->xOpen(next, name, f->real, flags, outFlags); });
  if (rc != SQLITE_OK || f->real->pMethods == nullptr) {
    sqlite3_free(f->real);
    return rc != SQLITE_OK ? rc : SQLITE_CANTOPEN;
  }
  const int version = f->real->pMethods->iVersion;
  f->base.pMethods = &kMethods[version >= 3 ? 2 : version == 2 ? 1 : 0];
  return SQLITE_OK;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncFolder) {
  sqlite3_vfs* next = below();
  return passed([&] { return next->xDelete(next, name, syncFolder); });
}
int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  sqlite3_vfs* next = below();
  return passed([&] { return next->xAccess(next, name, flags, out); });
}

// An absolute name as it is (SQLite's own VFS would resolve every link on
// the way, /proc/self/fd's among them, into a name it may not take); one
// whose last part is a link is reported as such.
int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  if (name[0] != '/') {
    sqlite3_vfs* next = below();
    return passed([&] { return next->xFullPathname(next, name, size, out); });
  }
  const std::size_t length = std::strlen(name);
  if (length >= static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
  std::memcpy(out, name, length + 1);
  struct stat st {};
  return ::lstat(name, &st) == 0 && S_ISLNK(st.st_mode) ? SQLITE_OK_SYMLINK : SQLITE_OK;
}

void* vfsDlOpen(sqlite3_vfs*, const char* name) { return below()->xDlOpen(below(), name); }
void vfsDlError(sqlite3_vfs*, int size, char* out) { below()->xDlError(below(), size, out); }
void (*vfsDlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
  return below()->xDlSym(below(), library, symbol);
}
void vfsDlClose(sqlite3_vfs*, void* library) { below()->xDlClose(below(), library); }
int vfsRandomness(sqlite3_vfs*, int size, char* out) { return below()->xRandomness(below(), size, out); }
int vfsSleep(sqlite3_vfs*, int microseconds) { return below()->xSleep(below(), microseconds); }
int vfsCurrentTime(sqlite3_vfs*, double* out) { return below()->xCurrentTime(below(), out); }
int vfsGetLastError(sqlite3_vfs*, int size, char* out) { return below()->xGetLastError(below(), size, out); }
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return below()->xCurrentTimeInt64(below(), out); }

// The longest name SQLite's own VFS takes, which this one passes names on to.
int systemLongestName() noexcept {
  const sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
  return system != nullptr ? system->mxPathname : 0;
}

// Registered on first use (again after a failure) until the library is
// unloaded: SQLite must not keep a VFS whose code is gone.
class Registration {
 public:
  constexpr Registration() = default;
  ~Registration() {
    if (registered_) sqlite3_vfs_unregister(&vfs_);
  }
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;

  const char* name() noexcept {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!registered_) {
      if (const int longest = systemLongestName(); longest > 0) vfs_.mxPathname = longest;
      registered_ = sqlite3_vfs_register(&vfs_, 0) == SQLITE_OK;
    }
    return registered_ ? kName : nullptr;
  }

 private:
  std::mutex mutex_;
  sqlite3_vfs vfs_{2,          static_cast<int>(sizeof(File)), 512, nullptr, kName, nullptr, vfsOpen, vfsDelete,
                   vfsAccess,  vfsFullPathname, vfsDlOpen, vfsDlError, vfsDlSym, vfsDlClose, vfsRandomness, vfsSleep,
                   vfsCurrentTime, vfsGetLastError, vfsCurrentTimeInt64, nullptr, nullptr, nullptr};
  bool registered_ = false;
};

constinit Registration registration;

}  // namespace

const char* registryVfs() noexcept { return registration.name(); }

int lastSystemError() noexcept { return systemError; }

void clearSystemError() noexcept { systemError = 0; }

bool tooLongForSqlite(const std::string& file) noexcept {
  // SQLite opens a database only when its journal's name fits too.
  const int longest = systemLongestName();
  return longest <= 0 || file.size() + (sizeof kJournalSuffix - 1) > static_cast<std::size_t>(longest);
}

std::string nameInFolder(int folder, const std::string& file) {
  return "/proc/self/fd/" + std::to_string(folder) + file.substr(file.rfind('/'));
}

}  // namespace registry_internal
