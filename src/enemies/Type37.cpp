/*
 * Brings three mirrored pairs of sub-groups up along their own point tables and then into cells,
 * with the shared pair flight doing the moving. Activation copies TIME, fills the slots, parks the
 * members and starts the routine; the parking and the flights depend on the slots, so the split
 * goes first. If there is no spawner, activation ends before any of these steps.
 */
#include "enemies/Type37.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {

using V = Vector3;
const V kP1[] = {V(-3.48169f, -4.471291f, 90), V(0, -2.6f, 90), V(1.75195f, -1.092091f, 90),
                 V(2.534935f, 0.8653732f, 90)};
const V kP2[] = {V(-0.9060799f, -5.233671f, 90), V(0, -2.6f, 90), V(1.051384f, 0.2884366f, 90),
                 V(2.576145f, 2.925861f, 90)};
const V kP3[] = {V(1.360409f, -6.387486f, 90), V(-2.390167f, 0.09923957f, 90), V(2.519555f, 1.257715f, 90),
                 V(1.464326f, 3.980663f, 90), V(-0.7169191f, 4.463891f, 90)};

// Path time d, column x and the two sides' cell-move times; rows 3.6 - 0.9·i.
PairFlight::Leg Leg(std::span<const V> points, float d, float x, float secondsA, float secondsB) {
    // Rows are the same for all three pairs: 3.6, 2.7, 1.8, 0.9 and 0 for members 0 to 4, before
    // the screen factor.
    PairFlight::Leg leg;
    leg.points = points;
    leg.pathSeconds = d;
    leg.cellDelay = d;
    leg.cellSecondsA = secondsA;
    leg.cellSecondsB = secondsB;
    leg.x = x;
    leg.top = 3.6f;
    leg.rowStep = -0.9f;
    return leg;
}

}  // namespace

void Type37::MakeRoom() { PairFlight::MakeRoom({kP1, kP2, kP3}); }

void Type37::OnCreate() {
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type37::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Tachnhom();
    Set_IDLE();
    StartRoutine(thuchien());
    // Waves that fire volleys keep their block: no option, no lightning.
    moves.HandOver(FormationMoves::Policy::FireKindZero, kSettle);
}

void Type37::Tachnhom() {
    // Cleared before each split, so a smaller group does not keep members of an earlier wave in
    // its last slots.
    enemy = {};
    enemyk = {};
    PairFlight::Split(FormationMoves(*this), kMembers, enemy, enemyk);
}

void Type37::Set_IDLE() { PairFlight::Park(enemy, Vector3(6, 6, 6)); }

Routine Type37::thuchien() {
    // The launches fall at 0.1, 1.6 and 3.1 s. With TIME 0 and leaving out member spacing, the
    // last pair is in its cells at 3.1 + 2 + 1 = 6.1 s, inside kSettle's 8 s.
    co_await Seconds(0.1);
    Nhom1(enemyk[0], enemyk[1]);
    co_await Seconds(1.5);
    Nhom2(enemyk[2], enemyk[3]);
    co_await Seconds(1.5);
    Nhom3(enemyk[4], enemyk[5]);
}

void Type37::Nhom1(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    // The one pair whose sides differ: side a settles in 1 s and side b in 1.5 s, so b reaches its
    // cells half a second later.
    PairFlight::Fly(a, b, Leg(kP1, 1.0f, -2.25f, 1.0f, 1.5f), Done_GameController::heSoTiLeManHinh, TIME);
}
void Type37::Nhom2(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    // The innermost columns; the last pair then fills the gap at 1.35 between these and the outer
    // 2.25.
    PairFlight::Fly(a, b, Leg(kP2, 1.0f, -0.45f, 1.0f, 1.0f), Done_GameController::heSoTiLeManHinh, TIME);
}
void Type37::Nhom3(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    PairFlight::Fly(a, b, Leg(kP3, 2.0f, -1.35f, 1.0f, 1.0f), Done_GameController::heSoTiLeManHinh, TIME);
}
