/*
 * Assembles five enemy groups in three timed stages. Groups 0 and 1 leave at once on mirrored
 * paths, groups 2 and 3 follow from the Turn2 routine, and group 4 drops in from Turn3, which
 * Turn2 starts. Activation mirrors the left paths, fills the slot tables and parks groups 2 to 4
 * out of the way; the stages read those tables, so they must be complete first.
 */
#include "enemies/Type19.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"

using namespace platform;

void Type19::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int i = 0; i < 5; ++i) group[i] = c->groupenemy[i];
    const Way one = {{{-3.0f, -5.0f, 0.0f}, {0.0f, -4.0f, 0.0f}, {2.4f, -1.6f, 0.0f}, {0.0f, 0.8f, 0.0f},
                      {-2.4f, -1.6f, 0.0f}, {-1.6f, -3.2f, 0.0f}, {0.0f, -1.6f, 0.0f}, {-0.8f, 0.8f, 0.0f}}};
    const Way two = {{{-3.0f, -5.0f, 0.0f}, {0.0f, -4.0f, 0.0f}, {1.6f, -0.8f, 0.0f}, {0.0f, 0.8f, 0.0f},
                      {-1.6f, -0.8f, 0.0f}, {0.0f, -2.4f, 0.0f}, {1.6f, -0.8f, 0.0f}, {0.8f, 0.8f, 0.0f}}};
    for (int i = 0; i < 8; ++i) {
        waypoint1_left[i] = one[i] * tile;
        waypoint2_left[i] = two[i] * tile;
    }
    LV1_W1_ALL::OnCreate();
}

void Type19::OnActivate() {
    FormationMoves moves(*this);
    if (!moves.Spawner()) return;
    time_turn1 = 3.0f;
    for (int i = 0; i < 8; ++i) {
        // Only x is negated, so both sides fly at the same heights; the source is already scaled.
        waypoint1_right[i] = Vector3(-waypoint1_left[i].x, waypoint1_left[i].y, 0.0f);
        waypoint2_right[i] = Vector3(-waypoint2_left[i].x, waypoint2_left[i].y, 0.0f);
    }
    for (int j = 0; j < kSlots; ++j) {
        // The outer columns run from 4.0 downward and the inner ones from 0.8 upward, in steps of
        // 0.8.
        const float down = 4.0f - 0.8f * static_cast<float>(j), up = 0.8f + 0.8f * static_cast<float>(j);
        left3[j] = Vector3(-2.4f, down, 0.0f) * tile;
        left2[j] = Vector3(-1.6f, down, 0.0f) * tile;
        left1[j] = Vector3(-0.8f, up, 0.0f) * tile;
        right1[j] = Vector3(0.8f, up, 0.0f) * tile;
        right2[j] = Vector3(1.6f, down, 0.0f) * tile;
        right3[j] = Vector3(2.4f, down, 0.0f) * tile;
    }
    Set_IDLE();
    Turn1(0, left3, waypoint1_left);
    Turn1(1, right3, waypoint1_right);
    StartRoutine(Turn2());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type19::Set_IDLE() {
    FormationMoves moves(*this);
    for (int g = 2; g < 5; ++g) moves.ParkGroup(g, Vector3(7.0f, 7.0f, 7.0f));
}

void Type19::Turn1(int g, const Slots& slots, const Way& path) {
    FormationMoves moves(*this);
    FormationMoves::PathSpec spec;
    spec.duration = 5.0f;
    spec.ease = Ease::Linear;
    // Only as many members as the group has slots; others stay where the spawner put them.
    for (int n = 0; n < std::min(moves.count(g), kSlots); ++n) {
        Transform* m = moves.member(g, n);
        FormationMoves::Park(*m, path[0]);
        spec.delay = 0.15f * static_cast<float>(n);
        FormationMoves::PathThenCell(*m, path, spec, slots[n], spec.delay + 5.0f, 1.0f);
    }
}

Routine Type19::Turn2() {
    // With time_turn1 at 3 the second pair starts after 4 s, and Turn3's own wait puts group 4 at
    // about 6 s.
    co_await Seconds(time_turn1 + 1.0f);
    Turn1(2, left2, waypoint2_left);
    Turn1(3, right2, waypoint2_right);
    StartRoutine(Turn3());
}

Routine Type19::Turn3() {
    co_await Seconds(2.0f);
    FormationMoves moves(*this);
    for (int n = 0; n < std::min(moves.count(4), 2 * kSlots); ++n) {
        Transform* m = moves.member(4, n);
        // Both halves count k from 0, so members n and n + kSlots fly at the same time on opposite
        // sides.
        const int k = n % kSlots;
        const float s = n < kSlots ? 1.0f : -1.0f;  // the first half starts right and crosses
        const float delay = 0.15f * static_cast<float>(k);
        FormationMoves::Park(*m, Vector3(0.8f * s, 7.0f, 0.0f) * tile);
        FormationMoves::Move(*m, Vector3(-0.8f * s, 4.0f, 0.0f) * tile, {1.0f, delay, {}, FormationMoves::Space::World});
        // Delayed by the first move's 1 s, so it takes over at the top. A member that starts at x
        // 0.8 crosses to -0.8 and comes back to the right column.
        FormationMoves::Move(*m, n < kSlots ? right1[k] : left1[k], {1.0f, delay + 1.0f, {}, FormationMoves::Space::World});
    }
}
