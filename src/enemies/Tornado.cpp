/*
 * Computes three rings of matching points, flies each member inwards through its point on each
 * ring, then sends it round the innermost one. Both paths are queued at activation and joined by a
 * delay. `Way` makes the orbit begin where that member's spiral ended.
 */
#include "enemies/Tornado.h"

#include <cmath>
#include <numbers>

#include "enemies/FormationMoves.h"
#include "enemies/ScriptMembers.h"

using namespace platform;

// Spaces `Quantity` points evenly from the angle `first`, in radians. `anggle` is refilled on each
// call, so it keeps the angles of the last ring made.
std::vector<Vector3> Tornado::RingPoints(float r, float first) {
    std::vector<Vector3> out;
    anggle.clear();
    for (int i = 0; i < Quantity; ++i) {
        const float a = first + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(Quantity);
        anggle.push_back(a);
        out.emplace_back(r * std::cos(a), r * std::sin(a), 0.0f);
    }
    return out;
}

std::vector<Vector3> Tornado::Way(int Sort, const std::vector<Vector3>& input) {
    const int n = static_cast<int>(input.size());
    Ways.clear();
    tam.clear();
    if (n == 0) return Ways;
    // Brings any shift, negative ones included, into 0 to n - 1: with n = 12, -1 becomes 11. The
    // empty case has to return earlier because this divides by n.
    Sort = ((Sort % n) + n) % n;
    tam.assign(input.begin(), input.begin() + Sort);
    // Rotates the list: a shift of 2 turns A, B, C, D into C, D, A, B.
    Ways.assign(input.begin() + Sort, input.end());
    Ways.insert(Ways.end(), tam.begin(), tam.end());
    return Ways;
}

void Tornado::OnActivate() {
    Circle = RingPoints(Radius, 0.0f);
    Circle2 = RingPoints(0.6f * Radius, 1.0f);
    Circle3 = RingPoints(Radius / 2.5f, 2.0f);
    enemy1.clear();
    const int n = ScriptMembers::count(Group.get());
    // One member to a point: the members past `Quantity` are left where they stand.
    ScriptMembers members("Tornado");
    for (int i = 0; i < n && i < Quantity; ++i) enemy1.emplace_back(members.member(Group.get(), i));
    FormationMoves::PathSpec in;
    in.duration = 2.0f;
    in.ease = Ease::Linear;
    FormationMoves::PathSpec orbit;
    orbit.duration = 10.0f;
    orbit.closed = true;
    // Just past the spiral's two seconds, so the two paths do not overlap.
    orbit.delay = 2.01f;
    orbit.ease = Ease::Linear;
    orbit.loops = -1;
    orbit.loopType = LoopType::Yoyo;
    for (int i = 0; i < static_cast<int>(enemy1.size()); ++i) {
        Transform* m = enemy1[i].get();
        if (!m) continue;
        FormationMoves::Park(*m, Circle[i]);
        const Vector3 spiral[] = {Circle[i], Circle2[i], Circle3[i]};
        FormationMoves::Path(*m, spiral, in);
        FormationMoves::Path(*m, Way(i, Circle3), orbit);
    }
}
