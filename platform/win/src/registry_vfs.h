// The SQLite VFS the registry opens its database with: the file layer's VFS
// (SQLite's own unless a test puts another), passed through, keeping the
// system's error number of the last of its calls that failed on this thread.
// SQLite's own record of it (sqlite3_system_errno) is lost on some paths, a
// failed sync among them.
#pragma once

namespace registry_internal {

// The VFS's name, registered with SQLite on first use (and taken back when
// the library is unloaded); null when SQLite cannot register it now.
const char* registryVfs() noexcept;

// The error number of the last call of the VFS that failed on this thread, 0
// when none has since clearSystemError().
int lastSystemError() noexcept;
void clearSystemError() noexcept;

}  // namespace registry_internal
