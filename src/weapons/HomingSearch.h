#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {
class Transform;
}

// What the homing shots share: the candidate list taken from the battle's five enemy groups at
// launch, the nearest live candidate, the box in which a candidate is chased, and the steering.
class HomingSearch {
public:
    static constexpr int kGroups = 5;

    // Fills `enemy` with the members of groups 0..4 in child order and `soluong` with each
    // group's count; returns how many were taken. Members beyond the list's room are left out,
    // reported once through `reported`.
    static int Fill(std::span<platform::Ref<platform::GameObject>> enemy, std::array<int, kGroups>& soluong,
                    bool& reported, std::string_view who);

    // Whether a candidate is still an enemy on stage: a killed member is back in the pool,
    // inactive and out of the groups, though its handle still reads.
    static bool OnStage(const platform::GameObject* candidate);

    // The nearest of the first `tong` candidates on stage, or `kept` when none is (while it too
    // is on stage); the earlier in list order wins a tie. Fills the scratch offsets and distances.
    static platform::GameObject* Nearest(std::span<const platform::Ref<platform::GameObject>> enemy, int tong,
                                         const platform::Vector3& from, std::span<platform::Vector3> khoangcach,
                                         std::span<float> dai, platform::GameObject* kept);

    // The box, in world units, in which a candidate is chased (border included).
    static bool InChaseBox(const platform::Vector3& p);
    // Where the free move heads: the top centre above the screen.
    static platform::Vector2 FreeAim() { return {0.0f, 10.0f}; }

    // The unit vector from `from` to `aim`; zero when they (nearly) coincide.
    static platform::Vector2 Toward(const platform::Vector3& from, const platform::Vector2& aim);
    // The heading of a shot launched at `gocbay` degrees: up × sin + right × cos of its axes.
    static platform::Vector2 Heading(const platform::Transform& t, int gocbay);
    // The z cross product of heading and target direction: the turn towards it, counter-clockwise positive.
    static float Turn(const platform::Vector2& h, const platform::Vector2& t) { return h.x * t.y - h.y * t.x; }
};
