#include "platform/registry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/files.h"

namespace platform {

// An open key: the path below HKEY_LOCAL_MACHINE as stored ("" for the root)
// and the access it was opened with; linked into the list of open handles.
struct RegistryHandle {
  std::string path;
  DWORD access = 0;
  RegistryHandle* previous = nullptr;
  RegistryHandle* next = nullptr;
};

namespace {

// ---------------------------------------------------------------- names

char foldChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string fold(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = foldChar(c);
  return out;
}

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

// Splits a relative key path into its names. Null or empty: no names. One
// trailing backslash is allowed; a leading one or an empty name is not.
LONG splitSubKey(const char* subKey, std::vector<std::string>& names) {
  names.clear();
  if (subKey == nullptr || *subKey == '\0') return ERROR_SUCCESS;
  std::string_view rest(subKey);
  if (rest.back() == '\\') rest.remove_suffix(1);
  while (true) {
    const std::size_t i = rest.find('\\');
    const std::string_view name = rest.substr(0, i);
    if (name.empty()) return ERROR_BAD_PATHNAME;
    names.emplace_back(name);
    if (i == std::string_view::npos) break;
    rest.remove_prefix(i + 1);
  }
  return ERROR_SUCCESS;
}

std::string joinPath(std::string base, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!base.empty()) base += '\\';
    base += name;
  }
  return base;
}

// ---------------------------------------------------------------- failures

// A failed step of a call, as the call's result code, with what a user needs
// to know about it when the code alone does not say enough (for the tools'
// messages; the calls give only the code).
struct Failure {
  explicit Failure(LONG c, std::string text = {}) noexcept : code(c), message(std::move(text)) {}
  LONG code;
  std::string message;
};

LONG codeForErrno(int e) {
  if (e == ENOMEM) return ERROR_NOT_ENOUGH_MEMORY;
  return (e == EACCES || e == EPERM || e == EROFS) ? ERROR_ACCESS_DENIED : ERROR_REGISTRY_IO_FAILED;
}

// The system's text for an error number (strerror is not safe in threads).
std::string errnoText(int e) {
  char buffer[256];
  return ::strerror_r(e, buffer, sizeof buffer);  // the GNU variant: a text, in the buffer or not
}

// The result code of the exception being handled (called from a handler):
// a failed allocation is ERROR_NOT_ENOUGH_MEMORY. A Failure is moved into
// `detail` if given.
LONG currentFailure(Failure* detail) noexcept {
  try {
    throw;
  } catch (Failure& failure) {
    const LONG code = failure.code;
    if (detail != nullptr) *detail = std::move(failure);
    return code;
  } catch (const std::bad_alloc&) {
    return ERROR_NOT_ENOUGH_MEMORY;
  } catch (const std::length_error&) {
    return ERROR_NOT_ENOUGH_MEMORY;
  } catch (...) {
    return ERROR_REGISTRY_IO_FAILED;
  }
}

// ---------------------------------------------------------------- the file's name

// The home folder: $HOME when it is absolute, else the password database's.
std::string homeDirectory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 1024);
  while (true) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    const int rc = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
    if (rc == ERANGE) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (rc != 0 || found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') return {};
    return found->pw_dir;
  }
}

// The registry file (see registryFilePath()); empty when there is none, with
// the reason in `why` if given.
std::string locateFile(std::string* why) {
  if (const char* file = std::getenv("DTM_REGISTRY_FILE"); file != nullptr && *file != '\0') {
    if (file[0] == '/') return file;
    // A name, never a URI or one of SQLite's special names: in the current
    // folder, as it stands (links are not resolved).
    std::string folder = currentDirectory();
    if (folder.empty()) {
      if (why != nullptr) {
        *why = std::string("no registry file: DTM_REGISTRY_FILE names the relative file ") + file +
               ", and the current folder cannot be found";
      }
      return {};
    }
    if (folder.back() != '/') folder += '/';
    return folder + file;
  }
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
    return std::string(data) + "/sondrel-dtm/registry";
  }
  const std::string home = homeDirectory();
  if (home.empty()) {
    if (why != nullptr) {
      *why = "no registry file: DTM_REGISTRY_FILE is not set, neither XDG_DATA_HOME nor HOME is an absolute "
             "folder, and the password database gives no home folder";
    }
    return {};
  }
  return home + "/.local/share/sondrel-dtm/registry";
}

std::string locatedFile() {
  std::string why;
  std::string path = locateFile(&why);
  if (path.empty()) throw Failure(ERROR_REGISTRY_IO_FAILED, std::move(why));
  return path;
}

// ---------------------------------------------------------------- the file kept safe
//
// Whoever can write the registry chooses the code a shell runs (a module's
// DLLPATH), so the registry keeps its file as OpenSSH keeps the files that
// decide that. The file, and the folder that holds it, must belong to this
// user or to root, and no other user may write them (a folder may when it is
// sticky, as /tmp is; group-writable is allowed). The file is never opened
// through a symbolic link; links in the folders above it are the user's
// business (the file is opened in the folder they lead to). The folders the
// registry makes are 0700 and the file 0600, whatever the umask, and the
// folder it makes them in must pass the same checks: so root with another
// user's HOME (as under sudo -E) makes nothing in that user's folders. A
// journal beside the file that did not come from its users is refused too.

enum class Fault { none, link, notFile, owner, everyoneWrites };

bool trustedOwner(uid_t owner) { return owner == ::geteuid() || owner == 0; }

// `st` of a folder.
Fault folderFault(const struct stat& st) {
  if (!trustedOwner(st.st_uid)) return Fault::owner;
  if ((st.st_mode & S_IWOTH) != 0 && (st.st_mode & S_ISVTX) == 0) return Fault::everyoneWrites;
  return Fault::none;
}

// `st` from lstat.
Fault fileFault(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return Fault::link;
  if (!S_ISREG(st.st_mode)) return Fault::notFile;
  if (!trustedOwner(st.st_uid)) return Fault::owner;
  if ((st.st_mode & S_IWOTH) != 0) return Fault::everyoneWrites;
  return Fault::none;
}

std::string faultText(Fault fault, const struct stat& st) {
  switch (fault) {
    case Fault::link:
      return "it is a symbolic link";
    case Fault::notFile:
      return S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    case Fault::owner:
      return "it belongs to another user (uid " + std::to_string(st.st_uid) + ")";
    case Fault::everyoneWrites:
      return S_ISDIR(st.st_mode) ? "every user may write in it, and it is not sticky" : "every user may write it";
    case Fault::none:
      break;
  }
  return {};
}

// The kinds of thing refused, for the messages.
enum class Kind { file, folder, newFolders, journal };

[[noreturn]] void refuse(Kind kind, const std::string& where, Fault fault, const struct stat& st) {
  static constexpr const char* kRisk = "; whoever can write the registry chooses the code a shell runs: ";
  std::string text;
  LONG code = ERROR_ACCESS_DENIED;
  switch (kind) {
    case Kind::file:
      text = "refusing the registry file " + where + ": " + faultText(fault, st);
      if (fault == Fault::link) {
        text += "; set DTM_REGISTRY_FILE to the real file";
      } else if (fault == Fault::notFile) {
        code = ERROR_REGISTRY_IO_FAILED;
        text += "; set DTM_REGISTRY_FILE to a file";
      } else if (fault == Fault::owner) {
        text += kRisk + std::string("use a registry file of your own (set DTM_REGISTRY_FILE), or run as that user");
      } else {
        text += kRisk + std::string("take that permission away (chmod o-w)");
      }
      break;
    case Kind::folder:
    case Kind::newFolders:
      text = (kind == Kind::folder ? "refusing the registry folder " : "refusing to make the registry's folders in ") +
             where + ": " + faultText(fault, st);
      if (fault == Fault::owner) {
        text += kRisk + std::string("keep the registry in a folder of your own (set DTM_REGISTRY_FILE), or run as "
                                    "that user");
      } else {
        text += kRisk + std::string("take that permission away (chmod o-w), or set the sticky bit (chmod +t)");
      }
      break;
    case Kind::journal:
      text = "refusing the registry journal " + where + ": " + faultText(fault, st) +
             "; it did not come from the registry's users: remove it";
      break;
  }
  throw Failure(code, std::move(text));
}

std::string parentFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

// Makes the folders missing on the way to `folder`, each 0700, once the
// folder they go into has passed the checks (with `make` false, only checks
// it). What cannot be reached is left for the opening of the file to report.
void makeFolders(const std::string& folder, bool make = true) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0 || errno != ENOENT) return;
  std::vector<std::string> missing;  // the deepest first
  std::string at = folder;
  while (true) {
    missing.push_back(at);
    at = parentFolder(at);
    if (::stat(at.c_str(), &st) == 0) break;
    if (errno != ENOENT) return;
  }
  if (!S_ISDIR(st.st_mode)) return;
  if (const Fault fault = folderFault(st); fault != Fault::none) refuse(Kind::newFolders, at, fault, st);
  if (!make) return;
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0700) == 0) {
      ::chmod(it->c_str(), 0700);  // the umask may have taken the owner's rights
      continue;
    }
    const int e = errno;
    if (e != EEXIST) throw Failure(codeForErrno(e), "cannot make the registry folder " + *it + ": " + errnoText(e));
    // Made meanwhile, by whomever.
    if (::stat(it->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    if (const Fault fault = folderFault(st); fault != Fault::none) refuse(Kind::newFolders, *it, fault, st);
  }
}

// Makes the file, 0600 whatever the umask; one made meanwhile is checked as
// any other. `shown` is its name for the user.
void makeFile(const std::string& file, const std::string& shown) {
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int e = errno;
    if (e == EEXIST) return;
    throw Failure(codeForErrno(e), "cannot make the registry file " + shown + ": " + errnoText(e));
  }
  ::fchmod(fd, 0600);
  ::close(fd);
}

struct FreeMemory {
  void operator()(char* p) const noexcept { std::free(p); }
};

// ---------------------------------------------------------------- the database
//
// The registry is one SQLite database in rollback-journal mode: every call, or
// every transaction scope, is one transaction on a connection of its own, so
// several processes may use it at once, a process that dies in a change leaves
// the state before it, and the journal is gone when the transaction ends.
// Names and data are stored as blobs, byte for byte; each key and value also
// under its folded name, the column that lookups and uniqueness use.
//
// SQLite allocates with malloc, not with operator new: its own failures to
// get memory come back as SQLITE_NOMEM.

// Marks a database as a registry (the bytes "DTMR"), and its layout.
constexpr int kApplicationId = 0x44544D52;
constexpr int kLayoutVersion = 1;

// How long a call waits, in all, for other processes' transactions to end,
// and how often it looks again meanwhile.
constexpr std::chrono::seconds kBusyTimeout(30);
constexpr std::chrono::microseconds kBusyPoll(500);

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

LONG codeFor(sqlite3* db, int rc) {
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
      return db != nullptr ? codeForErrno(sqlite3_system_errno(db)) : ERROR_REGISTRY_IO_FAILED;
    default:
      return ERROR_REGISTRY_IO_FAILED;
  }
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    const int rc = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    if (rc != SQLITE_OK) throw Failure(codeFor(db, rc));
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
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw Failure(codeFor(db_, rc));
  }

  std::string bytes(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data != nullptr ? std::string(data, static_cast<std::size_t>(size)) : std::string();
  }
  std::int64_t number(int column) const { return sqlite3_column_int64(statement_, column); }

 private:
  void check(int rc) const {
    if (rc != SQLITE_OK) throw Failure(codeFor(db_, rc));
  }

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// SQLite's busy handler: waits a little and tries again until the call's
// deadline. (SQLite's own timeout backs off to 100 ms sleeps, which makes a
// burst of short transactions from several processes crawl.)
int waitWhileBusy(void* deadline, int /*tries*/) {
  if (std::chrono::steady_clock::now() >= *static_cast<const std::chrono::steady_clock::time_point*>(deadline)) {
    return 0;
  }
  std::this_thread::sleep_for(kBusyPoll);
  return 1;
}

struct StoredValue {
  std::string name;
  DWORD type = REG_NONE;
  std::string data;
};

// What a call does to the registry: only `create` makes the file (and the
// layout in an empty one); the others see a missing or empty file as an empty
// registry and leave it so.
enum class Access { read, change, create };

// The connection and transaction of one registry call or transaction scope: a
// changing transaction, and every scope's, holds the database's write lock
// from its start. Leaving without commit() rolls back.
class Transaction {
 public:
  Transaction(std::string path, Access access, bool scope)
      : path_(std::move(path)), writing_(scope || access != Access::read) {
    open(access);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() { close(); }

  void commit() {
    if (db_ != nullptr && !empty_) execute("COMMIT");
  }

  // Gives a transaction begun by a call that does not create keys what such a
  // call needs: the file, and the layout in an empty one. Whatever the
  // transaction read so far came from an empty registry, so a file that
  // another process has made meanwhile must still hold no key.
  void allowCreate() {
    if (db_ != nullptr) {
      if (empty_) makeLayout();  // under the write lock since the start
      empty_ = false;
      return;
    }
    empty_ = false;
    if (open(Access::create) || !hasKeys()) return;
    close();
    throw Failure(ERROR_TRANSACTIONAL_CONFLICT);
  }

  // Each call of a scope waits for other processes for the full time.
  void renewDeadline() { deadline_ = std::chrono::steady_clock::now() + kBusyTimeout; }

  // The stored path of a key, by folded path.
  std::optional<std::string> keyPath(const std::string& folded) {
    if (empty_) return std::nullopt;
    Statement s(db_, "SELECT path FROM registry_key WHERE folded = ?1");
    s.bind(1, folded);
    if (!s.step()) return std::nullopt;
    return s.bytes(0);
  }

  // Adds a key unless one of that folded path exists; true when it was added.
  bool addKey(const std::string& path) {
    Statement s(db_, "INSERT INTO registry_key(folded, path) VALUES(?1, ?2) ON CONFLICT DO NOTHING");
    s.bind(1, fold(path)).bind(2, path).step();
    return sqlite3_changes(db_) > 0;
  }

  bool hasSubkeys(const std::string& folded) {
    // The subkeys' folded paths are those from folded + '\' up to, not
    // including, folded + ']', the byte after the backslash.
    Statement s(db_, "SELECT 1 FROM registry_key WHERE folded > ?1 AND folded < ?2 LIMIT 1");
    s.bind(1, folded + '\\').bind(2, folded + ']');
    return s.step();
  }

  void deleteKey(const std::string& folded) {
    Statement values(db_, "DELETE FROM registry_value WHERE key = ?1");
    values.bind(1, folded).step();
    Statement key(db_, "DELETE FROM registry_key WHERE folded = ?1");
    key.bind(1, folded).step();
  }

  std::optional<StoredValue> value(const std::string& keyFolded, std::string_view name) {
    if (empty_) return std::nullopt;
    Statement s(db_, "SELECT name, type, data FROM registry_value WHERE key = ?1 AND folded = ?2");
    s.bind(1, keyFolded).bind(2, fold(name));
    if (!s.step()) return std::nullopt;
    return StoredValue{s.bytes(0), static_cast<DWORD>(s.number(1)), s.bytes(2)};
  }

  // Sets a value; an existing one keeps its name and its place.
  void setValue(const std::string& keyFolded, std::string_view name, DWORD type, std::string_view data) {
    Statement s(db_,
                "INSERT INTO registry_value(key, folded, name, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
                "ON CONFLICT(key, folded) DO UPDATE SET type = excluded.type, data = excluded.data");
    s.bind(1, keyFolded).bind(2, fold(name)).bind(3, name).bind(4, std::int64_t{type}).bind(5, data).step();
  }

  bool hasKeys() {
    if (empty_) return false;
    Statement s(db_, "SELECT 1 FROM registry_key LIMIT 1");
    return s.step();
  }

  // Every key with its values, in tree order.
  std::vector<RegistryKey> snapshot() {
    std::vector<RegistryKey> keys;
    if (empty_) return keys;
    std::vector<std::pair<std::string, RegistryKey>> byFolded;
    Statement k(db_, "SELECT folded, path FROM registry_key");
    while (k.step()) byFolded.emplace_back(k.bytes(0), RegistryKey{k.bytes(1), {}});
    std::sort(byFolded.begin(), byFolded.end(),
              [](const auto& a, const auto& b) { return TreeOrder()(a.first, b.first); });

    Statement v(db_, "SELECT key, name, type, data FROM registry_value ORDER BY id");
    while (v.step()) {
      const std::string key = v.bytes(0);
      const auto it = std::lower_bound(
          byFolded.begin(), byFolded.end(), key,
          [](const auto& entry, const std::string& folded) { return TreeOrder()(entry.first, folded); });
      if (it == byFolded.end() || it->first != key) throw Failure(ERROR_BADDB);  // a value without its key
      const std::string data = v.bytes(3);
      it->second.values.push_back(RegistryValue{v.bytes(1), static_cast<DWORD>(v.number(2)),
                                                std::vector<unsigned char>(data.begin(), data.end())});
    }
    keys.reserve(byFolded.size());
    for (auto& entry : byFolded) keys.push_back(std::move(entry.second));
    return keys;
  }

 private:
  // Checks the file and its folder, opens the file and begins the
  // transaction; true when it made the layout. A missing file, unless
  // `access` creates it, leaves no connection: an empty registry.
  bool open(Access access) {
    const std::size_t slash = path_.rfind('/');  // the path is absolute
    const std::string folder = parentFolder(path_);
    const std::string name = path_.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
      throw Failure(ERROR_REGISTRY_IO_FAILED,
                    "cannot use the registry file " + path_ + ": it names a folder; set DTM_REGISTRY_FILE to a file");
    }
    if (access == Access::create) makeFolders(folder);

    // The folder the links lead to, where the file is opened without links.
    const std::unique_ptr<char, FreeMemory> real(::realpath(folder.c_str(), nullptr));
    if (real == nullptr) {
      const int e = errno;
      if (e == ENOENT && access != Access::create) return openedNothing();
      throw Failure(codeForErrno(e), "cannot reach the registry folder " + folder + ": " + errnoText(e));
    }
    struct stat st {};
    if (::stat(real.get(), &st) != 0) {
      const int e = errno;
      throw Failure(codeForErrno(e), "cannot reach the registry folder " + folder + ": " + errnoText(e));
    }
    if (!S_ISDIR(st.st_mode)) {
      throw Failure(ERROR_REGISTRY_IO_FAILED,
                    "cannot reach the registry file " + path_ + ": " + folder + " is not a folder");
    }
    if (const Fault fault = folderFault(st); fault != Fault::none) refuse(Kind::folder, folder, fault, st);
    file_ = real.get();
    if (file_.back() != '/') file_ += '/';
    file_ += name;

    if (::lstat(file_.c_str(), &st) != 0) {
      const int e = errno;
      if (e != ENOENT) throw Failure(codeForErrno(e), "cannot reach the registry file " + path_ + ": " + errnoText(e));
      if (access != Access::create) return openedNothing();
      makeFile(file_, path_);
      if (::lstat(file_.c_str(), &st) != 0) {
        const int again = errno;
        throw Failure(codeForErrno(again), "cannot reach the registry file " + path_ + ": " + errnoText(again));
      }
    }
    if (const Fault fault = fileFault(st); fault != Fault::none) refuse(Kind::file, path_, fault, st);
    const std::string journal = file_ + "-journal";
    if (::lstat(journal.c_str(), &st) == 0) {
      if (const Fault fault = fileFault(st); fault != Fault::none) refuse(Kind::journal, journal, fault, st);
    }

    // SQLite never makes the file (it is made above, with its mode), and
    // refuses a link that would have been put in its place meanwhile.
    const int rc = sqlite3_open_v2(file_.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
      const bool missing = access != Access::create && db_ != nullptr && (rc & 0xFF) == SQLITE_CANTOPEN &&
                           sqlite3_system_errno(db_) == ENOENT;
      const int extended = db_ != nullptr ? sqlite3_extended_errcode(db_) : rc;
      const LONG code = codeFor(db_, extended);
      sqlite3_close_v2(db_);
      db_ = nullptr;
      if (missing) return openedNothing();
      if (extended == SQLITE_CANTOPEN_SYMLINK) {
        throw Failure(code, "refusing the registry file " + path_ +
                                ": it is a symbolic link; set DTM_REGISTRY_FILE to the real file");
      }
      throw Failure(code);
    }
    sqlite3_busy_handler(db_, &waitWhileBusy, &deadline_);
    try {
      execute(writing_ ? "BEGIN IMMEDIATE" : "BEGIN");
      return checkLayout(access == Access::create);
    } catch (...) {
      close();  // no destructor runs for a constructor that throws
      throw;
    }
  }

  bool openedNothing() {
    empty_ = true;
    return false;
  }

  void execute(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw Failure(codeFor(db_, rc));
  }

  std::int64_t single(const char* sql) {
    Statement s(db_, sql);
    if (!s.step()) throw Failure(ERROR_BADDB);
    return s.number(0);
  }

  void close() {
    if (db_ == nullptr) return;
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }

  // A registry carries its marks, and its keys form a tree; a database
  // without any table is an empty registry (`create` gives it the layout);
  // anything else is not a registry. True when it made the layout.
  bool checkLayout(bool create) {
    const std::int64_t id = single("PRAGMA application_id");
    if (id == kApplicationId) {
      if (single("PRAGMA user_version") != kLayoutVersion) throw Failure(ERROR_BADDB);
      checkTree();
      return false;
    }
    if (id != 0 || single("SELECT count(*) FROM sqlite_master") != 0) throw Failure(ERROR_BADDB);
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
  void checkTree() {
    std::vector<std::string> keys;  // folded, in byte order
    Statement k(db_, "SELECT folded FROM registry_key ORDER BY folded");
    while (k.step()) keys.push_back(k.bytes(0));
    const auto stored = [&](std::string_view folded) { return std::binary_search(keys.begin(), keys.end(), folded); };
    for (const std::string& key : keys) {
      const std::size_t slash = key.rfind('\\');
      if (slash != std::string::npos && !stored(std::string_view(key).substr(0, slash))) {
        Statement path(db_, "SELECT path FROM registry_key WHERE folded = ?1");
        path.bind(1, key);
        damaged("the key " + (path.step() ? path.bytes(0) : key) + " has no parent key");
      }
    }
    Statement v(db_, "SELECT DISTINCT key FROM registry_value ORDER BY key");
    while (v.step()) {
      const std::string key = v.bytes(0);
      if (!stored(key)) damaged("a value belongs to the key " + key + ", which does not exist");
    }
  }

  [[noreturn]] void damaged(const std::string& what) {
    throw Failure(ERROR_BADDB, "the registry file " + path_ + " is damaged: " + what +
                                   "; restore the file from a copy, or move it away and register the modules again");
  }

  void makeLayout() {
    execute(kLayout);
    execute(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
    execute(("PRAGMA user_version = " + std::to_string(kLayoutVersion)).c_str());
  }

  std::string path_;  // as registryFilePath() names it
  std::string file_;  // in the folder the links lead to
  bool writing_;      // holds the write lock from the start
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + kBusyTimeout;
  sqlite3* db_ = nullptr;
  bool empty_ = false;  // nothing is stored: no file, or no tables yet
};

}  // namespace

// ---------------------------------------------------------------- transaction scopes

// The transaction of a thread's scopes: opened by their first call, ended by
// the outermost scope's commit or end. One per thread, in place, so that a
// scope needs no memory of its own; trivially destructible, so that the
// thread-local variable keeps no library loaded.
struct RegistryTransactionState {
  Transaction* database = nullptr;  // from the first call on, until the end or a failure
  LONG failure = ERROR_SUCCESS;     // what rolled the transaction back
  bool ended = false;               // committed, or commit failed
  bool open = false;                // an outermost scope is open
};
static_assert(std::is_trivially_destructible_v<RegistryTransactionState>,
              "a thread-local with a destructor would keep the library loaded");

namespace {

thread_local constinit RegistryTransactionState scopeState;

// Rolls the open scope's transaction back: its later calls, and its commit,
// give `code`.
void endScope(LONG code) noexcept {
  delete scopeState.database;
  scopeState.database = nullptr;
  scopeState.failure = code;
}

// Runs `work` on the registry in one transaction, committed when it succeeds;
// inside a scope, in the scope's transaction, committed with it. A failure's
// message goes to `detail` if given.
template <class Work>
LONG inTransaction(Access access, Work&& work, Failure* detail = nullptr) noexcept {
  RegistryTransactionState& scope = scopeState;
  if (scope.open) {
    if (scope.ended) return ERROR_TRANSACTION_NOT_ACTIVE;
    if (scope.failure != ERROR_SUCCESS) return scope.failure;
    try {
      if (scope.database == nullptr) {
        scope.database = new Transaction(locatedFile(), access, true);
      } else {
        if (access == Access::create) scope.database->allowCreate();
        scope.database->renewDeadline();
      }
      // A call that fails by itself has changed nothing: the transaction goes on.
      return work(*scope.database);
    } catch (...) {
      const LONG code = currentFailure(detail);
      endScope(code);
      return code;
    }
  }
  try {
    Transaction t(locatedFile(), access, false);
    const LONG rc = work(t);
    if (rc == ERROR_SUCCESS) t.commit();
    return rc;
  } catch (...) {
    return currentFailure(detail);
  }
}

// Runs a call: an exception it lets out (a failed allocation) becomes its
// result, and ends the transaction of an open scope.
template <class Call>
LONG guarded(Call&& call) noexcept {
  try {
    return call();
  } catch (...) {
    const LONG code = currentFailure(nullptr);
    if (scopeState.open && !scopeState.ended && scopeState.failure == ERROR_SUCCESS) endScope(code);
    return code;
  }
}

// ---------------------------------------------------------------- handles

// The open handles, as a list through the handles themselves. Constant-
// initialised and never destroyed, so that handles can be opened and closed
// from any static constructor or destructor; and it owns no memory, so nothing
// of it outlives the library it is linked into.
struct HandleTable {
  std::mutex mutex;
  RegistryHandle* first = nullptr;
};
static_assert(std::is_trivially_destructible_v<HandleTable>, "the handle table must outlive every static destructor");

constinit HandleTable handles;

// The handle `key` if it is open (found by its address alone: `key` is not
// touched otherwise). Called with the table locked.
RegistryHandle* findOpen(HKEY key) {
  for (RegistryHandle* h = handles.first; h != nullptr; h = h->next) {
    if (h == key) return h;
  }
  return nullptr;
}

// A handle made before the change it reports, so that nothing can fail after
// the change: it is opened (linked into the table) afterwards.
std::unique_ptr<RegistryHandle> newHandle(DWORD access) {
  auto h = std::make_unique<RegistryHandle>();
  h->access = access;
  return h;
}

HKEY openHandle(std::unique_ptr<RegistryHandle> handle) {
  const std::lock_guard<std::mutex> guard(handles.mutex);
  RegistryHandle* h = handle.release();
  h->next = handles.first;
  if (handles.first != nullptr) handles.first->previous = h;
  handles.first = h;
  return h;
}

// What a handle names: the key's path ("" for the root) and its access.
struct OpenKey {
  std::string path;
  DWORD access = 0;
};

LONG resolve(HKEY key, OpenKey& out) {
  if (key == HKEY_LOCAL_MACHINE) {
    out = OpenKey{std::string(), KEY_ALL_ACCESS};
    return ERROR_SUCCESS;
  }
  const std::lock_guard<std::mutex> guard(handles.mutex);
  const RegistryHandle* h = findOpen(key);
  if (h == nullptr) return ERROR_INVALID_HANDLE;
  out = OpenKey{h->path, h->access};
  return ERROR_SUCCESS;
}

// The stored path of the handle's key: "" for the root, nothing when the key
// was deleted.
std::optional<std::string> handleKeyPath(Transaction& t, const OpenKey& handle) {
  if (handle.path.empty()) return std::string();
  return t.keyPath(fold(handle.path));
}

// The message of the RegistryError for a read-out that failed with `rc`.
std::string problemText(LONG rc, const Failure& detail) {
  if (!detail.message.empty()) return detail.message;
  const std::string path = registryFilePath();
  switch (rc) {
    case ERROR_BADDB:
      return "not a registry file, or a damaged one: " + path;
    case ERROR_ACCESS_DENIED:
      return "no permission to read the registry file: " + path;
    case ERROR_TRANSACTION_NOT_ACTIVE:
      return "the registry transaction of this thread has ended: " + path;
    default:
      return "cannot read the registry file: " + path;
  }
}

}  // namespace

// ---------------------------------------------------------------- calls

std::string registryFilePath() { return locateFile(nullptr); }

LONG RegConnectRegistryA(const char* machine, HKEY key, HKEY* result) noexcept {
  return guarded([&]() -> LONG {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (machine != nullptr && *machine != '\0') return ERROR_BAD_NETPATH;
    if (key != HKEY_LOCAL_MACHINE) return ERROR_INVALID_HANDLE;
    *result = openHandle(newHandle(KEY_ALL_ACCESS));
    return ERROR_SUCCESS;
  });
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD /*reserved*/, char* /*cls*/, DWORD options, DWORD access,
                     void* /*security*/, HKEY* result, DWORD* disposition) noexcept {
  return guarded([&]() -> LONG {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (options != REG_OPTION_NON_VOLATILE) return ERROR_INVALID_PARAMETER;
    OpenKey base;
    LONG rc = resolve(key, base);
    if (rc != ERROR_SUCCESS) return rc;
    std::vector<std::string> names;
    rc = splitSubKey(subKey, names);
    if (rc != ERROR_SUCCESS) return rc;

    std::unique_ptr<RegistryHandle> handle = newHandle(access);
    DWORD outcome = REG_OPENED_EXISTING_KEY;
    rc = inTransaction(Access::create, [&](Transaction& t) -> LONG {
      const std::optional<std::string> start = handleKeyPath(t, base);
      if (!start) return ERROR_KEY_DELETED;
      std::string path = *start;
      for (const std::string& name : names) {
        std::string next = path.empty() ? name : path + '\\' + name;
        if (t.addKey(next)) {
          outcome = REG_CREATED_NEW_KEY;
          path = std::move(next);
        } else {
          path = t.keyPath(fold(next)).value();  // the existing key, in its own case
        }
      }
      handle->path = std::move(path);
      return ERROR_SUCCESS;
    });
    if (rc != ERROR_SUCCESS) return rc;
    *result = openHandle(std::move(handle));
    if (disposition != nullptr) *disposition = outcome;
    return ERROR_SUCCESS;
  });
}

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, DWORD access, HKEY* result) noexcept {
  return guarded([&]() -> LONG {
    if (result == nullptr) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (options != 0) return ERROR_INVALID_PARAMETER;
    OpenKey base;
    LONG rc = resolve(key, base);
    if (rc != ERROR_SUCCESS) return rc;
    std::vector<std::string> names;
    rc = splitSubKey(subKey, names);
    if (rc != ERROR_SUCCESS) return rc;

    std::unique_ptr<RegistryHandle> handle = newHandle(access);
    rc = inTransaction(Access::read, [&](Transaction& t) -> LONG {
      if (!handleKeyPath(t, base)) return ERROR_KEY_DELETED;
      const std::string wanted = joinPath(base.path, names);
      if (wanted.empty()) return ERROR_SUCCESS;
      std::optional<std::string> found = t.keyPath(fold(wanted));
      if (!found) return ERROR_FILE_NOT_FOUND;
      handle->path = std::move(*found);
      return ERROR_SUCCESS;
    });
    if (rc != ERROR_SUCCESS) return rc;
    *result = openHandle(std::move(handle));
    return ERROR_SUCCESS;
  });
}

LONG RegSetValueExA(HKEY key, const char* name, DWORD /*reserved*/, DWORD type, const unsigned char* data,
                    DWORD size) noexcept {
  return guarded([&]() -> LONG {
    OpenKey target;
    const LONG rc = resolve(key, target);
    if (rc != ERROR_SUCCESS) return rc;
    if ((target.access & KEY_SET_VALUE) == 0 || target.path.empty()) return ERROR_ACCESS_DENIED;
    if (data == nullptr && size != 0) return ERROR_INVALID_PARAMETER;
    const std::string_view valueName = name != nullptr ? name : "";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    return inTransaction(Access::change, [&](Transaction& t) -> LONG {
      const std::string folded = fold(target.path);
      if (!t.keyPath(folded)) return ERROR_KEY_DELETED;
      t.setValue(folded, valueName, type, bytes);
      return ERROR_SUCCESS;
    });
  });
}

LONG RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type, unsigned char* data,
                      DWORD* size) noexcept {
  return guarded([&]() -> LONG {
    OpenKey target;
    LONG rc = resolve(key, target);
    if (rc != ERROR_SUCCESS) return rc;
    if (reserved != nullptr || (data != nullptr && size == nullptr)) return ERROR_INVALID_PARAMETER;
    if ((target.access & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
    if (target.path.empty()) return ERROR_FILE_NOT_FOUND;  // the root holds no values

    std::optional<StoredValue> found;
    rc = inTransaction(Access::read, [&](Transaction& t) -> LONG {
      const std::string folded = fold(target.path);
      if (!t.keyPath(folded)) return ERROR_KEY_DELETED;
      found = t.value(folded, name != nullptr ? name : "");
      return found ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
    if (rc != ERROR_SUCCESS) return rc;

    const auto needed = static_cast<DWORD>(found->data.size());
    if (type != nullptr) *type = found->type;
    if (data != nullptr) {
      if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
      }
      if (needed != 0) std::memcpy(data, found->data.data(), needed);
    }
    if (size != nullptr) *size = needed;
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteKeyA(HKEY key, const char* subKey) noexcept {
  return guarded([&]() -> LONG {
    if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
    OpenKey base;
    LONG rc = resolve(key, base);
    if (rc != ERROR_SUCCESS) return rc;
    std::vector<std::string> names;
    rc = splitSubKey(subKey, names);
    if (rc != ERROR_SUCCESS) return rc;
    const std::string victim = fold(joinPath(base.path, names));
    if (victim.empty()) return ERROR_ACCESS_DENIED;  // the root stays

    return inTransaction(Access::change, [&](Transaction& t) -> LONG {
      if (!handleKeyPath(t, base)) return ERROR_KEY_DELETED;
      if (!t.keyPath(victim)) return ERROR_FILE_NOT_FOUND;
      if (t.hasSubkeys(victim)) return ERROR_ACCESS_DENIED;
      t.deleteKey(victim);
      return ERROR_SUCCESS;
    });
  });
}

LONG RegCloseKey(HKEY key) noexcept {
  if (key == HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
  return guarded([&]() -> LONG {
    {
      const std::lock_guard<std::mutex> guard(handles.mutex);
      RegistryHandle* h = findOpen(key);
      if (h == nullptr) return ERROR_INVALID_HANDLE;
      (h->previous != nullptr ? h->previous->next : handles.first) = h->next;
      if (h->next != nullptr) h->next->previous = h->previous;
    }
    delete key;
    return ERROR_SUCCESS;
  });
}

RegistryTransaction::RegistryTransaction() noexcept : state_(&scopeState), outermost_(!scopeState.open) {
  if (outermost_) *state_ = RegistryTransactionState{nullptr, ERROR_SUCCESS, false, true};
}

RegistryTransaction::~RegistryTransaction() {
  RegistryTransactionState& state = *state_;
  if (outermost_) {
    delete state.database;  // rolls back what was not committed
    state = RegistryTransactionState{};
    return;
  }
  if (committed_ || state.ended || state.failure != ERROR_SUCCESS) return;
  endScope(ERROR_TRANSACTION_NOT_ACTIVE);
}

LONG RegistryTransaction::commit() noexcept {
  RegistryTransactionState& state = *state_;
  if (committed_ || state.ended) return ERROR_TRANSACTION_NOT_ACTIVE;
  committed_ = true;
  if (!outermost_) return state.failure;
  state.ended = true;
  if (state.failure != ERROR_SUCCESS) return state.failure;
  if (state.database == nullptr) return ERROR_SUCCESS;  // no call was made
  try {
    state.database->commit();
  } catch (...) {
    state.failure = currentFailure(nullptr);
  }
  delete state.database;  // rolls back a commit that failed
  state.database = nullptr;
  return state.failure;
}

std::vector<RegistryKey> registrySnapshot() {
  std::vector<RegistryKey> keys;
  Failure detail(ERROR_SUCCESS);
  const LONG rc = inTransaction(
      Access::read,
      [&](Transaction& t) -> LONG {
        keys = t.snapshot();
        return ERROR_SUCCESS;
      },
      &detail);
  if (rc == ERROR_NOT_ENOUGH_MEMORY) throw std::bad_alloc();
  if (rc != ERROR_SUCCESS) throw RegistryError(rc, problemText(rc, detail));
  return keys;
}

std::string registryFileProblem() {
  Failure detail(ERROR_SUCCESS);
  const LONG rc = inTransaction(Access::read, [](Transaction&) -> LONG { return ERROR_SUCCESS; }, &detail);
  if (rc == ERROR_NOT_ENOUGH_MEMORY) throw std::bad_alloc();
  if (rc != ERROR_SUCCESS) return problemText(rc, detail);
  // Readable, but perhaps not to be made: the folder its folders would go into.
  try {
    makeFolders(parentFolder(registryFilePath()), false);
  } catch (const Failure& refused) {
    return refused.message;
  }
  return {};
}

std::string registryText(const std::vector<RegistryKey>& keys) {
  std::string text;
  for (const RegistryKey& key : keys) {
    text += "[" + key.path + "]\n";
    for (const RegistryValue& value : key.values) {
      text += value.name + " " + std::to_string(value.type) + ":";
      for (unsigned char byte : value.data) text += " " + std::to_string(byte);
      text += "\n";
    }
  }
  return text;
}

}  // namespace platform
