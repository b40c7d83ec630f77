/*
 * Thirty members are split into six sub-groups and flown as three mirrored pairs, two pairs at
 * once and the third a second later. OnActivate copies TIME from the spawner and splits the
 * members before it starts the routine, which uses both. The flights are described by the entries
 * of kPairs; the methods here choose the sub-groups, the moment and the screen scale.
 */
#include "enemies/Type43.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {

const Vector3 kPath1[] = {{-3.48169f, 4.471291f, 90.0f}, {0.0f, 2.6f, 90.0f}, {1.75195f, 1.092091f, 90.0f},
                          {2.534935f, -0.8653732f, 90.0f}};
const Vector3 kPath2[] = {{-0.9060799f, 5.233671f, 90.0f}, {0.0f, 2.6f, 90.0f}, {1.051384f, -0.2884366f, 90.0f},
                          {2.576145f, -2.925861f, 90.0f}};
const Vector3 kPath3[] = {{1.360409f, 6.387486f, 90.0f}, {-2.390167f, -0.09923957f, 90.0f},
                          {2.519555f, -1.257715f, 90.0f}, {1.464326f, -3.980663f, 90.0f},
                          {-0.7169191f, -4.463891f, 90.0f}};
// One row for each member of a side, so the lists have 4, 6 and 5 entries like the sub-groups they
// serve. The skipped row is part of the figure: 1.4 here, 2.8 in kRows2 and 1.4 again in kRows3.
const float kRows1[] = {2.8f, 2.1f, 0.7f, 0.0f};
const float kRows2[] = {4.2f, 3.5f, 2.1f, 1.4f, 0.7f, 0.0f};
const float kRows3[] = {3.5f, 2.8f, 2.1f, 0.7f, 0.0f};

}  // namespace

// Side A takes the left column (−X), side B the right one.
const std::array<PairedRelease, 3> Type43::kPairs = {{
    {kPath1, 1.0f, 0.1f, 1.0f, 1.0f, 1.5f, -2.25f, kRows1, true},
    {kPath2, 1.0f, 0.1f, 1.0f, 1.0f, 1.0f, -0.45f, kRows2, true},
    {kPath3, 2.0f, 0.1f, 2.0f, 1.0f, 1.0f, -1.35f, kRows3, true},
}};

void Type43::MakeRoom() { PairedRelease::MakeRoom(kPairs); }

void Type43::OnCreate() {
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type43::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Tachnhom();
    StartRoutine(thuchien());
    moves.HandOver(FormationMoves::Policy::FireKindZero, kSettle);
}

void Type43::Tachnhom() {
    FormationMoves moves(*this);
    for (int i = 0; i < kMembers; ++i) enemy[i] = moves.member(0, i);
    auto fill = [this](auto& sub, int first) {
        for (size_t s = 0; s < sub.size(); ++s) sub[s] = enemy[first + s];
    };
    // The second argument is the sum of the sizes before it: enemy3 starts at 14 because 4 + 4 + 6
    // are taken, and enemy5 ends with member 29. A changed size shifts the later starts and needs
    // a row list of the same length.
    fill(enemy0, 0);
    fill(enemy1, 4);
    fill(enemy2, 8);
    fill(enemy3, 14);
    fill(enemy4, 20);
    fill(enemy5, 25);
}

void Type43::Set_IDLE() {
    for (const auto& m : enemy)
        if (m) FormationMoves::Park(*m, Vector3(6.0f, 6.0f, 6.0f));
}

Routine Type43::thuchien() {
    Set_IDLE();
    co_await Seconds(0.1f);
    Nhom1(enemy0, enemy1);
    Nhom2(enemy2, enemy3);
    co_await Seconds(1.0f);
    Nhom3(enemy4, enemy5);
}

void Type43::Nhom1(std::span<const Ref<Transform>> a, std::span<const Ref<Transform>> b) {
    kPairs[0].Fly(a, b, TIME, Done_GameController::heSoTiLeManHinh);
}
void Type43::Nhom2(std::span<const Ref<Transform>> a, std::span<const Ref<Transform>> b) {
    kPairs[1].Fly(a, b, TIME, Done_GameController::heSoTiLeManHinh);
}
void Type43::Nhom3(std::span<const Ref<Transform>> a, std::span<const Ref<Transform>> b) {
    kPairs[2].Fly(a, b, TIME, Done_GameController::heSoTiLeManHinh);
}
