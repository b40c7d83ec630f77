/*
 * Sends 25 members of one enemy group along long looping paths into five columns, a sub-group of
 * five every 4 s. Activation does nothing without a spawner; otherwise it splits the group, parks
 * everyone and starts the thuchien routine, which calls the Nhom flights in turn. Each of those
 * builds a point table per member and passes it to Fly, which scales it into the shared path_
 * buffer and starts the tween.
 */
#include "enemies/Type27.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"
#include "enemies/PairFlight.h"

using namespace platform;

namespace {
using V = Vector3;
}

// The reserve covers the 13 points of Nhom3's table, the longest here. A longer table needs a
// larger kLongestPath, or path_ would have to grow in the middle of a wave.
void Type27::MakeRoom() { path_.reserve(kLongestPath); }

void Type27::OnCreate() {
    MakeRoom();
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type27::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Tachnhom();
    // Needs the split above, since it parks what enemy holds. A sub-group then stays at this spot
    // until its own flight parks it again on the first point of its path.
    Set_IDLE();
    StartRoutine(thuchien());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type27::Tachnhom() {
    enemy = {};
    enemyk = {};
    PairFlight::Split(FormationMoves(*this), kMembers, enemy, enemyk);
}

void Type27::Set_IDLE() { PairFlight::Park(enemy, V(6, 6, 6)); }

// The last launch comes at 16 s, and its fifth member leaves 0.4 s later and flies for TIME + 5 s.
// It lands at 21.4 s + TIME, which is inside the 24 s of kSettle while TIME is at most 2.6.
Routine Type27::thuchien() {
    Nhom1(enemyk[0], 1);
    co_await Seconds(4.0);
    Nhom2(enemyk[1]);
    co_await Seconds(4.0);
    Nhom3(enemyk[2]);
    co_await Seconds(4.0);
    Nhom4(enemyk[3]);
    co_await Seconds(4.0);
    Nhom1(enemyk[4], -1);
}

void Type27::Fly(const SubGroup& five, int i, std::span<const V> points, Ease ease) {
    Transform* m = five[i].get();
    // An empty slot is skipped without closing the gap: i also sets the delay and the row, so the
    // others keep their places.
    if (!m) return;
    // Into the kept list: the tween takes its own copy of the points.
    const std::span<const V> path = FormationMoves::ScaledInto(points, tile, false, path_);
    FormationMoves::PathSpec spec;
    spec.duration = TIME + 5.0f;
    spec.delay = 0.1f * static_cast<float>(i);
    spec.ease = ease;
    FormationMoves::Park(*m, path.front());
    FormationMoves::Path(*m, path, spec);
}

// c = 1 brings the five in and down to the column x = -0.9; c = -1 mirrors every x, so the last
// sub-group ends at x = 0.9. Rows run from y = 3.2 to 0.
void Type27::Nhom1(const SubGroup& five, int c) {
    const float s = static_cast<float>(c);
    for (int i = 0; i < 5; ++i) {
        const V points[] = {V(-0.9f * s, 6.4f, 0), V(0, 4.8f, 0),          V(0.9f * s, 3.2f, 0), V(2.7f * s, -0.8f, 0),
                            V(0.9f * s, -4, 0),    V(-0.9f * s, -3.2f, 0), V(-0.9f * s, 0, 0),
                            V(-0.9f * s, 3.2f - 0.8f * static_cast<float>(i), 0)};
        Fly(five, i, points, Ease::InOutQuad);
    }
}

void Type27::Nhom2(const SubGroup& five) {
    for (int i = 0; i < 5; ++i) {
        const V points[] = {V(-6.3f, -2.4f, 0), V(-0.9f, -0.8f, 0), V(1.8f, 0.8f, 0), V(2.7f, 2.4f, 0),
                            V(1.8f, 4, 0),      V(0, 4.8f, 0),      V(-1.8f, 4, 0),   V(-2.7f, 2.4f, 0),
                            V(-1.8f, 0, 0),     V(0, -0.8f, 0),     V(1.8f, 0, 0),
                            V(1.8f, 3.2f - 0.8f * static_cast<float>(i), 0)};
        Fly(five, i, points, Ease::Linear);
    }
}

void Type27::Nhom3(const SubGroup& five) {
    for (int i = 0; i < 5; ++i) {
        // The table is rebuilt for each member because its last point holds the member's own row:
        // i = 2 ends at (0, 1.6).
        const V points[] = {V(6.3f, 6.4f, 0), V(0, 4, 0),        V(-1.8f, 2.4f, 0), V(-2.7f, 0, 0), V(-1.8f, -0.8f, 0),
                            V(0, -1.6f, 0),   V(2.7f, -0.8f, 0), V(2.7f, 0.8f, 0),  V(0, 2.4f, 0),  V(-1.8f, 0.8f, 0),
                            V(-0.9f, 0, 0),   V(0, 0.8f, 0),     V(0, 3.2f - 0.8f * static_cast<float>(i), 0)};
        Fly(five, i, points, Ease::Linear);
    }
}

void Type27::Nhom4(const SubGroup& five) {
    for (int i = 0; i < 5; ++i) {
        const V points[] = {V(6.3f, -2.4f, 0), V(0.9f, -1.6f, 0), V(-0.9f, -0.8f, 0), V(-1.8f, 1.6f, 0),
                            V(-0.9f, 4, 0),    V(1.8f, 4, 0),     V(2.7f, 1.6f, 0),   V(1.8f, 0, 0),
                            V(-0.9f, 0, 0),    V(-1.8f, 0.8f, 0), V(-1.8f, 3.2f - 0.8f * static_cast<float>(i), 0)};
        Fly(five, i, points, Ease::Linear);
    }
}
