// The registry's store: one SQLite database in rollback-journal mode. Every
// registry call, or every transaction scope, is one transaction on a
// connection of its own, so several processes may use it at once, a process
// that dies in a change leaves the state before it, and the journal is gone
// when the transaction ends. A change reported done survives a power loss:
// the journal's deletion is synced into its folder before the commit returns.
// A commit that fails is followed by a look at the file, which tells whether
// the change is in it or not (see Transaction::commit()).
//
// Names and data are stored as blobs, byte for byte; each key and value also
// under its folded name, the column that lookups and uniqueness use.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"
#include "registry_failure.h"

namespace registry_internal {

using platform::DWORD;

// How long a call waits, in all, for other processes' transactions to end,
// and how often it looks again meanwhile.
inline constexpr std::chrono::seconds kBusyTimeout(30);
inline constexpr std::chrono::microseconds kBusyPoll(500);

// A name or path with its ASCII letters in lower case: names compare so.
std::string fold(std::string_view s);

struct StoredValue {
  std::string name;
  DWORD type = platform::REG_NONE;
  std::string data;
};

// What a call does to the registry: only `create` makes the file (and the
// layout in an empty one); the others see a missing or empty file as an empty
// registry and leave it so.
enum class Access { read, change, create };

// The connection and transaction of one registry call or transaction scope: a
// changing transaction, and every scope's, holds the database's write lock
// from its start. Leaving without commit() rolls back. Every failure is a
// Failure with its message.
class Transaction {
 public:
  // `path` is the registry file as registryFilePath() names it.
  Transaction(std::string path, Access access, bool scope);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  // Makes the change lasting. A commit that fails throws the Failure of its
  // cause when the change is not in the file: the transaction was rolled
  // back, or a journal is left that every reader rolls back first. When the
  // change is in the file all the same (it failed past its commit point, as
  // when the sync of the journal's deletion into its folder fails), it throws
  // ERROR_CHANGE_NOT_CONFIRMED, saying so. When the file cannot be read back
  // to tell which holds, the Failure of the cause says that too.
  void commit();

  const std::string& path() const { return path_; }

  // Gives a transaction begun by a call that does not create keys what such a
  // call needs: the file, and the layout in an empty one. Whatever the
  // transaction read so far came from an empty registry, so a file that
  // another process has made meanwhile must still hold no key.
  void allowCreate();

  // Each call of a scope, and its commit, waits for other processes for the
  // full time.
  void renewDeadline();

  // The stored path of a key, by folded path.
  std::optional<std::string> keyPath(const std::string& folded);
  // Adds a key unless one of that folded path exists; true when it was added.
  bool addKey(const std::string& path);
  bool hasSubkeys(const std::string& folded);
  void deleteKey(const std::string& folded);
  std::optional<StoredValue> value(const std::string& keyFolded, std::string_view name);
  // Sets a value; an existing one keeps its name and its place.
  void setValue(const std::string& keyFolded, std::string_view name, DWORD type, std::string_view data);
  bool hasKeys();
  // Every key with its values, in tree order.
  std::vector<platform::RegistryKey> snapshot();

  // The Failure for SQLite's result `rc` on this connection: its result code,
  // and a message naming the file and the cause.
  Failure failure(int rc) const;

 private:
  friend class Statement;

  bool open(Access access);
  std::string nameForSqlite();
  bool openedNothing();
  std::uint32_t changeCounter();
  bool holdsTheChangesOf(const Transaction& other);
  Failure afterFailedCommit(Failure failed, const std::string& cause);
  std::string causeOf(int rc) const;
  void execute(const char* sql);
  std::int64_t single(const char* sql);
  void close();
  void closeFolder();
  bool checkLayout(bool create);
  void checkTree();
  [[noreturn]] void damaged(const std::string& what) const;
  [[noreturn]] void notARegistry() const;
  void makeLayout();
  std::string readOnlyCause() const;

  // A value as the transaction left it.
  struct ValueSet {
    DWORD type;
    std::string data;
  };

  std::string path_;  // as registryFilePath() names it
  std::string file_;  // in the folder the links lead to
  int folder_ = -1;   // file_'s folder, while SQLite reaches the file through it
  bool writing_;      // holds the write lock from the start
  std::chrono::steady_clock::time_point deadline_;
  sqlite3* db_ = nullptr;
  bool empty_ = false;  // nothing is stored: no file, or no tables yet
  // What the file holds once the change is made, for the look after a failed
  // commit: the change counter of the file before it, each key added (true)
  // or deleted (false), and each value set, by folded key and folded name.
  std::uint32_t counterBefore_ = 0;
  std::map<std::string, bool> changedKeys_;
  std::map<std::pair<std::string, std::string>, ValueSet> changedValues_;
};

}  // namespace registry_internal
