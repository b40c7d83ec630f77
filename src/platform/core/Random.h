#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class RandomSource;

// The one random source of the current world.
class Random {
public:
    // An integer in [a, b); a when b <= a.
    static int Range(int a, int b);
    // A float in [a, b], both ends included.
    static float Range(float a, float b);
    // A float in [0, 1].
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static void InitState(uint64_t seed);
    static RandomSource& source();
};

}  // namespace platform
