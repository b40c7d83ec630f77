/*
 * Fills a grid of seven columns and five rows from two enemy groups that enter from opposite
 * sides. Activation starts Turn1 for the right block and Turn2 for the left one, and they run side
 * by side. Each gathers and parks its members, then sends them off column by column through
 * ToColumn.
 */
#include "enemies/Type2_1.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"

using namespace platform;

void Type2_1::OnCreate() {
    if (Done_GameController* c = Done_GameController::Current) {
        group[0] = c->groupenemy[0];
        group[1] = c->groupenemy[1];
    }
    LV1_W1_ALL::OnCreate();
}

void Type2_1::OnActivate() {
    tile = Done_GameController::heSoTiLeManHinh;
    StartRoutine(Turn1());
    StartRoutine(Turn2());
    delay1 = kSettle;
    Run(&gameObject());
}

void Type2_1::ToColumn(Transform* m, int r, float x) const {
    if (!m) return;
    const float fr = static_cast<float>(r);
    // Rows go from y = 2.8 for r = 0 down to 0 for r = 4, before scaling. Row 4 waits 0.8 s and
    // flies 2.9 s, so a column fills from the top.
    FormationMoves::Move(*m, Vector3(x, (4.0f - fr) * 0.7f * tile, 0.0f),
                         {2.5f + 0.1f * fr, 0.2f * fr, Ease::Linear, FormationMoves::Space::World});
}

Routine Type2_1::Turn1() {
    // The references are taken once and live in the routine's frame, so members leaving the group
    // during the waits can't shift the numbering.
    std::array<Ref<Transform>, kRight> block;
    Transform* g = group[0] ? &group[0]->transform() : nullptr;
    const int k = g ? std::min(g->childCount(), kRight) : 0;
    for (int m = 0; m < k; ++m) {
        block[m] = g->GetChild(m);
        FormationMoves::Park(*block[m], Vector3(4.5f * tile, -1.4f * tile, 0.0f));
    }
    co_await Seconds(0.1f);
    for (int step = 0; step < 4; ++step) {
        // A short block just ends early: with k = 12, step 2 sends members 10 and 11, and step 3
        // would begin at 15 and sends none.
        const int last = step < 3 ? std::min(k, 5 * step + 5) : k;
        for (int m = 5 * step; m < last; ++m) ToColumn(block[m], m - 5 * step, 0.7f * static_cast<float>(step) * tile);
        if (step < 3) co_await Seconds(0.1f);
    }
}

Routine Type2_1::Turn2() {
    std::array<Ref<Transform>, kLeft> block;
    Transform* g = group[1] ? &group[1]->transform() : nullptr;
    const int k = g ? std::min(g->childCount(), kLeft) : 0;
    for (int m = 0; m < k; ++m) {
        block[m] = g->GetChild(m);
        FormationMoves::Park(*block[m], Vector3(-4.5f * tile, -1.4f * tile, 0.0f));
    }
    co_await Seconds(0.1f);
    for (int step = 0; step < 3; ++step) {
        const int last = step < 2 ? std::min(k, 5 * step + 5) : k;
        for (int m = 5 * step; m < last; ++m)
            ToColumn(block[m], m - 5 * step, -0.7f * static_cast<float>(step + 1) * tile);
        if (step < 2) co_await Seconds(0.1f);
    }
}
