// AddressSanitizer's run-time options for every program of a sanitizer build.
//
// intercept_tls_get_addr=0: the run-time of g++ 12 and clang 14 records each
// dynamic thread-local block that __tls_get_addr hands out, and when a block
// starts 16 bytes into a page it takes the 16 bytes in front of it for a
// header that gives the block's real start and size. A block that malloc put
// there by chance (one place in 256 of its size class) gets a range read from
// the allocator's own bytes, and LeakSanitizer crashes as it scans that range
// at exit ("Tracer caught signal 11"). Every library that links the registry
// layer and is loaded with dlopen (the module, the tests' probe) has such a
// block for the registry's transaction state, so which order of tests crashed
// depended on where the heap put it. Without the interception nothing is lost
// to the leak check: glibc allocates the blocks, and LeakSanitizer counts what
// the dynamic linker allocated as reachable and scans it.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
