#pragma once

#include <cstdint>

namespace platform {

// A small, fast, seedable generator (xoshiro256**), the same on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t seed() const { return seed_; }
    uint64_t Next();
    // [0, 1] with both ends reachable.
    float NextFloatInclusive();
    // [a, b); a when b <= a.
    int RangeInt(int a, int b);
    // [a, b], both ends included.
    float RangeFloat(float a, float b);

private:
    uint64_t s_[4] = {};
    uint64_t seed_ = 0;
};

}  // namespace platform
