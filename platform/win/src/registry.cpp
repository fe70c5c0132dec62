#include "platform/registry.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>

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

// ---------------------------------------------------------------- the database
//
// The registry is one SQLite database in rollback-journal mode: every call, or
// every transaction scope, is one transaction on a connection of its own, so
// several processes may use it at once, a process that dies in a change leaves
// the state before it, and the journal is gone when the transaction ends.
// Names and data are stored as blobs, byte for byte; each key and value also
// under its folded name, the column that lookups and uniqueness use.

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

// A failed database step, as the call's result code.
struct Failure {
  LONG code;
};

LONG codeForErrno(int e) {
  return (e == EACCES || e == EPERM || e == EROFS) ? ERROR_ACCESS_DENIED : ERROR_REGISTRY_IO_FAILED;
}

LONG codeFor(sqlite3* db, int rc) {
  switch (rc & 0xFF) {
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
    if (rc != SQLITE_OK) throw Failure{codeFor(db, rc)};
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
    throw Failure{codeFor(db_, rc)};
  }

  std::string bytes(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return data != nullptr ? std::string(data, static_cast<std::size_t>(size)) : std::string();
  }
  std::int64_t number(int column) const { return sqlite3_column_int64(statement_, column); }

 private:
  void check(int rc) const {
    if (rc != SQLITE_OK) throw Failure{codeFor(db_, rc)};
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
    throw Failure{ERROR_TRANSACTIONAL_CONFLICT};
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
      if (it == byFolded.end() || it->first != key) throw Failure{ERROR_BADDB};  // a value without its key
      const std::string data = v.bytes(3);
      it->second.values.push_back(RegistryValue{v.bytes(1), static_cast<DWORD>(v.number(2)),
                                                std::vector<unsigned char>(data.begin(), data.end())});
    }
    keys.reserve(byFolded.size());
    for (auto& entry : byFolded) keys.push_back(std::move(entry.second));
    return keys;
  }

 private:
  // Opens the file and begins the transaction; true when it made the layout.
  // A missing file, unless `access` creates it, leaves no connection: an empty
  // registry.
  bool open(Access access) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (access == Access::create) {
      flags |= SQLITE_OPEN_CREATE;
      std::error_code ec;
      std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);  // failures show up below
    }
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
      const bool missing = access != Access::create && db_ != nullptr && (rc & 0xFF) == SQLITE_CANTOPEN &&
                           sqlite3_system_errno(db_) == ENOENT;
      const LONG code = codeFor(db_, rc);
      sqlite3_close_v2(db_);
      db_ = nullptr;
      if (!missing) throw Failure{code};
      empty_ = true;
      return false;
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

  void execute(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw Failure{codeFor(db_, rc)};
  }

  std::int64_t single(const char* sql) {
    Statement s(db_, sql);
    if (!s.step()) throw Failure{ERROR_BADDB};
    return s.number(0);
  }

  void close() {
    if (db_ == nullptr) return;
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }

  // A registry carries its marks; a database without any table is an empty
  // registry (`create` gives it the layout); anything else is not a registry.
  // True when it made the layout.
  bool checkLayout(bool create) {
    const std::int64_t id = single("PRAGMA application_id");
    if (id == kApplicationId) {
      if (single("PRAGMA user_version") != kLayoutVersion) throw Failure{ERROR_BADDB};
      return false;
    }
    if (id != 0 || single("SELECT count(*) FROM sqlite_master") != 0) throw Failure{ERROR_BADDB};
    if (!create) {
      empty_ = true;
      return false;
    }
    makeLayout();
    return true;
  }

  void makeLayout() {
    execute(kLayout);
    execute(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
    execute(("PRAGMA user_version = " + std::to_string(kLayoutVersion)).c_str());
  }

  std::string path_;
  bool writing_;  // holds the write lock from the start
  std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + kBusyTimeout;
  sqlite3* db_ = nullptr;
  bool empty_ = false;  // nothing is stored: no file, or no tables yet
};

}  // namespace

// ---------------------------------------------------------------- transaction scopes

// The transaction of a thread's scopes: opened by their first call, ended by
// the outermost scope's commit or end.
struct RegistryTransactionState {
  std::optional<Transaction> database;  // from the first call on, until the end or a failure
  LONG failure = ERROR_SUCCESS;         // what rolled the transaction back
  bool ended = false;                   // committed, or commit failed
};

namespace {

// The transaction of this thread's open scope, if any. (A plain pointer: a
// thread-local object with a destructor would keep the library loaded.)
thread_local RegistryTransactionState* currentScope = nullptr;

// Runs `work` on the registry in one transaction, committed when it succeeds;
// inside a scope, in the scope's transaction, committed with it.
template <class Work>
LONG inTransaction(Access access, Work&& work) {
  if (RegistryTransactionState* scope = currentScope; scope != nullptr) {
    if (scope->ended) return ERROR_TRANSACTION_NOT_ACTIVE;
    if (scope->failure != ERROR_SUCCESS) return scope->failure;
    try {
      if (!scope->database) {
        const std::string path = registryFilePath();
        if (path.empty()) throw Failure{ERROR_REGISTRY_IO_FAILED};
        scope->database.emplace(path, access, true);
      } else {
        if (access == Access::create) scope->database->allowCreate();
        scope->database->renewDeadline();
      }
      // A call that fails by itself has changed nothing: the transaction goes on.
      return work(*scope->database);
    } catch (const Failure& failure) {
      scope->database.reset();  // rolls back
      scope->failure = failure.code;
      return failure.code;
    }
  }
  try {
    const std::string path = registryFilePath();
    if (path.empty()) return ERROR_REGISTRY_IO_FAILED;
    Transaction t(path, access, false);
    const LONG rc = work(t);
    if (rc == ERROR_SUCCESS) t.commit();
    return rc;
  } catch (const Failure& failure) {
    return failure.code;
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

HKEY newHandle(std::string path, DWORD access) {
  auto* h = new RegistryHandle{std::move(path), access};
  const std::lock_guard<std::mutex> guard(handles.mutex);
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

std::string homeDirectory() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 1024);
  while (true) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    const int rc = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
    if (rc == ERANGE) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (rc != 0 || found == nullptr || found->pw_dir == nullptr) return {};
    return found->pw_dir;
  }
}

}  // namespace

// ---------------------------------------------------------------- calls

std::string registryFilePath() {
  if (const char* file = std::getenv("DTM_REGISTRY_FILE"); file != nullptr && *file != '\0') {
    return file;
  }
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
    return std::string(data) + "/sondrel-dtm/registry";
  }
  const std::string home = homeDirectory();
  if (home.empty()) return {};
  return home + "/.local/share/sondrel-dtm/registry";
}

LONG RegConnectRegistryA(const char* machine, HKEY key, HKEY* result) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  if (machine != nullptr && *machine != '\0') return ERROR_BAD_NETPATH;
  if (key != HKEY_LOCAL_MACHINE) return ERROR_INVALID_HANDLE;
  *result = newHandle(std::string(), KEY_ALL_ACCESS);
  return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD /*reserved*/, char* /*cls*/,
                     DWORD options, DWORD access, void* /*security*/, HKEY* result,
                     DWORD* disposition) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  if (options != REG_OPTION_NON_VOLATILE) return ERROR_INVALID_PARAMETER;
  OpenKey base;
  LONG rc = resolve(key, base);
  if (rc != ERROR_SUCCESS) return rc;
  std::vector<std::string> names;
  rc = splitSubKey(subKey, names);
  if (rc != ERROR_SUCCESS) return rc;

  std::string path;
  DWORD outcome = REG_OPENED_EXISTING_KEY;
  rc = inTransaction(Access::create, [&](Transaction& t) -> LONG {
    const std::optional<std::string> start = handleKeyPath(t, base);
    if (!start) return ERROR_KEY_DELETED;
    path = *start;
    for (const std::string& name : names) {
      const std::string next = path.empty() ? name : path + '\\' + name;
      if (t.addKey(next)) {
        outcome = REG_CREATED_NEW_KEY;
        path = next;
      } else {
        path = t.keyPath(fold(next)).value();  // the existing key, in its own case
      }
    }
    return ERROR_SUCCESS;
  });
  if (rc != ERROR_SUCCESS) return rc;
  *result = newHandle(path, access);
  if (disposition != nullptr) *disposition = outcome;
  return ERROR_SUCCESS;
}

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, DWORD access, HKEY* result) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  if (options != 0) return ERROR_INVALID_PARAMETER;
  OpenKey base;
  LONG rc = resolve(key, base);
  if (rc != ERROR_SUCCESS) return rc;
  std::vector<std::string> names;
  rc = splitSubKey(subKey, names);
  if (rc != ERROR_SUCCESS) return rc;

  std::string path;
  rc = inTransaction(Access::read, [&](Transaction& t) -> LONG {
    if (!handleKeyPath(t, base)) return ERROR_KEY_DELETED;
    const std::string wanted = joinPath(base.path, names);
    if (wanted.empty()) return ERROR_SUCCESS;
    const std::optional<std::string> found = t.keyPath(fold(wanted));
    if (!found) return ERROR_FILE_NOT_FOUND;
    path = *found;
    return ERROR_SUCCESS;
  });
  if (rc != ERROR_SUCCESS) return rc;
  *result = newHandle(path, access);
  return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, const char* name, DWORD /*reserved*/, DWORD type,
                    const unsigned char* data, DWORD size) {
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
}

LONG RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type,
                      unsigned char* data, DWORD* size) {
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
}

LONG RegDeleteKeyA(HKEY key, const char* subKey) {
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
}

LONG RegCloseKey(HKEY key) {
  if (key == HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
  {
    const std::lock_guard<std::mutex> guard(handles.mutex);
    RegistryHandle* h = findOpen(key);
    if (h == nullptr) return ERROR_INVALID_HANDLE;
    (h->previous != nullptr ? h->previous->next : handles.first) = h->next;
    if (h->next != nullptr) h->next->previous = h->previous;
  }
  delete key;
  return ERROR_SUCCESS;
}

RegistryTransaction::RegistryTransaction() : state_(currentScope), outermost_(currentScope == nullptr) {
  if (outermost_) state_ = currentScope = new RegistryTransactionState;
}

RegistryTransaction::~RegistryTransaction() {
  if (outermost_) {
    if (currentScope == state_) currentScope = nullptr;
    delete state_;  // rolls back what was not committed
    return;
  }
  if (committed_ || state_->ended || state_->failure != ERROR_SUCCESS) return;
  state_->database.reset();
  state_->failure = ERROR_TRANSACTION_NOT_ACTIVE;
}

LONG RegistryTransaction::commit() {
  RegistryTransactionState& state = *state_;
  if (committed_ || state.ended) return ERROR_TRANSACTION_NOT_ACTIVE;
  committed_ = true;
  if (!outermost_) return state.failure;
  state.ended = true;
  if (state.failure != ERROR_SUCCESS) return state.failure;
  if (!state.database) return ERROR_SUCCESS;  // no call was made
  try {
    state.database->commit();
  } catch (const Failure& failure) {
    state.failure = failure.code;
  }
  state.database.reset();  // rolls back a commit that failed
  return state.failure;
}

std::vector<RegistryKey> registrySnapshot() {
  std::vector<RegistryKey> keys;
  const LONG rc = inTransaction(Access::read, [&](Transaction& t) -> LONG {
    keys = t.snapshot();
    return ERROR_SUCCESS;
  });
  if (rc != ERROR_SUCCESS) {
    const std::string path = registryFilePath();
    if (path.empty()) {
      throw RegistryError(rc, "no registry file: neither DTM_REGISTRY_FILE, XDG_DATA_HOME nor a home directory is set");
    }
    switch (rc) {
      case ERROR_BADDB:
        throw RegistryError(rc, "not a registry file, or a damaged one: " + path);
      case ERROR_ACCESS_DENIED:
        throw RegistryError(rc, "no permission to read the registry file: " + path);
      case ERROR_TRANSACTION_NOT_ACTIVE:
        throw RegistryError(rc, "the registry transaction of this thread has ended: " + path);
      default:
        throw RegistryError(rc, "cannot read the registry file: " + path);
    }
  }
  return keys;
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
