#pragma once

#include <span>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

// One sub-group and its mirror image released along a recorded path and slid into their
// cells: the shared step of the kinds that fly their figures in by pairs (43, 45 to 48, 50).
struct PairedRelease {
    std::span<const platform::Vector3> path;  // unscaled, z included; side B flies it mirrored in x
    float pathSeconds = 4.0f;   // the wave's time value is added to it
    float step = 0.1f;          // slot i starts its path step × i s after the release
    float cellDelay = 4.0f;     // the slide starts step × i + cellDelay s after the release
    float cellSecondsA = 1.5f;  // how long side A's slide takes
    float cellSecondsB = 1.5f;
    float xA = 0.0f;            // side A's column; side B's is −xA
    std::span<const float> rows;  // the cell rows by slot (unscaled)
    bool slide = true;          // false: the path's own end is the cell

    // Flies slot i of `a` and of `b` (either may be shorter, or hold empty slots) with the
    // screen factor `f` and the wave's time value `T`. A slot past `rows` is left alone.
    void Fly(std::span<const platform::Ref<platform::Transform>> a,
             std::span<const platform::Ref<platform::Transform>> b, float T, float f) const;
    // One member: parked on the path's first point, then flown (mirrored for side B).
    void FlyOne(platform::Transform& m, int i, bool sideB, float T, float f) const;
    // Room in the kept list the flights scale their paths into, made with the level.
    static void MakeRoom(std::span<const PairedRelease> pairs);
};
