/*
 * Brings 40 members of one enemy group in as four pairs of sub-groups, each pair on its own curved
 * path and then on to its cells. Activation splits and parks the group before it starts the
 * thuchien routine, which launches a pair every second. Each Nhom method only picks a point table,
 * a path time and a column; Leg packs these and PairFlight::Fly does the flying.
 */
#include "enemies/Type29.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {

using V = Vector3;
const V kP1[] = {V(-3.766757f, 3.417083f, 90), V(1.677356f, 2.674003f, 90), V(2.48481f, -0.2006593f, 90),
                 V(1.251391f, -2.449243f, 90), V(-1.38995f, -2.527505f, 90), V(-2.485617f, -1.001397f, 90)};
const V kP2[] = {V(-3.140662f, 3.104035f, 90), V(-0.7638547f, 4.105196f, 90), V(1.955748f, 3.948671f, 90),
                 V(0.5665987f, 1.131241f, 90), V(-1.605171f, -0.1600809f, 90), V(-2.34866f, 0.5638421f, 90)};
const V kP3[] = {V(3.435503f, -1.532985f, 90), V(-0.8029861f, -1.744886f, 90), V(-2.133439f, -0.1796464f, 90),
                 V(1.916618f, 1.69864f, 90)};
const V kP4[] = {V(2.474634f, -3.019962f, 90), V(-0.8029861f, -1.744886f, 90), V(-2.133439f, -0.1796464f, 90)};

// Path time d, column x; the cell move takes 1.5 s and starts when the path ends.
PairFlight::Leg Leg(std::span<const V> points, float d, float x) {
    PairFlight::Leg leg;
    // The leg holds a span, not a copy, so the points must outlive it; the constant tables above
    // do.
    leg.points = points;
    leg.pathSeconds = d;
    leg.cellDelay = d;
    // Both sub-groups of a pair take the same time to reach their cells.
    leg.cellSecondsA = leg.cellSecondsB = 1.5f;
    leg.x = x;
    return leg;
}

}  // namespace

// Every table that a Nhom method flies is listed here, so a new one belongs in this list too.
void Type29::MakeRoom() { PairFlight::MakeRoom({kP1, kP2, kP3, kP4}); }

void Type29::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type29::OnActivate() {
    FormationMoves moves(*this);
    // The spawner is only tested for presence; without one nothing is parked, flown or handed
    // over.
    if (!moves.Spawner()) return;
    // Fixed timings: the wave's time value is not read.
    TIME = 0.0f;
    Tachnhom();
    Set_IDLE();
    StartRoutine(thuchien());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type29::Tachnhom() {
    enemy = {};
    enemyk = {};
    PairFlight::Split(FormationMoves(*this), kMembers, enemy, enemyk);
}

void Type29::Set_IDLE() { PairFlight::Park(enemy, Vector3(6, 6, 6)); }

// The launches at 0, 1, 2 and 3 s go with path times of 4, 3, 2 and 1 s, so all paths end at 4 s
// and the cell moves at 5.5 s. Changing a pause or a path time alone breaks that common arrival.
Routine Type29::thuchien() {
    Nhom1(enemyk[0], enemyk[1]);
    co_await Seconds(1.0);
    Nhom2(enemyk[2], enemyk[3]);
    co_await Seconds(1.0);
    Nhom3(enemyk[4], enemyk[5]);
    co_await Seconds(1.0);
    Nhom4(enemyk[6], enemyk[7]);
}

void Type29::Nhom1(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    PairFlight::Fly(a, b, Leg(kP1, 4.0f, 2.45f), tile, TIME);
}
void Type29::Nhom2(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    PairFlight::Fly(a, b, Leg(kP2, 3.0f, 1.75f), tile, TIME);
}
void Type29::Nhom3(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    PairFlight::Fly(a, b, Leg(kP3, 2.0f, -1.05f), tile, TIME);
}
void Type29::Nhom4(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    PairFlight::Fly(a, b, Leg(kP4, 1.0f, -0.35f), tile, TIME);
}
