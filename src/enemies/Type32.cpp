/*
 * Sends the members of one enemy group straight onto the dots of a fixed figure, member i to dot
 * i. The dots are set in the constructor and scaled in place at creation, and activation then only
 * reads them. The hand-over at the end of activation runs whether or not there is a spawner.
 */
#include "enemies/Type32.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {
using V = Vector3;
}

// List order is filling order. The first 15 dots stay left of x = -1.19, so a group of 15 fills
// that part and leaves the rest of the figure empty.
Type32::Type32()
    : waypoints{V(-1.22041f, 3.128322f, 90),   V(-1.779642f, 3.142661f, 90),  V(-2.353214f, 3.128322f, 90),
                V(-2.353214f, 2.884554f, 90),  V(-2.353214f, 2.397018f, 90),  V(-2.381892f, 2.052876f, 90),
                V(-2.396232f, 1.737411f, 90),  V(-2.381892f, 1.321572f, 90),  V(-2.310196f, 1.077804f, 90),
                V(-1.750964f, 0.9917686f, 90), V(-1.22041f, 1.006108f, 90),   V(-1.191732f, 1.393268f, 90),
                V(-1.206071f, 1.665715f, 90),  V(-1.206071f, 2.067215f, 90),  V(-1.578892f, 2.052876f, 90),
                V(-0.4317498f, 0.9917686f, 90), V(-0.4317498f, 1.350251f, 90), V(-0.4460886f, 1.665715f, 90),
                V(-0.4604279f, 2.081554f, 90), V(-0.4460886f, 2.425697f, 90), V(-0.4174105f, 2.76984f, 90),
                V(-0.1162851f, 3.013608f, 90), V(0.2565362f, 3.214358f, 90),  V(0.285215f, 2.741161f, 90),
                V(0.2995543f, 2.382679f, 90),  V(0.285215f, 2.095893f, 90),   V(0.2421969f, 1.723072f, 90),
                V(0.2421969f, 1.350251f, 90),  V(0.2565362f, 1.006108f, 90),  V(-0.05892837f, 1.665715f, 90),
                V(0.8301077f, 2.755501f, 90),  V(1.346322f, 3.228697f, 90),   V(1.876875f, 3.200018f, 90),
                V(2.421768f, 3.243036f, 90),   V(1.303304f, 2.755501f, 90),   V(1.360661f, 2.468715f, 90),
                V(1.317643f, 2.009858f, 90),   V(1.346322f, 1.665715f, 90),   V(1.346322f, 1.378929f, 90),
                V(1.346322f, 1.034786f, 90),   V(1.948572f, 1.063465f, 90),   V(2.421768f, 1.034786f, 90),
                V(1.948572f, 2.009858f, 90)} {}

void Type32::OnCreate() {
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    // The factor is multiplied into the stored dots, so activations can repeat without scaling
    // again, but this step can't: with a factor of 1.2, a second pass would leave them at 1.44.
    for (V& p : waypoints) p = p * Done_GameController::heSoTiLeManHinh;
    LV1_W1_ALL::OnCreate();
}

void Type32::OnActivate() {
    FormationMoves moves(*this);
    // TIME is read only here, as nothing outside this block uses it.
    if (EnemyLevel1_2* spawner = moves.Spawner()) {
        TIME = spawner->TIME;
        // All members share this spec, so they set off at once and land at once, TIME + 2 s later;
        // those with a longer way fly faster.
        const FormationMoves::MoveSpec spec{TIME + 2.0f, 0.0f, {}, FormationMoves::Space::World};
        // The cast is needed because std::min takes two values of one type, and size() is
        // unsigned. An empty group gives 0 and the loop does nothing.
        const int n = std::min(moves.count(0), static_cast<int>(waypoints.size()));
        for (int i = 0; i < n; ++i)
            if (Transform* m = moves.member(0, i)) FormationMoves::Move(*m, waypoints[i], spec);
    }
    // Without a spawner no one moves, yet the option still follows.
    moves.HandOver(FormationMoves::Policy::WithoutSpawner, kSettle);
}
