/*
 * Releases seven sub-groups in four steps: three pairs that end in mirrored columns, then a single
 * sub-group for the centre. OnCreate keeps the screen factor and the group, while TIME is read
 * from the spawner on each activation because it lengthens the flights. Tachnhom must fill the
 * arrays before the routine starts, since the routine hands them to Fly. The hand-over is
 * requested in the same activation, with kSettle as its time.
 */
#include "enemies/Type50.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {

const Vector3 kPath1[] = {{-2, 6.6f, 0},  {-2, 4.8f, 0},    {-2.8f, 3.2f, 0}, {-1.6f, 1.6f, 0},
                          {0, 0, 0},      {0.8f, -0.8f, 0}, {0.8f, -3.2f, 0}, {0, -4, 0},
                          {-2.4f, -4, 0}, {-2.4f, -1.6f, 0}, {-1.6f, 0, 0}};
const Vector3 kPath2[] = {{-2, 6.6f, 0},    {-2, 5, 0}, {-2.4f, 3.2f, 0},  {-0.4f, 0.8f, 0},
                          {0.8f, -1.6f, 0}, {0, -4, 0}, {-2.4f, -3.2f, 0}, {-2.4f, -0.8f, 0}};
const Vector3 kPath3[] = {{0.7065408f, 6.975314f, 90}, {-2.224823f, 1.462199f, 90}, {0.1148902f, -1.738098f, 90},
                          {1.728485f, -1.038873f, 90}};
const Vector3 kPath4[] = {{-3.839019f, 1.273192f, 90}, {-2.063441f, 3.022213f, 90}, {-1.095466f, 1.193654f, 90},
                          {1.486414f, 2.995648f, 90}, {2.401051f, 1.220382f, 90}};
// Row counts follow the sub-group sizes: 2, 4 and 7 for both sides plus 6 in the middle make 32.
// The columns in kPairs lie 0.7 apart, from -2.1 to 2.1.
const float kRows1[] = {2.1f, 0.0f};
const float kRows2[] = {2.8f, 2.1f, 0.0f, -0.7f};
const float kRows3[] = {2.8f, 2.1f, 1.4f, 0.7f, 0.0f, -0.7f, -1.4f};
const float kRows4[] = {2.8f, 2.1f, 1.4f, 0.0f, -0.7f, -1.4f};

}  // namespace

// Every path takes the wave's time value + 4 s; every slide starts 4 s after its release.
const std::array<PairedRelease, 4> Type50::kPairs = {{
    {kPath1, 4.0f, 0.1f, 4.0f, 1.5f, 1.5f, 2.1f, kRows1, true},
    {kPath2, 4.0f, 0.1f, 4.0f, 1.5f, 1.5f, -1.4f, kRows2, true},
    {kPath3, 4.0f, 0.1f, 4.0f, 1.5f, 1.5f, 0.7f, kRows3, true},
    {kPath4, 4.0f, 0.1f, 4.0f, 1.5f, 1.5f, 0.0f, kRows4, true},
}};

void Type50::MakeRoom() { PairedRelease::MakeRoom(kPairs); }

void Type50::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* controller = Done_GameController::Current) group = controller->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type50::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Tachnhom();
    StartRoutine(thuchien());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type50::Tachnhom() {
    FormationMoves moves(*this);
    for (int i = 0; i < kMembers; ++i) enemy[i] = moves.member(0, i);
    // Copies a consecutive run whose length is the size of the target array. The start indexes
    // below are running totals of those sizes, so resizing one sub-group moves the later starts;
    // the last run is 26 to 31.
    auto fill = [this](auto& sub, int first) {
        for (size_t s = 0; s < sub.size(); ++s) sub[s] = enemy[first + s];
    };
    fill(enemy0, 0);
    fill(enemy1, 2);
    fill(enemy2, 4);
    fill(enemy3, 8);
    fill(enemy4, 12);
    fill(enemy5, 19);
    fill(enemy6, 26);
}

void Type50::SetIDLE() {
    for (const auto& m : enemy)
        if (m) FormationMoves::Park(*m, Vector3(0.0f, 7.0f, 0.0f));
}

// After the parking, releases fall at 0, 2, 3 and 4 s. Members of later sub-groups stay at the
// parking point until their own release.
Routine Type50::thuchien() {
    SetIDLE();
    Nhom1(enemy0, enemy1);
    co_await Seconds(2.0f);
    Nhom2(enemy2, enemy3);
    co_await Seconds(1.0f);
    Nhom3(enemy4, enemy5);
    co_await Seconds(1.0f);
    Nhom4(enemy6);
}

void Type50::Nhom1(Members a, Members b) { kPairs[0].Fly(a, b, TIME, tile); }
void Type50::Nhom2(Members a, Members b) { kPairs[1].Fly(a, b, TIME, tile); }
void Type50::Nhom3(Members a, Members b) { kPairs[2].Fly(a, b, TIME, tile); }
// Passes an empty second side, because column 0 is its own mirror image and a side B would land on
// the same cells.
void Type50::Nhom4(Members a) { kPairs[3].Fly(a, {}, TIME, tile); }
