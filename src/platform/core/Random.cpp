/*
 * Forwards static calls to the current world's generator, so a result depends on its seed and on
 * every earlier draw.
 */
#include "platform/core/Random.h"

#include <cmath>

#include "platform/core/World.h"

namespace platform {

RandomSource& Random::source() { return World::Current().random(); }
int Random::Range(int a, int b) { return source().RangeInt(a, b); }
float Random::Range(float a, float b) { return source().RangeFloat(a, b); }
float Random::value() { return source().NextFloatInclusive(); }
void Random::InitState(uint64_t seed) { source().Seed(seed); }

Vector3 Random::insideUnitSphere() {
    // Rejection sampling keeps the distribution uniform in the ball.
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // The ball fills about 52% of the cube, so this takes about two tries on average, at three
        // draws each.
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace platform
