// The registry's calls in the manner of the Windows API: handles, the
// thread's transaction scope, and the read-outs for tools. The store (see
// registry_store.h) holds the keys and values; the file's place and its checks
// are in registry_location.h.
#include "platform/registry.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "registry_failure.h"
#include "registry_location.h"
#include "registry_store.h"

namespace platform {

// An open key: the path below HKEY_LOCAL_MACHINE as stored ("" for the root)
// and the access it was opened with; linked into the list of open handles.
struct RegistryHandle {
  std::string path;
  DWORD access = 0;
  RegistryHandle* previous = nullptr;
  RegistryHandle* next = nullptr;
};

// The transaction of a thread's scopes: opened by their first call, ended by
// the outermost scope's commit or end. One per thread, in place, so that a
// scope needs no memory of its own; trivially destructible, so that the
// thread-local variable keeps no library loaded.
struct RegistryTransactionState {
  registry_internal::Transaction* database = nullptr;  // from the first call on, until the end or a failure
  LONG failure = ERROR_SUCCESS;                        // what rolled the transaction back
  bool ended = false;                                  // committed, or commit failed
  bool open = false;                                   // an outermost scope is open
};
static_assert(std::is_trivially_destructible_v<RegistryTransactionState>,
              "a thread-local with a destructor would keep the library loaded");

namespace {

using registry_internal::Access;
using registry_internal::currentFailure;
using registry_internal::failed;
using registry_internal::fold;
using registry_internal::locatedFile;
using registry_internal::StoredValue;
using registry_internal::Transaction;

// ---------------------------------------------------------------- names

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
    if (name.empty()) return failed(ERROR_BAD_PATHNAME, {"the key path ", subKey, " has an empty name in it"});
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

// A key's path for the messages: the root is HKEY_LOCAL_MACHINE.
std::string_view shownKey(std::string_view path) { return path.empty() ? "HKEY_LOCAL_MACHINE" : path; }

LONG invalidArgument(const char* call) { return failed(ERROR_INVALID_PARAMETER, {call, ": an argument is invalid"}); }

// ---------------------------------------------------------------- transaction scopes

thread_local constinit RegistryTransactionState scopeState;

// Rolls the open scope's transaction back: its later calls, and its commit,
// give `code`.
void endScope(LONG code) noexcept {
  delete scopeState.database;
  scopeState.database = nullptr;
  scopeState.failure = code;
}

LONG scopeEnded() {
  return failed(ERROR_TRANSACTION_NOT_ACTIVE, {"the registry transaction of this thread has ended"});
}

// Runs `work` on the registry in one transaction, committed when it succeeds;
// inside a scope, in the scope's transaction, committed with it.
template <class Work>
LONG inTransaction(Access access, Work&& work) noexcept {
  RegistryTransactionState& scope = scopeState;
  if (scope.open) {
    if (scope.ended) return scopeEnded();
    // The failure that ended the transaction was reported when it happened.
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
      const LONG code = currentFailure();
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
    return currentFailure();
  }
}

// Runs a call: an exception it lets out (a failed allocation) becomes its
// result, and ends the transaction of an open scope.
template <class Call>
LONG guarded(Call&& call) noexcept {
  try {
    return call();
  } catch (...) {
    const LONG code = currentFailure();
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

LONG resolve(const char* call, HKEY key, OpenKey& out) {
  if (key == HKEY_LOCAL_MACHINE) {
    out = OpenKey{std::string(), KEY_ALL_ACCESS};
    return ERROR_SUCCESS;
  }
  const std::lock_guard<std::mutex> guard(handles.mutex);
  const RegistryHandle* h = findOpen(key);
  if (h == nullptr) return failed(ERROR_INVALID_HANDLE, {call, ": the key handle is not open"});
  out = OpenKey{h->path, h->access};
  return ERROR_SUCCESS;
}

LONG keyDeleted(std::string_view path) {
  return failed(ERROR_KEY_DELETED, {"the key ", path, " was deleted while its handle was open"});
}

// The stored path of the handle's key: "" for the root, nothing when the key
// was deleted.
std::optional<std::string> handleKeyPath(Transaction& t, const OpenKey& handle) {
  if (handle.path.empty()) return std::string();
  return t.keyPath(fold(handle.path));
}

}  // namespace

// ---------------------------------------------------------------- calls

std::string registryFilePath() { return registry_internal::locateFile(nullptr); }

LONG RegConnectRegistryA(const char* machine, HKEY key, HKEY* result) noexcept {
  return guarded([&]() -> LONG {
    if (result == nullptr) return invalidArgument("RegConnectRegistryA");
    *result = nullptr;
    if (machine != nullptr && *machine != '\0') {
      return failed(ERROR_BAD_NETPATH, {"no registry of the machine ", machine, ": only the local one exists"});
    }
    if (key != HKEY_LOCAL_MACHINE) {
      return failed(ERROR_INVALID_HANDLE, {"RegConnectRegistryA: only HKEY_LOCAL_MACHINE exists"});
    }
    *result = openHandle(newHandle(KEY_ALL_ACCESS));
    return ERROR_SUCCESS;
  });
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD /*reserved*/, char* /*cls*/, DWORD options, DWORD access,
                     void* /*security*/, HKEY* result, DWORD* disposition) noexcept {
  return guarded([&]() -> LONG {
    if (result == nullptr) return invalidArgument("RegCreateKeyExA");
    *result = nullptr;
    if (options != REG_OPTION_NON_VOLATILE) return invalidArgument("RegCreateKeyExA");
    OpenKey base;
    LONG rc = resolve("RegCreateKeyExA", key, base);
    if (rc != ERROR_SUCCESS) return rc;
    std::vector<std::string> names;
    rc = splitSubKey(subKey, names);
    if (rc != ERROR_SUCCESS) return rc;

    std::unique_ptr<RegistryHandle> handle = newHandle(access);
    DWORD outcome = REG_OPENED_EXISTING_KEY;
    rc = inTransaction(Access::create, [&](Transaction& t) -> LONG {
      const std::optional<std::string> start = handleKeyPath(t, base);
      if (!start) return keyDeleted(base.path);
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
    // A change made but not confirmed by the disk is made: the key is there.
    if (rc != ERROR_SUCCESS && rc != ERROR_CHANGE_NOT_CONFIRMED) return rc;
    *result = openHandle(std::move(handle));
    if (disposition != nullptr) *disposition = outcome;
    return rc;
  });
}

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, DWORD access, HKEY* result) noexcept {
  return guarded([&]() -> LONG {
    if (result == nullptr) return invalidArgument("RegOpenKeyExA");
    *result = nullptr;
    if (options != 0) return invalidArgument("RegOpenKeyExA");
    OpenKey base;
    LONG rc = resolve("RegOpenKeyExA", key, base);
    if (rc != ERROR_SUCCESS) return rc;
    std::vector<std::string> names;
    rc = splitSubKey(subKey, names);
    if (rc != ERROR_SUCCESS) return rc;

    std::unique_ptr<RegistryHandle> handle = newHandle(access);
    rc = inTransaction(Access::read, [&](Transaction& t) -> LONG {
      if (!handleKeyPath(t, base)) return keyDeleted(base.path);
      const std::string wanted = joinPath(base.path, names);
      if (wanted.empty()) return ERROR_SUCCESS;
      std::optional<std::string> found = t.keyPath(fold(wanted));
      if (!found) return failed(ERROR_FILE_NOT_FOUND, {"the registry file ", t.path(), " has no key ", wanted});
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
    const LONG rc = resolve("RegSetValueExA", key, target);
    if (rc != ERROR_SUCCESS) return rc;
    if (target.path.empty()) return failed(ERROR_ACCESS_DENIED, {"HKEY_LOCAL_MACHINE itself holds no values"});
    if ((target.access & KEY_SET_VALUE) == 0) {
      return failed(ERROR_ACCESS_DENIED, {"the key ", target.path, " was not opened with the right to set values"});
    }
    if (data == nullptr && size != 0) return invalidArgument("RegSetValueExA");
    const std::string_view valueName = name != nullptr ? name : "";
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    return inTransaction(Access::change, [&](Transaction& t) -> LONG {
      const std::string folded = fold(target.path);
      if (!t.keyPath(folded)) return keyDeleted(target.path);
      t.setValue(folded, valueName, type, bytes);
      return ERROR_SUCCESS;
    });
  });
}

LONG RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type, unsigned char* data,
                      DWORD* size) noexcept {
  return guarded([&]() -> LONG {
    OpenKey target;
    LONG rc = resolve("RegQueryValueExA", key, target);
    if (rc != ERROR_SUCCESS) return rc;
    if (reserved != nullptr || (data != nullptr && size == nullptr)) return invalidArgument("RegQueryValueExA");
    if ((target.access & KEY_QUERY_VALUE) == 0) {
      return failed(ERROR_ACCESS_DENIED,
                    {"the key ", shownKey(target.path), " was not opened with the right to read values"});
    }
    const std::string_view valueName = name != nullptr ? name : "";
    if (target.path.empty()) {
      return failed(ERROR_FILE_NOT_FOUND, {"HKEY_LOCAL_MACHINE itself holds no values"});
    }

    std::optional<StoredValue> found;
    rc = inTransaction(Access::read, [&](Transaction& t) -> LONG {
      const std::string folded = fold(target.path);
      if (!t.keyPath(folded)) return keyDeleted(target.path);
      found = t.value(folded, valueName);
      if (!found) return failed(ERROR_FILE_NOT_FOUND, {"the key ", target.path, " has no value ", valueName});
      return ERROR_SUCCESS;
    });
    if (rc != ERROR_SUCCESS) return rc;

    const auto needed = static_cast<DWORD>(found->data.size());
    if (type != nullptr) *type = found->type;
    if (data != nullptr) {
      if (*size < needed) {
        *size = needed;
        return failed(ERROR_MORE_DATA, {"the value ", valueName, " of the key ", target.path,
                                        " does not fit into the buffer"});
      }
      if (needed != 0) std::memcpy(data, found->data.data(), needed);
    }
    if (size != nullptr) *size = needed;
    return ERROR_SUCCESS;
  });
}

LONG RegDeleteKeyA(HKEY key, const char* subKey) noexcept {
  return guarded([&]() -> LONG {
    if (subKey == nullptr) return invalidArgument("RegDeleteKeyA");
    OpenKey base;
    LONG rc = resolve("RegDeleteKeyA", key, base);
    if (rc != ERROR_SUCCESS) return rc;
    std::vector<std::string> names;
    rc = splitSubKey(subKey, names);
    if (rc != ERROR_SUCCESS) return rc;
    const std::string path = joinPath(base.path, names);
    if (path.empty()) return failed(ERROR_ACCESS_DENIED, {"HKEY_LOCAL_MACHINE cannot be deleted"});
    const std::string victim = fold(path);

    return inTransaction(Access::change, [&](Transaction& t) -> LONG {
      if (!handleKeyPath(t, base)) return keyDeleted(base.path);
      if (!t.keyPath(victim)) return failed(ERROR_FILE_NOT_FOUND, {"the registry file ", t.path(), " has no key ", path});
      if (t.hasSubkeys(victim)) {
        return failed(ERROR_ACCESS_DENIED, {"the key ", path, " has subkeys: they must be deleted first"});
      }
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
      if (h == nullptr) return failed(ERROR_INVALID_HANDLE, {"RegCloseKey: the key handle is not open"});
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
  if (committed_ || state.ended) return scopeEnded();
  committed_ = true;
  if (!outermost_) return state.failure;
  state.ended = true;
  if (state.failure != ERROR_SUCCESS) return state.failure;
  if (state.database == nullptr) return ERROR_SUCCESS;  // no call was made
  try {
    // The commit waits for other processes as long as any call does.
    state.database->renewDeadline();
    state.database->commit();
  } catch (...) {
    state.failure = currentFailure();
  }
  delete state.database;  // rolls back a commit that failed
  state.database = nullptr;
  return state.failure;
}

std::vector<RegistryKey> registrySnapshot() {
  std::vector<RegistryKey> keys;
  const LONG rc = inTransaction(Access::read, [&](Transaction& t) -> LONG {
    keys = t.snapshot();
    return ERROR_SUCCESS;
  });
  if (rc == ERROR_NOT_ENOUGH_MEMORY) throw std::bad_alloc();
  if (rc != ERROR_SUCCESS) throw RegistryError(rc, registryLastFailure());
  return keys;
}

std::string registryFileProblem() {
  const LONG rc = inTransaction(Access::read, [](Transaction&) -> LONG { return ERROR_SUCCESS; });
  if (rc == ERROR_NOT_ENOUGH_MEMORY) throw std::bad_alloc();
  if (rc != ERROR_SUCCESS) return registryLastFailure();
  // Readable, but perhaps not to be made: the folder its folders would go into.
  try {
    registry_internal::checkFolderToMakeIn(registryFilePath());
  } catch (const registry_internal::Failure& refused) {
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
