// File-system look-ups the module needs to find its own file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The absolute, lexically normal file name of the shared object (or
// executable) that contains `addressInModule`, as Windows gives a module's
// file name: a name the loader recorded relative to the current directory is
// made absolute against it, and ".", ".." and repeated separators are taken
// out (see normalFileName). Symbolic links in it stay as they are. Empty if no
// loaded object contains the address or the current directory cannot be
// learnt. Runs in a module's start-up: throws nothing but std::bad_alloc.
std::string moduleFileName(const void* addressInModule);

// The current directory as the kernel gives it (absolute and normal); empty
// if it cannot be learnt (removed, or out of reach). Throws nothing but
// std::bad_alloc.
std::string currentDirectory();

// `name` made absolute against `directory` and lexically normal: no "." or
// ".." components, no repeated separators and none at the end ("/" alone
// stays). ".." takes out the component before it, without looking at the
// file system (a symbolic link is a component like any other); at the root it
// stays at the root. `directory` is used only when `name` is relative; then it
// must be absolute, or the result is empty. An empty `name` gives empty text.
std::string normalFileName(std::string_view name, std::string_view directory);

// One look-up of a full path without wildcards: finds the last component of
// `path` in its parent directory, case-insensitively (ASCII), an exact-case
// match preferred, and returns the entry's name as stored on disk (only that
// name, not the path). Nothing when no entry matches or the directory cannot be
// read. The directories before the last component are used as given.
std::optional<std::string> findFileName(const std::string& path);

}  // namespace platform
