/*
 * Sends two enemy groups down mirrored zig-zag tracks that repeat. Activation empties both member
 * tables, refills them and parks each member it finds on its track's first point; Move1 then
 * starts the loops from those tables. Without a spawner, activation ends before it changes
 * anything.
 */
#include "enemies/Type12.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"

using namespace platform;

const std::array<Vector3, 7> Type12::kPath = {{
    {3.5f, 5.0f, 0.0f}, {2.8f, 5.0f, 0.0f}, {-2.8f, 3.0f, 0.0f}, {2.8f, 1.0f, 0.0f},
    {-2.8f, -1.0f, 0.0f}, {2.8f, -3.0f, 0.0f}, {-2.8f, -5.0f, 0.0f},
}};

void Type12::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int i = 0; i < 2; ++i) group[i] = c->groupenemy[i];
    LV1_W1_ALL::OnCreate();
}

void Type12::OnActivate() {
    FormationMoves moves(*this);
    if (!moves.Spawner()) return;
    timeRun1 = 6.0f;
    hhhhh = moves.count(0);
    // Cleared first because Move1 walks all kTable entries: a member left from an earlier, larger
    // activation would be flown again.
    hazards1 = {};
    hazards2 = {};
    // Both groups are taken with group 0's count; members group 1 lacks are skipped.
    for (int i = 0; i < std::min(hhhhh, kTable); ++i) {
        // The same point as kPath[0], so the loop starts where the member waits.
        if ((hazards1[i] = moves.member(0, i))) FormationMoves::Park(*hazards1[i], Vector3(3.5f, 5.0f, 0.0f) * tile);
        if ((hazards2[i] = moves.member(1, i))) FormationMoves::Park(*hazards2[i], Vector3(-3.5f, 5.0f, 0.0f) * tile);
    }
    Move1();
}

void Type12::Move1() {
    // The table at the screen factor, and mirrored; on the stack, as the flights copy them.
    std::array<Vector3, kPath.size()> right;
    std::array<Vector3, kPath.size()> left;
    FormationMoves::ScaledInto(kPath, tile, false, right);
    FormationMoves::ScaledInto(kPath, tile, true, left);
    FormationMoves::PathSpec spec;
    spec.duration = timeRun1;
    spec.curve = PathType::Linear;
    spec.ease = Ease::Linear;
    for (int i = 0; i < kTable; ++i) {
        // Entry 29, the last possible, starts 4.35 s after the first, still within one 6 s lap.
        spec.delay = 0.15f * static_cast<float>(i);
        if (hazards1[i]) FormationMoves::RestartLoop(*hazards1[i], right, spec);
        if (hazards2[i]) FormationMoves::RestartLoop(*hazards2[i], left, spec);
    }
}
