#include "registry_failure.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

namespace registry_internal {

using namespace platform;

namespace {

// The thread's last failure, in place: setting it needs no memory, and a
// thread-local without a destructor keeps no library loaded.
constexpr std::size_t kLastFailureSize = 8192;
thread_local constinit char lastFailure[kLastFailureSize] = {};

}  // namespace

LONG codeForErrno(int e) {
  if (e == ENOMEM) return ERROR_NOT_ENOUGH_MEMORY;
  return (e == EACCES || e == EPERM || e == EROFS) ? ERROR_ACCESS_DENIED : ERROR_REGISTRY_IO_FAILED;
}

std::string errnoText(int e) {
  char buffer[256];
  return ::strerror_r(e, buffer, sizeof buffer);  // the GNU variant: a text, in the buffer or not
}

void setLastFailure(std::initializer_list<std::string_view> parts) noexcept {
  std::size_t n = 0;
  for (const std::string_view part : parts) {
    const std::size_t room = kLastFailureSize - 1 - n;
    const std::size_t size = part.size() < room ? part.size() : room;
    if (size != 0) std::memcpy(lastFailure + n, part.data(), size);
    n += size;
  }
  lastFailure[n] = '\0';
}

LONG failed(LONG code, std::initializer_list<std::string_view> parts) noexcept {
  setLastFailure(parts);
  return code;
}

LONG currentFailure() noexcept {
  try {
    throw;
  } catch (const Failure& failure) {
    setLastFailure({failure.message});
    return failure.code;
  } catch (const std::bad_alloc&) {
    setLastFailure({"out of memory"});
    return ERROR_NOT_ENOUGH_MEMORY;
  } catch (const std::length_error&) {
    setLastFailure({"out of memory"});
    return ERROR_NOT_ENOUGH_MEMORY;
  } catch (...) {
    setLastFailure({"the registry failed in an unexpected way"});
    return ERROR_REGISTRY_IO_FAILED;
  }
}

}  // namespace registry_internal

namespace platform {

const char* registryLastFailure() noexcept { return registry_internal::lastFailure; }

void clearRegistryLastFailure() noexcept { registry_internal::setLastFailure({}); }

}  // namespace platform
