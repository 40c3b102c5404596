#include "platform/core/pool.h"

#include <cstring>
#include <new>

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
#endif

struct FreePiece {
    FreePiece* next;
};

struct SizeClass {
    FreePiece* free = nullptr;
    char* cursor = nullptr;  // the unused tail of the newest block
    char* end = nullptr;
    std::size_t live = 0;
};

// Plain pointers only, so nothing runs at thread exit: a piece freed late (a static's
// destructor) still finds its list.
thread_local SizeClass t_classes[kClasses + 1];  // the last one counts heap pieces

std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / kGrain;
}

void* Take(std::size_t size) {
    const std::size_t k = ClassOf(size);
#ifdef SW_POOL_PLAIN_HEAP
    ++t_classes[k < kClasses ? k : kClasses].live;
    return ::operator new(size);
#else
    if (k >= kClasses) {
        ++t_classes[kClasses].live;
        return ::operator new(size);
    }
    SizeClass& c = t_classes[k];
    ++c.live;
    if (FreePiece* p = c.free) {
        c.free = p->next;
        return p;
    }
    const std::size_t piece = (k + 1) * kGrain;
    if (c.cursor == nullptr || static_cast<std::size_t>(c.end - c.cursor) < piece) {
        c.cursor = static_cast<char*>(::operator new(kBlockBytes));
        c.end = c.cursor + kBlockBytes / piece * piece;
    }
    void* p = c.cursor;
    c.cursor += piece;
    return p;
#endif
}
}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
    // Zeroed, so a member a class forgot to initialise reads the same in every run and never
    // what the piece's last owner left there.
    void* p = Take(size);
    std::memset(p, 0, size);
    return p;
}

void ObjectPool::Release(void* p, std::size_t size) noexcept {
    if (!p) return;
    const std::size_t k = ClassOf(size);
#ifdef SW_POOL_PLAIN_HEAP
    --t_classes[k < kClasses ? k : kClasses].live;
    ::operator delete(p);
#else
    if (k >= kClasses) {
        --t_classes[kClasses].live;
        ::operator delete(p);
        return;
    }
    SizeClass& c = t_classes[k];
    --c.live;
    auto* f = static_cast<FreePiece*>(p);
    f->next = c.free;
    c.free = f;
#endif
}

std::size_t ObjectPool::LiveCount(std::size_t size) {
    const std::size_t k = ClassOf(size);
    return t_classes[k < kClasses ? k : kClasses].live;
}

}  // namespace sw
