/*
 * Brings four enemy groups together into one block. Groups 0 and 1 fly a long path and its mirror
 * image, while a routine holds groups 2 and 3 above and drops them near the end of those flights.
 * Activation derives timeRun1 from the spawner's TIME first, because Move2 uses it as the flight
 * duration and Thuchien bases its wait on it. Without a spawner only HandOver is called.
 */
#include "enemies/Type16.h"

#include <algorithm>
#include <vector>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"

using namespace platform;

const std::array<Vector3, 10> Type16::kPath = {{
    {-2.5f, 7.0f, 0.0f}, {-2.5f, 3.0f, 0.0f}, {2.5f, 3.0f, 0.0f}, {-2.5f, -1.0f, 0.0f}, {2.5f, -1.0f, 0.0f},
    {2.5f, -4.0f, 0.0f}, {-2.5f, -4.0f, 0.0f}, {2.5f, -1.0f, 0.0f}, {-2.5f, -1.0f, 0.0f}, {2.5f, 4.0f, 0.0f},
}};

void Type16::OnCreate() {
    path_.reserve(kPath.size() + 1);  // room made with the kind
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int i = 0; i < 4; ++i) group[i] = c->groupenemy[i];
    LV1_W1_ALL::OnCreate();
}

// Eleven points: the ten of kPath and the member's own cell pushed after them.
void Type16::MakeRoom() { path_.reserve(kPath.size() + 1); }

void Type16::OnActivate() {
    FormationMoves moves(*this);
    if (EnemyLevel1_2* spawner = moves.Spawner()) {
        TIME = spawner->TIME;
        timeRun1 = TIME + 10.0f;
        hhhk = moves.count(0);
        hazards1 = {};
        hazards2 = {};
        for (int n = 0; n < std::min(hhhk, kTable); ++n) {
            hazards1[n] = moves.member(0, n);
            if (!hazards1[n]) Log::Debug("  biloi");
            hazards2[n] = moves.member(1, n);
        }
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 5; ++r) {
                // Two columns of five: only members 0 to 9 are flown, though the tables hold up to
                // kTable.
                hazards3[c][r] = hazards1[5 * c + r];
                hazards4[c][r] = hazards2[5 * c + r];
                if (hazards3[c][r]) FormationMoves::Park(*hazards3[c][r], Vector3(-2.5f, 7.0f, 0.0f) * tile);
                if (hazards4[c][r]) FormationMoves::Park(*hazards4[c][r], Vector3(2.5f, 7.0f, 0.0f) * tile);
            }
        Move2();
    }
    moves.HandOver(FormationMoves::Policy::WithoutSpawner, kSettle);
}

void Type16::Move2() {
    FormationMoves::PathSpec spec;
    spec.duration = timeRun1;
    spec.curve = PathType::Linear;
    spec.ease = Ease::Linear;
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 5; ++r) {
            std::vector<Vector3>& path = path_;  // kept: its room serves every later flight
            // Refilled for each slot, since the previous round left a cell appended and the x
            // values negated.
            FormationMoves::ScaledInto(kPath, tile, false, path);
            // Cells lie at x -2.5 and -1.5, in rows from y 3 down to -1; the flip below gives
            // group 1 the cells at 2.5 and 1.5.
            path.push_back(Vector3(static_cast<float>(c) - 2.5f, 3.0f - static_cast<float>(r), 0.0f) * tile);
            spec.delay = 0.15f * static_cast<float>(5 * c + r);
            if (hazards3[c][r]) FormationMoves::Path(*hazards3[c][r], path, spec);
            for (Vector3& p : path) p.x = -p.x;
            if (hazards4[c][r]) FormationMoves::Path(*hazards4[c][r], path, spec);
        }
    StartRoutine(Thuchien());
}

Routine Type16::Thuchien() {
    FormationMoves moves(*this);
    std::array<Ref<Transform>, 5> left, right;
    for (int k = 0; k < 5; ++k) {
        if ((left[k] = moves.member(2, k))) FormationMoves::Park(*left[k], Vector3(-0.5f, 7.0f, 0.0f) * tile);
        if ((right[k] = moves.member(3, k))) FormationMoves::Park(*right[k], Vector3(0.5f, 7.0f, 0.0f) * tile);
    }
    // With timeRun1 at 10 the drop starts after 7 s and lands at 11 s; the last side member,
    // delayed by 1.35 s, arrives at 11.35 s.
    co_await Seconds(timeRun1 - 3.0f);
    for (int k = 0; k < 5; ++k) {
        // Heights run from -1 to 3, the same rows as the side blocks, with k = 0 lowest.
        const float y = static_cast<float>(k - 1) * tile;
        for (auto* column : {&left, &right}) {
            Ref<Transform>& m = (*column)[k];
            if (!m) continue;
            FormationMoves::Park(*m, Vector3(column == &left ? -0.5f : 0.5f, 7.0f, 0.0f) * tile);
            Tweens::MoveY(*m, y, 4.0f);
        }
    }
}
