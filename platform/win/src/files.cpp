#include "platform/files.h"

#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <link.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

namespace {

char foldChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalFold(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (foldChar(a[i]) != foldChar(b[i])) return false;
  }
  return true;
}

// The running executable, from the kernel.
std::string executableFileName() {
  std::vector<char> buffer(256);
  while (true) {
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

// A name the loader recorded, absolute and normal.
std::string makeAbsolute(const char* name) {
  const std::string_view text(name);
  return normalFileName(text, text.empty() || text.front() == '/' ? std::string() : currentDirectory());
}

}  // namespace

std::string currentDirectory() {
  std::string buffer(256, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(std::strlen(buffer.data()));
  return buffer;
}

std::string normalFileName(std::string_view name, std::string_view directory) {
  if (name.empty()) return {};
  const bool relative = name.front() != '/';
  if (relative && (directory.empty() || directory.front() != '/')) return {};
  // The components so far, each after its separator; empty at the root.
  std::string result;
  result.reserve((relative ? directory.size() + 1 : 0) + name.size());
  const auto append = [&result](std::string_view path) {
    while (!path.empty()) {
      const std::size_t slash = path.find('/');
      const std::string_view part = path.substr(0, slash);
      if (part == "..") {
        if (!result.empty()) result.resize(result.rfind('/'));
      } else if (!part.empty() && part != ".") {
        result += '/';
        result += part;
      }
      if (slash == std::string_view::npos) break;
      path.remove_prefix(slash + 1);
    }
  };
  if (relative) append(directory);
  append(name);
  if (result.empty()) result.push_back('/');
  return result;
}

std::string moduleFileName(const void* addressInModule) {
  if (addressInModule == nullptr) return {};
  Dl_info info{};
  link_map* map = nullptr;
  if (::dladdr1(addressInModule, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) {
    return {};
  }
  if (map != nullptr && map->l_name != nullptr && map->l_name[0] != '\0') {
    return makeAbsolute(map->l_name);
  }
  // The main program has no name in the link map; the loader's fallback
  // (argv[0]) may be a bare name found on PATH, so ask the kernel.
  if (std::string exe = executableFileName(); !exe.empty()) return exe;
  return info.dli_fname != nullptr ? makeAbsolute(info.dli_fname) : std::string();
}

std::optional<std::string> findFileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string directory =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return std::nullopt;

  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), &::closedir);
  if (!dir) return std::nullopt;
  std::optional<std::string> match;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view candidate(entry->d_name);
    if (candidate == name) return std::string(candidate);
    // Of several case-insensitive matches, take the lowest name, so the
    // answer does not depend on the directory's order.
    if (equalFold(candidate, name) && (!match || candidate < *match)) match = std::string(candidate);
  }
  return match;
}

}  // namespace platform
