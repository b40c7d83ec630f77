/*
 * Flies four pairs of sub-groups whose later releases have shorter flights, so the whole group
 * reaches the end of its paths nearly together. The release waits in the routine and the flight
 * times in kPairs form one timetable and must be changed together. An activation fills the
 * sub-group arrays first, then starts the routine that parks everyone and sends the pairs off
 * through Fly.
 */
#include "enemies/Type48.h"

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {

const Vector3 kPath1[] = {{-3.766757f, 3.417083f, 90}, {1.677356f, 2.674003f, 90}, {2.48481f, -0.2006593f, 90},
                          {1.251391f, -2.449243f, 90}, {-1.38995f, -2.527505f, 90}, {-2.485617f, -1.001397f, 90}};
const Vector3 kPath2[] = {{-3.140662f, 3.104035f, 90}, {-0.7638547f, 4.105196f, 90}, {1.955748f, 3.948671f, 90},
                          {0.5665987f, 1.131241f, 90}, {-1.605171f, -0.1600809f, 90}, {-2.34866f, 0.5638421f, 90}};
const Vector3 kPath3[] = {{3.435503f, -1.532985f, 90}, {-0.8029861f, -1.744886f, 90}, {-2.133439f, -0.1796464f, 90},
                          {1.916618f, 1.69864f, 90}};
const Vector3 kPath4[] = {{4, -3.019962f, 90}, {-0.8029861f, -1.744886f, 90}, {-2.133439f, -0.1796464f, 90}};
// Rows are matched to sub-group sizes 2, 3, 4 and 5. With the columns in kPairs they fill eight
// columns 0.7 apart, from -2.45 to 2.45.
const float kRows1[] = {2.1f, 1.4f};
const float kRows2[] = {2.8f, 1.4f, 0.7f};
const float kRows3[] = {3.5f, 1.4f, 0.7f, 0.0f};
const float kRows4[] = {2.8f, 2.1f, 1.4f, 0.7f, 0.0f};

}  // namespace

// Pair K flies 5 − K s, so all paths of one slot end together, 4.1 + 0.1 × slot s in.
const std::array<PairedRelease, 4> Type48::kPairs = {{
    {kPath1, 4.0f, 0.1f, 4.0f, 1.5f, 1.5f, 2.45f, kRows1, true},
    {kPath2, 3.0f, 0.1f, 3.0f, 1.5f, 1.5f, 1.75f, kRows2, true},
    {kPath3, 2.0f, 0.1f, 2.0f, 1.5f, 1.5f, -1.05f, kRows3, true},
    {kPath4, 1.0f, 0.1f, 1.0f, 1.5f, 1.5f, -0.35f, kRows4, true},
}};

void Type48::MakeRoom() { PairedRelease::MakeRoom(kPairs); }

void Type48::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* controller = Done_GameController::Current) group = controller->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type48::OnActivate() {
    FormationMoves moves(*this);
    if (!moves.Spawner()) return;
    // The spawner is only checked for presence here and its own TIME is not read. Zero keeps the
    // flights at the 4, 3, 2 and 1 s of kPairs; another value would upset the common finish.
    TIME = 0.0f;
    Tachnhom();
    StartRoutine(thuchien());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type48::Tachnhom() {
    FormationMoves moves(*this);
    for (int i = 0; i < kMembers; ++i) enemy[i] = moves.member(0, i);
    auto fill = [this](auto& sub, std::initializer_list<int> members) {
        size_t s = 0;
        for (int i : members) sub[s++] = enemy[i];
    };
    fill(enemy0, {0, 1});
    fill(enemy1, {2, 3});
    // The order is deliberate data, not a plain run: member 6 takes slot 0 and members 4 and 5
    // follow. The delay goes by slot, so member 6 leaves first.
    fill(enemy2, {6, 4, 5});
    fill(enemy3, {7, 8, 9});
    fill(enemy4, {10, 11, 12, 13});
    fill(enemy5, {14, 15, 16, 17});
    fill(enemy6, {18, 19, 20, 21, 22});
    fill(enemy7, {23, 24, 25, 26, 27});
}

void Type48::Set_IDLE() {
    for (const auto& m : enemy)
        if (m) FormationMoves::Park(*m, Vector3(7.0f, 7.0f, 7.0f));
}

// Releases fall at 0.1, 1.1, 2.1 and 3.1 s. Adding the flights of 4, 3, 2 and 1 s gives 4.1 s for
// slot 0 of each pair, so a changed wait here needs a matching change in kPairs.
Routine Type48::thuchien() {
    Set_IDLE();
    co_await Seconds(0.1f);
    Nhom1(enemy0, enemy1);
    co_await Seconds(1.0f);
    Nhom2(enemy2, enemy3);
    co_await Seconds(1.0f);
    Nhom3(enemy4, enemy5);
    co_await Seconds(1.0f);
    Nhom4(enemy6, enemy7);
}

void Type48::Nhom1(Members a, Members b) { kPairs[0].Fly(a, b, TIME, tile); }
void Type48::Nhom2(Members a, Members b) { kPairs[1].Fly(a, b, TIME, tile); }
void Type48::Nhom3(Members a, Members b) { kPairs[2].Fly(a, b, TIME, tile); }
void Type48::Nhom4(Members a, Members b) { kPairs[3].Fly(a, b, TIME, tile); }
