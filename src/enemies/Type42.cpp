/*
 * Four groups enter in overlapping stages, timed by three routines. OnActivate mirrors the data
 * for group 1, collects and parks the members, and starts Instiate_Enemy, which launches groups 0
 * and 1 and then gives groups 2 and 3 a routine each, running side by side. Where two moves of one
 * member run at once, MoveOver settles which of them has the last word.
 */
#include "enemies/Type42.h"

#include <cstdlib>

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"

using namespace platform;

const std::array<Vector3, 7> Type42::line1 = {{{-2.8f, 7, 0},
                                               {-2.1f, 0.7f, 0},
                                               {0, -0.7f, 0},
                                               {2.1f, 0.7f, 0},
                                               {2.1f, 2.1f, 0},
                                               {1.4f, 2.5f, 0},
                                               {-0.7f, 1.4f, 0}}};
const std::array<Vector3, 6> Type42::viri1 = {
    {{-2.1f, 2.1f, 0}, {-1.4f, 2.1f, 0}, {-2.1f, 1.4f, 0}, {-1.4f, 1.4f, 0}, {-2.1f, 0.7f, 0}, {-1.4f, 0.7f, 0}}};
const std::array<Vector3, 11> Type42::vitri3 = {{{0, 2.1f, 0},
                                                 {-0.7f, 1.4f, 0},
                                                 {0, 1.4f, 0},
                                                 {0.7f, 1.4f, 0},
                                                 {0, 0.7f, 0},
                                                 {-0.7f, 0, 0},
                                                 {0, 0, 0},
                                                 {0.7f, 0, 0},
                                                 {-0.7f, -0.7f, 0},
                                                 {0, -0.7f, 0},
                                                 {0.7f, -0.7f, 0}}};

// A move begun while an earlier move of the same member still runs: the later one writes last
// and, once done, ends the earlier one and leaves the member in its cell. What the end needs is
// kept here, so that the callback holds only the kind and the slot, without the heap.
void Type42::MoveOver(size_t slot, Transform& m, Tween earlier, const Vector3& cell, float seconds, float delay) {
    Tween into = FormationMoves::Move(m, cell, {seconds, delay, {}, FormationMoves::Space::World});
    // Stored before the callback that reads it by slot. A second call for the same slot would
    // replace what the first one's callback still needs, so a slot serves one pending move at a
    // time.
    overs_[slot] = Over{earlier, &m, cell};
    // In MoveGroup4, slot 1 drops from 0 to 1 second and slides from 0.15 to 1.15, so for 0.85
    // seconds both moves write its position. Parking at the end makes the cell exact whatever the
    // drop wrote.
    into.OnComplete(*this, [this, slot] {
        Over& o = overs_[slot];
        o.earlier.Kill();
        if (o.who) FormationMoves::Park(*o.who, o.cell);
    });
}

void Type42::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int g = 0; g < 4; ++g) listgroup1[g] = c->groupenemy[g];
    LV1_W1_ALL::OnCreate();
}

void Type42::OnActivate() {
    FormationMoves moves(*this);
    if (!moves.Spawner()) return;
    // Group 1 uses group 0's path and cells with x negated. Both must be filled before the routine
    // parks at line2[0] and scales line2.
    for (size_t i = 0; i < line1.size(); ++i) line2[i] = Vector3(-line1[i].x, line1[i].y, 0.0f);
    for (size_t i = 0; i < viri1.size(); ++i) vitri2[i] = Vector3(-viri1[i].x, viri1[i].y, 0.0f);
    auto collect = [&moves](auto& into, int g) {
        for (size_t k = 0; k < into.size(); ++k) into[k] = moves.member(g, static_cast<int>(k));
    };
    // The arrays count from one and the groups from zero: enemyGroup1 holds group 0. An array's
    // size decides how many members of its group fly.
    collect(enemyGroup1, 0);
    collect(enemyGroup2, 1);
    collect(enemyGroup3, 2);
    collect(enemyGroup4, 3);
    Set_IDLE();
    StartRoutine(Instiate_Enemy());
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type42::Set_IDLE() {
    FormationMoves moves(*this);
    for (int g = 0; g < 4; ++g) moves.ParkGroup(g, Vector3(7.0f, 7.0f, 7.0f));
}

Routine Type42::Instiate_Enemy() {
    co_await Seconds(0.2f);
    IdleGroup1();
    MoveGroup1_Step1();
    MoveGroup1_Step2();
    // Both count from here, so group 2 falls about 2.2 seconds after activation and group 3 drops
    // at about 6.2, while the last of the side blocks is settling (0.2 + 5 + 0.75 + 0.3 = 6.25).
    StartRoutine(MoveGroup3());
    StartRoutine(MoveGroup4());
}

void Type42::IdleGroup1() {
    for (size_t k = 0; k < enemyGroup1.size(); ++k) {
        if (enemyGroup1[k]) FormationMoves::Park(*enemyGroup1[k], line1[0] * tile);
        if (enemyGroup2[k]) FormationMoves::Park(*enemyGroup2[k], line2[0] * tile);
    }
}

void Type42::MoveGroup1_Step1() {
    // On the stack, as the flights copy them.
    std::array<Vector3, line1.size()> left;
    std::array<Vector3, line1.size()> right;  // line2 is as long
    FormationMoves::ScaledInto(line1, tile, false, left);
    FormationMoves::ScaledInto(line2, tile, false, right);
    TimeRun = 5;
    FormationMoves::PathSpec spec;
    spec.duration = static_cast<float>(TimeRun);
    spec.resolution = 1;
    spec.ease = Ease::Linear;
    for (size_t k = 0; k < enemyGroup1.size(); ++k) {
        spec.delay = 0.15f * static_cast<float>(k);
        if (enemyGroup1[k]) FormationMoves::Path(*enemyGroup1[k], left, spec);
        if (enemyGroup2[k]) FormationMoves::Path(*enemyGroup2[k], right, spec);
    }
}

void Type42::MoveGroup1_Step2() {
    // Into the blocks the moment the paths end.
    for (size_t k = 0; k < enemyGroup1.size(); ++k) {
        // The delay is the path's own delay plus its length, so this must follow Step1, which sets
        // TimeRun: member 5 leaves at 0.75 and turns to its cell at 5.75.
        const FormationMoves::MoveSpec spec{0.3f, static_cast<float>(TimeRun) + 0.15f * static_cast<float>(k), {},
                                            FormationMoves::Space::World};
        if (enemyGroup1[k]) FormationMoves::Move(*enemyGroup1[k], viri1[k], spec);
        if (enemyGroup2[k]) FormationMoves::Move(*enemyGroup2[k], vitri2[k], spec);
    }
}

Routine Type42::MoveGroup3() {
    co_await Seconds(2.0f);
    for (const auto& m : enemyGroup3)
        if (m) {
            FormationMoves::Park(*m, Vector3(0.0f, 7.0f, 0.0f));
            FormationMoves::Move(*m, Vector3(), {1.0f, 0.0f, {}, FormationMoves::Space::World});
        }
    // The burst moves carry a delay of 1, the length of the fall, so member 0 starts outwards just
    // as it reaches the centre, and member 10 about a second later.
    for (size_t k = 0; k < enemyGroup3.size(); ++k) {
        if (enemyGroup3[k])
            FormationMoves::Move(*enemyGroup3[k], vitri3[k], {1.0f, 1.0f, {}, FormationMoves::Space::World});
        co_await Seconds(0.1f);
    }
}

Routine Type42::MoveGroup4() {
    co_await Seconds(6.0f);
    std::array<Tween, 5> drops;
    for (size_t k = 0; k < enemyGroup4.size(); ++k)
        if (enemyGroup4[k]) {
            FormationMoves::Park(*enemyGroup4[k], Vector3(0.0f, 6.0f, 0.0f));
            drops[k] = FormationMoves::Move(*enemyGroup4[k], Vector3(0.0f, 2.8f * tile, 0.0f),
                                            {1.0f, 0.0f, {}, FormationMoves::Space::World});
        }
    // The row opens from the middle while the drops still run.
    for (size_t j = 0; j < enemyGroup4.size(); ++j)
        if (enemyGroup4[j]) {
            // Cells run from -1.4 to 1.4 times tile in steps of 0.7. The delay grows with the
            // distance from the middle: j = 2 goes at once, 1 and 3 after 0.15, 0 and 4 after 0.3.
            const Vector3 cell((0.7f * static_cast<float>(j) - 1.4f) * tile, 2.8f * tile, 0.0f);
            MoveOver(j, *enemyGroup4[j], drops[j], cell, 1.0f, static_cast<float>(std::abs(static_cast<int>(j) - 2)) * 0.15f);
        }
}
