// File-system look-ups the module needs to find its own file.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The absolute file name of the shared object (or executable) that contains
// `addressInModule`; empty if no loaded object contains it. A name the loader
// recorded relative to the current directory is made absolute against it.
std::string moduleFileName(const void* addressInModule);

// One look-up of a full path without wildcards: finds the last component of
// `path` in its parent directory, case-insensitively (ASCII), an exact-case
// match preferred, and returns the entry's name as stored on disk (only that
// name, not the path). Nothing when no entry matches or the directory cannot be
// read. The directories before the last component are used as given.
std::optional<std::string> findFileName(const std::string& path);

}  // namespace platform
