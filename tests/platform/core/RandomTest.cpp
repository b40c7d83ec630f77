/*
 * Draws many numbers and checks their bounds and repeatability. A TestWorld is built before the
 * static Random calls, and its seed decides the sequence they give.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "common/TestWorld.h"
#include "platform/core/Random.h"

using namespace platform;
using testing_support::TestWorld;

TEST(Random, IntRangeExcludesTheTopAndReachesTheBottom) {
    TestWorld tw;
    std::set<int> seen;
    // With 2000 draws over four values, missing one of them by chance is practically impossible,
    // so the exact set can be demanded.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range yields its first bound instead of failing.
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        int v = Random::Range(-3, -1);
        EXPECT_TRUE(v == -3 || v == -2);
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    TestWorld tw;
    for (int i = 0; i < 10000; ++i) {
        float v = Random::Range(1.0f, 2.0f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 2.0f);
    }
    EXPECT_EQ(Random::Range(3.5f, 3.5f), 3.5f);
    // Both ends come out of the underlying [0, 1] draw.
    RandomSource src(7);
    bool zero = false, one = false;
    // Stops as soon as both ends have been seen, giving up after 67,108,864 draws.
    for (int i = 0; i < 1 << 26 && !(zero && one); ++i) {
        float v = src.NextFloatInclusive();
        zero |= v == 0.0f;
        one |= v == 1.0f;
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(one);
}

TEST(Random, SameSeedSameSequence) {
    auto draw = [](uint64_t seed) {
        TestWorld tw(seed);
        std::vector<float> v;
        for (int i = 0; i < 50; ++i) v.push_back(Random::Range(0.0f, 100.0f) + Random::Range(0, 9));
        return v;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(Random, InsideUnitSphereStaysInside) {
    TestWorld tw;
    // The small slack absorbs float rounding in the length.
    for (int i = 0; i < 1000; ++i) EXPECT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
}
