/*
 * Brings two groups in from opposite sides to form one figure of columns that share a top edge.
 * Activation picks the parking space and flight time, then both turns go through `Fly`, which
 * differs only in the side and the cell function it is given. Without a spawner nothing is flown
 * or handed over.
 */
#include "enemies/Type10.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"
#include "platform/core/Random.h"

using namespace platform;

// Fills columns of six and four, then puts the rest in a third. That one is measured back from n,
// so its last member is at height 3.5: with n = 12, members 10 and 11 get 2.8 and 3.5.
Vector3 Type10::LeftCell(int m, int n) {
    if (m < 6) return Vector3(-0.7f, 0.7f * static_cast<float>(m), 0.0f);
    if (m < 10) return Vector3(-1.4f, 0.7f * static_cast<float>(m - 4), 0.0f);
    return Vector3(-2.1f, 0.7f * static_cast<float>(m + 6 - n), 0.0f);
}

// Holds the centre column of eight, then columns of six and four, and a last one again aligned to
// the top: with n = 20, members 18 and 19 get 2.8 and 3.5.
Vector3 Type10::RightCell(int m, int n) {
    if (m < 8) return Vector3(0.0f, 0.7f * static_cast<float>(m - 2), 0.0f);
    if (m < 14) return Vector3(0.7f, 0.7f * static_cast<float>(m - 8), 0.0f);
    if (m < 18) return Vector3(1.4f, 0.7f * static_cast<float>(m - 12), 0.0f);
    return Vector3(2.1f, 0.7f * static_cast<float>(m + 6 - n), 0.0f);
}

void Type10::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int i = 0; i < 2; ++i) group[i] = c->groupenemy[i];
    LV1_W1_ALL::OnCreate();
}

void Type10::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    // Drawn once, before either turn, so both groups are parked in the same space.
    a = Random::Range(0, 2);
    TIME = spawner->TIME;
    timespace = TIME + 2.0f;
    Turn1(0);
    Turn2(1);
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type10::Turn1(int group1) { Fly(group1, -3.5f, &LeftCell); }

void Type10::Turn2(int group1) { Fly(group1, 3.5f, &RightCell); }

void Type10::Fly(int g, float parkX, Vector3 (*cell)(int, int)) {
    FormationMoves moves(*this);
    // The capped count is also what the cell functions receive, so the last column lines up by the
    // members really moved.
    const int n = std::min(moves.count(g), kTable);
    const auto space = a == 1 ? FormationMoves::Space::World : FormationMoves::Space::Group;
    for (int m = 0; m < n; ++m) {
        Transform* t = moves.member(g, m);
        if (!t) continue;
        FormationMoves::Park(*t, Vector3(parkX, 0.0f, 0.0f) * tile, space);
        FormationMoves::Move(*t, cell(m, n) * tile, {timespace, 0.0f, Ease::Linear});
    }
}
