/*
 * Moves each member of an enemy group onto its own dot of a fixed figure. The constructor holds
 * the unscaled dots, creation scales them in place, and activation sends member i to dot i, so the
 * order of the list decides which dots a small group fills.
 */
#include "enemies/Type31.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {
using V = Vector3;
}

// The first 14 dots all lie between x = -2.46 and -1.44, so a group of 14 draws only the left part
// of the figure.
Type31::Type31()
    : waypoints{V(-1.9f, 3.5f, 90),           V(-2.183972f, 3.380972f, 90), V(-2.375552f, 3.138976f, 90),
                V(-2.405802f, 2.816315f, 90), V(-2.415885f, 2.443237f, 90), V(-2.456218f, 2.150826f, 90),
                V(-2.284804f, 1.757582f, 90), V(-1.871394f, 1.757582f, 90), V(-1.518483f, 1.84833f, 90),
                V(-1.468067f, 2.10041f, 90),  V(-1.447901f, 2.513819f, 90), V(-1.468067f, 2.846564f, 90),
                V(-1.447901f, 3.138976f, 90), V(-1.649564f, 3.360806f, 90), V(-0.6990715f, 1.761388f, 90),
                V(-0.6674607f, 2.13018f, 90), V(-0.6463867f, 2.446287f, 90), V(-0.6779976f, 2.6781f, 90),
                V(-0.6779976f, 3.036355f, 90), V(-0.6779976f, 3.39461f, 90), V(-0.3513531f, 3.131187f, 90),
                V(-0.2143732f, 2.941523f, 90), V(0.02797568f, 2.699173f, 90), V(0.207103f, 2.43575f, 90),
                V(0.3440828f, 2.098569f, 90), V(0.6180426f, 1.814073f, 90), V(0.6496534f, 2.161791f, 90),
                V(0.6496534f, 2.383066f, 90), V(2.293415f, 3.42622f, 90),  V(0.6496534f, 2.783469f, 90),
                V(0.6707274f, 3.067966f, 90), V(0.6496534f, 3.468368f, 90), V(1.819254f, 3.447294f, 90),
                V(1.429388f, 3.489442f, 90),  V(1.397778f, 3.141724f, 90), V(1.429388f, 2.804543f, 90),
                V(1.429388f, 2.488435f, 90),  V(1.408314f, 2.109106f, 90), V(1.439925f, 1.771925f, 90),
                V(1.808717f, 1.750851f, 90),  V(2.156435f, 1.771925f, 90), V(1.861402f, 2.551656f, 90),
                V(2.251268f, 2.57273f, 90)} {}

void Type31::OnCreate() {
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    // Overwrites the dots, z included, so this must run once per object: a second pass would apply
    // the factor twice.
    for (V& p : waypoints) p = p * Done_GameController::heSoTiLeManHinh;
    LV1_W1_ALL::OnCreate();
}

void Type31::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    // No delay and one duration for all: near or far, the members arrive together after TIME + 2
    // s, inside the 4 s of kSettle while TIME is at most 2.
    const FormationMoves::MoveSpec spec{TIME + 2.0f, 0.0f, {}, FormationMoves::Space::World};
    // The smaller count keeps the index inside both lists; with 50 members, numbers 43 to 49 get
    // no move.
    const int n = std::min(moves.count(0), static_cast<int>(waypoints.size()));
    for (int i = 0; i < n; ++i)
        if (Transform* m = moves.member(0, i)) FormationMoves::Move(*m, waypoints[i], spec);
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}
