/*
 * One routine hands the members out to seven columns and launches these one by one, from the
 * rightmost to the leftmost, with a short wait between. The Turn methods work out each member's
 * cell height and start height, and Fly makes a three-point arc of them. Neighbouring columns bow
 * opposite ways, as the last argument alternates.
 */
#include "enemies/Type44.h"

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"

using namespace platform;

void Type44::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type44::OnActivate() {
    FormationMoves moves(*this);
    if (!moves.Spawner()) return;
    time_move = 2.0f;
    StartRoutine(Tachnhom());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

Routine Type44::Tachnhom() {
    FormationMoves moves(*this);
    // The seven columns' members; none belongs to two.
    std::array<Ref<Transform>, 3> s0, s6;
    std::array<Ref<Transform>, 5> s1, s5;
    std::array<Ref<Transform>, 4> s2, s3, s4;
    int next = 0;
    // The counter runs on through all the calls below, so their order fixes who goes where: s0
    // gets members 0 to 2, s1 gets 3 to 7 and s6 gets 25 to 27. The sizes must add up to the
    // group's 28.
    auto fill = [&](auto& sub) {
        for (auto& m : sub) m = moves.member(0, next++);
    };
    fill(s0), fill(s1), fill(s2), fill(s3), fill(s4), fill(s5), fill(s6);
    SetIDLE();
    co_await Seconds(0.1f);
    Turn2(s0, 2.4f, true);
    co_await Seconds(wait);
    Turn1(s1, 1.6f, false);
    co_await Seconds(wait);
    Turn3(s2, 0.8f, true);
    co_await Seconds(wait);
    Turn1(s3, 0.0f, false);
    co_await Seconds(wait);
    Turn3(s4, -0.8f, true);
    co_await Seconds(wait);
    Turn1(s5, -1.6f, false);
    co_await Seconds(wait);
    Turn2(s6, -2.4f, true);
}

void Type44::SetIDLE() { FormationMoves(*this).ParkGroup(0, Vector3(-4.0f, 0.0f, 0.0f)); }

void Type44::Turn1(Members enemy, float j, bool a) {
    for (int i = 0; i < static_cast<int>(enemy.size()); ++i) {
        const float fi = static_cast<float>(i);
        if (enemy[i]) Fly(*enemy[i], i, j, a ? 0.8f * fi : 3.2f - 0.8f * fi, a ? 3.2f - 0.8f * fi : 0.8f * fi + 0.8f, a);
    }
}

void Type44::Turn2(Members enemy, float j, bool a) {
    for (int i = 0; i < static_cast<int>(enemy.size()); ++i) {
        const float fi = static_cast<float>(i);
        // Lowering only the first member opens a gap in the column: with a true, the cells are at
        // -0.8, 1.6 and 2.4.
        const float b = i == 0 ? -1.6f : 0.0f;
        if (enemy[i])
            Fly(*enemy[i], i, j, a ? b + 0.8f * fi + 0.8f : b + 4.0f - 0.8f * fi,
                a ? b + 4.0f - 0.8f * fi : b + 0.8f * fi + 1.6f, a);
    }
}

void Type44::Turn3(Members enemy, float j, bool a) {
    for (int i = 0; i < static_cast<int>(enemy.size()); ++i) {
        const float fi = static_cast<float>(i);
        // A smaller gap than in Turn2: with a true, the cells are at -0.8, 0.8, 1.6 and 2.4, with
        // none at 0.
        const float b = i == 0 ? -0.8f : 0.0f;
        if (enemy[i])
            Fly(*enemy[i], i, j, a ? b + 0.8f * fi : b + 3.2f - 0.8f * fi, a ? b + 3.2f - 0.8f * fi : b + 0.8f * fi + 0.8f,
                a);
    }
}

void Type44::Fly(Transform& m, int i, float j, float y, float v, bool a) {
    const Vector3 cell(j * tile, y * tile, 0.0f);
    const Vector3 start(-3.2f * tile, v * tile, 0.0f);
    if (i >= 0 && i < static_cast<int>(idle.size())) idle[i] = start;
    ss = a ? 1 : -1;
    // Half way between the ends, then 2.4 up or down. From (-3.2, 2.4) to (2.4, -0.8) with a true,
    // the arc passes (-0.4, 3.2), before scaling.
    const Vector3 middle = (start + cell) * 0.5f + Vector3(0.0f, static_cast<float>(ss) * 2.4f * tile, 0.0f);
    // The member waits at its start through the delay below, which the path alone might not
    // ensure.
    FormationMoves::Park(m, start);
    const Vector3 path[] = {start, middle, cell};
    FormationMoves::PathSpec spec;
    spec.duration = time_move;
    spec.delay = 0.08f * static_cast<float>(i);
    spec.ease = Ease::Linear;
    FormationMoves::Path(m, path, spec);
}
