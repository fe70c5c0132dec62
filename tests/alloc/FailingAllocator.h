#pragma once
// This program's own operator new: counts the allocations made while
// counting is on, and fails the ones asked to fail, so that each allocation
// of an operation can be made to fail in turn. A program that links
// FailingAllocator.cpp has these as its global operators new and delete, and
// so has every library it loads.
#include <cstddef>

namespace alloc {

// Counts the allocations made during `call`.
template <typename F>
long allocationsOf(F&& call);

// Allocations counted since counting began (startCounting), and whether
// counting is on.
void startCounting() noexcept;
long stopCounting() noexcept;

// The nth allocation from now on (1 for the next one) fails, once; 0 fails
// none. failAll makes every allocation fail until it is switched off.
void failNth(long n) noexcept;
void failAll(bool on) noexcept;
// Whether an allocation has been failed since the last failNth.
bool failed() noexcept;

template <typename F>
long allocationsOf(F&& call) {
    startCounting();
    call();
    return stopCounting();
}

// Runs `call` once to count its allocations, then again with each of them
// failing in turn (the first `head` and last `tail` in full, every `stride`th
// of the rest; 0 for stride covers them all), calling `each(n, failed)`
// after every run: n the allocation that was to fail, failed whether it did.
// `call` must set up and tear down whatever it needs itself.
template <typename Call, typename Each>
long sweep(Call&& call, Each&& each, long head = 0, long tail = 0, long stride = 0) {
    const long total = allocationsOf(call);
    for (long n = 1; n <= total; ++n) {
        const bool inFull = stride <= 1 || n <= head || n > total - tail;
        if (!inFull && (n - head) % stride != 0) continue;
        failNth(n);
        call();
        const bool didFail = failed();
        failNth(0);
        each(n, didFail);
    }
    return total;
}

}  // namespace alloc
