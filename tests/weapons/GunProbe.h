#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "ShotFixture.h"
#include "platform/core/Transform.h"

namespace testing_support {

// What the fighters' guns fired, read from the pool.
struct FiredShot {
    platform::GameObject* object;
    platform::Vector3 at;  // world position when collected
    float spriteAngle;     // counter-clockwise degrees, in (-180, 180]
    float goc;             // flight angle of its mover
};

inline float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// The copies of `prefab` out of the pool, ordered by sprite angle, then by x.
inline std::vector<FiredShot> Fired(platform::GameObject& prefab) {
    std::vector<FiredShot> shots;
    for (platform::GameObject* o : ObjectPool::GetSpawned(&prefab)) {
        const Move* mover = o->GetComponent<Move>();
        shots.push_back({o, o->transform().position(), Signed(o->transform().eulerAngles().z),
                         mover ? mover->goc : 0.0f});
    }
    std::sort(shots.begin(), shots.end(), [](const FiredShot& a, const FiredShot& b) {
        return a.spriteAngle != b.spriteAngle ? a.spriteAngle < b.spriteAngle : a.at.x < b.at.x;
    });
    return shots;
}

// Steps frames of `dt` for `seconds` and returns the game times of the frames in which more
// copies of `prefab` came out of the pool. The shots must outlive the run (slow them down).
inline std::vector<double> FireTimes(ShotFixture& f, platform::GameObject& prefab, double dt, double seconds) {
    std::vector<double> times;
    double t = 0.0;
    int out = f.Out(prefab);
    while (t < seconds) {
        f.w->Step(dt);
        t += dt;
        const int now = f.Out(prefab);
        if (now > out) times.push_back(t);
        out = now;
    }
    return times;
}

// The gaps between consecutive times.
inline std::vector<double> Gaps(const std::vector<double>& times) {
    std::vector<double> gaps;
    for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
}

// A period seen in frames of `dt`: the first frame in which more than `period` has passed.
inline double SeenPeriod(double period, double dt) { return std::floor(period / dt + 1e-6) * dt + dt; }

}  // namespace testing_support
