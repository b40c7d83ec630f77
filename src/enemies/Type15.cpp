/*
 * Moves two enemy groups from waiting rows at either side across to the opposite half. Creation
 * scales the row step; activation fills the member tables and waiting points, parks the members it
 * found, and then Move1 flies them from the same tables. Empty table slots are skipped when
 * parking and when flying.
 */
#include "enemies/Type15.h"

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"

using namespace platform;

void Type15::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int i = 0; i < 2; ++i) group[i] = c->groupenemy[i];
    axis_unit_y = Vector3(0.0f, 0.7f, 0.0f) * tile;
    LV1_W1_ALL::OnCreate();
}

void Type15::OnActivate() {
    FormationMoves moves(*this);
    if (!moves.Spawner()) return;
    timeRun1 = 3.0f;
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j) {
            // Column i takes five consecutive members: column 2 holds members 10 to 14.
            hazards3[i][j] = moves.member(0, kRows * i + j);
            hazards4[i][j] = moves.member(1, kRows * i + j);
        }
    for (int j = 0; j < kRows; ++j) {
        idle_right[j] = Vector3(3.5f, 0.7f, 0.0f) * tile - axis_unit_y * static_cast<float>(j);
        idle_left[j] = Vector3(-3.5f, 0.7f, 0.0f) * tile - axis_unit_y * static_cast<float>(j);
    }
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j) {
            if (hazards3[i][j]) FormationMoves::Park(*hazards3[i][j], idle_right[j]);
            if (hazards4[i][j]) FormationMoves::Park(*hazards4[i][j], idle_left[j]);
        }
    Move1();
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type15::Move1() {
    FormationMoves::PathSpec spec;
    spec.duration = timeRun1;
    spec.ease = Ease::Linear;
    for (int i = 0; i < kColumns; ++i)
        for (int j = 0; j < kRows; ++j) {
            const float fi = static_cast<float>(i), fj = static_cast<float>(j);
            // Columns leave one after another: with timeRun1 at 3, column 3 starts at 1.5 s and
            // lands at 4.5 s.
            spec.delay = 0.5f * fi;
            if (Transform* m = hazards3[i][j]) {
                // Every row goes through the top waiting point first. Column 0 then passes x -1.05
                // and ends at -2.45, while column 3 ends at -0.35, so the group from the right
                // fills the left half. The last leg also lifts each row by 2.8.
                const Vector3 path[] = {Vector3(3.5f, 0.7f, 0.0f) * tile,
                                        Vector3(0.7f * fi - 1.05f, 0.7f - 0.7f * fj, 0.0f) * tile,
                                        Vector3(0.7f * fi - 2.45f, 3.5f - 0.7f * fj, 0.0f) * tile};
                FormationMoves::Path(*m, path, spec);
            }
            if (Transform* m = hazards4[i][j]) {
                const Vector3 path[] = {Vector3(-3.5f, 0.7f, 0.0f) * tile,
                                        Vector3(1.05f - 0.7f * fi, 0.7f - 0.7f * fj, 0.0f) * tile,
                                        Vector3(2.45f - 0.7f * fi, 3.5f - 0.7f * fj, 0.0f) * tile};
                FormationMoves::Path(*m, path, spec);
            }
        }
}
