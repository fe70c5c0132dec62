/*
 * Replaces the global operators new and delete with ones over malloc and free that a test can
 * count and make fail. Every form of new goes through allocate, which counts the call while
 * counting is on, asks shouldFail whether this is the armed allocation, and only then gets memory.
 * The throwing forms turn a null into std::bad_alloc, and the nothrow forms return the null. The
 * countdown and the flags are process-wide atomics, so failNth and startCounting act on whatever
 * allocation comes next, on any thread.
 */
#include "FailingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<long> counted{0};
// Allocations left before the one that fails (0: none is to fail).
std::atomic<long> failCountdown{0};
std::atomic<bool> failEvery{false};
std::atomic<bool> didFail{false};

// Takes the countdown down by one per allocation with a compare-and-swap loop, so among concurrent
// allocations only the one that takes it from 1 to 0 fails: failNth(3) lets two through and fails
// the third. A failure through failEvery leaves didFail untouched.
bool shouldFail() {
    if (failEvery.load(std::memory_order_relaxed)) return true;
    long left = failCountdown.load(std::memory_order_relaxed);
    while (left > 0) {
        if (failCountdown.compare_exchange_weak(left, left - 1, std::memory_order_relaxed)) {
            if (left == 1) {
                didFail.store(true, std::memory_order_relaxed);
                return true;
            }
            return false;
        }
    }
    return false;
}

void* allocate(std::size_t size, std::size_t alignment = 0) noexcept {
    if (counting.load(std::memory_order_relaxed)) counted.fetch_add(1, std::memory_order_relaxed);
    if (shouldFail()) return nullptr;
    // malloc(0) may return null, which the throwing forms would take for a failure.
    if (size == 0) size = 1;
    // Over-aligned requests go to posix_memalign, whose memory free also releases, so every delete
    // form can use free alike.
    if (alignment > alignof(std::max_align_t)) {
        void* p = nullptr;
        return posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
    }
    return std::malloc(size);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = 0) {
    if (void* p = allocate(size, alignment)) return p;
    throw std::bad_alloc();
}

}  // namespace

namespace alloc {

void startCounting() noexcept {
    counted.store(0);
    counting.store(true);
}

long stopCounting() noexcept {
    counting.store(false);
    return counted.load();
}

void failNth(long n) noexcept {
    didFail.store(false);
    failCountdown.store(n > 0 ? n : 0);
}

void failAll(bool on) noexcept { failEvery.store(on); }

bool failed() noexcept { return didFail.load(); }

}  // namespace alloc

void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return allocate(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
