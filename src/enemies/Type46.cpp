/*
 * Four mirrored pairs of sub-groups, thirty members in all, are released in turn into eight
 * columns 0.7 apart. OnActivate takes TIME and splits the members before starting the routine that
 * uses them. Pair 1 stands apart: its entry in kPairs has an empty path, so Nhom1 builds one for
 * each row, while the other three pairs go straight through PairedRelease::Fly.
 */
#include "enemies/Type46.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {

const Vector3 kPath2[] = {{4.72543f, 3.188433f, 90}, {2.141618f, -0.6475349f, 90}, {-0.7800781f, -2.038819f, 90},
                          {-2.449619f, -1.442554f, 90}, {-2.09186f, 0.00835599f, 90}, {2.161493f, 2.41329f, 90}};
const Vector3 kPath3[] = {{4.209097f, -2.45656f, 90}, {2.102017f, -4.305224f, 90}, {0.8695738f, -2.396926f, 90},
                          {0.6906707f, 0.1474732f, 90}, {1.704454f, 3.387605f, 90}, {0.7900612f, 4.858585f, 90}};
const Vector3 kPath4[] = {{3.918281f, 5.291629f, 90}, {1.707337f, -2.851141f, 90}, {-0.667601f, -3.518648f, 90},
                          {-1.116548f, -1.452019f, 90}, {1.787545f, 3.491468f, 90}, {-0.06161606f, 4.692404f, 90}};
// The lists have 3, 4, 5 and 3 rows, as many as each side has members. Nhom1 reads this one by
// index, so its order decides which member lands where.
const float kRows1[] = {2.8f, 0.7f, -0.7f};
const float kRows2[] = {2.8f, 2.1f, 1.4f, 0.7f};
const float kRows3[] = {2.8f, 2.1f, 1.4f, 0.7f, -0.7f};
const float kRows4[] = {0.0f, 2.1f, 2.8f};

}  // namespace

// Side A (the even sub-groups) takes column xA, side B the mirrored one.
const std::array<PairedRelease, 4> Type46::kPairs = {{
    // Pair 1 flies a path of each member's own (Nhom1); only its times and rows are read here.
    {{}, 4.0f, 0.1f, 0.0f, 0.0f, 0.0f, -2.45f, kRows1, false},
    {kPath2, 3.0f, 0.1f, 3.0f, 1.0f, 1.0f, 0.35f, kRows2, true},
    {kPath3, 2.0f, 0.1f, 2.0f, 1.0f, 1.0f, -1.05f, kRows3, true},
    {kPath4, 3.0f, 0.1f, 3.0f, 1.0f, 1.0f, -1.75f, kRows4, true},
}};

void Type46::MakeRoom() { PairedRelease::MakeRoom(kPairs); }

void Type46::OnCreate() {
    if (Done_GameController* controller = Done_GameController::Current) group = controller->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type46::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Tachnhom();
    StartRoutine(thuchien());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type46::Tachnhom() {
    FormationMoves moves(*this);
    for (auto& m : enemy) m = nullptr;
    for (int i = 0; i < kMembers; ++i) enemy[i] = moves.member(0, i);
    auto fill = [this](auto& sub, std::initializer_list<int> members) {
        size_t s = 0;
        for (int i : members) sub[s++] = enemy[i];
    };
    fill(enemy0, {0, 1, 2});
    fill(enemy1, {3, 4, 5});
    // Here and in enemy3 the lowest number comes last. A place in the list is a place in the
    // sub-group, so sorting the numbers would change which member takes which turn.
    fill(enemy2, {7, 8, 9, 6});
    fill(enemy3, {11, 12, 13, 10});
    fill(enemy4, {14, 15, 16, 17, 18});
    fill(enemy5, {19, 20, 21, 22, 23});
    fill(enemy6, {24, 25, 26});
    fill(enemy7, {27, 28, 29});
}

void Type46::Set_IDLE() {
    for (int i = 0; i < kMembers; ++i)
        if (enemy[i]) FormationMoves::Park(*enemy[i], Vector3(7.0f, 7.0f, 7.0f));
}

Routine Type46::thuchien() {
    // Parking covers the whole group, so it has to come before the first release; later it would
    // write over members already in flight.
    Set_IDLE();
    Nhom1(enemy0, enemy1);
    co_await Seconds(kFirstGap);
    Nhom2(enemy2, enemy3);
    co_await Seconds(1.0f);
    Nhom3(enemy4, enemy5);
    co_await Seconds(1.0f);
    Nhom4(enemy6, enemy7);
}

void Type46::Nhom1(Members a, Members b) {
    // Each member's path of its own: in from the right at its own height, down through the
    // bottom and up into its cell, which ends the path.
    const PairedRelease& pair = kPairs[0];
    const float f = Done_GameController::heSoTiLeManHinh;
    // The rows set the count. The size tests below let a sub-group be shorter than that, and a
    // member beyond the last row would stay parked.
    for (int i = 0; i < static_cast<int>(pair.rows.size()); ++i) {
        const float y = static_cast<float>(i) * 0.7f;
        // Before scaling, member 0 enters at (4, 0) and ends at (-2.45, 2.8), while member 2
        // enters at (4, 1.4) and ends at (-2.45, -0.7); both head through (0, -5) on the way.
        const Vector3 own[] = {{4.0f, y, 90.0f}, {0.0f, -5.0f, 90.0f}, {pair.xA, pair.rows[i], 0.0f}};
        // Built anew for each row because the path differs. As the path already ends in the cell,
        // the three numbers after the step are 0 and the last flag is false, the same as in
        // kPairs[0].
        const PairedRelease one{own, pair.pathSeconds, pair.step, 0.0f, 0.0f, 0.0f, pair.xA, pair.rows, false};
        if (i < static_cast<int>(a.size()) && a[i]) one.FlyOne(*a[i], i, false, TIME, f);
        // Side B shares the path built for side A; the true marks it as the mirrored side.
        if (i < static_cast<int>(b.size()) && b[i]) one.FlyOne(*b[i], i, true, TIME, f);
    }
}
void Type46::Nhom2(Members a, Members b) { kPairs[1].Fly(a, b, TIME, Done_GameController::heSoTiLeManHinh); }
void Type46::Nhom3(Members a, Members b) { kPairs[2].Fly(a, b, TIME, Done_GameController::heSoTiLeManHinh); }
void Type46::Nhom4(Members a, Members b) { kPairs[3].Fly(a, b, TIME, Done_GameController::heSoTiLeManHinh); }
