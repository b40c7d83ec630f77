/*
 * Releases group 0 as four timed pairs of sub-groups, each pair with its own path table, rows and
 * column. OnCreate stores the group and the screen factor; an activation then takes TIME from the
 * spawner, splits the members and starts the routine that parks them and flies pair after pair.
 * The split has to come before the routine, which passes the sub-group arrays on. The hand-over is
 * requested right after the routine starts, with kSettle, and not after the last release.
 */
#include "enemies/Type47.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {

const Vector3 kPath1[] = {{0, -6, 90}, {2.5f, 4.021935f, 90}, {-2.033347f, 3.78357f, 90}, {-2.329454f, -0.3494633f, 90}};
const Vector3 kPath2[] = {{3.611012f, -5.852765f, 90}, {-1.660064f, 1.166373f, 90}, {1.970524f, 4.259097f, 90}};
const Vector3 kPath3[] = {{0.7065408f, 6.975314f, 90}, {-2.224823f, 1.462199f, 90}, {0.1148902f, -1.738098f, 90},
                          {1.728485f, -1.038873f, 90}};
const Vector3 kPath4[] = {{-3.839019f, 1.273192f, 90}, {-2.063441f, 3.022213f, 90}, {-1.095466f, 1.193654f, 90},
                          {1.486414f, 2.995648f, 90}, {2.401051f, 1.220382f, 90}};
// A row table holds one height per slot of its sub-group, so its length goes with the array sizes
// in the header: 5, 2, 3 and 6, counted for both sides, make up the 32 members.
const float kRows1[] = {2.8f, 2.1f, 1.4f, 0.7f, -0.7f};
const float kRows2[] = {1.4f, 0.0f};
const float kRows3[] = {2.1f, 1.4f, 0.0f};
const float kRows4[] = {2.8f, 2.1f, 1.4f, 0.7f, 0.0f, -0.7f};

}  // namespace

// Side A (the even sub-groups) takes column xA, side B the mirrored one.
const std::array<PairedRelease, 4> Type47::kPairs = {{
    {kPath1, 4.0f, 0.1f, 4.0f, 1.5f, 1.5f, 0.35f, kRows1, true},
    {kPath2, 4.0f, 0.1f, 4.0f, 1.5f, 1.5f, -2.45f, kRows2, true},
    {kPath3, 4.0f, 0.1f, 4.0f, 1.5f, 1.5f, 1.05f, kRows3, true},
    {kPath4, 4.0f, 0.1f, 4.0f, 1.5f, 1.5f, 1.75f, kRows4, true},
}};

void Type47::MakeRoom() { PairedRelease::MakeRoom(kPairs); }

void Type47::OnCreate() {
    if (Done_GameController* controller = Done_GameController::Current) group = controller->groupenemy[0];
    tile = Done_GameController::heSoTiLeManHinh;
    LV1_W1_ALL::OnCreate();
}

void Type47::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Tachnhom();
    StartRoutine(thuchien());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type47::Tachnhom() {
    FormationMoves moves(*this);
    for (auto& m : enemy) m = nullptr;
    for (int i = 0; i < kMembers; ++i) enemy[i] = moves.member(0, i);
    // Position in the list decides the slot: member 12 becomes slot 0 of enemy3. The list must not
    // be longer than the target array, because sub[s++] has no bounds check.
    auto fill = [this](auto& sub, std::initializer_list<int> members) {
        size_t s = 0;
        for (int i : members) sub[s++] = enemy[i];
    };
    fill(enemy0, {0, 1, 2, 3, 4});
    fill(enemy1, {5, 6, 7, 8, 9});
    fill(enemy2, {10, 11});
    fill(enemy3, {12, 13});
    fill(enemy4, {14, 15, 16});
    fill(enemy5, {17, 18, 19});
    fill(enemy6, {20, 21, 22, 23, 24, 25});
    fill(enemy7, {26, 27, 28, 29, 30, 31});
}

void Type47::Set_IDLE() {
    for (int i = 0; i < kMembers; ++i)
        if (enemy[i]) FormationMoves::Park(*enemy[i], Vector3(6.0f, 6.0f, 6.0f));
}

// Counted from the first release, the pairs start at 0, 2, 3 and 4 s. Parking comes first so that
// the later pairs wait at one common point until their turn.
Routine Type47::thuchien() {
    Set_IDLE();
    Nhom1(enemy0, enemy1);
    co_await Seconds(kFirstGap);
    Nhom2(enemy2, enemy3);
    co_await Seconds(1.0f);
    Nhom3(enemy4, enemy5);
    co_await Seconds(1.0f);
    Nhom4(enemy6, enemy7);
}

void Type47::Nhom1(Members a, Members b) {
    kPairs[0].Fly(a, b, TIME, tile);
}
void Type47::Nhom2(Members a, Members b) { kPairs[1].Fly(a, b, TIME, tile); }
void Type47::Nhom3(Members a, Members b) { kPairs[2].Fly(a, b, TIME, tile); }
void Type47::Nhom4(Members a, Members b) { kPairs[3].Fly(a, b, TIME, tile); }
