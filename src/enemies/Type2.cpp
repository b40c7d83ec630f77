#include "enemies/Type2.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"
#include "platform/tween/Tweens.h"

using namespace platform;

Vector3 Type2::LeftCell(int m, float t) {
    const int c = m / 5, r = m % 5;
    return Vector3(-0.7f * static_cast<float>(c + 1) * t, static_cast<float>(4 - r) * 0.7f * t, 0.0f);
}

Vector3 Type2::RightCell(int m, float t) {
    // Column 3 keeps counting its rows down: members past the twentieth extend it below.
    const int c = std::min(m / 5, 3), r = m - 5 * c;
    return Vector3(0.7f * static_cast<float>(c) * t, static_cast<float>(4 - r) * 0.7f * t, 0.0f);
}

void Type2::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) {
        group[0] = c->groupenemy[1];
        group[1] = c->groupenemy[0];
    }
    LV1_W1_ALL::OnCreate();
}

void Type2::OnActivate() {
    FormationMoves moves(*this);
    // The option sets are made of this activation's blocks only: without a spawner they stay
    // empty rather than pulse another wave's enemies.
    hazards = {};
    std::fill(hazards2.begin(), hazards2.end(), Ref<Transform>());
    if (moves.Spawner()) {
        timespace = 2.0f;
        StartRoutine(Turn1());
        StartRoutine(Turn2());
    }
    // The blocks as this activation collected them; a member the sets address that the right
    // block (groupenemy 0) or the left one (groupenemy 1) lacks is skipped with a warning.
    auto right = [&](int m) {
        return m < static_cast<int>(hazards2.size()) && hazards2[m] ? hazards2[m] : Ref<Transform>(moves.member(0, m));
    };
    if (moves.Spawner()) {
        for (int i = 0; i < kSets; ++i) NewGroup1[i] = right(i + 3);
        NewGroup2[0] = right(1);
        NewGroup2[1] = right(0);
        for (int i = 0; i < kLeft; ++i) NewGroup2[i + 2] = hazards[i] ? hazards[i] : Ref<Transform>(moves.member(1, i));
    } else {
        NewGroup1 = {};
        NewGroup2 = {};
    }
    switch (newOption) {
        case -1:
            // Started before delay1 is set: the routine waits what the object holds now.
            StartRoutine(Option1());
            moves.HandOver(FormationMoves::Policy::WithoutSpawner, kSettle);
            break;
        case 5: break;
        default: moves.HandOver(FormationMoves::Policy::WithoutSpawner, kSettle); break;
    }
}

Routine Type2::Turn1() {
    Transform* g = group[0] ? &group[0]->transform() : nullptr;
    const int k = g ? std::min(g->childCount(), kLeft) : 0;
    for (int m = 0; m < k; ++m) {
        hazards[m] = g->GetChild(m);
        FormationMoves::Park(*hazards[m], Vector3(-5.0f, -5.0f, 0.0f));
    }
    // Its first two columns are always flown: a block short of them is reported.
    if (k < 10) FormationMoves(*this).member(1, 9);
    co_await Seconds(1.0f);
    const float t = tile;
    for (int m = 0; m < k; ++m) {
        if (!hazards[m]) continue;
        const int c = m / 5, r = m % 5;
        FormationMoves::Move(*hazards[m], LeftCell(m, t),
                             {timespace, 0.6f * static_cast<float>(r + c), Ease::Linear, FormationMoves::Space::World});
    }
}

Routine Type2::Turn2() {
    Transform* g = group[1] ? &group[1]->transform() : nullptr;
    const int k = g ? g->childCount() : 0;
    hazards2.assign(k, Ref<Transform>());
    for (int m = 0; m < k; ++m) {
        hazards2[m] = g->GetChild(m);
        FormationMoves::Park(*hazards2[m], Vector3(5.0f, -5.0f, 0.0f));
    }
    co_await Seconds(1.0f);
    const float t = tile;
    for (int m = 0; m < static_cast<int>(hazards2.size()); ++m) {
        if (!hazards2[m]) continue;
        const int c = std::min(m / 5, 3), r = m - 5 * c;
        FormationMoves::Move(*hazards2[m], RightCell(m, t),
                             {timespace, 0.6f * static_cast<float>(r + c), Ease::Linear, FormationMoves::Space::World});
    }
}

Routine Type2::Option1() {
    co_await Seconds(delay1);
    const Ref<Transform> centre = hazards2.size() > 2 ? hazards2[2] : Ref<Transform>();
    const Vector3 C = centre ? centre->position() : Vector3();
    Pulse(NewGroup1, idleHazards, C);
    Pulse(NewGroup2, idlehazards2, C);
}

void Type2::Pulse(std::array<Ref<Transform>, kSets>& set, std::array<Vector3, kSets>& idle, const Vector3& C) {
    for (int i = 0; i < kSets; ++i) {
        if (!set[i]) continue;
        const float fi = static_cast<float>(i);
        idle[i] = set[i]->position() * (2.0f - 0.05f * fi);
        Tweens::Move(*set[i], C * 2.0f - idle[i], 0.1f * fi + 4.0f * timerun)
            .SetDelay(0.1f * fi + 3.0f)
            .SetLoops(-1, LoopType::Yoyo);
    }
}
