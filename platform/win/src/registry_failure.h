// How the registry's parts report a failure: as the result code of the call
// that met it, with one line for the user that says what could not be done
// with which file or folder, why, and what to do (kept as the thread's last
// failure, see registryLastFailure()).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/registry.h"

namespace registry_internal {

using platform::LONG;

struct Failure {
  explicit Failure(LONG c, std::string text = {}) noexcept : code(c), message(std::move(text)) {}
  LONG code;
  std::string message;
};

// The result code for a system error number.
LONG codeForErrno(int e);

// The system's text for an error number ("No space left on device").
std::string errnoText(int e);

// The result code of the exception being handled (called from a handler): a
// failed allocation is ERROR_NOT_ENOUGH_MEMORY. Its message becomes the
// thread's last failure.
LONG currentFailure() noexcept;

// Makes the parts, one after the other, the thread's last failure (cut short
// if it is very long); no parts clear it. Never allocates.
void setLastFailure(std::initializer_list<std::string_view> parts) noexcept;

// `code`, with the parts as the thread's last failure.
LONG failed(LONG code, std::initializer_list<std::string_view> parts) noexcept;

}  // namespace registry_internal
