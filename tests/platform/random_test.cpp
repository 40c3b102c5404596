/*
 * Tests the seeded generator from two sides: the exact numbers it yields for a seed, and the
 * bounds and spread of the ranges drawn from them. Integer ranges leave out their upper end, while
 * float ranges include both ends, given in either order. The Rng objects start from fixed or
 * default seeds, so the statistical checks cannot fail by chance on one run and pass on the next.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <map>
#include <vector>

namespace sw {
namespace {

std::vector<int> Draw(Rng& rng, int n, int min, int max) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(rng.Range(min, max));
    return out;
}

TEST(RandomTest, SeedFixesTheSequence) {
    Rng a(42), b(42), c(43);
    const std::vector<int> first = Draw(a, 64, 0, 1000);
    EXPECT_EQ(first, Draw(b, 64, 0, 1000));
    EXPECT_NE(first, Draw(c, 64, 0, 1000));

    a.Seed(42);
    EXPECT_EQ(first, Draw(a, 64, 0, 1000)) << "reseeding must restart the stream";

    // The shared stream is the same generator.
    Random::InitState(42);
    // Mixing the three kinds of draw also checks that each uses up as much of the stream in both
    // generators: one extra step would put the later pairs out of line.
    Rng d(42);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(Random::Range(0, 1000), d.Range(0, 1000));
        EXPECT_EQ(Random::Value(), d.Value());
        EXPECT_EQ(Random::Range(-5.f, 5.f), d.Range(-5.f, 5.f));
    }
}

// Saved shifts replay from their seed, so these numbers must never change with the compiler,
// the standard library or a refactor.
TEST(RandomTest, SequenceIsPinned) {
    Rng zero(0), fixed;
    const std::vector<std::uint32_t> expectZero = {3737715805u, 2584255861u, 2876756834u,
                                                   3286328325u, 1553311962u, 1625202774u};
    const std::vector<std::uint32_t> expectDefault = {3238745629u, 3921791307u, 1188330863u,
                                                      3921295228u, 1014942379u, 3185077933u};
    std::vector<std::uint32_t> gotZero, gotDefault;
    for (size_t i = 0; i < expectZero.size(); ++i) gotZero.push_back(zero.NextU32());
    for (size_t i = 0; i < expectDefault.size(); ++i) gotDefault.push_back(fixed.NextU32());
    EXPECT_EQ(gotZero, expectZero);
    EXPECT_EQ(gotDefault, expectDefault);

    // The raw outputs above do not cover how Range maps them, so die rolls from 1 to 6 pin that
    // step as well.
    Rng r(7);
    EXPECT_EQ(Draw(r, 8, 1, 7), (std::vector<int>{3, 3, 5, 6, 3, 2, 5, 1}));
}

TEST(RandomTest, IntRangeStaysInBoundsAndCoversIt) {
    struct Case {
        int min, max;
    };
    // {0, 1} can give only 0, and the last two cases press against the int limits, where a
    // careless sum would overflow.
    const std::vector<Case> cases = {
        {0, 1}, {0, 2}, {-3, 4}, {10, 17}, {INT_MAX - 3, INT_MAX}, {INT_MIN, INT_MIN + 5},
    };
    Rng rng(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::map<int, int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = rng.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++seen[v];
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << "some value never came";
    }
}

TEST(RandomTest, IntRangeWithEmptySpanGivesMin) {
    Rng rng(1);
    for (auto [min, max] : std::vector<std::pair<int, int>>{{5, 5}, {5, 3}, {INT_MAX, INT_MIN}}) {
        EXPECT_EQ(rng.Range(min, max), min);
        EXPECT_EQ(Random::Range(min, max), min);
    }
}

TEST(RandomTest, IntRangeFullSpanReachesBothHalves) {
    // The span here is 4294967295, more than an int can hold, so a signed max - min would
    // overflow.
    Rng rng(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        const int v = rng.Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
        (v < 0 ? negative : positive) = true;
    }
    EXPECT_TRUE(negative && positive);
}

// With a fixed seed this is deterministic; the bound is loose enough to hold for any decent
// generator yet catches a skewed mapping such as a modulo over a small bit count.
TEST(RandomTest, IntRangeIsEven) {
    Rng rng(11);
    constexpr int kBuckets = 6, kDraws = 60000;
    int counts[kBuckets] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[rng.Range(0, kBuckets)];
    // Each bucket expects 60000 / 6 = 10000 draws and may miss by 10000 / 20 = 500.
    for (int count : counts) EXPECT_NEAR(count, kDraws / kBuckets, kDraws / kBuckets / 20);
}

TEST(RandomTest, FloatRangeIsInclusiveAndOrderFree) {
    struct Case {
        float a, b;
    };
    const std::vector<Case> cases = {
        {0.f, 1.f}, {-2.5f, 7.f}, {7.f, -2.5f}, {1.f, 1.f}, {-FLT_MAX, FLT_MAX}, {1e-30f, 2e-30f},
    };
    Rng rng(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 5000; ++i) {
            const float v = rng.Range(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        // Spread over the span, not stuck near one end.
        if (lo < hi) {
            // Halving before subtracting keeps the span finite for -FLT_MAX..FLT_MAX, where hi -
            // lo would be infinite. For 0..1 the margin is 0.5 * 0.01 = 0.005, so the lowest draw
            // must fall below 0.005 and the highest above 0.995.
            EXPECT_LT(seenLo, lo + (hi / 2 - lo / 2) * 0.01f);
            EXPECT_GT(seenHi, hi - (hi / 2 - lo / 2) * 0.01f);
        }
    }
}

TEST(RandomTest, ValueIsInUnitInterval) {
    Rng rng(9);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = rng.Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        sum += v;
    }
    // The mean of 20000 even draws has a standard error near 0.002, so 0.01 leaves about five of
    // them.
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

}  // namespace
}  // namespace sw
