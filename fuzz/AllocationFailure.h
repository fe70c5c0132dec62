#pragma once
// An allocation made to fail in one call on the module. Both programs of the
// fuzz target link the counting allocator of the tests
// (tests/alloc/FailingAllocator.cpp): its operator new replaces the
// sanitizer's for the program and for every library it loads, the module
// included. A failure is armed only while a window is open, around one call
// on the module, so that the fuzzer's own allocations never fail.
//
// What the allocator gives up: it allocates with malloc and frees with free,
// so AddressSanitizer can no longer tell new from new[] or from malloc
// (alloc-dealloc-mismatch); overflows, use after free and leaks are still
// seen. The tests without this allocator keep that check.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "FailingAllocator.h"

namespace fuzz {

// Which allocation of a call fails: 0 none, else the nth one of the call
// (1 to 127 in one byte; 128 to 32895, enough for a whole catalogue build,
// in two).
inline long consumeFailure(FuzzedDataProvider& input) {
    const uint8_t first = input.ConsumeIntegral<uint8_t>();
    if (first < 0x80) return first;
    return 0x80 + ((static_cast<long>(first - 0x80) << 8) | input.ConsumeIntegral<uint8_t>());
}

// The span of one call, with the allocation that is to fail in it. Opened
// just before the call and closed just after it (or when it goes out of
// scope); fired() tells whether the failure happened in it.
class FailureWindow {
public:
    FailureWindow() = default;
    explicit FailureWindow(long nth) { open(nth); }
    FailureWindow(const FailureWindow&) = delete;
    FailureWindow& operator=(const FailureWindow&) = delete;
    ~FailureWindow() { close(); }

    void open(long nth) noexcept {
        alloc::failNth(nth);
        m_open = true;
        m_fired = false;
    }
    void close() noexcept {
        if (!m_open) return;
        m_fired = alloc::failed();
        alloc::failNth(0);
        m_open = false;
    }
    bool fired() const noexcept { return m_open ? alloc::failed() : m_fired; }

private:
    bool m_open = false;
    bool m_fired = false;
};

}  // namespace fuzz
