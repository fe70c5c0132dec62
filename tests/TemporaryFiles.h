#pragma once
// A registry file in a folder of one test's own (TempDir.h), named by
// DTM_REGISTRY_FILE for as long as it lives (the variable's earlier setting
// comes back afterwards).
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "FileContents.h"
#include "TempDir.h"
#include "platform/registry.h"

namespace testfiles {

namespace fs = std::filesystem;

class TemporaryRegistry {
public:
    TemporaryRegistry() {
        if (!ready()) return;
        if (const char* old = std::getenv("DTM_REGISTRY_FILE")) m_saved = old;
        setenv("DTM_REGISTRY_FILE", file().c_str(), 1);
    }
    ~TemporaryRegistry() {
        if (!ready()) return;
        if (m_saved)
            setenv("DTM_REGISTRY_FILE", m_saved->c_str(), 1);
        else
            unsetenv("DTM_REGISTRY_FILE");
    }
    TemporaryRegistry(const TemporaryRegistry&) = delete;
    TemporaryRegistry& operator=(const TemporaryRegistry&) = delete;

    bool ready() const { return !m_dir.path.empty(); }
    const fs::path& dir() const { return m_dir.path; }
    fs::path file() const { return m_dir.path / "registry"; }
    fs::path journal() const { return m_dir.path / "registry-journal"; }

    // The registry as text, keys and values.
    static std::string state() { return platform::registryText(platform::registrySnapshot()); }

    // The registry file's bytes, nullopt when there is none.
    std::optional<std::string> saved() const {
        if (!fs::exists(file())) return std::nullopt;
        return readFile(file());
    }
    // Puts the registry file back as saved (none for nullopt), with nothing
    // beside it.
    void restore(const std::optional<std::string>& bytes) const {
        for (const auto& entry : fs::directory_iterator(m_dir.path)) fs::remove_all(entry.path());
        if (!bytes) return;
        std::ofstream(file(), std::ios::binary) << *bytes;
        chmod(file().c_str(), S_IRUSR | S_IWUSR);
    }

private:
    TempDir m_dir;
    std::optional<std::string> m_saved;
};

}  // namespace testfiles
