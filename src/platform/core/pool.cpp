#include "platform/core/pool.h"

#include <cstdint>
#include <cstring>
#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#define SW_POOL_HUGE_PAGES 1
#endif

#if defined(__SANITIZE_ADDRESS__)
#define SW_POOL_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SW_POOL_PLAIN_HEAP 1
#endif
#endif

namespace sw {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 48;  // pieces up to 768 bytes; larger ones use the heap
#ifndef SW_POOL_PLAIN_HEAP
constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::size_t kLine = 64;
#ifdef SW_POOL_HUGE_PAGES
// Past this much, an arena takes its blocks a huge page at a time: a world of 100k objects
// then walks a few dozen pages per frame instead of thousands, and the address translations
// stay cached. Small scenes never get here and keep their small footprint.
constexpr std::size_t kHugeAfter = 4u << 20;
constexpr std::size_t kHugeBytes = 2u << 20;
#endif
#endif

struct FreePiece {
    FreePiece* next;
};

struct SizeClass {
    FreePiece* free = nullptr;
    std::size_t live = 0;
};

// Every size carves from one cursor, so an object and the components added to it right after
// sit back to back in the order they were made.
struct Arena {
    SizeClass classes[kClasses + 1];  // the last one counts heap pieces
    char* cursor = nullptr;           // the unused tail of the newest block
    char* end = nullptr;
    std::size_t held = 0;  // bytes of the blocks taken so far
};

// Plain pointers only, so nothing runs at thread exit: a piece freed late (a static's
// destructor) still finds its list. The side arena keeps the small blocks that objects share
// out of the line of objects and components.
thread_local Arena t_main;
thread_local Arena t_side;

std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGrain;
}

#ifndef SW_POOL_PLAIN_HEAP
#ifdef SW_POOL_HUGE_PAGES
// A huge page's worth, aligned to one, or null when the system has no address space to give.
char* HugeBlock() {
    const std::size_t span = 2 * kHugeBytes;
    void* m = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) return nullptr;
    const auto at = reinterpret_cast<std::uintptr_t>(m);
    const std::uintptr_t aligned = (at + kHugeBytes - 1) & ~(std::uintptr_t{kHugeBytes} - 1);
    if (aligned > at) munmap(m, aligned - at);
    if (const std::uintptr_t tail = at + span - (aligned + kHugeBytes))
        munmap(reinterpret_cast<void*>(aligned + kHugeBytes), tail);
    auto* block = reinterpret_cast<char*>(aligned);
    madvise(block, kHugeBytes, MADV_HUGEPAGE);  // advice only: small pages work the same
    return block;
}
#endif

void NewBlock(Arena& a) {
#ifdef SW_POOL_HUGE_PAGES
    if (a.held >= kHugeAfter)
        if (char* block = HugeBlock()) {
            a.cursor = block;
            a.end = block + kHugeBytes;
            a.held += kHugeBytes;
            return;
        }
#endif
    // Line-aligned, so where a piece falls in its cache lines repeats from block to block.
    a.cursor = static_cast<char*>(::operator new(kBlockBytes, std::align_val_t(kLine)));
    a.end = a.cursor + kBlockBytes;
    a.held += kBlockBytes;
}
#endif

void* Take(Arena& a, std::size_t size) {
    const std::size_t k = ClassOf(size);
#ifdef SW_POOL_PLAIN_HEAP
    ++a.classes[k < kClasses ? k : kClasses].live;
    return ::operator new(size);
#else
    if (k >= kClasses) {
        ++a.classes[kClasses].live;
        return ::operator new(size);
    }
    SizeClass& c = a.classes[k];
    ++c.live;
    if (FreePiece* p = c.free) {
        c.free = p->next;
        return p;
    }
    const std::size_t piece = (k + 1) * kGrain;
    if (a.cursor == nullptr || static_cast<std::size_t>(a.end - a.cursor) < piece) NewBlock(a);
    void* p = a.cursor;
    a.cursor += piece;
    return p;
#endif
}

void Give(Arena& a, void* p, std::size_t size) noexcept {
    if (!p) return;
    const std::size_t k = ClassOf(size);
#ifdef SW_POOL_PLAIN_HEAP
    --a.classes[k < kClasses ? k : kClasses].live;
    ::operator delete(p);
#else
    if (k >= kClasses) {
        --a.classes[kClasses].live;
        ::operator delete(p);
        return;
    }
    SizeClass& c = a.classes[k];
    --c.live;
    auto* f = static_cast<FreePiece*>(p);
    f->next = c.free;
    c.free = f;
#endif
}

void* Zeroed(void* p, std::size_t size) {
    // Zeroed, so a member a class forgot to initialise reads the same in every run and never
    // what the piece's last owner left there.
    std::memset(p, 0, size);
    return p;
}
}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
    return Zeroed(Take(t_main, size), size);
}

void ObjectPool::Release(void* p, std::size_t size) noexcept {
    Give(t_main, p, size);
}

void* ObjectPool::AllocateSide(std::size_t size) {
    return Zeroed(Take(t_side, size), size);
}

void ObjectPool::ReleaseSide(void* p, std::size_t size) noexcept {
    Give(t_side, p, size);
}

std::size_t ObjectPool::LiveCount(std::size_t size) {
    const std::size_t k = ClassOf(size);
    return t_main.classes[k < kClasses ? k : kClasses].live;
}

}  // namespace sw
