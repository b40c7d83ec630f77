/*
 * Flies two enemy groups along opposite paths into the two halves of one block. Group 1's points
 * are group 0's turned half a circle about trongtam. Creation scales the design points; activation
 * derives the turned head and the remaining columns from them, which must be done before Turn1 and
 * Turn2 pass the tables to Fly.
 */
#include "enemies/Type14.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

void Type14::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int i = 0; i < 2; ++i) group[i] = c->groupenemy[i];
    // From the design values, so that the tables are scaled exactly once however often this runs.
    const Vector3 head[] = {{-3.5f, 2.8f, 0.0f}, {-2.45f, 2.8f, 0.0f}, {-1.05f, 1.4f, 0.0f}, {0.0f, -0.7f, 0.0f}};
    trongtam = Vector3(0.0f, 1.4f, 0.0f) * tile;
    tinhtien = Vector3(0.7f, 0.0f, 0.0f) * tile;
    for (int i = 0; i < 4; ++i) waypoints[i] = head[i] * tile;
    for (int j = 0; j < kRows; ++j)
        waypoint_right[3][j] = Vector3(2.45f, 2.8f - 0.7f * static_cast<float>(j), 0.0f) * tile;
    LV1_W1_ALL::OnCreate();
}

void Type14::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    install = &spawner->gameObject();
    timeRun1 = 2.0f;
    // Only the members the block flies wait off screen, at unscaled points.
    for (int i = 0; i < kBlocks * kRows && i < moves.count(0); ++i) {
        if (Transform* m = moves.member(0, i)) FormationMoves::Park(*m, Vector3(-3.85f, 2.8f, 0.0f));
        if (Transform* m = moves.member(1, i)) FormationMoves::Park(*m, Vector3(3.85f, 0.0f, 0.0f));
    }
    // Twice the centre minus a point mirrors it in both axes: (-3.5, 2.8) about (0, 1.4) becomes
    // (3.5, 0).
    for (int i = 0; i < 4; ++i) waypointsDS[i] = trongtam * 2.0f - waypoints[i];
    // Column index 3 was set at creation at x 2.45; the others step inward by 0.7, down to 0.35 at
    // index 0, before scaling. The left columns below mirror these, so this loop runs first.
    for (int c = 2; c >= 0; --c)
        for (int j = 0; j < kRows; ++j) waypoint_right[c][j] = waypoint_right[3][j] - tinhtien * static_cast<float>(3 - c);
    for (int c = 0; c < kBlocks; ++c)
        for (int j = 0; j < kRows; ++j) waypoint_left[c][j] = trongtam * 2.0f - waypoint_right[c][j];
    Turn1();
    Turn2();
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type14::Turn1() { Fly(0, waypoints, waypoint_right); }

void Type14::Turn2() { Fly(1, waypointsDS, waypoint_left); }

void Type14::Fly(int g, const std::array<Vector3, 4>& head,
                 const std::array<std::array<Vector3, kRows>, kBlocks>& columns) {
    FormationMoves moves(*this);
    FormationMoves::PathSpec spec;
    spec.duration = timeRun1;
    spec.ease = Ease::Linear;
    for (int b = 0; b < kBlocks; ++b)
        for (int j = 0; j < kRows; ++j) {
            Transform* m = moves.member(g, kRows * b + j);
            if (!m) continue;
            // Block 0 gets the outermost column, index 3. The delay depends on j alone, so members
            // with equal j share the head and part only on the last leg.
            const Vector3 path[] = {head[0], head[1], head[2], head[3], columns[3 - b][j]};
            spec.delay = 0.5f * static_cast<float>(j);
            FormationMoves::Path(*m, path, spec);
        }
}
