/*
 * Expands one seed into four words of state and turns the 64-bit outputs into floats and integers
 * within a range.
 */
#include "platform/core/RandomSource.h"

namespace platform {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// `k` must be from 1 to 63, since a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    // An all-zero state would produce zeros forever; the mixing gives nonzero words even for seed
    // 0.
    for (auto& s : s_) s = SplitMix(x);
}

uint64_t RandomSource::Next() {
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

float RandomSource::NextFloatInclusive() {
    // 24 bits over 2^24 - 1 so that both 0 and 1 come out.
    constexpr uint32_t kMax = (1u << 24) - 1;
    uint32_t bits = static_cast<uint32_t>(Next() >> 40);
    return static_cast<float>(bits) / static_cast<float>(kMax);
}

int RandomSource::RangeInt(int a, int b) {
    if (b <= a) return a;
    // Widened first, because b - a can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = Next();
    } while (r >= limit);
    return static_cast<int>(a + static_cast<int64_t>(r % span));
}

float RandomSource::RangeFloat(float a, float b) {
    float t = NextFloatInclusive();
    // Returns `b` itself, which a + (b - a) could miss by rounding.
    if (t >= 1.0f) return b;
    return a + (b - a) * t;
}

}  // namespace platform
