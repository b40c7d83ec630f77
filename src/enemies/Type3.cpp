/*
 * Builds a wedge from two enemy groups, one for each half, flying in from the lower corners.
 * Activation sets the shared flight time, then Turn1 and Turn2 each give Half a rule that turns a
 * member's number into a cell.
 */
#include "enemies/Type3.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

void Type3::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) {
        group2[0] = c->groupenemy[1];
        group2[1] = c->groupenemy[0];
    }
    LV1_W1_ALL::OnCreate();
}

void Type3::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    timespace = TIME + 2.0f;
    // The arguments are group numbers as FormationMoves counts them, not indices into group2,
    // which holds the two groups the other way round.
    Turn1(1);
    Turn2(0);
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

namespace {

// Parks the first n members of group g at `from` and moves member m to cell(m) in a straight
// linear flight of `seconds`.
template <class Cell>
void Half(const FormationMoves& moves, int g, int n, const Vector3& from, float seconds, float f, Cell cell) {
    // One spec without delay serves the whole half, so its members land together however far they
    // fly.
    FormationMoves::MoveSpec spec{seconds, 0.0f, Ease::Linear, FormationMoves::Space::World};
    for (int m = 0; m < n; ++m) {
        Transform* t = moves.member(g, m);
        if (!t) continue;
        FormationMoves::Park(*t, from);
        FormationMoves::Move(*t, cell(m) * f, spec);
    }
}

}  // namespace

void Type3::Turn1(int g) {
    FormationMoves moves(*this);
    const int n = std::min(moves.count(g), kMaxPerGroup);
    Half(moves, g, n, Vector3(-3.5f, -3.0f, 0.0f) * tile, timespace, tile, [n](int m) {
        const float fm = static_cast<float>(m);
        if (m <= 4) return Vector3(-0.7f, 0.7f * (4.0f - fm), 0.0f);
        if (m <= 8) return Vector3(-1.4f, 0.7f * (9.0f - fm), 0.0f);
        // The outer column is counted from the end of the group, so its last member sits at y =
        // 1.4 whatever n is. With n = 12, members 9 to 11 get 2.8, 2.1 and 1.4; a larger n stacks
        // the column higher.
        return Vector3(-2.1f, 0.7f * (static_cast<float>(n) + 1.0f - fm), 0.0f);
    });
}

void Type3::Turn2(int g) {
    FormationMoves moves(*this);
    const int n = std::min(moves.count(g), kMaxPerGroup);
    Half(moves, g, n, Vector3(3.5f, -3.0f, 0.0f) * tile, timespace, tile, [n](int m) {
        const float fm = static_cast<float>(m);
        // The centre column takes six members and reaches down to y = -0.7, the tip of the wedge.
        // The next columns end at 0, 0.7 and, through the rule based on n, 1.4.
        if (m <= 5) return Vector3(0.0f, 0.7f * (4.0f - fm), 0.0f);
        if (m <= 10) return Vector3(0.7f, 0.7f * (10.0f - fm), 0.0f);
        if (m <= 14) return Vector3(1.4f, 0.7f * (15.0f - fm), 0.0f);
        return Vector3(2.1f, 0.7f * (static_cast<float>(n) + 1.0f - fm), 0.0f);
    });
}
