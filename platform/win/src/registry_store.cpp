#include "registry_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/registry_file_layer.h"
#include "registry_location.h"
#include "registry_vfs.h"

namespace registry_internal {

using namespace platform;

std::string fold(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

namespace {

// Orders folded paths so that a key comes right before its subkeys: the
// separator sorts below every other byte.
struct TreeOrder {
  static int rank(char c) { return c == '\\' ? 0 : static_cast<unsigned char>(c) + 1; }
  bool operator()(const std::string& a, const std::string& b) const {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
      const int ra = rank(a[i]);
      const int rb = rank(b[i]);
      if (ra != rb) return ra < rb;
    }
    return a.size() < b.size();
  }
};

// SQLite allocates with malloc, not with operator new: its own failures to
// get memory come back as SQLITE_NOMEM.

// Marks a database as a registry (the bytes "DTMR"), and its layout.
constexpr int kApplicationId = 0x44544D52;
constexpr int kLayoutVersion = 1;

constexpr const char* kLayout =
    "CREATE TABLE registry_key("
    "  folded BLOB PRIMARY KEY,"  // the path below the root, ASCII letters in lower case
    "  path BLOB NOT NULL"        // the path, each name as created
    ") WITHOUT ROWID;"
    "CREATE TABLE registry_value("
    "  id INTEGER PRIMARY KEY,"  // a new value gets the highest: the order of first setting
    "  key BLOB NOT NULL,"       // the folded path of its key
    "  folded BLOB NOT NULL,"
    "  name BLOB NOT NULL,"
    "  type INTEGER NOT NULL,"
    "  data BLOB NOT NULL,"
    "  UNIQUE(key, folded));";

LONG codeFor(int rc) {
  if (rc == SQLITE_CANTOPEN_SYMLINK) return ERROR_ACCESS_DENIED;
  switch (rc & 0xFF) {
    case SQLITE_NOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return ERROR_BADDB;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return ERROR_ACCESS_DENIED;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      return codeForErrno(lastSystemError());
    default:
      return ERROR_REGISTRY_IO_FAILED;
  }
}

// What an I/O error of SQLite's was doing, by its extended code: reading the
// file (its pages, its size, whether a journal is there), changing the file
// or its journal, or taking or giving up a lock on it.
const char* whatFailed(int rc) {
  switch (rc) {
    case SQLITE_IOERR_READ:
    case SQLITE_IOERR_SHORT_READ:
    case SQLITE_IOERR_CORRUPTFS:  // a read that failed with EIO, ENXIO or ERANGE
    case SQLITE_IOERR_DATA:
    case SQLITE_IOERR_FSTAT:
    case SQLITE_IOERR_ACCESS:
    case SQLITE_IOERR_SEEK:
    case SQLITE_IOERR_MMAP:
    case SQLITE_IOERR_RDLOCK:
    case SQLITE_IOERR_CHECKRESERVEDLOCK:
      return "cannot read the registry file ";
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_DIR_FSYNC:
    case SQLITE_IOERR_TRUNCATE:
    case SQLITE_IOERR_DELETE:
    case SQLITE_IOERR_DELETE_NOENT:
    case SQLITE_IOERR_BEGIN_ATOMIC:
    case SQLITE_IOERR_COMMIT_ATOMIC:
    case SQLITE_IOERR_ROLLBACK_ATOMIC:
      return "cannot write the registry file ";
    case SQLITE_IOERR_LOCK:
    case SQLITE_IOERR_UNLOCK:
    case SQLITE_IOERR_BLOCKED:
      return "cannot lock the registry file ";
    default:
      return "cannot use the registry file ";
  }
}

// SQLite's busy handler: waits a little and tries again until the call's
// deadline. (SQLite's own timeout backs off to 100 ms sleeps, which makes a
// burst of short transactions from several processes crawl.)
int waitWhileBusy(void* deadline, int /*tries*/) {
  const RegistryFileLayer& layer = registryFileLayer();
  if (layer.now() >= *static_cast<const std::chrono::steady_clock::time_point*>(deadline)) return 0;
  layer.pause(kBusyPoll);
  return 1;
}

}  // namespace

class Statement {
 public:
  Statement(const Transaction& t, const char* sql) : t_(t) {
    clearSystemError();
    const int rc = sqlite3_prepare_v2(t.db_, sql, -1, &statement_, nullptr);
    if (rc != SQLITE_OK) throw t.failure(rc);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  Statement& bind(int index, std::string_view bytes) {
    // A null pointer would store NULL: an empty blob needs a real one.
    static const char kNothing = 0;
    check(sqlite3_bind_blob64(statement_, index, bytes.empty() ? &kNothing : bytes.data(), bytes.size(),
                              SQLITE_TRANSIENT));
    return *this;
  }
  Statement& bind(int index, std::int64_t number) {
    check(sqlite3_bind_int64(statement_, index, number));
    return *this;
  }

  // True while there is a row to read.
  bool step() {
    clearSystemError();
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw t_.failure(rc);
  }

  std::string bytes(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data != nullptr ? std::string(data, static_cast<std::size_t>(size)) : std::string();
  }
  std::int64_t number(int column) const { return sqlite3_column_int64(statement_, column); }

 private:
  void check(int rc) const {
    if (rc != SQLITE_OK) throw t_.failure(rc);
  }

  const Transaction& t_;
  sqlite3_stmt* statement_ = nullptr;
};

Transaction::Transaction(std::string path, Access access, bool scope)
    : path_(std::move(path)),
      writing_(scope || access != Access::read),
      deadline_(registryFileLayer().now() + kBusyTimeout) {
  open(access);
}

Transaction::~Transaction() { close(); }

void Transaction::commit() {
  if (db_ == nullptr || empty_) return;
  clearSystemError();
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
  const int rc = sqlite3_extended_errcode(db_);
  Failure failed = failure(rc);
  // A transaction that reads only has nothing to look for; one still open
  // (the lock to write was not to be had) wrote nothing, and its end rolls
  // it back.
  if (!writing_ || sqlite3_get_autocommit(db_) == 0) throw failed;
  throw afterFailedCommit(std::move(failed), causeOf(rc));
}

// After a commit that failed and ended the transaction: SQLite has rolled
// back what it could, and the change is in the file only if the commit got
// past its commit point, the deletion of the journal. A fresh read of the
// file rolls back a journal left behind, as every reader does, and then
// tells which holds: a file whose change counter moved on and that holds
// every change of this transaction has it; otherwise it has not.
Failure Transaction::afterFailedCommit(Failure failed, const std::string& cause) {
  close();
  try {
    Transaction now(path_, Access::read, false);
    if (now.changeCounter() == counterBefore_ || !now.holdsTheChangesOf(*this)) return failed;
  } catch (const Failure& unreadable) {
    // A journal left behind is rolled back before anyone reads the file.
    struct stat st {};
    if (lookAtJournal(file_, st)) return failed;
    try {
      failed.message += "; whether the change was made cannot be told, since the file cannot be read back: " +
                        unreadable.message;
    } catch (...) {  // no memory to say more
    }
    return failed;
  } catch (...) {  // no memory to look
    return failed;
  }
  try {
    return Failure(ERROR_CHANGE_NOT_CONFIRMED,
                   "the change is in the registry file " + path_ + ", but the disk did not confirm that it was saved (" +
                       cause + "): a power loss may still undo it; once the disk works, make the change again");
  } catch (...) {  // no memory to say so
    return Failure(ERROR_CHANGE_NOT_CONFIRMED);
  }
}

// The file's change counter, which every commit that changes the file moves
// on (bytes 24 to 27 of its header, most significant first); 0 for an empty
// file or none.
std::uint32_t Transaction::changeCounter() {
  if (db_ == nullptr) return 0;
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
      file->pMethods == nullptr) {
    throw failure(SQLITE_IOERR_READ);
  }
  unsigned char bytes[4] = {};
  clearSystemError();
  const int rc = file->pMethods->xRead(file, bytes, sizeof bytes, 24);
  if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) throw failure(rc);  // a short read fills with zeros
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// Whether this transaction's file holds what `other` changed: each key it
// added or deleted there or not, each value it set with its type and data.
bool Transaction::holdsTheChangesOf(const Transaction& other) {
  for (const auto& [folded, there] : other.changedKeys_) {
    if (keyPath(folded).has_value() != there) return false;
  }
  for (const auto& [where, set] : other.changedValues_) {
    const std::optional<StoredValue> found = value(where.first, where.second);
    if (!found || found->type != set.type || found->data != set.data) return false;
  }
  return true;
}

void Transaction::allowCreate() {
  if (db_ != nullptr) {
    if (empty_) makeLayout();  // under the write lock since the start
    empty_ = false;
    return;
  }
  empty_ = false;
  if (open(Access::create) || !hasKeys()) return;
  close();
  throw Failure(ERROR_TRANSACTIONAL_CONFLICT, "another process made the registry file " + path_ +
                                                  " while this transaction used it as missing; try again");
}

void Transaction::renewDeadline() { deadline_ = registryFileLayer().now() + kBusyTimeout; }

std::optional<std::string> Transaction::keyPath(const std::string& folded) {
  if (empty_) return std::nullopt;
  Statement s(*this, "SELECT path FROM registry_key WHERE folded = ?1");
  s.bind(1, folded);
  if (!s.step()) return std::nullopt;
  return s.bytes(0);
}

bool Transaction::addKey(const std::string& path) {
  Statement s(*this, "INSERT INTO registry_key(folded, path) VALUES(?1, ?2) ON CONFLICT DO NOTHING");
  const std::string folded = fold(path);
  s.bind(1, folded).bind(2, path).step();
  if (sqlite3_changes(db_) == 0) return false;
  changedKeys_[folded] = true;
  return true;
}

bool Transaction::hasSubkeys(const std::string& folded) {
  // The subkeys' folded paths are those from folded + '\' up to, not
  // including, folded + ']', the byte after the backslash.
  Statement s(*this, "SELECT 1 FROM registry_key WHERE folded > ?1 AND folded < ?2 LIMIT 1");
  s.bind(1, folded + '\\').bind(2, folded + ']');
  return s.step();
}

void Transaction::deleteKey(const std::string& folded) {
  Statement values(*this, "DELETE FROM registry_value WHERE key = ?1");
  values.bind(1, folded).step();
  Statement key(*this, "DELETE FROM registry_key WHERE folded = ?1");
  key.bind(1, folded).step();
  changedKeys_[folded] = false;
  std::erase_if(changedValues_, [&](const auto& entry) { return entry.first.first == folded; });
}

std::optional<StoredValue> Transaction::value(const std::string& keyFolded, std::string_view name) {
  if (empty_) return std::nullopt;
  Statement s(*this, "SELECT name, type, data FROM registry_value WHERE key = ?1 AND folded = ?2");
  s.bind(1, keyFolded).bind(2, fold(name));
  if (!s.step()) return std::nullopt;
  return StoredValue{s.bytes(0), static_cast<DWORD>(s.number(1)), s.bytes(2)};
}

void Transaction::setValue(const std::string& keyFolded, std::string_view name, DWORD type, std::string_view data) {
  Statement s(*this,
              "INSERT INTO registry_value(key, folded, name, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
              "ON CONFLICT(key, folded) DO UPDATE SET type = excluded.type, data = excluded.data");
  std::string folded = fold(name);
  s.bind(1, keyFolded).bind(2, folded).bind(3, name).bind(4, std::int64_t{type}).bind(5, data).step();
  changedValues_[{keyFolded, std::move(folded)}] = ValueSet{type, std::string(data)};
}

bool Transaction::hasKeys() {
  if (empty_) return false;
  Statement s(*this, "SELECT 1 FROM registry_key LIMIT 1");
  return s.step();
}

std::vector<RegistryKey> Transaction::snapshot() {
  std::vector<RegistryKey> keys;
  if (empty_) return keys;
  std::vector<std::pair<std::string, RegistryKey>> byFolded;
  Statement k(*this, "SELECT folded, path FROM registry_key");
  while (k.step()) byFolded.emplace_back(k.bytes(0), RegistryKey{k.bytes(1), {}});
  std::sort(byFolded.begin(), byFolded.end(),
            [](const auto& a, const auto& b) { return TreeOrder()(a.first, b.first); });

  Statement v(*this, "SELECT key, name, type, data FROM registry_value ORDER BY id");
  while (v.step()) {
    const std::string key = v.bytes(0);
    const auto it = std::lower_bound(
        byFolded.begin(), byFolded.end(), key,
        [](const auto& entry, const std::string& folded) { return TreeOrder()(entry.first, folded); });
    if (it == byFolded.end() || it->first != key) damaged("a value belongs to the key " + key + ", which does not exist");
    const std::string data = v.bytes(3);
    it->second.values.push_back(RegistryValue{v.bytes(1), static_cast<DWORD>(v.number(2)),
                                              std::vector<unsigned char>(data.begin(), data.end())});
  }
  keys.reserve(byFolded.size());
  for (auto& entry : byFolded) keys.push_back(std::move(entry.second));
  return keys;
}

Failure Transaction::failure(int rc) const {
  const LONG code = codeFor(rc);
  const std::string seconds = std::to_string(kBusyTimeout.count());
  switch (rc & 0xFF) {
    case SQLITE_NOMEM:
      return Failure(code, "out of memory");
    case SQLITE_BUSY:
      return Failure(code, "the registry file " + path_ + " is in use by another process (waited " + seconds +
                               " s); try again when it is done");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return Failure(code, "not a registry file, or a damaged one: " + path_ +
                               "; restore it from a copy, or move it away and register the modules again");
    case SQLITE_FULL:
      // SQLite reports a full file system, and a file that may grow no more,
      // without the system's error.
      return Failure(code, "cannot write the registry file " + path_ + ": " + errnoText(ENOSPC));
    case SQLITE_READONLY:
      if (rc == SQLITE_READONLY_ROLLBACK) {
        return Failure(code, "cannot read the registry file " + path_ +
                                 ": a change was left unfinished in its journal, and rolling it back needs writing "
                                 "the file: " +
                                 readOnlyCause());
      }
      return Failure(code, "cannot write the registry file " + path_ + ": " + readOnlyCause());
    case SQLITE_CANTOPEN:
      return Failure(code, "cannot open the registry file " + path_ + ": " + causeOf(rc));
    case SQLITE_IOERR:
      return Failure(code, whatFailed(rc) + path_ + ": " + causeOf(rc));
    default:
      return Failure(code, "cannot use the registry file " + path_ + ": " + sqlite3_errstr(rc));
  }
}

// The cause of SQLite's result `rc`: the error of the system call that failed
// in the operation, as the VFS kept it (SQLite's own record of it is lost on
// some paths, and may be left over from an earlier call); else SQLite's text.
std::string Transaction::causeOf(int rc) const {
  if ((rc & 0xFF) == SQLITE_FULL) return errnoText(ENOSPC);
  const int e = lastSystemError();
  return e != 0 ? errnoText(e) : sqlite3_errstr(rc);
}

// Why SQLite could open the file only for reading: the system's answer to
// writing the file, or to writing in its folder (for the journal).
std::string Transaction::readOnlyCause() const {
  if (::faccessat(AT_FDCWD, file_.c_str(), W_OK, AT_EACCESS) != 0) return errnoText(errno);
  if (::faccessat(AT_FDCWD, parentFolder(file_).c_str(), W_OK, AT_EACCESS) != 0) {
    return "its folder: " + errnoText(errno);
  }
  return "it is open for reading only";
}

// Opens the checked file and begins the transaction; true when it made the
// layout. A missing file, unless `access` creates it, leaves no connection:
// an empty registry.
bool Transaction::open(Access access) {
  file_ = checkedFile(path_, access == Access::create);
  if (file_.empty()) return openedNothing();

  // SQLite never makes the file (it is made above, with its mode), and
  // refuses a link that would have been put in its place meanwhile.
  const std::string name = nameForSqlite();
  clearSystemError();
  const char* vfs = registryVfs();
  const int rc = sqlite3_open_v2(name.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                                 vfs != nullptr ? vfs : registryFileLayer().vfs);
  if (rc != SQLITE_OK) {
    const int extended = db_ != nullptr ? sqlite3_extended_errcode(db_) : rc;
    Failure failed = failure(extended);
    close();
    // Gone since it was checked, as the registry's own look at it says:
    // missing, for a call that does not make it.
    struct stat st {};
    if (access != Access::create && (extended & 0xFF) == SQLITE_CANTOPEN && ::lstat(file_.c_str(), &st) != 0 &&
        errno == ENOENT) {
      return openedNothing();
    }
    if (extended == SQLITE_CANTOPEN_SYMLINK) {
      throw Failure(failed.code, "refusing the registry file " + path_ +
                                     ": it is a symbolic link; set DTM_REGISTRY_FILE to the real file");
    }
    throw failed;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_handler(db_, &waitWhileBusy, &deadline_);
  try {
    // The deletion of the journal that ends a transaction is synced into the
    // folder: a power loss cannot bring the journal back, which would roll
    // back a change reported done.
    execute("PRAGMA synchronous = EXTRA");
    execute(writing_ ? "BEGIN IMMEDIATE" : "BEGIN");
    const bool made = checkLayout(access == Access::create);
    // Under the write lock: no other commit moves the counter on until the
    // end of this transaction.
    if (writing_) counterBefore_ = changeCounter();
    return made;
  } catch (...) {
    close();  // no destructor runs for a constructor that throws
    throw;
  }
}

// The name SQLite opens the file by: its own, or, when that is longer than
// SQLite takes, the file in its folder reached through a descriptor of the
// folder, kept open until the connection closes.
std::string Transaction::nameForSqlite() {
  if (!tooLongForSqlite(file_)) return file_;
  closeFolder();
  folder_ = ::open(parentFolder(file_).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) {
    const int e = errno;
    throw Failure(codeForErrno(e), "cannot reach the registry folder " + parentFolder(path_) + ": " + errnoText(e));
  }
  // Through /proc/self/fd, which must show that very folder.
  const std::string name = nameInFolder(folder_, file_);
  struct stat viaProc {};
  struct stat direct {};
  if (::stat(parentFolder(name).c_str(), &viaProc) != 0 || ::fstat(folder_, &direct) != 0 ||
      viaProc.st_dev != direct.st_dev || viaProc.st_ino != direct.st_ino) {
    closeFolder();
    throw Failure(ERROR_REGISTRY_IO_FAILED,
                  "cannot open the registry file " + path_ + ": its name is longer than SQLite takes, and /proc, "
                  "through which such a file is opened in its folder, is not there; use a shorter name");
  }
  return name;
}

bool Transaction::openedNothing() {
  empty_ = true;
  return false;
}

void Transaction::execute(const char* sql) {
  clearSystemError();
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) throw failure(sqlite3_extended_errcode(db_));
}

std::int64_t Transaction::single(const char* sql) {
  Statement s(*this, sql);
  if (!s.step()) notARegistry();
  return s.number(0);
}

void Transaction::close() {
  if (db_ != nullptr) {
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  closeFolder();
}

void Transaction::closeFolder() {
  if (folder_ < 0) return;
  ::close(folder_);
  folder_ = -1;
}

// A registry carries its marks, and its keys form a tree; a database without
// any table is an empty registry (`create` gives it the layout); anything
// else is not a registry. True when it made the layout.
bool Transaction::checkLayout(bool create) {
  const std::int64_t id = single("PRAGMA application_id");
  if (id == kApplicationId) {
    if (single("PRAGMA user_version") != kLayoutVersion) notARegistry();
    checkTree();
    return false;
  }
  if (id != 0 || single("SELECT count(*) FROM sqlite_master") != 0) notARegistry();
  if (!create) {
    empty_ = true;
    return false;
  }
  makeLayout();
  return true;
}

// The keys must form a tree: every key below the top has its parent key,
// every value its key. One pass over the keys and over the keys of the
// values, both in the order of their indexes.
void Transaction::checkTree() {
  std::vector<std::string> keys;  // folded, in byte order
  Statement k(*this, "SELECT folded FROM registry_key ORDER BY folded");
  while (k.step()) keys.push_back(k.bytes(0));
  const auto stored = [&](std::string_view folded) { return std::binary_search(keys.begin(), keys.end(), folded); };
  for (const std::string& key : keys) {
    const std::size_t slash = key.rfind('\\');
    if (slash != std::string::npos && !stored(std::string_view(key).substr(0, slash))) {
      Statement path(*this, "SELECT path FROM registry_key WHERE folded = ?1");
      path.bind(1, key);
      damaged("the key " + (path.step() ? path.bytes(0) : key) + " has no parent key");
    }
  }
  Statement v(*this, "SELECT DISTINCT key FROM registry_value ORDER BY key");
  while (v.step()) {
    const std::string key = v.bytes(0);
    if (!stored(key)) damaged("a value belongs to the key " + key + ", which does not exist");
  }
}

void Transaction::damaged(const std::string& what) const {
  throw Failure(ERROR_BADDB, "the registry file " + path_ + " is damaged: " + what +
                                 "; restore the file from a copy, or move it away and register the modules again");
}

void Transaction::notARegistry() const { throw failure(SQLITE_NOTADB); }

void Transaction::makeLayout() {
  execute(kLayout);
  execute(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
  execute(("PRAGMA user_version = " + std::to_string(kLayoutVersion)).c_str());
}

}  // namespace registry_internal
