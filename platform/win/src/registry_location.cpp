#include "registry_location.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "platform/registry_file_layer.h"
#include "registry_failure.h"

namespace registry_internal {

using namespace platform;

namespace {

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

// ---------------------------------------------------------------- the file kept safe
//
// The registry keeps its file as OpenSSH keeps the files that decide which
// code runs. The file, and the folder that holds it, must belong to this user
// or to root, and no other user may write them (a folder may when it is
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

[[noreturn]] void systemFailure(int e, const std::string& what) {
  throw Failure(codeForErrno(e), what + ": " + errnoText(e));
}

// Makes the folders missing on the way to `folder`, each 0700 and synced into
// the folder that holds it, once the folder they go into has passed the
// checks (with `make` false, only checks it). What cannot be reached is left
// for the opening of the file to report.
void makeFolders(const std::string& folder, bool make) {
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
  const RegistryFileLayer& layer = registryFileLayer();
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (layer.mkdir(it->c_str(), 0700) == 0) {
      // The umask may have taken the owner's rights.
      if (layer.chmod(it->c_str(), 0700) != 0) systemFailure(errno, "cannot make the registry folder " + *it);
      if (layer.syncFolder(parentFolder(*it).c_str()) != 0) {
        systemFailure(errno, "cannot make the registry folder " + *it + " lasting");
      }
      continue;
    }
    const int e = errno;
    if (e != EEXIST) systemFailure(e, "cannot make the registry folder " + *it);
    // Made meanwhile, by whomever.
    if (::stat(it->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    if (const Fault fault = folderFault(st); fault != Fault::none) refuse(Kind::newFolders, *it, fault, st);
  }
}

// Makes the file, 0600 whatever the umask, synced with its name into its
// folder; one made meanwhile is checked as any other. `shown` is its name for
// the user.
void makeFile(const std::string& file, const std::string& shown) {
  const RegistryFileLayer& layer = registryFileLayer();
  const int fd = layer.create(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int e = errno;
    if (e == EEXIST) return;
    systemFailure(e, "cannot make the registry file " + shown);
  }
  const bool made = layer.fchmod(fd, 0600) == 0 && layer.fsync(fd) == 0;
  const int e = errno;
  ::close(fd);
  if (!made) systemFailure(e, "cannot make the registry file " + shown);
  if (layer.syncFolder(parentFolder(file).c_str()) != 0) {
    systemFailure(errno, "cannot make the registry file " + shown + " lasting");
  }
}

struct FreeMemory {
  void operator()(char* p) const noexcept { std::free(p); }
};

}  // namespace

std::string parentFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 || slash == std::string::npos ? std::string("/") : path.substr(0, slash);
}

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

std::string checkedFile(const std::string& path, bool create) {
  // A name the system cannot take is refused with the system's own cause,
  // whatever is or is not on the way to it.
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 && errno == ENAMETOOLONG) {
    systemFailure(ENAMETOOLONG, "cannot reach the registry file " + path);
  }
  const std::size_t slash = path.rfind('/');  // the path is absolute
  const std::string folder = parentFolder(path);
  const std::string name = path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") {
    throw Failure(ERROR_REGISTRY_IO_FAILED,
                  "cannot use the registry file " + path + ": it names a folder; set DTM_REGISTRY_FILE to a file");
  }
  if (create) makeFolders(folder, true);

  // The folder the links lead to, where the file is opened without links.
  const std::unique_ptr<char, FreeMemory> real(::realpath(folder.c_str(), nullptr));
  if (real == nullptr) {
    const int e = errno;
    if (e == ENOENT && !create) return {};
    systemFailure(e, "cannot reach the registry folder " + folder);
  }
  if (::stat(real.get(), &st) != 0) systemFailure(errno, "cannot reach the registry folder " + folder);
  if (!S_ISDIR(st.st_mode)) {
    throw Failure(ERROR_REGISTRY_IO_FAILED,
                  "cannot reach the registry file " + path + ": " + folder + " is not a folder");
  }
  if (const Fault fault = folderFault(st); fault != Fault::none) refuse(Kind::folder, folder, fault, st);
  std::string file = real.get();
  if (file.back() != '/') file += '/';
  file += name;

  if (::lstat(file.c_str(), &st) != 0) {
    const int e = errno;
    if (e != ENOENT) systemFailure(e, "cannot reach the registry file " + path);
    if (!create) return {};
    makeFile(file, path);
    if (::lstat(file.c_str(), &st) != 0) systemFailure(errno, "cannot reach the registry file " + path);
  }
  if (const Fault fault = fileFault(st); fault != Fault::none) refuse(Kind::file, path, fault, st);
  const std::string journal = file + "-journal";
  if (lookAtJournal(file, st)) {
    if (const Fault fault = fileFault(st); fault != Fault::none) refuse(Kind::journal, journal, fault, st);
  }
  return file;
}

void checkFolderToMakeIn(const std::string& path) { makeFolders(parentFolder(path), false); }

bool lookAtJournal(const std::string& file, struct stat& st) {
  const std::string journal = file + "-journal";
  if (::lstat(journal.c_str(), &st) == 0) return true;
  if (errno != ENAMETOOLONG) return false;
  // A name longer than the system takes, of a file SQLite reaches through
  // its folder: looked at there too.
  const int folder = ::open(parentFolder(file).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  const bool there = ::fstatat(folder, journal.substr(journal.rfind('/') + 1).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  ::close(folder);
  return there;
}

}  // namespace registry_internal
