/*
 * Flies the members of one enemy group, five at a time, into five columns. Activation reads the
 * wave's TIME, splits the group into enemyk and starts the thuchien routine, which parks everyone
 * and then launches the Nhom flights with pauses in between. The curved flights go through Fly and
 * share its path_ buffer, while Nhom3 moves its five in straight lines. The split has to come
 * before the routine, which reads both enemy and enemyk.
 */
#include "enemies/Type26.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"
#include "enemies/PairFlight.h"

using namespace platform;

namespace {
using V = Vector3;
}

void Type26::MakeRoom() { path_.reserve(kLongestPath); }

void Type26::OnCreate() {
    MakeRoom();
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type26::OnActivate() {
    FormationMoves moves(*this);
    if (EnemyLevel1_2* spawner = moves.Spawner()) {
        TIME = spawner->TIME;
        Tachnhom();
        StartRoutine(thuchien());
    }
    // Without a spawner no one moves, yet the option still follows.
    moves.HandOver(FormationMoves::Policy::WithoutSpawner, kSettle);
}

void Type26::Tachnhom() {
    FormationMoves moves(*this);
    // tong keeps the full count of group 0; only the number handed to the split is capped.
    tong = moves.count(0);
    // Emptied first, so references from an earlier activation can't linger in slots that a smaller
    // group doesn't fill.
    enemy = {};
    enemyk = {};
    // Only as many as the list holds; a shorter group leaves the later slots empty.
    PairFlight::Split(moves, std::min(tong, kMembers), enemy, enemyk);
}

void Type26::Set_IDLE() { PairFlight::Park(enemy, V(7, 7, 7)); }

// The launches come 0, 1, 3, 5 and 7 s into the routine. None waits for the flight before it: even
// with TIME 0 a curved flight lasts 5 s, so several sub-groups are in the air at once.
Routine Type26::thuchien() {
    Set_IDLE();
    Nhom1(enemyk[0]);
    co_await Seconds(1.0);
    Nhom2(enemyk[1]);
    co_await Seconds(2.0);
    Nhom3(enemyk[2]);
    co_await Seconds(2.0);
    Nhom4(enemyk[3], 1);
    co_await Seconds(2.0);
    Nhom4(enemyk[4], -1);
}

void Type26::Fly(const SubGroup& five, int i, std::span<const V> points, Ease ease) {
    Transform* m = five[i].get();
    if (!m) return;
    // Into the kept list: the tween takes its own copy of the points.
    const std::span<const V> path = FormationMoves::ScaledInto(points, tile, false, path_);
    FormationMoves::PathSpec spec;
    spec.duration = TIME + 5.0f;
    // All five are parked on the first point together and then leave 0.1 s apart, so member 4
    // starts and lands 0.4 s after member 0.
    spec.delay = 0.1f * static_cast<float>(i);
    spec.ease = ease;
    FormationMoves::Park(*m, path.front());
    FormationMoves::Path(*m, path, spec);
}

void Type26::Nhom1(const SubGroup& five) {
    for (int i = 0; i < 5; ++i) {
        const V points[] = {V(-6.3f, 0, 0), V(-1.8f, 0.8f, 0), V(0, 1.6f, 0),   V(0.9f, 2.4f, 0), V(0, 4, 0),
                            V(-1.8f, 3.2f, 0), V(-1.8f, 2.4f, 0), V(0, 0, 0), V(1.8f, 0.8f, 0),
                            V(1.8f, 4.0f - 0.8f * static_cast<float>(i), 0)};
        Fly(five, i, points, Ease::InOutQuad);
    }
}

void Type26::Nhom2(const SubGroup& five) {
    for (int i = 0; i < 5; ++i) {
        const V points[] = {V(6.3f, 0, 0),    V(0.9f, 0.8f, 0), V(-1.8f, 1.6f, 0), V(-1.8f, 3.2f, 0), V(0, 4, 0),
                            V(1.8f, 3.2f, 0), V(1.8f, 1.6f, 0), V(-0.9f, 0, 0),
                            V(-1.8f, 4.0f - 0.8f * static_cast<float>(i), 0)};
        Fly(five, i, points, Ease::InOutQuad);
    }
}

void Type26::Nhom3(const SubGroup& five) {
    // Straight in from the left, 0.2 s apart.
    for (int i = 0; i < 5; ++i) {
        Transform* m = five[i].get();
        if (!m) continue;
        const float fi = static_cast<float>(i);
        // This flight bypasses Fly, so both its start and its target need the screen factor here.
        FormationMoves::Park(*m, V(-6.3f, 0, 0) * tile);
        FormationMoves::Move(*m, V(0, 4.0f - 0.8f * fi, 0) * tile,
                             {2.0f, 0.2f * fi, {}, FormationMoves::Space::World});
    }
}

// c is 1 or -1 and mirrors the path in x. With 1 the five enter and end at x = -0.9, with -1 at x
// = 0.9, which fills the gaps between the columns at -1.8, 0 and 1.8.
void Type26::Nhom4(const SubGroup& five, int c) {
    const float s = static_cast<float>(c);
    for (int i = 0; i < 5; ++i) {
        const V points[] = {V(-0.9f * s, 6.4f, 0), V(0, 4.8f, 0),       V(0.9f * s, 3.2f, 0),  V(2.7f * s, -0.8f, 0),
                            V(0.9f * s, -4, 0),    V(-0.9f * s, -3.2f, 0), V(-0.9f * s, 0, 0),
                            V(-0.9f * s, 4.0f - 0.8f * static_cast<float>(i), 0)};
        Fly(five, i, points, Ease::InOutQuad);
    }
}
