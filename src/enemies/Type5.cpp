/*
 * Sends group 0 round one closed-in course as a train, each member 0.15 s behind the one before.
 * An activation scales the table into path_, then parks and restarts the members one by one.
 */
#include "enemies/Type5.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"

using namespace platform;

// The course crosses itself at (0, -1), which is listed twice, once on the way down and once on
// the way up.
const std::array<Vector3, 15> Type5::kPath = {{
    {-4.5f, 4.0f, 0.0f}, {-2.0f, 4.0f, 0.0f}, {2.0f, 4.0f, 0.0f}, {2.0f, 2.0f, 0.0f}, {-2.0f, 1.4f, 0.0f},
    {-2.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, {2.0f, -2.0f, 0.0f}, {2.0f, -4.0f, 0.0f}, {-2.0f, -4.0f, 0.0f},
    {-2.0f, -2.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {-0.5f, 2.3f, 0.0f}, {-4.5f, 3.5f, 0.0f},
}};

void Type5::MakeRoom() { path_.reserve(kPath.size()); }

void Type5::OnCreate() {
    MakeRoom();
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group1 = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type5::OnActivate() {
    FormationMoves moves(*this);
    if (!moves.Spawner()) return;
    timerun = 8.0f;
    g = moves.count(0);
    const std::span<const Vector3> path = FormationMoves::ScaledInto(kPath, tile, false, path_);
    FormationMoves::PathSpec spec;
    spec.duration = timerun;
    spec.ease = Ease::Linear;
    // Members past kTable are left alone. The twentieth starts 19 × 0.15 = 2.85 s after the first.
    for (int i = 0; i < std::min(g, kTable); ++i) {
        Transform* m = moves.member(0, i);
        if (!m) continue;
        FormationMoves::Park(*m, path.back());
        spec.delay = 0.15f * static_cast<float>(i);
        FormationMoves::RestartLoop(*m, path, spec);
    }
}
