/*
 * Brings five groups in one after another, each on its own path and into its own column. Creation
 * scales the path tables once; activation fetches the groups again, parks their members and starts
 * Total, which calls Turn1 for a new group every 2 s. Turn1 queues the path and the closing slot
 * move together, so nothing has to wait for a flight to end.
 */
#include "enemies/Type22.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {
using V = Vector3;
}

Type22::Type22()
    : way1{V(-2, 6.6f, 0), V(-2, 4.8f, 0),  V(-2.8f, 3.2f, 0), V(-1.6f, 1.6f, 0), V(0, 0, 0),      V(0.8f, -0.8f, 0),
           V(0.8f, -3.2f, 0), V(0, -4, 0), V(-2.4f, -4, 0),   V(-2.4f, -1.6f, 0), V(-1.6f, 0, 0)},
      way2{V(-3.2f, -5, 0), V(0, -4, 0), V(1.6f, -0.8f, 0), V(0, 0.8f, 0), V(-1.6f, -0.8f, 0), V(0, -2.4f, 0),
           V(1.6f, -0.8f, 0), V(0.8f, 0.8f, 0)},
      way3{V(-3.2f, -5, 0), V(0, -4, 0), V(2.4f, -1.6f, 0), V(0, 0.8f, 0), V(-2.4f, -1.6f, 0), V(-1.6f, -3.2f, 0),
           V(0, -1.6f, 0), V(-0.8f, 0.8f, 0)},
      way4{V(-2, 6.6f, 0), V(-2, 5, 0), V(-2.4f, 3.2f, 0), V(-0.4f, 0.8f, 0), V(0.8f, -1.6f, 0), V(0, -4, 0),
           V(-2.4f, -3.2f, 0), V(-2.4f, -0.8f, 0)},
      way5{V(3, 6, 0), V(-0.2745107f, 3.742833f, 0), V(-2.661472f, 1.005306f, 0), V(-2.389056f, -2.074585f, 0),
           V(-0.332759f, -3.750444f, 0), V(2.130732f, -2.576256f, 0), V(1.716313f, 0.04839826f, 0)} {}

// Called at creation and again on each activation, so the references follow what the controller
// holds at that time. Without a controller the earlier ones stay.
void Type22::TakeGroups() {
    if (Done_GameController* c = Done_GameController::Current)
        for (int g = 0; g < kGroups; ++g) group[g] = c->groupenemy[g];
}

void Type22::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    TakeGroups();
    // The paths have 11, 8 or 7 points and so differ in type; spans let one loop scale them all.
    for (std::span<V> way : {std::span<V>(way1), std::span<V>(way2), std::span<V>(way3), std::span<V>(way4),
                             std::span<V>(way5)})
        for (V& p : way) p = p * tile;
    LV1_W1_ALL::OnCreate();
}

void Type22::OnActivate() {
    FormationMoves moves(*this);
    if (!moves.Spawner()) return;
    // The wave's time value is not read.
    time_move = 2.5f;
    TakeGroups();
    SetIDLE();
    StartRoutine(Total());
    // Group 4 leaves at 8 s, and its last member needs 0.6 s delay, 2.5 s path and 1.5 s to its
    // slot. That makes 12.6 s, just inside kSettle; longer waits or flights need a larger value
    // there.
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type22::SetIDLE() {
    FormationMoves moves(*this);
    for (int g = 0; g < kGroups; ++g)
        for (int n = 0; n < kPerGroup; ++n)
            if (Transform* m = moves.member(g, n)) FormationMoves::Park(*m, V(7, 7, 7));
}

Routine Type22::Total() {
    const float f = tile;
    Turn1(0, way1, -2.0f * f);
    // Shorter than one group's full entry of 4.6 s, so neighbouring groups overlap in flight.
    co_await Seconds(2.0);
    Turn1(1, way2, -1.0f * f);
    co_await Seconds(2.0);
    Turn1(2, way3, 0.0f);
    co_await Seconds(2.0);
    Turn1(3, way4, 1.0f * f);
    co_await Seconds(2.0);
    Turn1(4, way5, 2.0f * f);
}

void Type22::Turn1(int g, std::span<const V> way, float hoanhdo) {
    FormationMoves moves(*this);
    FormationMoves::PathSpec spec;
    spec.duration = time_move;
    spec.ease = Ease::Linear;
    // Five slots: further members stay where the spawner put them.
    for (int n = 0; n < kPerGroup; ++n) {
        Transform* m = moves.member(g, n);
        if (!m) continue;
        // The spec is shared by the loop and only its delay changes. Member 3 waits 0.45 s, leaves
        // its path at 2.95 s and settles at y = 1.6.
        spec.delay = 0.15f * static_cast<float>(n);
        FormationMoves::Park(*m, way.front());
        // The column x arrives already scaled by tile, while the row y is used as it stands.
        FormationMoves::PathThenCell(*m, way, spec, V(hoanhdo, 4.0f - 0.8f * static_cast<float>(n), 0.0f),
                                     spec.delay + time_move, 1.5f);
    }
}
