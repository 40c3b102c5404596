// A map from pointers to small numbers, open addressed in one array. Unlike a node map it
// makes no allocation per insert or erase: its array grows only when it holds more keys than
// ever before, so a game that keeps making and ending the same kind of work stops allocating.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sw {

class PointerMap {
  public:
    explicit PointerMap(size_t capacity = 256) { slots_.resize(RoundUp(capacity * 2)); }

    // The value of key, or nullptr when key is absent.
    uint32_t* find(const void* key) {
        if (!key) return nullptr;
        for (size_t i = home(key);; i = next(i)) {
            Slot& s = slots_[i];
            if (s.key == key) return &s.value;
            if (!s.key) return nullptr;
        }
    }
    // The value of key, added as 0 when absent. key must not be null.
    uint32_t& operator[](const void* key) {
        if (uint32_t* v = find(key)) return *v;
        if ((size_ + 1) * 2 > slots_.size()) grow();
        size_t i = home(key);
        while (slots_[i].key) i = next(i);
        slots_[i] = {key, 0};
        ++size_;
        return slots_[i].value;
    }
    void erase(const void* key) {
        if (!key) return;
        size_t i = home(key);
        while (slots_[i].key != key) {
            if (!slots_[i].key) return;
            i = next(i);
        }
        // Close the hole by moving back every later key of the run that may sit in it.
        for (size_t j = next(i);; j = next(j)) {
            if (!slots_[j].key) break;
            const size_t h = home(slots_[j].key);
            if ((j > i && (h <= i || h > j)) || (j < i && h <= i && h > j)) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = {};
        --size_;
    }
    size_t size() const { return size_; }

  private:
    struct Slot {
        const void* key = nullptr;
        uint32_t value = 0;
    };
    static size_t RoundUp(size_t n) {
        size_t c = 16;
        while (c < n) c *= 2;
        return c;
    }
    size_t home(const void* key) const {
        uint64_t k = reinterpret_cast<uintptr_t>(key);
        k ^= k >> 17;
        k *= 0x9e3779b97f4a7c15ull;
        return static_cast<size_t>(k >> 32) & (slots_.size() - 1);
    }
    size_t next(size_t i) const { return (i + 1) & (slots_.size() - 1); }
    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        size_ = 0;
        for (const Slot& s : old)
            if (s.key) (*this)[s.key] = s.value;
    }
    std::vector<Slot> slots_;
    size_t size_ = 0;
};

}  // namespace sw
