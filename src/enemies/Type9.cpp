/*
 * Creation caches the screen factor that scales the random draws; activation copies the wave's
 * time from the spawner, parks the members, starts their moves and last of all hands over. Without
 * a spawner the placing is skipped, and g and hazards keep what they held.
 */
#include "enemies/Type9.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {

// u in [u0, u1] times f twice, then a whole k in k0..k1 times f; x is drawn first.
Vector3 Draw(float u0, float u1, int k0, int k1, float f) {
    const float x = Random::Range(u0, u1) * f * f;
    // The integer Range leaves out its upper bound, so k1 + 1 lets k1 itself be drawn.
    const float y = static_cast<float>(Random::Range(k0, k1 + 1)) * f;
    return Vector3(x, y, 0.0f);
}

}  // namespace

void Type9::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group1 = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type9::OnActivate() {
    FormationMoves moves(*this);
    if (EnemyLevel1_2* spawner = moves.Spawner()) {
        TIME = spawner->TIME;
        timesstart = TIME + 2.0f;
        g = moves.count(0);
        hazards = {};
        const int n = std::min(g, kTable);
        for (int i = 0; i < n; ++i) {
            hazards[i] = moves.member(0, i);
            const Vector3 at = i < 3 ? Draw(-4.5f, -3.5f, -1, 4, tile)    // to the left
                               : i < 6 ? Draw(-2.6f, 2.6f, 6, 8, tile)    // above
                                       : Draw(4.5f, 6.5f, -1, 4, tile);   // to the right
            FormationMoves::Park(*hazards[i], at);
        }
        // A loop of its own, so that all parking places are drawn before the first destination;
        // merging the two would change the sequence of random numbers.
        for (int i = 0; i < n; ++i)
            FormationMoves::Move(*hazards[i], Draw(-2.5f, 2.5f, -1, 3, tile), {timesstart, 0.0f, {}, FormationMoves::Space::World});
    }
    moves.HandOver(FormationMoves::Policy::WithoutSpawner, kSettle);
}
