// Coin arithmetic that cannot overflow: a balance near the largest int that earns a reward
// stays at the largest int instead of wrapping round to a debt (and losing the reward).
#pragma once

#include <cstdint>
#include <limits>

namespace sw {

inline int CoinSum(int a, int b) {
    const int64_t sum = int64_t{a} + int64_t{b};
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace sw
