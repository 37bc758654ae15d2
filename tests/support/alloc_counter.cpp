/*
 * Interposes the C allocation functions for the whole binary, forwarding each to glibc's own entry
 * point after bumping a counter that moves only while counting is on. Starting resets the count,
 * and stopping leaves it readable. free needs no replacement because every block still comes from
 * glibc's heap.
 */
#include "support/alloc_counter.h"

#include <cerrno>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
}

namespace {
// Per thread, so allocations made by worker threads are not counted.
thread_local bool counting = false;
thread_local std::size_t count = 0;
inline void note() noexcept {
    if (counting) ++count;
}
}  // namespace

namespace pipecorr::test {
std::size_t allocations_on_this_thread() noexcept { return count; }
void start_counting() noexcept {
    count = 0;
    counting = true;
}
void stop_counting() noexcept { counting = false; }
}  // namespace pipecorr::test

extern "C" {
void* malloc(std::size_t n) {
    note();
    return __libc_malloc(n);
}
void* calloc(std::size_t a, std::size_t b) {
    note();
    return __libc_calloc(a, b);
}
void* realloc(void* p, std::size_t n) {
    note();
    return __libc_realloc(p, n);
}
void* memalign(std::size_t al, std::size_t n) {
    note();
    return __libc_memalign(al, n);
}
void* aligned_alloc(std::size_t al, std::size_t n) {
    note();
    return __libc_memalign(al, n);
}
int posix_memalign(void** out, std::size_t al, std::size_t n) {
    note();
    void* p = __libc_memalign(al, n);
    // Failure is reported by the return value, with *out left unchanged.
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}
