/*
 * Shoots three enemy groups out of one point into columns on both sides. Creation lays out the
 * innermost column pair, activation widens it into targets for three pairs, and the routine moves
 * everyone away before releasing the groups in turn. The targets must be ready before the routine
 * starts.
 */
#include "enemies/Type17.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

void Type17::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int i = 0; i < 3; ++i) listgroup1[i] = c->groupenemy[i];
    for (int m = 0; m < kSlots; ++m)
        vitri[m] = Vector3(m < 6 ? -0.7f : 0.7f, 3.2f - 0.8f * static_cast<float>(m % 6), 0.0f) * tile;
    LV1_W1_ALL::OnCreate();
}

void Type17::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    timeRun1 = TIME + 2.0f;
    // Multiplying x by 1, 2 or 3 puts the pairs 0.7, 1.4 and 2.1 from the middle; vitri is already
    // scaled, so tile is not applied again.
    for (int m = 0; m < kSlots; ++m)
        for (int k = 0; k < 3; ++k) toado[m][k] = Vector3(vitri[m].x * static_cast<float>(k + 1), vitri[m].y, 0.0f);
    StartRoutine(Instiate_Enemy());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type17::Set_IDLE() {
    FormationMoves moves(*this);
    for (int g = 0; g < 3; ++g)
        for (int m = 0; m < kSlots; ++m)
            if (Transform* t = moves.member(g, m)) FormationMoves::Park(*t, Vector3(7.0f, 7.0f, 7.0f));
}

Routine Type17::Instiate_Enemy() {
    Set_IDLE();
    for (int g = 0; g < 3; ++g) {
        FormationMoves moves(*this);
        for (int m = 0; m < kSlots; ++m)
            if (Transform* t = moves.member(g, m)) {
                FormationMoves::Park(*t, Vector3(0.0f, 1.2f, 0.0f) * tile);
                // Group 0 takes the outermost pair and group 2 the innermost.
                FormationMoves::Move(*t, toado[m][2 - g], {timeRun1, 0.0f, {}, FormationMoves::Space::World});
            }
        co_await Seconds(0.4f);
    }
}
