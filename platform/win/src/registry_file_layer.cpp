/*
 * Sends the registry's file-system calls, its clock and its pauses through a table of function
 * pointers that can be swapped. The system table calls POSIX and the steady clock directly;
 * setRegistryFileLayer installs another, and readers load the current one with acquire ordering so
 * that a table stored with release is seen whole.
 */
#include "platform/registry_file_layer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

namespace platform {

namespace {

int systemMkdir(const char* path, mode_t mode) { return ::mkdir(path, mode); }
int systemChmod(const char* path, mode_t mode) { return ::chmod(path, mode); }
int systemCreate(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
int systemFchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int systemFsync(int fd) { return ::fsync(fd); }

int systemSyncFolder(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int rc = ::fsync(fd);
  // Kept across close, so the caller sees the error from fsync and not one from close.
  const int e = errno;
  ::close(fd);
  errno = e;
  return rc;
}

std::chrono::steady_clock::time_point systemNow() { return std::chrono::steady_clock::now(); }
void systemPause(std::chrono::microseconds pause) { std::this_thread::sleep_for(pause); }

constexpr RegistryFileLayer kSystemLayer{nullptr,      systemMkdir, systemChmod,      systemCreate, systemFchmod,
                                         systemFsync,  systemSyncFolder, systemNow, systemPause};

constinit std::atomic<const RegistryFileLayer*> currentLayer{&kSystemLayer};

}  // namespace

const RegistryFileLayer& systemRegistryFileLayer() noexcept { return kSystemLayer; }

const RegistryFileLayer& registryFileLayer() noexcept { return *currentLayer.load(std::memory_order_acquire); }

void setRegistryFileLayer(const RegistryFileLayer* layer) noexcept {
  // Null restores the system table, so the current table is never null; a table passed here must
  // outlive every use of it.
  currentLayer.store(layer != nullptr ? layer : &kSystemLayer, std::memory_order_release);
}

}  // namespace platform
