#pragma once
// What a folder holds, folders and files with their bytes, to keep and to put
// back: the states a test starts the registry from.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testdisk {

namespace fs = std::filesystem;

// Relative path -> the file's bytes, or nothing for a folder.
using FileTree = std::map<std::string, std::optional<std::string>>;

inline FileTree takeTree(const fs::path& root) {
    FileTree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = fs::relative(entry.path(), root).string();
        if (entry.is_directory()) {
            tree[relative] = std::nullopt;
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            tree[relative] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return tree;
}

// Empties `root` and puts `tree` into it: folders 0700, files 0600, as the
// registry makes them.
inline void putTree(const fs::path& root, const FileTree& tree) {
    for (const auto& entry : fs::directory_iterator(root)) fs::remove_all(entry.path());
    for (const auto& [relative, bytes] : tree) {  // a folder comes before what it holds
        const fs::path path = root / relative;
        if (!bytes) {
            fs::create_directory(path);
            ::chmod(path.c_str(), 0700);
        } else {
            std::ofstream(path, std::ios::binary) << *bytes;
            ::chmod(path.c_str(), 0600);
        }
    }
}

// The names in a folder, sorted.
inline std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testdisk
