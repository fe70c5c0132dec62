// A persistent registry with the calls, types and numbers the module uses for
// its self-registration.
//
// Only HKEY_LOCAL_MACHINE of the local machine exists. The whole registry is
// one SQLite database (see registryFilePath()), and every call is one
// transaction on it, unless its thread has a transaction scope open (see
// RegistryTransaction), whose calls make one transaction together: several
// processes may use it at once (a call waits up to 30 seconds for the others'
// transactions), a process killed in a change leaves the registry as it was
// before that change, and no file but the registry itself is left behind (the
// journal that a killed process may leave goes with the next call, or at the
// latest with the next change). A change reported done survives a power loss
// that follows (each change is synced, the file and the folders the registry
// makes into the folders that hold them, and the journal's deletion into its
// folder); one cut short by a power loss is as if never made. A change whose
// commit fails is not in the registry, except when it failed past its commit
// point (the journal deleted, but the sync of that into its folder failed):
// then the change is made, for every reader, but a power loss may still undo
// it, and the result is ERROR_CHANGE_NOT_CONFIRMED. The registry reads the
// file back after a failed commit to tell which holds. A missing or empty
// file is an empty registry, which only creating a key turns into a file
// (making the directories on the way). A file that is not a registry, or one
// whose keys do not form a tree (a key whose parent key is missing, a value
// whose key is missing), gives ERROR_BADDB and is left alone.
//
// Whoever can write the registry chooses the code a shell runs (a module's
// DLLPATH), so the file is kept as OpenSSH keeps such files. The folders the
// registry makes are 0700 and the file 0600, whatever the umask. The file, or
// the folder that holds it, is refused (ERROR_ACCESS_DENIED, and nothing is
// read or written) when it belongs to another user than this one or root, or
// when every user may write it (a folder: unless it is sticky); so is a
// registry file that is a symbolic link (links in the folders above it are
// followed), a journal beside the file that is a link, another user's or one
// every user may write, and a folder to make the registry's folders in that
// fails the same checks (so root with another user's HOME makes nothing in
// that user's folders). registryFileProblem() says what is wrong.
//
// The file may have any name the system takes, up to PATH_MAX (a name longer
// than SQLite takes is opened in its folder, through /proc/self/fd); one the
// system cannot take is refused with the system's cause ("File name too
// long"). A failure names the cause that a system call gave in that very
// call, never one left over from an earlier call.
//
// Key paths are separated by backslashes only: a key name may hold '/' and
// blanks. Key and value names compare case-insensitively (ASCII) and keep the
// case they were created with. Values keep the raw bytes they were given.
//
// A handle names a key by its path: a key deleted while a handle is open gives
// ERROR_KEY_DELETED on that handle.
//
// No call throws: when memory runs out, a call gives ERROR_NOT_ENOUGH_MEMORY
// and changes nothing (in a transaction scope, it ends the transaction: see
// RegistryTransaction). A call or commit that fails says why in the thread's
// last failure (see registryLastFailure()).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

using DWORD = std::uint32_t;
using LONG = std::int32_t;
using BYTE = unsigned char;

struct RegistryHandle;  // opaque
using HKEY = RegistryHandle*;
using PHKEY = HKEY*;

// The predefined root key (needs no closing; closing it is harmless).
inline HKEY const HKEY_LOCAL_MACHINE =
    reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u));

// Result codes.
inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_NOT_ENOUGH_MEMORY = 8;  // an allocation failed; nothing was changed
inline constexpr LONG ERROR_BAD_NETPATH = 53;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_BAD_PATHNAME = 161;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_BADDB = 1009;               // the registry file is not a registry, or damaged
inline constexpr LONG ERROR_REGISTRY_IO_FAILED = 1016;  // the registry file cannot be read or written
inline constexpr LONG ERROR_KEY_DELETED = 1018;         // the handle's key no longer exists
inline constexpr LONG ERROR_TRANSACTION_NOT_ACTIVE = 6701;  // the thread's transaction has ended
inline constexpr LONG ERROR_TRANSACTIONAL_CONFLICT = 6800;  // the registry changed under the transaction
// The change is made, in the registry for every reader, but the disk did not
// confirm that it was saved: a power loss may still undo it. A call or
// commit that gives it has done what it does (a key it creates is opened),
// and says why in the thread's last failure. (Bit 29 marks a code of this
// registry's own, which no system code uses.)
inline constexpr LONG ERROR_CHANGE_NOT_CONFIRMED = 0x20000001;

// The result of the self-registration exports when the module's key cannot be
// created, opened or deleted, a value of it cannot be written, or the change
// cannot be committed. The change is then not in the registry, which holds
// what it held before (or what another process made of it meanwhile); only
// when a commit failed and the file could not be read back to see what it
// holds is that unknown, and the thread's last failure says so.
inline constexpr std::int32_t SELFREG_E_CLASS = static_cast<std::int32_t>(0x80040201u);
// Their result when memory ran out: the change is then not in the registry,
// as for SELFREG_E_CLASS.
inline constexpr std::int32_t E_OUTOFMEMORY = static_cast<std::int32_t>(0x8007000Eu);
// Their result when the change is made but the disk did not confirm that it
// was saved (the registry's ERROR_CHANGE_NOT_CONFIRMED): a success code, since
// every reader of the registry sees the change, but a power loss may still
// undo it; the same export again, once the disk works, makes it last. The
// first of the self-registration success codes (severity success, facility
// ITF, 0x200).
inline constexpr std::int32_t SELFREG_S_NOT_CONFIRMED = 0x00040200;

// Value types.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

// Access rights. Writing a value needs KEY_SET_VALUE, reading one KEY_QUERY_VALUE.
inline constexpr DWORD KEY_QUERY_VALUE = 0x0001;
inline constexpr DWORD KEY_SET_VALUE = 0x0002;
inline constexpr DWORD KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr DWORD KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr DWORD KEY_NOTIFY = 0x0010;
inline constexpr DWORD KEY_READ = 0x20019;
inline constexpr DWORD KEY_WRITE = 0x20006;
inline constexpr DWORD KEY_ALL_ACCESS = 0xF003F;

// Key creation options (only non-volatile keys exist) and dispositions.
inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Connects to `key` (HKEY_LOCAL_MACHINE) of the local machine: `machine` null or
// empty; any other machine gives ERROR_BAD_NETPATH. The handle must be closed.
LONG RegConnectRegistryA(const char* machine, HKEY key, HKEY* result) noexcept;

// Creates `subKey` (with every missing key on the way) under `key`, or opens it.
// A null or empty `subKey` gives a new handle to `key` itself. `cls` and
// `security` are ignored; `options` must be REG_OPTION_NON_VOLATILE. On failure
// *result is null.
LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, char* cls, DWORD options,
                     DWORD access, void* security, HKEY* result, DWORD* disposition) noexcept;

// Opens an existing key: ERROR_FILE_NOT_FOUND when it is absent. `options` must be 0.
LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, DWORD access, HKEY* result) noexcept;

// Sets a value (a null or empty `name` is the key's default value). `data` is
// stored exactly, `size` bytes; a REG_SZ includes its terminating zero if the
// caller counts it. Values cannot be set on HKEY_LOCAL_MACHINE itself.
LONG RegSetValueExA(HKEY key, const char* name, DWORD reserved, DWORD type,
                    const unsigned char* data, DWORD size) noexcept;

// Reads a value. `reserved` must be null. With `data` null, *size receives the
// length; with a buffer of *size bytes that is too small, ERROR_MORE_DATA and
// *size receives the length needed (the buffer is left alone).
LONG RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type,
                      unsigned char* data, DWORD* size) noexcept;

// Deletes `subKey` of `key` with its values; it must have no subkeys
// (ERROR_ACCESS_DENIED otherwise). An absent key gives ERROR_FILE_NOT_FOUND.
LONG RegDeleteKeyA(HKEY key, const char* subKey) noexcept;

LONG RegCloseKey(HKEY key) noexcept;

struct RegistryTransactionState;  // opaque

// A transaction scope. While one is open, the calls this thread makes on the
// registry join its transaction instead of making one each: they see each
// other's changes, nobody else sees any of them before commit(), and whatever
// ends the scope without a commit (a failure, an early return, a killed
// process) leaves the registry as it was before it. RegConnectRegistryA and
// RegCloseKey only deal in handles and work as always; handles opened before
// the scope may be used in it, and those opened in it after it (a key whose
// creation was rolled back is a deleted key to them).
//
// The transaction begins with the first call and holds the registry's write
// lock from there to the end of the scope: changes of other processes and
// threads wait for it as for any change (up to 30 seconds), their reads do
// not.
//
// A call that fails for a reason of its own (an absent or deleted key, a key
// with subkeys, an access right or argument that is wrong) changes nothing,
// and the transaction goes on. A call that fails because the registry cannot
// be read or written (ERROR_BADDB, ERROR_REGISTRY_IO_FAILED, a file the
// process may not write or that is refused, ERROR_TRANSACTIONAL_CONFLICT), or
// because memory ran out (ERROR_NOT_ENOUGH_MEMORY), ends it: everything is
// rolled back, and the later calls of the scope and commit() give that result.
//
// A scope belongs to the thread that opens it. One opened while its thread has
// one open joins it: its commit() only reports whether the transaction still
// stands, the outermost scope's commit() makes the changes lasting, and a
// nested scope that ends without commit() rolls the whole transaction back.
//
// A scope needs no memory of its own; none of its operations throws.
class RegistryTransaction {
 public:
  RegistryTransaction() noexcept;
  RegistryTransaction(const RegistryTransaction&) = delete;
  RegistryTransaction& operator=(const RegistryTransaction&) = delete;
  ~RegistryTransaction();  // rolls back what was not committed (noexcept)

  // Makes every change of the transaction lasting at once, or none of them:
  // ERROR_SUCCESS; or the result of the call or commit that failed, with none
  // of the changes in the registry (see SELFREG_E_CLASS for the one case
  // where that cannot be told); or ERROR_CHANGE_NOT_CONFIRMED, with all of
  // them in it but not confirmed by the disk. The transaction ends either
  // way: the later calls of the scope, and a second commit(), give
  // ERROR_TRANSACTION_NOT_ACTIVE.
  LONG commit() noexcept;

 private:
  RegistryTransactionState* state_;  // the thread's, shared with the scopes nested in this one
  bool outermost_;
  bool committed_ = false;  // commit() was called on this scope
};

// The last failure of a registry call or commit on this thread, as one line
// for the user: what could not be done, with which key, file or folder, and
// why: the system's own words ("No space left on device", "Read-only file
// system"), that another process held the registry for the whole wait, or
// what is wrong with the file; and what to do, where there is something to
// do. As GetLastError: a call that fails sets it, one that succeeds leaves it
// as it was; empty until a call fails on this thread, and after
// clearRegistryLastFailure(). The text stays valid until the thread's next
// registry call.
const char* registryLastFailure() noexcept;
void clearRegistryLastFailure() noexcept;

// Read-out for tools.
struct RegistryValue {
  std::string name;
  DWORD type = REG_NONE;
  std::vector<unsigned char> data;
};

struct RegistryKey {
  std::string path;  // below HKEY_LOCAL_MACHINE, e.g. "SOFTWARE\\Zolvix"
  std::vector<RegistryValue> values;  // in the order they were first set
};

// Thrown by registrySnapshot() when the registry file cannot be read, is not a
// registry, is damaged or is refused; code() is the result code a call would
// give, what() says what is wrong with which file or folder, and what to do
// (file names are given as they are: any bytes but NUL).
class RegistryError : public std::runtime_error {
 public:
  RegistryError(LONG code, const std::string& what) : std::runtime_error(what), code_(code) {}
  LONG code() const noexcept { return code_; }

 private:
  LONG code_;
};

// Every key under HKEY_LOCAL_MACHINE with its values, in tree order: sorted by
// path component by component, case-insensitively, each key before its subkeys.
// Throws RegistryError when the registry cannot be read, std::bad_alloc when
// memory runs out.
std::vector<RegistryKey> registrySnapshot();

// Keys and values as text, bytes included: each key's path in brackets, then
// a line per value with its name, type and bytes in decimal. Two states of the
// registry are equal when their texts are.
std::string registryText(const std::vector<RegistryKey>& keys);

// The registry file, an absolute file name, never resolved through links:
// - $DTM_REGISTRY_FILE when it is set and not empty. It names a file and is
//   only ever used as one: a relative name is made absolute against the
//   current folder, lexically, so that ":memory:" or "file:x?mode=memory" are
//   files of those names in the current folder, never SQLite's special names
//   or URIs;
// - else $XDG_DATA_HOME/sondrel-dtm/registry when XDG_DATA_HOME is absolute;
// - else HOME/.local/share/sondrel-dtm/registry, with HOME from $HOME when it
//   is absolute, else from the password database.
// Empty when none of these can be found (nor the current folder, for a
// relative DTM_REGISTRY_FILE). Every call looks again: the file follows the
// environment and the current folder.
std::string registryFilePath();

// Why the registry file cannot be used right now, as one line for the user:
// that it, or its folder, is refused (a symbolic link, another user's, one
// that every user may write), that it is damaged or not a registry, or that
// it cannot be read, or that its folders would be made in a folder that is
// refused, naming the file or folder and what to do. Empty when it can be
// read (a missing file is an empty registry) and, if missing, made. For
// tools: like registrySnapshot(), it throws std::bad_alloc when memory runs
// out.
std::string registryFileProblem();

}  // namespace platform
