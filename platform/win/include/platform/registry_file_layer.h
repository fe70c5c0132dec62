// The file layer under the registry (see registry.h): the calls through which
// it changes its folders and its file, the SQLite VFS through which SQLite
// reads and changes the database and its journal, and the clock and pause of
// its wait for other processes.
//
// The system's layer is in place unless a test puts another: one that keeps
// only what was synced and cuts the power at any change, that ends the process
// at a chosen change, that makes a change fail with a chosen error, or whose
// clock jumps. Every change the registry makes to the file system goes through
// the layer: a folder made (and its mode set), the file made (and its mode
// set), a file or folder synced, and through the VFS every write, sync,
// truncation, creation and deletion of the database and its journal.
#pragma once

#include <sys/types.h>

#include <chrono>

namespace platform {

struct RegistryFileLayer {
  // The name of the SQLite VFS the database is opened with; null for
  // SQLite's default.
  const char* vfs;

  // As the system calls of the same names, with the arguments the registry
  // gives them: 0 (or a file descriptor) on success, -1 with errno on failure.
  int (*mkdir)(const char* path, mode_t mode);
  int (*chmod)(const char* path, mode_t mode);
  // Opens `path` with `flags` (O_CREAT among them), made with `mode`.
  int (*create)(const char* path, int flags, mode_t mode);
  int (*fchmod)(int fd, mode_t mode);
  int (*fsync)(int fd);
  // Syncs a folder: the names in it, as they are now, survive a power loss.
  int (*syncFolder)(const char* path);

  // The wait for other processes: the time, and a pause before looking again.
  std::chrono::steady_clock::time_point (*now)();
  void (*pause)(std::chrono::microseconds);
};

// The system's own layer, for a layer that passes its calls on to it.
const RegistryFileLayer& systemRegistryFileLayer() noexcept;

// The layer in place.
const RegistryFileLayer& registryFileLayer() noexcept;

// Puts `layer` in place of the current one (null: the system's). The layer
// must stay valid while it is in place, and no registry call may run in
// another thread meanwhile.
void setRegistryFileLayer(const RegistryFileLayer* layer) noexcept;

}  // namespace platform
