// The SQLite VFS the registry opens its database with: the file layer's VFS
// (SQLite's own unless a test puts another), passed through, keeping the
// system's error number of the last of its calls that failed on this thread.
// SQLite's own record of it (sqlite3_system_errno) is lost on some paths, a
// failed sync among them, and is only the value errno had when SQLite looked,
// which an earlier call may have left there.
//
// It takes an absolute file name as it is: the registry resolves the links of
// the folders itself, and a name through /proc/self/fd must reach its folder
// as it stands (see nameInFolder()). A name whose last part is a link is
// reported as one, so that SQLite refuses it.
#pragma once

#include <cstddef>
#include <string>

namespace registry_internal {

// The VFS's name, registered with SQLite on first use (and taken back when
// the library is unloaded); null when SQLite cannot register it now.
const char* registryVfs() noexcept;

// The error number of the last call of the VFS that failed on this thread
// with a system call that failed in it, 0 when none has since
// clearSystemError().
int lastSystemError() noexcept;
void clearSystemError() noexcept;

// Whether the name of the database `file` (absolute), or of its journal, is
// longer than SQLite takes. SQLite refuses such a name without a system call,
// and its own VFS keeps folder names in buffers of that size, so it would sync
// the wrong folder. Such a file is opened by a short name instead:
// nameInFolder().
bool tooLongForSqlite(const std::string& file) noexcept;

// The short name of `file` in its folder, reached through `folder`, an open
// file descriptor of that folder: /proc/self/fd/FOLDER/NAME. SQLite names the
// journal after it and syncs the folder by that name, so both reach the
// right folder too.
std::string nameInFolder(int folder, const std::string& file);

}  // namespace registry_internal
