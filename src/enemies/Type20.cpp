/*
 * Flies four groups of ten into eight columns, with each member crossing the one point mid on its
 * way. Activation fills the start and row tables and parks the members before it starts the run
 * routine, because Turn reads those tables. The routine then launches one group at a time, a fixed
 * wait apart, and a null spawner leaves the whole formation unstarted.
 */
#include "enemies/Type20.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

void Type20::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int g = 0; g < kGroupsUsed; ++g) group[g] = c->groupenemy[g];
    // Scaled in place, so this must run once per object: a second pass would multiply the point by
    // tile again.
    mid = mid * tile;
    LV1_W1_ALL::OnCreate();
}

void Type20::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    time_move = TIME + 2.0f;
    SetVector();
    Set_IDLE();
    StartRoutine(run(time_wait));
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type20::SetVector() {
    const float f = tile;
    const Vector3 left[] = {Vector3(-4, 4.4f, 0), Vector3(-4.47f, 3.38f, 0), Vector3(-4.65f, 2.1f, 0),
                            Vector3(-4.47f, 0.82f, 0), Vector3(-4, -0.2f, 0)};
    for (int i = 0; i < 5; ++i) {
        // With tile 1, i = 0 gives left (-4, 4.4) and right (4, -0.2), so the start, mid and the
        // mirrored start lie on one line.
        idle_left[i] = left[i] * f;
        // The mirror image through `mid`.
        idle_right[i] = mid * 2.0f - idle_left[i];
        y[i] = (0.7f + 0.7f * static_cast<float>(i)) * f;
    }
}

void Type20::Set_IDLE() {
    FormationMoves moves(*this);
    for (int g = 0; g < kGroupsUsed; ++g)
        for (int n = 0; n < kPerGroup; ++n)
            if (Transform* m = moves.member(g, n)) FormationMoves::Park(*m, Vector3(7, 7, 7));
}

Routine Type20::run(float time) {
    const float f = tile;
    Turn(0, -2.45f * f);
    co_await Seconds(time);
    Turn(1, -1.75f * f);
    co_await Seconds(time);
    Turn(2, -1.05f * f);
    co_await Seconds(time);
    Turn(3, -0.35f * f);
}

// The caller passes a negative x. Turn(0, -2.45) sends members 0 to 4 from the left to +2.45 and
// members 5 to 9 from the right to -2.45, so both halves change sides at mid.
void Type20::Turn(int g, float x) {
    FormationMoves moves(*this);
    FormationMoves::PathSpec spec;
    spec.duration = time_move;
    spec.ease = Ease::Linear;
    for (int i = 0; i < 5; ++i) {
        if (Transform* m = moves.member(g, i)) {
            const Vector3 path[] = {idle_left[i], mid, Vector3(-x, y[i], 0.0f)};
            FormationMoves::Park(*m, idle_left[i]);
            FormationMoves::Path(*m, path, spec);
        }
        if (Transform* m = moves.member(g, 5 + i)) {
            const Vector3 path[] = {idle_right[i], mid, Vector3(x, y[i], 0.0f)};
            FormationMoves::Park(*m, idle_right[i]);
            FormationMoves::Path(*m, path, spec);
        }
    }
}
