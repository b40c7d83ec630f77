/*
 * Builds a block of eight columns from four mirrored pairs of sub-groups launched a second apart.
 * The first pair flies paths made member by member in this class's two kept lists, while the other
 * three hand a constant point table to the shared pair flight. Activation takes TIME from the
 * spawner, then splits, parks and launches in that order, because each later step reads the slots
 * the split filled. With no spawner it stops before all of this, hand-over included.
 */
#include "enemies/Type36.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {

using V = Vector3;
const V kP2[] = {V(4.72543f, 3.188433f, 90), V(2.141618f, -0.6475349f, 90), V(-0.7800781f, -2.038819f, 90),
                 V(-2.449619f, -1.442554f, 90), V(-2.09186f, 0.00835599f, 90), V(2.161493f, 2.41329f, 90)};
const V kP3[] = {V(4.209097f, -2.45656f, 90), V(2.102017f, -4.305224f, 90), V(0.8695738f, -2.396926f, 90),
                 V(0.6906707f, 0.1474732f, 90), V(1.704454f, 3.387605f, 90), V(0.7900612f, 4.858585f, 90)};
const V kP4[] = {V(3.918281f, 5.291629f, 90), V(1.707337f, -2.851141f, 90), V(-0.667601f, -3.518648f, 90),
                 V(-1.116548f, -1.452019f, 90), V(1.787545f, 3.491468f, 90), V(-0.06161606f, 4.692404f, 90)};

// Path time d, column x, rows from `top` by `rowStep`; the cell move takes 1 s.
PairFlight::Leg Leg(std::span<const V> points, float d, float x, float top, float rowStep) {
    // The cell move is delayed by the path time without TIME, so only with TIME 0 does it start
    // just as the path ends.
    PairFlight::Leg leg;
    leg.points = points;
    leg.pathSeconds = d;
    leg.cellDelay = d;
    leg.cellSecondsA = leg.cellSecondsB = 1.0f;
    leg.x = x;
    leg.top = top;
    leg.rowStep = rowStep;
    return leg;
}

}  // namespace

void Type36::MakeRoom() {
    // The first leg refills these lists for each member; with room for its three points made
    // beforehand, filling them in battle needs no allocation.
    path_.reserve(kFirstLeg);
    mirrored_.reserve(kFirstLeg);
    PairFlight::MakeRoom({kP2, kP3, kP4});
}

void Type36::OnCreate() {
    MakeRoom();
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type36::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Tachnhom();
    Set_IDLE();
    StartRoutine(thuchien());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type36::Tachnhom() {
    // Slots from an earlier activation are dropped, so the routine cannot fly a member the new
    // split did not put there.
    enemy = {};
    enemyk = {};
    PairFlight::Split(FormationMoves(*this), kMembers, enemy, enemyk);
}

void Type36::Set_IDLE() { PairFlight::Park(enemy, Vector3(6, 6, 6)); }

Routine Type36::thuchien() {
    // Runs up to the first wait inside StartRoutine, so the first pair is already placed on its
    // paths when the hand-over is called.
    Nhom1(enemyk[0], enemyk[1]);
    co_await Seconds(1.0);
    Nhom2(enemyk[2], enemyk[3]);
    co_await Seconds(1.0);
    Nhom3(enemyk[4], enemyk[5]);
    co_await Seconds(1.0);
    Nhom4(enemyk[6], enemyk[7]);
}

void Type36::Nhom1(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    // Three-point paths that end in the cells themselves: no cell move.
    const float f = Done_GameController::heSoTiLeManHinh;
    FormationMoves::PathSpec spec;
    spec.duration = TIME + 4.0f;
    spec.ease = Ease::Linear;
    for (int i = 0; i < 5; ++i) {
        const float fi = static_cast<float>(i);
        spec.delay = 0.1f * fi;
        // Start rows climb while end rows fall, so the order turns over on the way: member 3
        // starts at y 2.1 and ends at 2.8 - 2.1 = 0.7, member 0 starts at 0 and ends at 2.8.
        const V table[] = {V(4, 0.7f * fi, 90), V(0, -5, 90), V(-2.45f, 2.8f - 0.7f * fi, 90)};
        // Into the kept lists: the tweens take their own copies of the points.
        const std::span<const V> path = FormationMoves::ScaledInto(table, f, false, path_);
        // Needs a list of its own: both spans are in use until the end of this pass, and a mirror
        // written into path_ would overwrite the path of side a.
        const std::span<const V> mirrored = FormationMoves::ScaledInto(table, f, true, mirrored_);
        // Each side is checked alone, so a gap in one sub-group does not hold back its mirror
        // partner.
        if (Transform* m = a[i].get()) {
            FormationMoves::Park(*m, path.front());
            FormationMoves::Path(*m, path, spec);
        }
        if (Transform* m = b[i].get()) {
            FormationMoves::Park(*m, mirrored.front());
            FormationMoves::Path(*m, mirrored, spec);
        }
    }
}
void Type36::Nhom2(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    // With 2.45 from the first leg, the columns 0.35, 1.05 and 1.75 on both sides fill the block
    // at a spacing of 0.7.
    PairFlight::Fly(a, b, Leg(kP2, 3.0f, 0.35f, 2.8f, -0.7f), Done_GameController::heSoTiLeManHinh, TIME);
}
void Type36::Nhom3(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    PairFlight::Fly(a, b, Leg(kP3, 2.0f, -1.05f, 2.8f, -0.7f), Done_GameController::heSoTiLeManHinh, TIME);
}
// Rows 0 + 0.7·i are the same five heights as 2.8 - 0.7·i in reverse: member 3 stands at 2.1 here,
// but at 0.7 in the other pairs.
void Type36::Nhom4(const PairFlight::SubGroup& a, const PairFlight::SubGroup& b) {
    // Rows upwards: member 0 at the bottom.
    PairFlight::Fly(a, b, Leg(kP4, 3.0f, -1.75f, 0.0f, 0.7f), Done_GameController::heSoTiLeManHinh, TIME);
}
