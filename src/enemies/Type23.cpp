/*
 * Splits 35 members of one group into seven fives and arcs each five from the left edge into a
 * column, working from right to left. Tach must fill the member tables first, because both the
 * parking and the launching routine work from them.
 */
#include "enemies/Type23.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"
#include "enemies/PairFlight.h"

using namespace platform;

void Type23::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type23::OnActivate() {
    FormationMoves moves(*this);
    if (!moves.Spawner()) return;
    // The wave's time value is not read.
    time_move = 2.0f;
    Tach();
    Set_IDLE();
    StartRoutine(Tachnhom());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type23::Tach() {
    // Emptied first so that no reference from an earlier activation survives in a slot that Split
    // leaves unfilled.
    enemy = {};
    enemyk = {};
    PairFlight::Split(FormationMoves(*this), kMembers, enemy, enemyk);
}

void Type23::Set_IDLE() { PairFlight::Park(enemy, Vector3(7, 7, 7)); }

Routine Type23::Tachnhom() {
    const float columns[] = {2.4f, 1.6f, 0.8f, 0.0f, -0.8f, -1.6f, -2.4f};
    for (int k = 0; k < 7; ++k) {
        if (k > 0) co_await Seconds(wait);
        // Even sub-groups pass 1 and odd ones 0, so neighbouring columns fill from opposite ends.
        // With the default wait the last five start at 1.2 s and finish at 3.52 s, within kSettle.
        Turn1(enemyk[k], columns[k], k % 2 == 0 ? 1 : 0);
    }
}

void Type23::Turn1(const SubGroup& five, float j, int a) {
    const float f = tile;
    ss = a == 1 ? 1 : -1;
    FormationMoves::PathSpec spec;
    spec.duration = time_move;
    spec.ease = Ease::Linear;
    for (int i = 0; i < 5; ++i) {
        const float fi = static_cast<float>(i);
        // a = 1 fills the column from the bottom on arcs bowed up, a = 0 from the top bowed down.
        const Vector3 target = (a == 1 ? Vector3(j, 0.8f * fi, 0) : Vector3(j, 3.2f - 0.8f * fi, 0)) * f;
        const Vector3 start = (a == 1 ? Vector3(-3.2f, 3.2f - 0.8f * fi, 0) : Vector3(-3.2f, 0.8f + 0.8f * fi, 0)) * f;
        // Stored before the null check, so the start is recorded even for a missing member.
        idle[i] = start;
        // The bend is the midpoint of start and target, moved 2.4 up or down. With tile 1 the
        // midpoint height is 1.6 for a = 1 and 2.0 for a = 0 in every row, so the bends lie at y =
        // 4.0 and y = -0.4.
        const Vector3 bend((start.x + target.x) / 2.0f, 2.4f * static_cast<float>(ss) * f + (start.y + target.y) / 2.0f,
                           0.0f);
        Transform* m = five[i].get();
        if (!m) continue;
        const Vector3 path[] = {start, bend, target};
        spec.delay = 0.08f * fi;
        FormationMoves::Park(*m, start);
        FormationMoves::Path(*m, path, spec);
    }
}
