/*
 * Runs up to forty members of one group along two parallel snake paths in an endless loop.
 * Activation collects the members, derives the second path from the first and restarts every loop;
 * without a spawner it does nothing.
 */
#include "enemies/Type4.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"

using namespace platform;

const std::array<Vector3, 8> Type4::kPath = {{
    {-4.5f, 3.0f, 0.0f}, {3.5f, 3.0f, 0.0f}, {3.5f, 1.0f, 0.0f}, {-3.5f, 1.0f, 0.0f},
    {-3.5f, -1.0f, 0.0f}, {3.5f, -1.0f, 0.0f}, {3.5f, -3.0f, 0.0f}, {-4.5f, -3.0f, 0.0f},
}};

void Type4::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group1 = c->groupenemy[0];
    // Scaled from the constant table and not in place, so running it again gives the same points.
    for (size_t i = 0; i < kPath.size(); ++i) waypoints[i] = kPath[i] * tile;
    LV1_W1_ALL::OnCreate();
}

void Type4::OnActivate() {
    FormationMoves moves(*this);
    if (!moves.Spawner()) return;
    g = moves.count(0);
    // Fly goes through the whole table, so slots beyond the present count must be empty.
    hazards = {};
    for (int i = 0; i < std::min(g, kTable); ++i) hazards[i] = moves.member(0, i);
    for (size_t i = 0; i < waypoints.size(); ++i) waypoints2[i] = waypoints[i] + Vector3(-1.0f, -0.5f, 0.0f) * tile;
    Fly();
}

void Type4::Fly() {
    FormationMoves::PathSpec spec;
    spec.duration = timerun1;
    spec.ease = Ease::Linear;
    for (int i = 0; i < kTable; ++i) {
        if (!hazards[i]) continue;
        const bool second = i >= 7;
        const auto& path = second ? waypoints2 : waypoints;
        // Member 6 ends the first snake at 1.8 s; member 7 leads the second at 0.3·2 = 0.6 s, so
        // both are under way together.
        spec.delay = 0.3f * static_cast<float>(second ? i - 5 : i);
        FormationMoves::Park(*hazards[i], path[0]);
        FormationMoves::RestartLoop(*hazards[i], path, spec);
    }
}
