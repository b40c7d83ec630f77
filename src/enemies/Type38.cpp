/*
 * Flies four mirrored pairs of sub-groups along separate tables into a block of eight columns,
 * filled from the outside inwards. Activation only splits the group and starts the routine, and
 * the routine does the parking itself before its first wait. The split therefore has to be
 * finished before the routine starts. The screen factor is read anew for each launch and is not
 * kept in the object.
 */
#include "enemies/Type38.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {

using V = Vector3;
const V kP1[] = {V(-4.769521f, 2.345667f, 90), V(-0.9115996f, 3.289356f, 90), V(0.9263465f, 1.848949f, 90),
                 V(-1.077087f, 0.5243537f, 90), V(0, -0.9160343f, 90), V(1.042106f, -1.925963f, 90),
                 V(0, -2.886221f, 90), V(-1.060531f, -1.810068f, 90)};
const V kP2[] = {V(-5.028818f, -1.970352f, 90), V(0.661455f, 0.9385075f, 90), V(-0.1736183f, 2.519841f, 90),
                 V(-0.1572959f, 3.825674f, 90), V(0.7404653f, 4.870343f, 90)};
const V kP3[] = {V(-4.359489f, 0.8049126f, 90), V(1.298133f, -1.575556f, 90), V(-1.316375f, 3.091219f, 90),
                 V(1.328287f, 4.380727f, 90), V(2.405625f, 1.964477f, 90)};
const V kP4[] = {V(-4.359489f, 0.8049126f, 90), V(0.6777803f, 2.701617f, 90), V(-1.561251f, 4.331925f, 90),
                 V(-1.0062f, 0.5606567f, 90), V(1.017993f, -1.284215f, 90)};

// Path time d, member spacing e, cell-move time, column x and rows from `top` by `rowStep`.
PairFlight::Leg Leg(std::span<const V> points, float d, float e, float seconds, float x, float top, float rowStep) {
    // Each pair sets its own member spacing: with 0.2 member 4 leaves 0.8 s after member 0, with
    // 0.1 only 0.4 s after.
    PairFlight::Leg leg;
    leg.points = points;
    leg.pathSeconds = d;
    leg.memberStep = e;
    leg.cellDelay = d;
    leg.cellSecondsA = leg.cellSecondsB = seconds;
    leg.x = x;
    leg.top = top;
    leg.rowStep = rowStep;
    return leg;
}

}  // namespace

void Type38::MakeRoom() { PairFlight::MakeRoom({kP1, kP2, kP3, kP4}); }

void Type38::OnCreate() {
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type38::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Tachnhom();
    // Its first step, the parking, runs here, before the hand-over.
    StartRoutine(thuchien());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type38::Tachnhom() {
    // Both tables are emptied so that a slot without a member reads as empty and not as one from
    // the wave before.
    enemy = {};
    enemyk = {};
    PairFlight::Split(FormationMoves(*this), kMembers, enemy, enemyk);
}

void Type38::SetIDLE() { PairFlight::Park(enemy, Vector3(0, 6, 0)); }

Routine Type38::thuchien() {
    // Has to stay ahead of the first wait: moved behind it, the members would still be where the
    // spawner put them when the hand-over is called.
    SetIDLE();
    // The launches fall at 0.1, 1.1, 2.1 and 3.1 s. With TIME 0 the last member of the last pair
    // starts 0.4 s after its first and stands at 3.1 + 0.4 + 3 + 1 = 7.5 s, within kSettle's 9 s.
    co_await Seconds(0.1);
    Nhom1(enemyk[0], enemyk[1]);
    co_await Seconds(1.0);
    Nhom2(enemyk[2], enemyk[3]);
    co_await Seconds(1.0);
    Nhom3(enemyk[4], enemyk[5]);
    co_await Seconds(1.0);
    Nhom4(enemyk[6], enemyk[7]);
}

void Type38::Nhom1(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    // The slowest leg, but also the earliest: with TIME 0 member 4 is in its cell at 0.1 + 0.8 + 4
    // + 1.5 = 6.4 s, before the last pair.
    PairFlight::Fly(a, b, Leg(kP1, 4.0f, 0.2f, 1.5f, -2.45f, 2.8f, -0.7f), Done_GameController::heSoTiLeManHinh,
                    TIME);
}
void Type38::Nhom2(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    PairFlight::Fly(a, b, Leg(kP2, 2.0f, 0.1f, 1.0f, 1.75f, 2.8f, -0.7f), Done_GameController::heSoTiLeManHinh, TIME);
}
void Type38::Nhom3(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    // This table and the next pair's begin at the same point. The five members here leave within
    // 0.4 s, so the spot is empty when the next pair takes off a second later.
    PairFlight::Fly(a, b, Leg(kP3, 2.0f, 0.1f, 1.0f, -1.05f, 2.8f, -0.7f), Done_GameController::heSoTiLeManHinh,
                    TIME);
}
// Starting at 0 and stepping up by 0.7, member 4 reaches 2.8, the row that member 0 takes in the
// other pairs.
void Type38::Nhom4(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    // Rows upwards: member 0 at the bottom.
    PairFlight::Fly(a, b, Leg(kP4, 3.0f, 0.1f, 1.0f, 0.35f, 0.0f, 0.7f), Done_GameController::heSoTiLeManHinh, TIME);
}
