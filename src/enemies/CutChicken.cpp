/*
 * The first frame measures the screen's aspect, spawns the members, and deals them out by tens to
 * four corners. Each member starts outside its corner, flies in, and then follows its group's
 * looping path. Corner supplies the signs that place a group, and Spiral turns them into path
 * points.
 */
#include "enemies/CutChicken.h"

#include <vector>

#include "enemies/FormationMoves.h"
#include "foundation/ObjectPool.h"
#include "platform/device/Screen.h"

using namespace platform;

namespace {

// Each pair of tables lists the signs of four successive path points, which multiply a corner's
// own signed extents.
const float kX[] = {1, -1, -1, 1};
const float kY[] = {1, 1, -1, -1};
const float kXTurned[] = {-1, 1, 1, -1};
const float kYTurned[] = {-1, -1, 1, 1};
const float kXSwapped[] = {1, 1, -1, -1};
const float kYSwapped[] = {1, -1, -1, 1};

}  // namespace

Vector3 CutChicken::Corner(int g) {
    static const Vector3 kSigns[] = {{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}};
    // The double remainder keeps negative input in range: -1 gives 3.
    return kSigns[((g % 4) + 4) % 4];
}

std::vector<Vector3> CutChicken::Spiral(int g) const {
    const Vector3 s = Corner(g);
    const float B = 4.5f * Ratio * s.x, A = 4.5f * s.y;
    const bool same = s.x * s.y > 0.0f;
    const float* X = kX;
    const float* Y = kY;
    // Only groups 0 and 2, whose signs differ, are changed. For group 0, setting 1 starts the path
    // at the opposite corner, while setting 2 keeps the start but reverses the direction.
    if (axis_symmetry == 1 && !same) X = kXTurned, Y = kYTurned;
    else if (axis_symmetry == 2 && !same) X = kXSwapped, Y = kYSwapped;
    else if (axis_symmetry < 0 || axis_symmetry > 2) return {};
    std::vector<Vector3> out;
    for (int j = 0; j < kPathPoints; ++j) {
        // The factor falls from 1 to about 0 at j = 20 and reaches about -0.45 at j = 29, so the
        // path passes the centre and widens again on the opposite side.
        const float shrink = 1.0f - 0.05f * static_cast<float>(j);
        out.emplace_back(shrink * B * X[j % 4], shrink * A * Y[j % 4], 0.0f);
    }
    return out;
}

void CutChicken::OnFirstFrame() {
    // Must precede the corner and spiral sums, which use Ratio; a zero height leaves the default.
    if (Screen::height() > 0) Ratio = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    Transform* parent = group_enemy ? &group_enemy->transform() : nullptr;
    for (int i = 0; i < kMembers; ++i) {
        GameObject* copy = enemy_pre ? ObjectPool::Spawn(enemy_pre.get(), parent) : nullptr;
        enemy[i] = copy ? &copy->transform() : nullptr;
    }
    std::array<std::array<Ref<Transform>, 10>*, 4> corners = {&enemy0, &enemy1, &enemy2, &enemy3};
    for (int g = 0; g < 4; ++g) {
        auto& members = *corners[g];
        // Group 2 takes members 20 to 29; a failed spawn leaves a null that the loop below skips.
        for (int i = 0; i < 10; ++i) members[i] = enemy[10 * g + i];
        const Vector3 s = Corner(g);
        const Vector3 corner(4.5f * Ratio * s.x, 4.5f * s.y, 0.0f);
        const std::vector<Vector3> spiral = Spiral(g);
        for (int i = 0; i < 10; ++i) {
            Transform* m = members[i].get();
            if (!m) continue;
            m->SetPosition(Vector3(10.0f * Ratio * s.x, 10.0f * s.y, m->position().z));
            FormationMoves::Move(*m, corner, {2.0f, 0.1f * static_cast<float>(i), {}, FormationMoves::Space::World});
            if (spiral.empty()) continue;
            FormationMoves::PathSpec spec;
            spec.duration = 20.0f;
            spec.curve = PathType::Linear;
            spec.closed = true;
            // Member 0 starts the path at 2 s and member 9 at 3.8 s, which strings the group out
            // along it.
            spec.delay = 2.0f + 0.2f * static_cast<float>(i);
            spec.ease = Ease::Linear;
            spec.loops = -1;
            spec.loopType = LoopType::Restart;
            FormationMoves::Path(*m, spiral, spec);
        }
    }
}
