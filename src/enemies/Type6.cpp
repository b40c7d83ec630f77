/*
 * Runs two groups round the same course, one of them mirrored, with separate waypoint buffers and
 * start times. An activation gathers the members and scales both paths before either loop starts,
 * because Bay1 and Bay2 read those fields instead of taking arguments.
 */
#include "enemies/Type6.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

const std::array<Vector3, 12> Type6::kPath = {{
    {6.0f, 4.0f, 0.0f}, {0.0f, 3.5f, 0.0f}, {-3.0f, 2.5f, 0.0f}, {-3.0f, 1.0f, 0.0f},
    {0.0f, 0.5f, 0.0f}, {3.0f, 0.0f, 0.0f}, {3.0f, -1.0f, 0.0f}, {-1.3f, -1.5f, 0.0f},
    {-3.0f, -2.0f, 0.0f}, {-3.0f, -3.5f, 0.0f}, {0.0f, -4.0f, 0.0f}, {4.0f, -4.0f, 0.0f},
}};

namespace {

// Needs a path with at least one point, as front() is undefined on an empty vector. Members start
// 0.3 s apart, so member 10 leaves 3 s after member 0. Null slots are skipped but keep their place
// in the timing.
void Loop(std::array<Ref<Transform>, Type6::kTable>& members, int count, const std::vector<Vector3>& path,
          float seconds) {
    FormationMoves::PathSpec spec;
    spec.duration = seconds;
    spec.ease = Ease::Linear;
    for (int i = 0; i < std::min(count, Type6::kTable); ++i) {
        if (!members[i]) continue;
        FormationMoves::Park(*members[i], path.front());
        spec.delay = 0.3f * static_cast<float>(i);
        FormationMoves::RestartLoop(*members[i], path, spec);
    }
}

}  // namespace

void Type6::MakeRoom() {
    waypoints.reserve(kPath.size());
    waypoints2.reserve(kPath.size());
}

void Type6::OnCreate() {
    MakeRoom();
    // No base creation step: the kind only needs its two groups, which the member lookup
    // finds through the base's group list.
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int i = 0; i < 2; ++i) group[i] = eachGroup[i] = c->groupenemy[i];
}

void Type6::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    timerun = TIME + 7.0f;
    k1 = moves.count(0);
    k2 = moves.count(1);
    // Clearing first drops references from an earlier activation in slots beyond the present
    // count.
    hazards = {};
    hazards2 = {};
    for (int i = 0; i < std::min(k1, kTable); ++i) hazards[i] = moves.member(0, i);
    for (int i = 0; i < std::min(k2, kTable); ++i) hazards2[i] = moves.member(1, i);
    FormationMoves::ScaledInto(kPath, tile, false, waypoints);
    FormationMoves::ScaledInto(kPath, tile, true, waypoints2);
    StartRoutine(Bay1());
    Bay2();
}

// Group 0 is parked only inside Loop, so its members stay where they are during this first second.
// The fields are read after the wait, not when the routine starts.
Routine Type6::Bay1() {
    co_await Seconds(1.0f);
    Loop(hazards, k1, waypoints, timerun);
}

void Type6::Bay2() { Loop(hazards2, k2, waypoints2, timerun); }
