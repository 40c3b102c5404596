// The memory objects and components live in. Each size has its own free list carved from
// large blocks, so a scene's objects sit side by side in the order they were made, the
// per-frame walks over them stream through memory, and making or freeing one is a pointer
// swap instead of a trip through the general heap. Blocks are kept for the life of the
// process: a game reaches its largest scene again and again.
//
// Sanitizer builds use the general heap, so a use after free is still caught there.
#pragma once

#include <cstddef>

namespace sw {

class ObjectPool {
  public:
    static void* Allocate(std::size_t size);
    static void Release(void* p, std::size_t size) noexcept;
    // The same, for small blocks kept apart from the objects and components (see PoolAllocator).
    static void* AllocateSide(std::size_t size);
    static void ReleaseSide(void* p, std::size_t size) noexcept;
    // Pieces of this size handed out and not yet given back, on this thread.
    static std::size_t LiveCount(std::size_t size);
};

// For the engine's own small shared blocks (the lifetime tokens of objects and components),
// so they come from the pool too, from the side: made later than their owner, they would
// otherwise split an object from its components.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(ObjectPool::AllocateSide(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ObjectPool::ReleaseSide(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace sw
