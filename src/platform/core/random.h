// Seeded random numbers that come out the same on every compiler and standard library, so a
// seed reproduces a shift exactly. Random is the shared stream; Rng is a stream of one's own.
#pragma once

#include <cstdint>

namespace sw {

class Rng {
  public:
    static constexpr std::uint64_t kDefaultSeed = 0x5eed5eed5eed5eedULL;

    explicit Rng(std::uint64_t seed = kDefaultSeed) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // Uniform in [min, max], both ends included; the bounds may come in either order.
    float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    float Value();

    std::uint32_t NextU32();

    friend bool operator==(const Rng&, const Rng&) = default;

  private:
    std::uint32_t s_[4] = {};
};

class Random {
  public:
    static void InitState(std::uint64_t seed);
    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);
    static float Value();
};

}  // namespace sw
