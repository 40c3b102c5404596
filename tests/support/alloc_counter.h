// Heap allocations made by the calling thread, counted over the whole malloc family (malloc,
// calloc, realloc, the aligned ones, and so operator new and every C library that uses
// them). Linked into the tests and benchmarks only; the game itself never counts.
// Under a sanitizer, which owns the allocator, nothing is counted and available() is false.
#pragma once

namespace sw::test {

class AllocCounter {
  public:
    static bool available();
    // Allocations by this thread since it started.
    static long count();
};

// Allocations by this thread since construction.
class AllocScope {
  public:
    AllocScope() : start_(AllocCounter::count()) {}
    long made() const { return AllocCounter::count() - start_; }

  private:
    long start_;
};

}  // namespace sw::test
