/*
 * Sends group 0 along a zig-zag as a train, on a lap of TIME + 10 s. The base's creation step is
 * not called, so OnCreate fills eachGroup itself, and the activation relies on that when it looks
 * up members.
 */
#include "enemies/Type7.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

// Three points make one pass, with the middle one half a unit higher. Passes alternate in
// direction, starting right to left, at heights 4, 2, 0, -2 and -4.
const std::array<Vector3, 15> Type7::kPath = {{
    {3.5f, 4.0f, 0.0f}, {0.0f, 4.5f, 0.0f}, {-3.5f, 4.0f, 0.0f}, {-3.5f, 2.0f, 0.0f}, {0.0f, 2.5f, 0.0f},
    {3.5f, 2.0f, 0.0f}, {3.5f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, {-3.5f, 0.0f, 0.0f}, {-3.5f, -2.0f, 0.0f},
    {0.0f, -1.5f, 0.0f}, {3.5f, -2.0f, 0.0f}, {3.5f, -4.0f, 0.0f}, {0.0f, -3.5f, 0.0f}, {-3.5f, -4.0f, 0.0f},
}};

void Type7::MakeRoom() { path_.reserve(kPath.size()); }

void Type7::OnCreate() {
    MakeRoom();
    // No base creation step; the member lookup finds group 0 through the base's group list.
    if (Done_GameController* c = Done_GameController::Current) group1 = eachGroup[0] = c->groupenemy[0];
}

void Type7::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    timerun = TIME + 10.0f;
    // The screen factor of this activation, on a kept copy of the table.
    const std::span<const Vector3> path =
        FormationMoves::ScaledInto(kPath, Done_GameController::heSoTiLeManHinh, false, path_);
    FormationMoves::PathSpec spec;
    spec.duration = timerun;
    spec.ease = Ease::Linear;
    hazards = {};
    // At most kTable members join. The start delay grows by 0.15 s a member, so the tenth leaves
    // after 1.35 s.
    for (int i = 0; i < std::min(moves.count(0), kTable); ++i) {
        hazards[i] = moves.member(0, i);
        FormationMoves::Park(*hazards[i], path.front());
        spec.delay = 0.15f * static_cast<float>(i);
        FormationMoves::RestartLoop(*hazards[i], path, spec);
    }
}
