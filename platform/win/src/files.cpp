#include "platform/files.h"

#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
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

// `name` joined to the current directory, without "." and empty components.
std::string makeAbsolute(const std::string& name) {
  if (name.empty() || name.front() == '/') return name;
  std::error_code ec;
  std::string result = std::filesystem::current_path(ec).string();
  if (ec || result.empty()) return {};
  std::string_view rest(name);
  while (!rest.empty()) {
    const std::size_t i = rest.find('/');
    const std::string_view part = rest.substr(0, i);
    if (!part.empty() && part != ".") {
      if (result.back() != '/') result += '/';
      result += part;
    }
    if (i == std::string_view::npos) break;
    rest.remove_prefix(i + 1);
  }
  return result;
}

}  // namespace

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
