#include "platform/core/random.h"

#include <algorithm>

namespace sw {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

Rng& Shared() {
    static Rng rng;
    return rng;
}

}  // namespace

// Spreads the seed with splitmix64 so nearby seeds give unrelated streams and no seed can
// produce the all-zero state xoshiro never leaves.
void Rng::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix64(x), b = SplitMix64(x);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

// xoshiro128**.
std::uint32_t Rng::NextU32() {
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Rng::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The span fits in 32 bits unsigned even for the full int range.
    const std::uint32_t span =
        static_cast<std::uint32_t>(maxExclusive) - static_cast<std::uint32_t>(min);
    // Multiply-shift with rejection of the biased low products (Lemire), so small spans are
    // exactly uniform.
    std::uint64_t m = std::uint64_t{NextU32()} * span;
    if (static_cast<std::uint32_t>(m) < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (static_cast<std::uint32_t>(m) < threshold) m = std::uint64_t{NextU32()} * span;
    }
    return static_cast<int>(static_cast<std::uint32_t>(min) + static_cast<std::uint32_t>(m >> 32));
}

float Rng::Value() {
    // 24 bits fill a float mantissa exactly; dividing by 2^24 - 1 lets 1.0 come out too.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Rng::Range(float min, float max) {
    const float t = Value();
    // Blending rather than min + (max - min) * t keeps the ends exact and cannot overflow.
    const float v = min * (1.0f - t) + max * t;
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

void Random::InitState(std::uint64_t seed) {
    Shared().Seed(seed);
}
int Random::Range(int min, int maxExclusive) {
    return Shared().Range(min, maxExclusive);
}
float Random::Range(float min, float max) {
    return Shared().Range(min, max);
}
float Random::Value() {
    return Shared().Value();
}

}  // namespace sw
