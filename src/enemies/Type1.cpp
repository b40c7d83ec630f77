/*
 * Runs one routine per entry of `kRows`; each parks its group off to one side, waits, and queues a
 * path per member into a centred row. The hand-over is requested at once with `kSettle` as its
 * wait. Positions are multiplied by `tile`, read at creation.
 */
#include "enemies/Type1.h"

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"

using namespace platform;

const std::array<Type1::Row, Type1::kGroups> Type1::kRows = {{
    {0, 3.0f, +1, 3.0f, 3.2f},
    {1, 1.0f, -1, 3.0f, 2.4f},
    {2, 4.0f, -1, 3.0f, 0.8f},
    {3, 0.0f, +1, 3.0f, 1.6f},
    {4, 2.0f, +1, 3.0f, 0.0f},
}};

void Type1::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int i = 0; i < kGroups; ++i) group_enemy[i] = c->groupenemy[i];
    LV1_W1_ALL::OnCreate();
}

void Type1::OnActivate() {
    for (const Row& row : kRows) StartRoutine(Group1(row.delay, row.group, row.traiphai, row.timerun, row.y));
    FormationMoves(*this).HandOver(FormationMoves::Policy::FireKindZero, kSettle);
}

Routine Type1::Group1(float delay, int group, int traiphai, float timerun_, float y) {
    FormationMoves moves(*this);
    const float s = static_cast<float>(traiphai);
    const float t = tile;
    const int k = moves.count(group);
    const Vector3 start(6.5f * s * t, -1.2f * t, 0.0f);
    // Parked before the wait, so the row spends the delay at its entry point.
    moves.ParkGroup(group, start);
    co_await Seconds(delay);
    FormationMoves::PathSpec spec;
    spec.duration = timerun_;
    spec.curve = PathType::Linear;
    spec.resolution = 1;
    for (int i = 0; i < k; ++i) {
        Transform* m = moves.member(group, i);
        if (!m) continue;
        // The side's sign also flips the order, so the leading member takes the far end: with five
        // members and `tile` = 1, member 0 ends at -1.4 when coming from the right and at 1.4 from
        // the left.
        const float cellX = (static_cast<float>(i) - static_cast<float>(k - 1) / 2.0f) * 0.7f * s * t;
        const Vector3 path[] = {start, Vector3(2.5f * s * t, -1.2f * t, 0.0f), Vector3(2.4f * s * t, y * t, 0.0f),
                                Vector3(cellX, y * t, 0.0f)};
        // Counted from the end of the wait above: group 2 waits 4 s, then its first path is
        // delayed 4 s more, so it moves 8 s after activation.
        spec.delay = delay + 0.15f * static_cast<float>(i);
        FormationMoves::Path(*m, path, spec);
    }
}
