/*
 * Builds three rings of points round Center_circle and sets the members circling on them. Run
 * fixes the radius first, since the tables are computed from it, then builds the tables and the
 * member arrays that MOVE combines. The rings have radii of 1, 2 and √7 times Radius; the
 * outermost is made of two six-point halves merged by angle.
 */
#include "enemies/Type49.h"

#include <cmath>
#include <numbers>

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"

using namespace platform;

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSqrt7 = 2.6457512f;
}  // namespace

void Type49::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type49::OnActivate() {
    if (!FormationMoves(*this).Spawner()) return;
    Run();
    // No hand-over: the rings turn until their members die.
}

void Type49::Run() {
    // Computed from the constant 0.8 and not from the old Radius, so repeated runs don't scale it
    // twice.
    Radius = 0.8f * Done_GameController::heSoTiLeManHinh;
    Set_Circle();
    SetPart();
    SetPart2();
    SetPart3();
    Tachnhom();
    MOVE();
}

// A Quantity of zero or less gives an empty table. anggle__ is cleared on each call, so it holds
// just the angles of the table built last.
std::vector<Vector3> Type49::RingTable(float r, float first) {
    std::vector<Vector3> out;
    anggle__.clear();
    const int n = Quantity > 0 ? Quantity : 0;
    for (int i = 0; i < n; ++i) {
        const float a = first + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        anggle__.push_back(a);
        out.push_back(Center_circle + Vector3(r * std::cos(a), r * std::sin(a), 0.0f));
    }
    return out;
}

void Type49::Set_Circle() { Circle = RingTable(Radius, 0.0f); }

void Type49::SetPart() { Circle2 = RingTable(2.0f * Radius, 0.0f); }

void Type49::SetPart2() {
    // The first angle is π/6 - 0.1901 = 0.3335 rad, about 19.1°, and the second is its mirror at
    // -19.1°. At √7 × Radius the first point lies at (2.5, 0.866) × Radius, which is a point of
    // the hexagonal lattice.
    Circle3__ = RingTable(kSqrt7 * Radius, kPi / 6.0f - kLatticeOffset);
    Circle4 = RingTable(kSqrt7 * Radius, -kPi / 6.0f + kLatticeOffset);
}

void Type49::SetPart3() {
    // Ring 3 in order of angle: the two points on either side of each ray in turn.
    Circle5.clear();
    // Starts at -19.1° (Circle4[0]), then 19.1° (Circle3__[0]), then 40.9° (Circle4[1]). Needs
    // SetPart2 to have run; the size check skips points when Quantity is below 6.
    for (size_t s = 0; s < 12; ++s) {
        const auto& half = s % 2 == 0 ? Circle4 : Circle3__;
        if (s / 2 < half.size()) Circle5.push_back(half[s / 2]);
    }
}

void Type49::Tachnhom() {
    FormationMoves moves(*this);
    for (int i = 0; i < kMembers; ++i) enemy[i] = moves.member(0, i);
    for (int i = 0; i < 6; ++i) {
        enemy0[i] = enemy[i];
        enemy1[i] = enemy[6 + i];
    }
    for (int i = 0; i < 12; ++i) enemy2[i] = enemy[12 + i];
}

void Type49::MOVE() {
    for (const auto& m : enemy)
        if (m) FormationMoves::Park(*m, Vector3(0.0f, 7.0f, 0.0f));
    auto ring = [this](auto& members, const std::vector<Vector3>& table) {
        FormationMoves::PathSpec lap;
        lap.duration = 10.0f;
        lap.closed = true;
        // Just over the 2 s of the move below, so the lap begins after the member has reached its
        // own ring point.
        lap.delay = 2.01f;
        lap.ease = Ease::Linear;
        lap.loops = -1;
        lap.loopType = LoopType::Yoyo;
        for (size_t k = 0; k < members.size() && k < table.size(); ++k) {
            if (!members[k]) continue;
            FormationMoves::Move(*members[k], table[k], {2.0f, 0.0f, Ease::Linear, FormationMoves::Space::World});
            FormationMoves::Path(*members[k], Way(static_cast<int>(k), table), lap);
        }
    };
    ring(enemy0, Circle);
    ring(enemy1, Circle2);
    ring(enemy2, Circle5);
}

// Rotates the table so that a member's path begins at its own point: Sort 2 of six points gives 2,
// 3, 4, 5, 0, 1. Sort wraps both ways, so -1 becomes 5. VtNguon must not be Ways__ or tam__, which
// are cleared before it is read.
std::vector<Vector3> Type49::Way(int Sort, const std::vector<Vector3>& VtNguon) {
    const int n = static_cast<int>(VtNguon.size());
    Ways__.clear();
    tam__.clear();
    if (n == 0) return Ways__;
    Sort = ((Sort % n) + n) % n;
    for (int i = 0; i < Sort; ++i) tam__.push_back(VtNguon[i]);
    for (int i = Sort; i < n; ++i) Ways__.push_back(VtNguon[i]);
    Ways__.insert(Ways__.end(), tam__.begin(), tam__.end());
    return Ways__;
}
