#pragma once

#include <cstdint>

namespace platform {

// The current world's game clock.
class Time {
public:
    // Scaled frame time: the real frame time clamped to 1/3 s, times the scale.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    // Scaled time since start.
    static double time();
    static double unscaledTime();
    // Wall-clock seconds since the world started.
    static double realtimeSinceStartup();
    static uint64_t frameCount();
    static float scale();
    static void SetScale(float scale);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace platform
