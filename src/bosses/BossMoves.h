#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace platform {
class Transform;
}

// Moves the bosses repeat.
class BossMoves {
public:
    // A random point of the ranges, x widened and y narrowed by the screen factor.
    static platform::Vector3 RandomPoint(float xMin, float xMax, float yMin, float yMax);
    // A tween to a random point of the ranges in `seconds` × `timeFactor`, default ease, no id
    // (pausing the entrance's tweens leaves it running).
    static platform::Tween RandomMove(platform::Transform& t, float xMin, float xMax, float yMin, float yMax,
                                      float seconds, float timeFactor = 1.0f);
    // Where a dash from `from` toward `target` ends: 10 × the unit vector toward it, added to
    // `from`. A target on `from` gives `from`.
    static platform::Vector3 DashTarget(const platform::Vector3& from, const platform::Vector3& target);
    // `points` rotated to start at entry k, each scaled by (1 + j·b).
    static void RotatedScaled(std::span<const platform::Vector3> points, int k, int j, float b,
                              std::vector<platform::Vector3>& out);
    // An endless spin of `t` about the screen axis, one turn per `secondsPerTurn`. The spin is
    // the object's one spin: a former one is killed first, so starting it again restarts it
    // and never adds a second.
    static platform::Tween EndlessSpin(platform::Transform& t, float secondsPerTurn, bool clockwise = true);
    // Ends the object's spin, if any.
    static void StopSpin(platform::Transform& t);
};
