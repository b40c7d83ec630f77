/*
 * Fans 30 members of one group out from two side points into six columns, a left and a right
 * column at a time. The flight time follows the spawner's TIME, so it is set before Tachnhom
 * starts. Tach has to run before Set_IDLE, which parks the members it collected.
 */
#include "enemies/Type24.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"
#include "enemies/PairFlight.h"

using namespace platform;

void Type24::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type24::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    time_move = TIME + 2.0f;
    Tach();
    Set_IDLE();
    StartRoutine(Tachnhom());
    // Waves that dive at the ship or fire volleys keep their block.
    moves.HandOver(FormationMoves::Policy::FireKindZeroNoDives, kSettle);
}

void Type24::Tach() {
    enemy = {};
    enemyk = {};
    PairFlight::Split(FormationMoves(*this), kMembers, enemy, enemyk);
}

void Type24::Set_IDLE() { PairFlight::Park(enemy, Vector3(7, 7, 7)); }

Routine Type24::Tachnhom() {
    // The pairs work inwards: sub-groups 5 and 0 take the outermost columns, then 4 and 1, then 3
    // and 2 beside the centre.
    Turn1(enemyk[5], -2.25f, 0);
    Turn1(enemyk[0], 2.25f, 1);
    co_await Seconds(wait);
    Turn1(enemyk[4], -1.35f, 0);
    Turn1(enemyk[1], 1.35f, 1);
    co_await Seconds(wait);
    Turn1(enemyk[2], 0.45f, 1);
    Turn1(enemyk[3], -0.45f, 0);
    co_await Seconds(wait);
}

// All five members start at the same point and separate only through their row heights. With tile
// 1, sub-group 0 goes from (-3.25, 2.7) to x = 2.25 at heights 0 to 3.6, crossing the opposite
// stream.
void Type24::Turn1(const SubGroup& five, float hoanhdo, int a) {
    const float f = tile;
    // The right-hand columns start from the left point and the left-hand ones from the right.
    begin = Vector3(a == 1 ? -3.25f : 3.25f, 2.7f, 0.0f) * f;
    const float rows[] = {0.0f, 0.9f, 1.8f, 2.6999998f, 3.6f};
    const FormationMoves::MoveSpec spec{time_move, 0.0f, {}, FormationMoves::Space::World};
    for (int i = 0; i < 5; ++i) {
        Transform* m = five[i].get();
        if (!m) continue;
        FormationMoves::Park(*m, begin);
        FormationMoves::Move(*m, Vector3(hoanhdo, rows[i], 0.0f) * f, spec);
    }
}
