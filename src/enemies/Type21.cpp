/*
 * Sends four groups down mirrored looping paths into the outer columns, then splits a fifth group
 * over two crossing paths into the middle ones. The left-hand paths are the source data: creation
 * scales them once, and each activation derives the shifted and mirrored ones from them. Total
 * launches the flights, and Slot gives each member its delay, its path and its final place.
 */
#include "enemies/Type21.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {
using V = Vector3;
}

Type21::Type21()
    : waypoint1_left{V(-2, 6.6f, 0), V(-2, 5, 0),     V(-2.4f, 3.2f, 0), V(-0.4f, 0.8f, 0),
                     V(0.8f, -1.6f, 0), V(0, -4, 0), V(-2.4f, -3.2f, 0), V(-2.4f, -0.8f, 0)},
      waypoint3_left{V(-2, 6.6f, 0), V(-2, 4.8f, 0),     V(-2.8f, 3.2f, 0), V(-1.6f, 1.6f, 0),
                     V(0, 0, 0),     V(0.8f, -0.8f, 0),  V(0.8f, -3.2f, 0), V(0, -4, 0),
                     V(-2.4f, -4, 0), V(-2.4f, -1.6f, 0), V(-1.6f, 0, 0)} {}

void Type21::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int g = 0; g < kGroups; ++g) group[g] = c->groupenemy[g];
    // Scaling in place is tied to creation. Done on activation, it would enlarge the paths again
    // each time the object is reused.
    for (V& p : waypoint1_left) p = p * tile;
    for (V& p : waypoint3_left) p = p * tile;
    LV1_W1_ALL::OnCreate();
}

void Type21::OnActivate() {
    FormationMoves moves(*this);
    if (!moves.Spawner()) return;
    // The wave's time value is not read.
    time_move = 5.0f;
    // Must come before Total starts, since the right-hand paths and the second left path hold no
    // points until this has filled them.
    Setline();
    Set_IDLE();
    StartRoutine(Total());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type21::Setline() {
    for (size_t i = 0; i < waypoint1_left.size(); ++i) {
        waypoint1_right[i] = V(-waypoint1_left[i].x, waypoint1_left[i].y, waypoint1_left[i].z);
        // The second pair runs 0.8 further in than the first. With tile 1 a first point at x = -2
        // becomes -1.2 here, and its mirror at 2 becomes 1.2.
        waypoint2_left[i] = waypoint1_left[i] + V(0.8f * tile, 0, 0);
        waypoint2_right[i] = waypoint1_right[i] + V(-0.8f * tile, 0, 0);
    }
    for (size_t i = 0; i < waypoint3_left.size(); ++i)
        waypoint3_right[i] = V(-waypoint3_left[i].x, waypoint3_left[i].y, waypoint3_left[i].z);
}

void Type21::Set_IDLE() {
    FormationMoves moves(*this);
    for (int g = 0; g < kGroups; ++g) moves.ParkGroup(g, V(7, 7, 7));
}

Routine Type21::Total() {
    const float f = tile;
    Turn1(0, waypoint1_left, -2.4f * f);
    Turn1(1, waypoint2_left, -1.6f * f);
    Turn1(2, waypoint1_right, 2.4f * f);
    Turn1(3, waypoint2_right, 1.6f * f);
    // Group 4 sets off while the others are still on their 5 s paths. Its last flying member needs
    // 0.6 s delay, 5 s path and 1 s to its slot, so it is in place at about 8.6 s, before kSettle
    // ends.
    co_await Seconds(2.0);
    // The middle columns are not scaled.
    Turn2(4, waypoint3_left, waypoint3_right, 0.8f, -0.8f);
}

namespace {

// Member n flies the path after 0.15·n s and then takes its slot (x, 4 - 0.8·n), unscaled in y.
void Slot(Transform& m, std::span<const V> way, float pathSeconds, int n, float x, float cellSeconds) {
    FormationMoves::PathSpec spec;
    spec.duration = pathSeconds;
    spec.ease = Ease::Linear;
    spec.delay = 0.15f * static_cast<float>(n);
    FormationMoves::Park(m, way.front());
    // The slot move starts when the path ends. For n = 2 the delay is 0.3 s, so with a 5 s path it
    // starts at 5.3 s and ends at y = 2.4.
    FormationMoves::PathThenCell(m, way, spec, V(x, 4.0f - 0.8f * static_cast<float>(n), 0.0f),
                                 spec.delay + pathSeconds, cellSeconds);
}

}  // namespace

void Type21::Turn1(int g, std::span<const V> way, float hoanhdo) {
    FormationMoves moves(*this);
    // Uses the group's real size, so a longer group simply adds later starts and lower slots.
    const int k = moves.count(g);
    for (int n = 0; n < k; ++n)
        if (Transform* m = moves.member(g, n)) Slot(*m, way, time_move, n, hoanhdo, 1.5f);
}

void Type21::Turn2(int g, std::span<const V> way1, std::span<const V> way2, float hoanhdo1, float hoanhdo2) {
    FormationMoves moves(*this);
    const int k = std::min(moves.count(g), kGroup4);
    for (int n = 0; n < k; ++n) {
        Transform* m = moves.member(g, n);
        if (!m) continue;
        // Subtracting 5 restarts delays and rows for the second half, so members 0 and 5 leave
        // together and end level, at x = 0.8 and x = -0.8.
        if (n < 5) Slot(*m, way1, time_move, n, hoanhdo1, 1.0f);
        else Slot(*m, way2, time_move, n - 5, hoanhdo2, 1.0f);
    }
}
