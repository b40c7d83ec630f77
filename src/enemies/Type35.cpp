/*
 * Moves two groups at once onto precomputed slots, one a pyramid and the other a ring around it,
 * and may then turn the ring frame by frame. Slots and ring centre are scaled at creation;
 * activation starts the moves and a timer, and the timer sets the flag that the frame step looks
 * at. Unlike the moves, the hand-over call is made with or without a spawner, and its policy
 * decides what follows.
 */
#include "enemies/Type35.h"

#include <algorithm>
#include <cmath>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"
#include "platform/math/Quaternion.h"

using namespace platform;

namespace {
using V = Vector3;
// Slightly under 20°, so a small gap stays between the last slot and the first.
constexpr float kRingStep = 0.34903097f;
// Before the screen factor, like the centre.
constexpr float kRingRadius = 2.2f;
}  // namespace

Type35::Type35()
    : waypoints{V(0, 3.2f, 90),     V(-0.4f, 2.5f, 90), V(0.4f, 2.5f, 90),  V(-0.8f, 1.8f, 90), V(0.8f, 1.8f, 90),
                V(0, 1.8f, 90),     V(0.4f, 1.1f, 90),  V(-1.2f, 1.1f, 90), V(-0.4f, 1.1f, 90), V(-0.8f, 0.4f, 90),
                V(1.2f, 1.1f, 90),  V(-1.6f, 0.4f, 90), V(0, 0.4f, 90),     V(0.8f, 0.4f, 90),  V(1.6f, 0.4f, 90)} {}

void Type35::OnCreate() {
    const float f = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) {
        group[0] = c->groupenemy[0];
        group[1] = c->groupenemy[1];
    }
    for (V& p : waypoints) p = p * f;
    // Scaled before the loop, which builds the slots around it; Xoay later turns the ring about
    // this same point, so the two must agree.
    NewVT = NewVT * f;
    waypoints2.clear();
    for (int i = 0; i < kRing; ++i) {
        const float a = kRingStep * static_cast<float>(i);
        // Slot 0 lies straight to the right of the centre, at (2.2, 1.3) with factor 1, and the
        // slots run on anticlockwise. Slot 17 is at about 339.97°, which leaves 20.03° to slot 0.
        waypoints2.push_back(NewVT + V(std::cos(a), std::sin(a), 0.0f) * (kRingRadius * f));
    }
    LV1_W1_ALL::OnCreate();
}

// Made at its first activation, in battle: the ring's room is made with the level.
void Type35::MakeRoom() { waypoints2.reserve(kRing); }

void Type35::OnActivate() {
    FormationMoves moves(*this);
    if (EnemyLevel1_2* spawner = moves.Spawner()) {
        TIME = spawner->TIME;
        Move();
        StartRoutine(wait());
    }
    moves.HandOver(FormationMoves::Policy::WithoutSpawner, kSettle);
}

void Type35::Move() {
    FormationMoves moves(*this);
    const float f = Done_GameController::heSoTiLeManHinh;
    const FormationMoves::MoveSpec spec{TIME + 2.0f, 0.0f, {}, FormationMoves::Space::World};
    // Members past the slots stay where the spawner put them.
    const int pyramid = std::min(moves.count(0), kPyramid);
    for (int i = 0; i < pyramid; ++i) {
        Transform* m = moves.member(0, i);
        if (!m) continue;
        // All start from one point and with no delay, so the group fans out as it flies.
        FormationMoves::Park(*m, V(-10, 0, 0) * f);
        FormationMoves::Move(*m, waypoints[i], spec);
    }
    const int ring = std::min(moves.count(1), kRing);
    for (int j = 0; j < ring; ++j) {
        Transform* m = moves.member(1, j);
        if (!m) continue;
        FormationMoves::Park(*m, V(10, 0, 0) * f);
        FormationMoves::Move(*m, waypoints2[j], spec);
    }
}

Routine Type35::wait() {
    co_await Seconds(3.0);
    // With TIME 0 the moves end at 2 s, one second before this. The option is read after the wait,
    // so a value set in the meantime counts.
    if (newOption == 0) isxoay = true;
}

void Type35::OnFrame() {
    // In place of the base's step: only the ring's turn.
    if (isxoay) Xoay();
}

void Type35::Xoay() {
    FormationMoves moves(*this);
    const int ring = std::min(moves.count(1), kRing);
    for (int j = 0; j < ring; ++j) {
        Transform* m = moves.member(1, j);
        if (!m) continue;
        // The step is per frame, not per second: a full turn takes 360 / 0.5 = 720 frames, and its
        // speed follows the frame rate.
        m->RotateAround(NewVT, V(0, 0, -1), kTurnPerFrame);
        // The picture stays upright.
        m->SetLocalRotation(Quaternion::identity());
    }
}

void Type35::OnDeactivate() {
    // Otherwise the next activation would turn the ring from its first frame, while its members
    // are still flying in.
    isxoay = false;
    LV1_W1_ALL::OnDeactivate();
}
