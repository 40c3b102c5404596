/*
 * Counts heap allocations per thread by defining the malloc family itself: each allocating
 * function adds one to a thread-local counter and forwards to glibc's internal entry point, and
 * count() reads that counter. Freeing forwards without counting, so the number never drops when
 * memory is returned. Under a sanitizer or without glibc the replacements are left out,
 * available() is false and the counter stays at 0.
 */
#include "alloc_counter.h"

#include <malloc.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(thread_sanitizer)
#define SW_ALLOC_COUNTER_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__GLIBC__)
#define SW_ALLOC_COUNTER_OFF 1
#endif

namespace {
// Trivial and in the executable: local-exec TLS, which never allocates on first use.
thread_local long t_allocs = 0;
}  // namespace

#ifndef SW_ALLOC_COUNTER_OFF

// glibc's own entry points; the definitions below take the place of the public names for the
// whole process, the shared libraries included.
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* __libc_valloc(size_t);
void* __libc_pvalloc(size_t);
void __libc_free(void*);

void* malloc(size_t n) noexcept {
    ++t_allocs;
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) noexcept {
    ++t_allocs;
    return __libc_calloc(n, size);
}
// Adds one per call, even when the block is resized in place.
void* realloc(void* p, size_t n) noexcept {
    ++t_allocs;
    return __libc_realloc(p, n);
}
void* memalign(size_t align, size_t n) noexcept {
    ++t_allocs;
    return __libc_memalign(align, n);
}
void* aligned_alloc(size_t align, size_t n) noexcept {
    ++t_allocs;
    return __libc_memalign(align, n);
}
int posix_memalign(void** out, size_t align, size_t n) noexcept {
    // An alignment must be a power of two no smaller than a pointer: 24 fails because 24 & 23 is
    // 16. A rejected call is not counted.
    if (align < sizeof(void*) || (align & (align - 1)) != 0) return EINVAL;
    ++t_allocs;
    void* p = __libc_memalign(align, n);
    // The failed attempt stays counted, and the caller's pointer is left untouched.
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(size_t n) noexcept {
    ++t_allocs;
    return __libc_valloc(n);
}
void* pvalloc(size_t n) noexcept {
    ++t_allocs;
    return __libc_pvalloc(n);
}
void free(void* p) noexcept {
    __libc_free(p);
}
}

#endif

namespace sw::test {

bool AllocCounter::available() {
#ifdef SW_ALLOC_COUNTER_OFF
    return false;
#else
    return true;
#endif
}

long AllocCounter::count() {
    return t_allocs;
}

}  // namespace sw::test
