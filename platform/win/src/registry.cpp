#include "platform/registry.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <mutex>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace platform {

// An open key: the path below HKEY_LOCAL_MACHINE as stored ("" for the root)
// and the access it was opened with.
struct RegistryHandle {
  std::string path;
  DWORD access = 0;
};

namespace {

// File format, one record a line:
//   sondrel-dtm-registry 1
//   key <path>
//   value <name> <type> <data>
//   ...
//   end
// Every key is listed, parents before children. Each <path>, <name> and <data>
// is one token: bytes 0x21..0x7E stand for themselves except '%' and '"';
// every other byte is %XX (hex); an empty token is written "".
constexpr std::string_view kHeader = "sondrel-dtm-registry 1";
constexpr std::string_view kEnd = "end";

// ---------------------------------------------------------------- names

char foldChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string fold(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = foldChar(c);
  return out;
}

bool equalFold(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (foldChar(a[i]) != foldChar(b[i])) return false;
  }
  return true;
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

struct Value {
  std::string name;
  DWORD type = REG_NONE;
  std::vector<unsigned char> data;
};

struct Key {
  std::string path;  // as created
  std::vector<Value> values;
};

// All keys below the root, by folded path. The root itself is implicit.
using Store = std::map<std::string, Key, TreeOrder>;

std::string parentOf(const std::string& path) {
  const std::size_t i = path.rfind('\\');
  return i == std::string::npos ? std::string() : path.substr(0, i);
}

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

bool validKeyPath(std::string_view path) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return false;
  if (path.front() == '\\' || path.back() == '\\') return false;
  return path.find("\\\\") == std::string_view::npos;
}

Value* findValue(Key& key, std::string_view name) {
  for (Value& v : key.values) {
    if (equalFold(v.name, name)) return &v;
  }
  return nullptr;
}

// ---------------------------------------------------------------- text format

bool plainByte(unsigned char b) { return b > 0x20 && b < 0x7F && b != '%' && b != '"'; }

void appendToken(std::string& out, const unsigned char* bytes, std::size_t n) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  if (n == 0) {
    out += "\"\"";
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char b = bytes[i];
    if (plainByte(b)) {
      out += static_cast<char>(b);
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    }
  }
}

void appendToken(std::string& out, std::string_view s) {
  appendToken(out, reinterpret_cast<const unsigned char*>(s.data()), s.size());
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool decodeToken(std::string_view token, std::string& out) {
  out.clear();
  if (token == "\"\"") return true;
  if (token.empty()) return false;
  for (std::size_t i = 0; i < token.size(); ++i) {
    const char c = token[i];
    if (c == '%') {
      if (i + 2 >= token.size()) return false;
      const int hi = hexDigit(token[i + 1]);
      const int lo = hexDigit(token[i + 2]);
      if (hi < 0 || lo < 0) return false;
      out += static_cast<char>((hi << 4) | lo);
      i += 2;
    } else if (plainByte(static_cast<unsigned char>(c))) {
      out += c;
    } else {
      return false;
    }
  }
  return true;
}

std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const std::size_t i = line.find(' ');
    fields.push_back(line.substr(0, i));
    if (i == std::string_view::npos) break;
    line.remove_prefix(i + 1);
  }
  return fields;
}

LONG parseStore(std::string_view text, Store& store) {
  store.clear();
  if (text.empty() || text.back() != '\n') return ERROR_BADDB;
  text.remove_suffix(1);

  bool first = true;
  bool ended = false;
  Key* current = nullptr;
  std::string path;
  std::string name;
  std::string data;
  while (true) {
    const std::size_t eol = text.find('\n');
    const std::string_view line = text.substr(0, eol);
    if (first) {
      if (line != kHeader) return ERROR_BADDB;
      first = false;
    } else if (ended) {
      return ERROR_BADDB;  // nothing may follow the end line
    } else if (line == kEnd) {
      ended = true;
    } else {
      const std::vector<std::string_view> f = splitFields(line);
      if (f.size() == 2 && f[0] == "key") {
        if (!decodeToken(f[1], path) || !validKeyPath(path)) return ERROR_BADDB;
        auto [it, inserted] = store.try_emplace(fold(path), Key{path, {}});
        if (!inserted) return ERROR_BADDB;
        current = &it->second;
      } else if (f.size() == 4 && f[0] == "value") {
        DWORD type = 0;
        const auto [end, ec] = std::from_chars(f[2].data(), f[2].data() + f[2].size(), type);
        if (current == nullptr || ec != std::errc() || end != f[2].data() + f[2].size() ||
            f[2].empty() || !decodeToken(f[1], name) || !decodeToken(f[3], data) ||
            name.find('\0') != std::string::npos || data.size() > 0xFFFFFFFFu ||
            findValue(*current, name) != nullptr) {
          return ERROR_BADDB;
        }
        current->values.push_back(Value{name, type, std::vector<unsigned char>(data.begin(), data.end())});
      } else {
        return ERROR_BADDB;
      }
    }
    if (eol == std::string_view::npos) break;
    text.remove_prefix(eol + 1);
  }
  if (!ended) return ERROR_BADDB;
  for (const auto& [folded, key] : store) {
    const std::string parent = parentOf(folded);
    if (!parent.empty() && store.find(parent) == store.end()) return ERROR_BADDB;
  }
  return ERROR_SUCCESS;
}

std::string serialize(const Store& store) {
  std::string out(kHeader);
  out += '\n';
  for (const auto& [folded, key] : store) {
    out += "key ";
    appendToken(out, key.path);
    out += '\n';
    for (const Value& v : key.values) {
      out += "value ";
      appendToken(out, v.name);
      out += ' ';
      out += std::to_string(v.type);
      out += ' ';
      appendToken(out, v.data.data(), v.data.size());
      out += '\n';
    }
  }
  out += kEnd;
  out += '\n';
  return out;
}

// ---------------------------------------------------------------- file access

LONG codeForErrno(int e) {
  return (e == EACCES || e == EPERM || e == EROFS) ? ERROR_ACCESS_DENIED : ERROR_REGISTRY_IO_FAILED;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { reset(); }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Reads the registry file; a missing file is an empty registry.
LONG loadStore(const std::string& path, Store& store) {
  store.clear();
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return ERROR_SUCCESS;
    return codeForErrno(errno);
  }
  std::string text;
  char buffer[16384];
  while (true) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return codeForErrno(errno);
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return parseStore(text, store);
}

LONG writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return codeForErrno(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return ERROR_SUCCESS;
}

std::string directoryOf(const std::string& path) {
  const std::size_t i = path.rfind('/');
  if (i == std::string::npos) return ".";
  return i == 0 ? "/" : path.substr(0, i);
}

// Replaces the registry file atomically: a flushed temporary file beside it,
// renamed over it.
LONG saveStore(const std::string& path, const Store& store) {
  std::string temp = path + ".XXXXXX";
  FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.get() < 0) return codeForErrno(errno);

  struct stat old {};
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  LONG rc = writeAll(fd.get(), serialize(store));
  if (rc == ERROR_SUCCESS && ::fchmod(fd.get(), mode) != 0) rc = codeForErrno(errno);
  if (rc == ERROR_SUCCESS && ::fsync(fd.get()) != 0) rc = codeForErrno(errno);
  if (rc == ERROR_SUCCESS && ::close(fd.release()) != 0) rc = codeForErrno(errno);
  if (rc == ERROR_SUCCESS && ::rename(temp.c_str(), path.c_str()) != 0) rc = codeForErrno(errno);
  if (rc != ERROR_SUCCESS) {
    ::unlink(temp.c_str());
    return rc;
  }
  // Make the rename itself durable (best effort).
  FileDescriptor dir(::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return ERROR_SUCCESS;
}

// Runs `change` on the current registry under the exclusive lock and writes the
// result back when it reports a change.
template <class Change>
LONG modifyStore(Change&& change) {
  const std::string path = registryFilePath();
  if (path.empty()) return ERROR_REGISTRY_IO_FAILED;
  const std::string directory = directoryOf(path);
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);  // failures show up below

  FileDescriptor lock(::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
  if (lock.get() < 0) return codeForErrno(errno);
  while (::flock(lock.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return codeForErrno(errno);
  }

  Store store;
  LONG rc = loadStore(path, store);
  if (rc != ERROR_SUCCESS) return rc;
  bool changed = false;
  rc = change(store, changed);
  if (rc == ERROR_SUCCESS && changed) rc = saveStore(path, store);
  return rc;  // the lock goes with its descriptor
}

LONG readStore(Store& store) {
  const std::string path = registryFilePath();
  if (path.empty()) return ERROR_REGISTRY_IO_FAILED;
  return loadStore(path, store);
}

// ---------------------------------------------------------------- handles

struct HandleTable {
  std::mutex mutex;
  std::unordered_set<HKEY> live;
};

// Never destroyed, so that handles can be closed from static destructors.
HandleTable& handles() {
  static HandleTable* table = new HandleTable;
  return *table;
}

HKEY newHandle(std::string path, DWORD access) {
  HKEY h = new RegistryHandle{std::move(path), access};
  HandleTable& t = handles();
  const std::lock_guard<std::mutex> guard(t.mutex);
  t.live.insert(h);
  return h;
}

LONG resolve(HKEY key, RegistryHandle& out) {
  if (key == HKEY_LOCAL_MACHINE) {
    out = RegistryHandle{std::string(), KEY_ALL_ACCESS};
    return ERROR_SUCCESS;
  }
  HandleTable& t = handles();
  const std::lock_guard<std::mutex> guard(t.mutex);
  if (key == nullptr || t.live.count(key) == 0) return ERROR_INVALID_HANDLE;
  out = *key;
  return ERROR_SUCCESS;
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
  RegistryHandle base;
  LONG rc = resolve(key, base);
  if (rc != ERROR_SUCCESS) return rc;
  std::vector<std::string> names;
  rc = splitSubKey(subKey, names);
  if (rc != ERROR_SUCCESS) return rc;

  std::string path;
  DWORD outcome = REG_OPENED_EXISTING_KEY;
  rc = modifyStore([&](Store& store, bool& changed) -> LONG {
    path.clear();
    outcome = REG_OPENED_EXISTING_KEY;
    if (!base.path.empty()) {
      const auto it = store.find(fold(base.path));
      if (it == store.end()) return ERROR_KEY_DELETED;
      path = it->second.path;
    }
    for (const std::string& name : names) {
      std::string next = path.empty() ? name : path + '\\' + name;
      const auto [it, inserted] = store.try_emplace(fold(next), Key{next, {}});
      if (inserted) {
        outcome = REG_CREATED_NEW_KEY;
        changed = true;
      }
      path = it->second.path;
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
  RegistryHandle base;
  LONG rc = resolve(key, base);
  if (rc != ERROR_SUCCESS) return rc;
  std::vector<std::string> names;
  rc = splitSubKey(subKey, names);
  if (rc != ERROR_SUCCESS) return rc;

  Store store;
  rc = readStore(store);
  if (rc != ERROR_SUCCESS) return rc;
  if (!base.path.empty() && store.find(fold(base.path)) == store.end()) return ERROR_KEY_DELETED;
  const std::string wanted = joinPath(base.path, names);
  std::string path;
  if (!wanted.empty()) {
    const auto it = store.find(fold(wanted));
    if (it == store.end()) return ERROR_FILE_NOT_FOUND;
    path = it->second.path;
  }
  *result = newHandle(path, access);
  return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, const char* name, DWORD /*reserved*/, DWORD type,
                    const unsigned char* data, DWORD size) {
  RegistryHandle target;
  const LONG rc = resolve(key, target);
  if (rc != ERROR_SUCCESS) return rc;
  if ((target.access & KEY_SET_VALUE) == 0 || target.path.empty()) return ERROR_ACCESS_DENIED;
  if (data == nullptr && size != 0) return ERROR_INVALID_PARAMETER;
  const std::string valueName = name != nullptr ? name : "";
  std::vector<unsigned char> bytes;
  if (size != 0) bytes.assign(data, data + size);

  return modifyStore([&](Store& store, bool& changed) -> LONG {
    const auto it = store.find(fold(target.path));
    if (it == store.end()) return ERROR_KEY_DELETED;
    if (Value* v = findValue(it->second, valueName)) {
      if (v->type == type && v->data == bytes) return ERROR_SUCCESS;
      v->type = type;
      v->data = bytes;
    } else {
      it->second.values.push_back(Value{valueName, type, bytes});
    }
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type,
                      unsigned char* data, DWORD* size) {
  RegistryHandle target;
  LONG rc = resolve(key, target);
  if (rc != ERROR_SUCCESS) return rc;
  if (reserved != nullptr || (data != nullptr && size == nullptr)) return ERROR_INVALID_PARAMETER;
  if ((target.access & KEY_QUERY_VALUE) == 0) return ERROR_ACCESS_DENIED;
  if (target.path.empty()) return ERROR_FILE_NOT_FOUND;  // the root holds no values

  Store store;
  rc = readStore(store);
  if (rc != ERROR_SUCCESS) return rc;
  const auto it = store.find(fold(target.path));
  if (it == store.end()) return ERROR_KEY_DELETED;
  const Value* v = findValue(it->second, name != nullptr ? name : "");
  if (v == nullptr) return ERROR_FILE_NOT_FOUND;

  const auto needed = static_cast<DWORD>(v->data.size());
  if (type != nullptr) *type = v->type;
  if (data != nullptr) {
    if (*size < needed) {
      *size = needed;
      return ERROR_MORE_DATA;
    }
    if (needed != 0) std::memcpy(data, v->data.data(), needed);
  }
  if (size != nullptr) *size = needed;
  return ERROR_SUCCESS;
}

LONG RegDeleteKeyA(HKEY key, const char* subKey) {
  if (subKey == nullptr) return ERROR_INVALID_PARAMETER;
  RegistryHandle base;
  LONG rc = resolve(key, base);
  if (rc != ERROR_SUCCESS) return rc;
  std::vector<std::string> names;
  rc = splitSubKey(subKey, names);
  if (rc != ERROR_SUCCESS) return rc;
  const std::string victim = fold(joinPath(base.path, names));
  if (victim.empty()) return ERROR_ACCESS_DENIED;  // the root stays

  return modifyStore([&](Store& store, bool& changed) -> LONG {
    const auto it = store.find(victim);
    if (it == store.end()) return ERROR_FILE_NOT_FOUND;
    // In tree order a key's subkeys follow it directly.
    const auto next = std::next(it);
    if (next != store.end() && next->first.size() > victim.size() &&
        next->first.compare(0, victim.size(), victim) == 0 && next->first[victim.size()] == '\\') {
      return ERROR_ACCESS_DENIED;
    }
    store.erase(it);
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG RegCloseKey(HKEY key) {
  if (key == HKEY_LOCAL_MACHINE) return ERROR_SUCCESS;
  HandleTable& t = handles();
  {
    const std::lock_guard<std::mutex> guard(t.mutex);
    if (key == nullptr || t.live.erase(key) == 0) return ERROR_INVALID_HANDLE;
  }
  delete key;
  return ERROR_SUCCESS;
}

std::vector<RegistryKey> registrySnapshot() {
  Store store;
  const LONG rc = readStore(store);
  if (rc != ERROR_SUCCESS) {
    throw RegistryError(rc, (rc == ERROR_BADDB ? "corrupt registry file: " : "cannot read registry file: ") +
                                registryFilePath());
  }
  std::vector<RegistryKey> keys;
  keys.reserve(store.size());
  for (auto& [folded, key] : store) {
    RegistryKey out;
    out.path = std::move(key.path);
    for (Value& v : key.values) {
      out.values.push_back(RegistryValue{std::move(v.name), v.type, std::move(v.data)});
    }
    keys.push_back(std::move(out));
  }
  return keys;
}

}  // namespace platform
