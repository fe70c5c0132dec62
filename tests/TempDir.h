#pragma once
// A folder of one test's own, removed with everything in it at the end.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testfiles {

struct TempDir {
    std::filesystem::path path;  // empty when no folder could be made
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dtm-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

}  // namespace testfiles
