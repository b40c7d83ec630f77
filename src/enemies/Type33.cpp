/*
 * Flies group 0 in mirrored pairs of sub-groups, each pair along its own point table and then into
 * one column on either side of the centre. Activation copies the spawner's TIME, splits the group,
 * parks it and starts the routine that launches the pairs. The split has to come first, since
 * parking and launching both read the slots it fills. Without a spawner nothing moves and nothing
 * is handed over.
 */
#include "enemies/Type33.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {

using V = Vector3;
const V kP1[] = {V(0, -6, 90), V(-2, 0, 90), V(0, 4.021935f, 90), V(-2.033347f, 3.78357f, 90),
                 V(-2.329454f, -0.3494633f, 90)};
const V kP2[] = {V(3.611012f, -5.852765f, 90), V(-1.660064f, 1.166373f, 90), V(1.970524f, 4.259097f, 90)};
const V kP3[] = {V(0.7065408f, 6.975314f, 90), V(-2.224823f, 1.462199f, 90), V(0.1148902f, -1.738098f, 90),
                 V(1.728485f, -1.038873f, 90)};
const V kP4[] = {V(-3.839019f, 1.273192f, 90), V(-2.063441f, 3.022213f, 90), V(-1.095466f, 1.193654f, 90),
                 V(1.486414f, 2.995648f, 90), V(2.401051f, 1.220382f, 90)};

// Paths of T + 4 s; the 1.5 s cell move starts 4 s after the member's path, whatever T is.
PairFlight::Leg Leg(std::span<const V> points, float x) {
    // Row start, row step and member spacing are not set here, so the leg's own defaults hold for
    // all four pairs.
    PairFlight::Leg leg;
    leg.points = points;
    leg.pathSeconds = 4.0f;
    leg.cellDelay = 4.0f;
    leg.cellSecondsA = leg.cellSecondsB = 1.5f;
    leg.x = x;
    return leg;
}

}  // namespace

void Type33::MakeRoom() { PairFlight::MakeRoom({kP1, kP2, kP3, kP4}); }

void Type33::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type33::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Tachnhom();
    Set_IDLE();
    StartRoutine(thuchien());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type33::Tachnhom() {
    // Emptied first, so no reference from an earlier activation lingers in a slot the split leaves
    // alone.
    enemy = {};
    enemyk = {};
    PairFlight::Split(FormationMoves(*this), kMembers, enemy, enemyk);
}

void Type33::Set_IDLE() { PairFlight::Park(enemy, Vector3(6, 6, 6)); }

Routine Type33::thuchien() {
    // The pairs leave 0, 2, 3 and 4 s after activation. With TIME 0 and leaving out member
    // spacing, the last pair starts its cell move at 4 + 4 = 8 s and stands at 9.5 s.
    Nhom1(enemyk[0], enemyk[1]);
    co_await Seconds(2.0);
    Nhom2(enemyk[2], enemyk[3]);
    co_await Seconds(1.0);
    Nhom3(enemyk[4], enemyk[5]);
    co_await Seconds(1.0);
    Nhom4(enemyk[6], enemyk[7]);
}

void Type33::Nhom1(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    PairFlight::Fly(a, b, Leg(kP1, 0.35f), tile, TIME);
}
void Type33::Nhom2(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    PairFlight::Fly(a, b, Leg(kP2, -2.45f), tile, TIME);
}
void Type33::Nhom3(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    PairFlight::Fly(a, b, Leg(kP3, 1.05f), tile, TIME);
}
void Type33::Nhom4(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    PairFlight::Fly(a, b, Leg(kP4, 1.75f), tile, TIME);
}
