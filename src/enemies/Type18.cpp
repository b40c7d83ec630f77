/*
 * Leads group 0 along a twenty-point inward path, then into a grid. Creation scales the outer
 * hexagon; activation shrinks it twice, joins entry point, rings and centre into one list, and
 * queues for each member both the path and the later move to its cell. Nothing is started without
 * a spawner.
 */
#include "enemies/Type18.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

void Type18::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group[0] = c->groupenemy[0];
    const Vector3 hexagon[] = {{0.0f, -2.8f, 0.0f}, {-2.5f, -1.25f, 0.0f}, {-2.5f, 1.25f, 0.0f},
                               {0.0f, 2.8f, 0.0f},  {2.5f, 1.25f, 0.0f},   {2.5f, -1.25f, 0.0f}};
    for (int i = 0; i < 6; ++i) waypoints[i] = hexagon[i] * tile;
    LV1_W1_ALL::OnCreate();
}

// Columns go to the right and rows upward: at tile 1 member 0 gets (-2, -1.2), member 5 (-2, 2.8)
// and member 6 (-1.2, -1.2).
Vector3 Type18::Cell(int i) const {
    const float a = static_cast<float>(i / 6), b = static_cast<float>(i % 6);
    return Vector3((0.4f + (a - 3.0f) * 0.8f) * tile, (1.2f + (b - 3.0f) * 0.8f) * tile, 0.0f);
}

void Type18::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    timeRun = TIME + 8.0f;
    for (int i = 0; i < 6; ++i) {
        waypoints1[i] = waypoints[i] * 0.6f;
        waypoints2[i] = waypoints[i] * 0.3f;
    }
    waypoints_total[0] = Vector3(5.0f, -5.0f, 0.0f) * tile;
    for (int i = 0; i < 6; ++i) {
        // Index 0 is the entry, 1 to 6, 7 to 12 and 13 to 18 are the rings, and 19 is the centre.
        waypoints_total[1 + i] = waypoints[i];
        waypoints_total[7 + i] = waypoints1[i];
        waypoints_total[13 + i] = waypoints2[i];
    }
    waypoints_total[19] = Vector3();
    hazards = {};
    const int n = std::min(moves.count(0), kTable);
    FormationMoves::PathSpec spec;
    spec.duration = timeRun;
    spec.curve = PathType::Linear;
    spec.ease = Ease::Linear;
    for (int i = 0; i < n; ++i) {
        hazards[i] = moves.member(0, i);
        FormationMoves::Park(*hazards[i], waypoints_total[0]);
        spec.delay = 0.15f * static_cast<float>(i);
        // A column's six start into their cells together, some before their path is over.
        const float a = static_cast<float>(i / 6);
        // Member 0's path ends at timeRun and member 5's 0.75 s later, but both leave for their
        // cells at timeRun + 0.3.
        FormationMoves::PathThenCell(*hazards[i], waypoints_total, spec, Cell(i), timeRun + 0.3f + 1.05f * a, 0.5f);
    }
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}
