/*
 * Sends up to fifteen members of `group1` along one shared approach path that ends at a different
 * cell for each. The paths are queued at activation, and the per-member delay is what strings them
 * into a file.
 */
#include "enemies/LV1_W1_G1.h"

#include <algorithm>

#include "enemies/FormationMoves.h"
#include "enemies/ScriptMembers.h"

using namespace platform;

void LV1_W1_G1::OnActivate() {
    // Fifteen slots; members past them are left alone and the row is laid out for those moved.
    k = std::min(ScriptMembers::count(group1.get()), kSlots);
    ScriptMembers members("LV1_W1_G1");
    FormationMoves::PathSpec spec;
    spec.duration = timerun;
    spec.curve = PathType::Linear;
    spec.resolution = 1;
    spec.ease = Ease::Linear;
    for (int m = 0; m < kSlots; ++m) {
        hazards[m] = m < k ? members.member(group1.get(), m) : nullptr;
        Transform* t = hazards[m].get();
        if (!t) continue;
        // Centres the row on x = 0 at 0.7 spacing. With k = 15 and `traiphai` = 1, member 0 ends
        // at -4.9 and member 14 at 4.9; -1 swaps the ends.
        const float x = (static_cast<float>(m) - static_cast<float>(k - 1) / 2.0f) * 0.7f * static_cast<float>(traiphai);
        const Vector3 path[] = {{3.5f, -1.2f, 0}, {2.5f, -1.2f, 0}, {2.4f, 3.2f, 0}, {x, 3.2f, 0}};
        FormationMoves::Park(*t, Vector3(3.5f, -1.2f, 0.0f));
        spec.delay = static_cast<float>(m);
        FormationMoves::Path(*t, path, spec);
    }
}
