/*
 * Flies three enemy groups down zig-zag paths and then up into rows. Activation scales the two
 * design paths, shifts a copy for each group, collects the members, parks them, and queues
 * descents and climbs together, the climbs held back by their delay. The steps share listEnemy, n_
 * and waypoints, which must be filled before Turn1 runs. A missing spawner skips the flights but
 * not HandOver.
 */
#include "enemies/Type13.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// Points lie one unit apart from y 6 down to -6. Even indices take the first x, so a path starts
// and ends on the same column.
std::array<Vector3, Type13::kPoints> Zigzag(float even, float odd) {
    std::array<Vector3, Type13::kPoints> out{};
    for (int p = 0; p < Type13::kPoints; ++p)
        out[p] = Vector3(p % 2 == 0 ? even : odd, 6.0f - static_cast<float>(p), 0.0f);
    return out;
}

}  // namespace

const std::array<Vector3, Type13::kPoints> Type13::kWaypoints1 = Zigzag(-2.5f, -1.5f);
const std::array<Vector3, Type13::kPoints> Type13::kWaypoints2 = Zigzag(-1.5f, -2.5f);

void Type13::MakeRoom() {
    for (auto& points : waypoints) points.reserve(kPoints);
}

void Type13::OnCreate() {
    MakeRoom();  // a kind not seen by the level's build
    if (Done_GameController* c = Done_GameController::Current)
        for (int i = 0; i < 3; ++i) group[i] = c->groupenemy[i];
    LV1_W1_ALL::OnCreate();
}

void Type13::OnActivate() {
    Transform* parent = transform().parent();
    // This return also skips HandOver, unlike a missing spawner.
    if (parent && parent->childCount() > 3) return;
    FormationMoves moves(*this);
    install = parent && parent->childCount() > 1 ? &parent->GetChild(1)->gameObject() : nullptr;
    if (EnemyLevel1_2* spawner = moves.Spawner()) {
        TIME = spawner->TIME;
        timespace = TIME + 5.0f;
        tile = Done_GameController::heSoTiLeManHinh;
        for (int k = 0; k < 3; ++k) {
            // Scaled like the points: at tile 1 the x values -2.5 and -1.5 become 1.5 and 2.5 for
            // k = 2.
            const Vector3 shift = number * (static_cast<float>(k) * tile);
            // Into the kept lists: each activation refills the room the first one made.
            FormationMoves::ScaledInto(kWaypoints1, tile, false, waypoints[2 * k]);
            FormationMoves::ScaledInto(kWaypoints2, tile, false, waypoints[2 * k + 1]);
            for (Vector3& p : waypoints[2 * k]) p = p + shift;
            for (Vector3& p : waypoints[2 * k + 1]) p = p + shift;
        }
        // Every group is taken with group 0's count; members another group lacks are skipped.
        n_ = std::min(moves.count(0), kTable);
        for (int k = 0; k < 3; ++k) {
            listEnemy[k] = {};
            for (int a = 0; a < n_; ++a) listEnemy[k][a] = moves.member(k, a);
        }
        Turn1();
        Move1();
        Move2();
        Move3();
        Moveup();
    }
    moves.HandOver(FormationMoves::Policy::WithoutSpawner, kSettle);
}

void Type13::Turn1() {
    for (int k = 0; k < 3; ++k)
        for (int a = 0; a < n_; ++a)
            if (Transform* m = listEnemy[k][a]) {
                // Equals the first waypoint of the path Move picks by the member's parity, so the
                // descent starts without a jump.
                const float x = (a % 2 == 0 ? -2.5f : -1.5f) + 2.0f * static_cast<float>(k);
                FormationMoves::Park(*m, Vector3(x, 6.0f, 0.0f) * tile);
            }
}

void Type13::Move(int k) {
    FormationMoves::PathSpec spec;
    spec.duration = timespace;
    spec.ease = Ease::Linear;
    for (int a = 0; a < n_; ++a)
        if (Transform* m = listEnemy[k][a]) {
            spec.delay = heso * static_cast<float>(a);
            FormationMoves::Path(*m, waypoints[2 * k + a % 2], spec);
        }
}

// Member a's descent ends at timespace + heso * a, and its climb starts 0.75 s later. Only y
// changes, which keeps the column the descent ended on. Before scaling, members 0 and 1 stop at
// height 4, members 4 and 5 at 2.
void Type13::Moveup() {
    for (int k = 0; k < 3; ++k)
        for (int a = 0; a < n_; ++a)
            if (Transform* m = listEnemy[k][a])
                Tweens::MoveY(*m, (4.0f - static_cast<float>(a / 2)) * tile, timespace / 4.0f)
                    .SetDelay(timespace + 0.75f + heso * static_cast<float>(a))
                    .SetEase(Ease::Linear);
}
