#include "enemies/Type28.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

const std::vector<Vector3>& Type28::Loop() {
    using V = Vector3;
    static const std::vector<V> points = {
        V(0.3737297f, 0.6926939f, 0),  V(1.35629f, 0.6620795f, 0),    V(1.419442f, 1.566172f, 0),
        V(0.2936755f, 1.904358f, 0),   V(-0.7975225f, 1.485585f, 0),  V(-1.366315f, 0.6860384f, 0),
        V(-1.379934f, -0.4115444f, 0), V(-0.744188f, -1.193961f, 0),  V(0.3804617f, -1.343085f, 0),
        V(1.500758f, -1.000562f, 0),   V(2.154263f, -0.05410109f, 0), V(2.256363f, 1.162383f, 0),
        V(1.66938f, 2.372496f, 0),     V(0.3852545f, 2.890708f, 0),   V(-0.8151324f, 2.744503f, 0),
        V(-1.762514f, 2.071305f, 0),   V(-2.361475f, 1.02419f, 0),    V(-2.439283f, -0.1262369f, 0),
        V(-2.028958f, -1.278124f, 0),  V(-1.248604f, -2.109265f, 0),  V(-0.2367086f, -2.540359f, 0),
        V(0.9347869f, -2.475163f, 0),  V(2.04884f, -1.823677f, 0),    V(2.230255f, -0.6490628f, 0),
        V(0.6844866f, -0.2830861f, 0), V(-0.08888602f, 0.2946105f, 0)};
    return points;
}

void Type28::OnCreate() {
    // Not the base's creation step: the kind never hands over.
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
}

void Type28::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Thuchien();
    // No hand-over: no option and no lightning for this kind.
}

void Type28::MakeRoom() {
    enemy_.reserve(kMembers);
    mid_.reserve(Loop().size());
}

void Type28::Thuchien() {
    // Kept lists: the routine that walks them ends when the kind goes inactive, before the
    // next activation fills them again.
    enemy_.clear();
    if (group) {
        Transform& g = group->transform();
        for (int i = 0; i < g.childCount(); ++i) enemy_.emplace_back(g.GetChild(i));
    }
    FormationMoves::ScaledInto(Loop(), tile, false, mid_);
    StartRoutine(Xep());
}

Routine Type28::Xep() {
    const std::vector<Ref<Transform>>& enemy = enemy_;
    const std::vector<Vector3>& mid = mid_;
    FormationMoves::PathSpec spec;
    spec.duration = TIME + 8.0f;
    spec.ease = Ease::Linear;
    spec.closed = true;
    // Members past the 35th stay where the spawner put them.
    const size_t n = std::min(enemy.size(), static_cast<size_t>(kMembers));
    for (size_t i = 0; i < n; ++i) {
        if (Transform* m = enemy[i].get()) {
            FormationMoves::Park(*m, mid.front());
            FormationMoves::RestartLoop(*m, mid, spec);
        }
        co_await Seconds(kJoinSeconds);
    }
}
