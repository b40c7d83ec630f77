/*
 * Sends up to forty members, started 0.15 s apart, along one twenty-point path from a start corner
 * through three shrinking rings to the origin. Each then moves to the cell `GridPlace` gives it,
 * column by column.
 */
#include "enemies/LV12_W3.h"

#include <algorithm>

#include "enemies/FormationMoves.h"
#include "enemies/ScriptMembers.h"

using namespace platform;

Vector3 LV12_W3::GridPlace(int m) {
    // Columns fill from the bottom: m 0 lands at (-2, -1.2) and m 39 (c 6, r 3) at (2.8, 1.2).
    const int c = m / 6, r = m % 6;
    return Vector3(0.4f + static_cast<float>(c - 3) * 0.8f, 1.2f + static_cast<float>(r - 3) * 0.8f, 0.0f);
}

void LV12_W3::OnActivate() {
    for (int i = 0; i < 6; ++i) {
        waypoints1[i] = waypoints[i] * 0.6f;
        waypoints2[i] = waypoints[i] * 0.3f;
    }
    waypoints_total[0] = Vector3(5.0f, -5.0f, 0.0f);
    for (int i = 0; i < 6; ++i) {
        waypoints_total[1 + i] = waypoints[i];
        waypoints_total[7 + i] = waypoints1[i];
        waypoints_total[13 + i] = waypoints2[i];
    }
    waypoints_total[19] = Vector3();
    // Forty slots; members past them are left alone.
    k = std::min(ScriptMembers::count(group1.get()), kSlots);
    ScriptMembers members("LV12_W3");
    FormationMoves::PathSpec spec;
    spec.duration = timeRun;
    spec.curve = PathType::Linear;
    spec.ease = Ease::Linear;
    for (int m = 0; m < kSlots; ++m) {
        hazards[m] = m < k ? members.member(group1.get(), m) : nullptr;
        Transform* t = hazards[m].get();
        if (!t) continue;
        FormationMoves::Park(*t, waypoints_total[0]);
        spec.delay = 0.15f * static_cast<float>(m);
        const int c = m / 6;
        // The path itself takes `timeRun`, so column 0 waits 1.5 s at its end and column 6 waits 6
        // s.
        FormationMoves::PathThenCell(*t, waypoints_total, spec, GridPlace(m),
                                     timeRun + 0.75f * static_cast<float>(c + 2), 0.5f);
    }
}
