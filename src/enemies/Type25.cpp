/*
 * Drops five rows of five from above the centre, one a second, and spreads each row sideways once
 * it is down. The routine tong starts a separate Turn for every row, so a row's waits don't hold
 * up the next one. Within Turn, finished drops and not fixed times trigger the sideways moves,
 * which keeps them in step with any TIME.
 */
#include "enemies/Type25.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"
#include "enemies/PairFlight.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void Type25::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type25::OnActivate() {
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    Tachnhom();
    Set_IDLE();
    StartRoutine(tong());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type25::Tachnhom() {
    enemy = {};
    enemyk = {};
    PairFlight::Split(FormationMoves(*this), kMembers, enemy, enemyk);
}

void Type25::Set_IDLE() { PairFlight::Park(enemy, Vector3(7, 7, 7)); }

Routine Type25::tong() {
    // The lowest row goes first, so later rows stop above those already in place.
    const float rows[] = {0.8f, 1.6f, 2.4f, 3.2f, 4.0f};
    for (int k = 0; k < 5; ++k) {
        if (k > 0) co_await Seconds(1.0);
        // Each row runs alongside the others.
        StartRoutine(Turn(enemyk[k], rows[k]));
    }
}

namespace {

// Done once the drop has completed or was stopped with its member (a member that dies goes
// back to the pool and loses its tweens).
bool Over(const Tween& t) { return !t.IsActive() || t.IsComplete(); }

}  // namespace

// The sub-group is taken by value because the routine is suspended between steps; its copy stays
// the same even if enemyk is refilled meanwhile.
Routine Type25::Turn(SubGroup five, float tungdo) {
    const float f = tile;
    const float T = TIME;
    // Members 1 and 2 drop at once, 3 and 4 follow 0.25 s later and 0 comes last. With TIME 0 they
    // land at 0.5, 0.75 and 1.0 s.
    const float delays[] = {0.5f, 0.0f, 0.0f, 0.25f, 0.25f};
    std::array<Tween, 5> drops{};
    for (int i = 0; i < 5; ++i) {
        Transform* m = five[i].get();
        if (!m) continue;
        FormationMoves::Park(*m, Vector3(0.0f, 8.0f, 0.0f) * f);
        drops[i] = Tweens::MoveY(*m, tungdo * f, T + 0.5f);
        drops[i].SetEase(Ease::Linear);
        if (delays[i] > 0.0f) drops[i].SetDelay(delays[i]);
    }
    const Tween second = drops[1];
    co_await Until([second] { return Over(second); });
    const float inner[] = {0.0f, -0.9f, 0.9f};
    // Member 0 may still be falling here; its sideways move targets the centre, where it already
    // is. Each reference is tested again because a member can be lost during the wait.
    for (int i = 0; i < 3; ++i)
        if (Transform* m = five[i].get()) Tweens::MoveX(*m, inner[i] * f, T + 0.25f);
    const Tween fourth = drops[3];
    // Member 4 has the same delay and duration as member 3, so one wait serves both outer members.
    co_await Until([fourth] { return Over(fourth); });
    if (Transform* m = five[3].get()) Tweens::MoveX(*m, -1.8f * f, T + 0.5f);
    if (Transform* m = five[4].get()) Tweens::MoveX(*m, 1.8f * f, T + 0.5f);
}
