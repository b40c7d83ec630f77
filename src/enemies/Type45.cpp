/*
 * Four mirrored pairs of sub-groups are released in turn into eight columns 0.7 apart. OnActivate
 * takes TIME from the spawner, splits the members and starts the routine, which parks them all and
 * then hands each pair to its entry in kPairs, together with TIME and the screen scale. The row
 * lists and the sub-groups filled in Tachnhom depend on each other and must be changed together.
 */
#include "enemies/Type45.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {

const Vector3 kPath1[] = {{-4.769521f, -2.345667f, 90}, {-0.9115996f, -3.289356f, 90}, {1.5f, -1.848949f, 90},
                          {-1.077087f, -0.5243537f, 90}, {0, 0.9160343f, 90},   {1.042106f, 1.925963f, 90},
                          {0, 2.886221f, 90},           {-1.060531f, 1.810068f, 90}};
const Vector3 kPath2[] = {{-5.028818f, 1.970352f, 90}, {0.661455f, 0.5f, 90}, {-1, -1.5f, 90}, {-1, -3.825674f, 90},
                          {0.7404653f, -4.870343f, 90}};
const Vector3 kPath3[] = {{-4.359489f, -0.8049126f, 90}, {1.298133f, 1.575556f, 90}, {-1.316375f, -3.091219f, 90},
                          {1.328287f, -4.380727f, 90}, {2.405625f, -1.964477f, 90}};
const Vector3 kPath4[] = {{-4.359489f, -0.8049126f, 90}, {2, -1.5f, 90}, {-1.561251f, -4.331925f, 90},
                          {-1.0062f, -0.5606567f, 90}, {1.017993f, 1.284215f, 90}};
// The lengths 3, 4, 6 and 3 match the sub-groups of each pair, 16 members a side and 32 in all.
// kRows4 runs from the bottom up while the other three run from the top down, so the lists cannot
// be taken as sorted one way.
const float kRows1[] = {2.1f, 1.4f, -0.7f};
const float kRows2[] = {2.8f, 2.1f, 1.4f, 0.0f};
const float kRows3[] = {2.8f, 2.1f, 1.4f, 0.7f, 0.0f, -0.7f};
const float kRows4[] = {0.0f, 0.7f, 2.1f};

}  // namespace

// Side A (the even sub-groups) takes column xA, side B the mirrored one.
const std::array<PairedRelease, 4> Type45::kPairs = {{
    {kPath1, 4.0f, 0.2f, 4.0f, 1.5f, 1.5f, -2.45f, kRows1, true},
    {kPath2, 2.0f, 0.1f, 2.0f, 1.0f, 1.0f, 1.75f, kRows2, true},
    {kPath3, 2.0f, 0.1f, 2.0f, 1.0f, 1.0f, -1.05f, kRows3, true},
    {kPath4, 3.0f, 0.1f, 3.0f, 1.0f, 1.0f, 0.35f, kRows4, true},
}};

void Type45::MakeRoom() { PairedRelease::MakeRoom(kPairs); }

void Type45::OnCreate() {
    if (Done_GameController* controller = Done_GameController::Current) group = controller->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type45::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Tachnhom();
    StartRoutine(thuchien());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type45::Tachnhom() {
    FormationMoves moves(*this);
    for (auto& m : enemy) m = nullptr;
    for (int i = 0; i < kMembers; ++i) enemy[i] = moves.member(0, i);
    // The order of the list becomes the order in the sub-group. The index is not checked against
    // the array, so a list must not be longer than it; a shorter one would leave the previous
    // activation's members in the last places.
    auto fill = [this](auto& sub, std::initializer_list<int> members) {
        size_t s = 0;
        for (int i : members) sub[s++] = enemy[i];
    };
    fill(enemy0, {0, 1, 2});
    fill(enemy1, {3, 4, 5});
    fill(enemy2, {6, 7, 8, 9});
    fill(enemy3, {10, 11, 12, 13});
    fill(enemy4, {14, 15, 16, 17, 18, 19});
    fill(enemy5, {20, 21, 22, 23, 24, 25});
    fill(enemy6, {26, 27, 28});
    fill(enemy7, {29, 30, 31});
}

void Type45::SetIdle() {
    for (int i = 0; i < kMembers; ++i)
        if (enemy[i]) FormationMoves::Park(*enemy[i], Vector3(0.0f, 6.0f, 0.0f));
}

Routine Type45::thuchien() {
    SetIdle();
    Nhom1(enemy0, enemy1);
    co_await Seconds(kFirstGap);
    // The waits count from release to release, not from landing: pair 2 has a path of 2 seconds
    // and is still on it when pair 3 leaves a second later.
    Nhom2(enemy2, enemy3);
    co_await Seconds(1.0f);
    Nhom3(enemy4, enemy5);
    co_await Seconds(1.0f);
    Nhom4(enemy6, enemy7);
}

void Type45::Nhom1(Members a, Members b) {
    // The scale is read at the moment of release, not kept from OnCreate.
    kPairs[0].Fly(a, b, TIME, Done_GameController::heSoTiLeManHinh);
}
void Type45::Nhom2(Members a, Members b) { kPairs[1].Fly(a, b, TIME, Done_GameController::heSoTiLeManHinh); }
void Type45::Nhom3(Members a, Members b) { kPairs[2].Fly(a, b, TIME, Done_GameController::heSoTiLeManHinh); }
void Type45::Nhom4(Members a, Members b) { kPairs[3].Fly(a, b, TIME, Done_GameController::heSoTiLeManHinh); }
