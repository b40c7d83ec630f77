/*
 * Spawns the members, computes the ring points, splits the members among the rings and gives each
 * a straight move followed by a closed lap. RingPoints and Way also write to the shared anggle,
 * Ways and tam, which therefore hold only the latest call's values.
 */
#include "enemies/hexagon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "enemies/FormationMoves.h"
#include "foundation/ObjectPool.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSqrt7 = 2.6457512f;
constexpr float kLatticeOffset = 0.1901256f;
}  // namespace

std::vector<Vector3> hexagon::RingPoints(float r, float first) {
    std::vector<Vector3> out;
    anggle.clear();
    for (int i = 0; i < Quantity; ++i) {
        const float a = first + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(Quantity);
        anggle.push_back(a);
        out.emplace_back(r * std::cos(a), r * std::sin(a), 0.0f);
    }
    return out;
}

std::vector<Vector3> hexagon::Way(int Sort, const std::vector<Vector3>& input) {
    const int n = static_cast<int>(input.size());
    Ways.clear();
    tam.clear();
    if (n == 0) return Ways;
    // The double remainder brings any shift into 0..n-1: with six points, -1 becomes 5 and 7
    // becomes 1. The empty list has returned already, as a remainder by zero is undefined.
    Sort = ((Sort % n) + n) % n;
    tam.assign(input.begin(), input.begin() + Sort);
    Ways.assign(input.begin() + Sort, input.end());
    Ways.insert(Ways.end(), tam.begin(), tam.end());
    return Ways;
}

void hexagon::OnFirstFrame() {
    // The rings hold 24 members; more are not made.
    const int n = std::clamp(countEnemy, 0, kMembers);
    Transform* parent = group_enemy ? &group_enemy->transform() : nullptr;
    for (int i = 0; i < kMembers; ++i) {
        // Slots past n, or without a template, become null, and the ring step passes over them.
        GameObject* copy = i < n && enemy_pre ? ObjectPool::Spawn(enemy_pre.get(), parent) : nullptr;
        enemy[i] = copy ? &copy->transform() : nullptr;
    }
    Circle = RingPoints(Radius, 0.0f);
    Circle2 = RingPoints(2.0f * Radius, 0.0f);
    // 30 degrees less the offset is about 19.1 degrees; with Radius 1 that puts the first point at
    // (2.5, 0.866), and Circle4 starts at its mirror image (2.5, -0.866).
    Circle3 = RingPoints(kSqrt7 * Radius, kPi / 6.0f - kLatticeOffset);
    Circle4 = RingPoints(kSqrt7 * Radius, -kPi / 6.0f + kLatticeOffset);
    Circle5.clear();
    // Alternating the two lists puts the outer points in order of angle: about -19, 19, 41, 79
    // degrees and so on for a Quantity of 6. A Quantity of 4 gives only eight points, so the last
    // four members get no move.
    for (size_t s = 0; s < 12; ++s) {
        const auto& half = s % 2 == 0 ? Circle4 : Circle3;
        if (s / 2 < half.size()) Circle5.push_back(half[s / 2]);
    }
    for (int i = 0; i < 6; ++i) {
        enemy0[i] = enemy[i];
        enemy1[i] = enemy[6 + i];
    }
    for (int i = 0; i < 12; ++i) enemy2[i] = enemy[12 + i];

    auto ring = [this](auto& members, const std::vector<Vector3>& points) {
        FormationMoves::PathSpec lap;
        lap.duration = 10.0f;
        lap.closed = true;
        // Just longer than the two-second move below, so the two do not drive the position at
        // once.
        lap.delay = 2.01f;
        lap.ease = Ease::Linear;
        lap.loops = -1;
        lap.loopType = LoopType::Yoyo;
        // No more members than the ring has points.
        for (size_t s = 0; s < members.size() && s < points.size(); ++s) {
            if (!members[s]) continue;
            FormationMoves::Move(*members[s], points[s], {2.0f, 0.0f, Ease::Linear, FormationMoves::Space::World});
            // The lap must begin at the member's own point: member 2 of six gets 2, 3, 4, 5, 0, 1.
            // With the unrotated list it would head for point 0 first.
            FormationMoves::Path(*members[s], Way(static_cast<int>(s), points), lap);
        }
    };
    ring(enemy0, Circle);
    ring(enemy1, Circle2);
    ring(enemy2, Circle5);
    if (parent) {
        const Vector3 p = parent->position();
        Log::Debug("hexagon ", gameObject().name(), ": group at (", p.x, ", ", p.y, ", ", p.z, ")");
    }
}
