/*
 * Three groups of members burst one after another from a single point into a block of columns
 * mirrored about the centre. OnCreate lays out the scaled base cells. OnActivate widens them into
 * three columns a side and starts the routine, which reads toado and timeRun1, so both must be
 * filled before it. Without a spawner nothing is parked or started.
 */
#include "enemies/Type40.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

void Type40::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int i = 0; i < 3; ++i) listgroup1[i] = c->groupenemy[i];
    // Slots 0 to 5 go down the left side and the rest down the right: slot 7 gets (0.8, 2.4) times
    // tile.
    for (int m = 0; m < kSlots; ++m)
        vitri[m] = Vector3(m < 6 ? -0.8f : 0.8f, 3.2f - 0.8f * static_cast<float>(m % 6), 0.0f) * tile;
    LV1_W1_ALL::OnCreate();
}

void Type40::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Set_IDLE();
    timeRun1 = TIME + 2.0f;
    // Rebuilt each time, which also undoes the centre column of the previous use.
    for (int i = 0; i < kSlots; ++i)
        for (int c = 0; c < 3; ++c) toado[i][c] = Vector3(vitri[i].x * static_cast<float>(c + 1), vitri[i].y, 0.0f);
    StartRoutine(Instiate_Enemy());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type40::Set_IDLE() {
    FormationMoves moves(*this);
    for (int g = 0; g < 3; ++g)
        for (int m = 0; m < kSlots; ++m)
            if (Transform* t = moves.member(g, m)) FormationMoves::Park(*t, Vector3(7.0f, 7.0f, 7.0f));
}

Routine Type40::Instiate_Enemy() {
    for (int g = 0; g < 3; ++g) {
        FormationMoves moves(*this);
        for (int k = 0; k < kSlots; ++k) {
            if (g == 0) {
                // Group 0's ends of each side make the centre column.
                if (k == 0) toado[k][2] = Vector3(0.0f, 2.4f * tile, 0.0f);
                if (k == 5) toado[k][2] = Vector3(0.0f, 1.6f * tile, 0.0f);
                if (k == 6) toado[k][2] = Vector3(0.0f, 0.8f * tile, 0.0f);
                if (k == 11) toado[k][2] = Vector3();
            }
            if (Transform* t = moves.member(g, k)) {
                FormationMoves::Park(*t, Vector3(0.0f, 1.2f * tile, 0.0f));
                // The column is 2 - g, so group 0 takes the outermost cells, 2.4 times tile from
                // the centre, apart from its four centre members, and group 2 takes the innermost
                // at 0.8.
                FormationMoves::Move(*t, toado[k][2 - g], {timeRun1, 0.0f, {}, FormationMoves::Space::World});
            }
        }
        co_await Seconds(0.4f);
    }
}
