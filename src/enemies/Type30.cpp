/*
 * Lines up the members of one enemy group in one or two centred rows, each moving straight from
 * where it stands. The targets depend on the member's number and on the group's size, both read at
 * activation.
 */
#include "enemies/Type30.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

void Type30::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type30::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    const int n = moves.count(0);
    const float f = tile;
    // No parking: each flies from where the spawner placed it.
    const FormationMoves::MoveSpec spec{TIME + 1.0f, 0.0f, {}, FormationMoves::Space::World};
    for (int i = 0; i < n; ++i) {
        Transform* m = moves.member(0, i);
        if (!m) continue;
        const float fi = static_cast<float>(i);
        Vector3 to;
        // Centres the row on x = 0: one member gets 0, two get -1 and 1 times the screen factor.
        if (n <= 2) to = Vector3(2.0f * f * (fi - static_cast<float>(n - 1) / 2.0f), tungdo, 0.0f);
        else if (i < 2) to = Vector3(i == 0 ? -1.0f : 1.0f, tungdo, 0.0f) * f;
        else to = Vector3(2.0f * (fi - 2.0f - static_cast<float>(n - 3) / 2.0f), tungdo + 1.0f, 0.0f) * f;
        FormationMoves::Move(*m, to, spec);
    }
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}
