/*
 * Two groups fly in at once, member after member, each member along its group's path and then into
 * a cell of its own. OnActivate gathers the members, parks them, sets the flight time and only
 * then launches, since the launch reads both the members and the time. No routine is involved: all
 * the staggering lies in delays fixed when the flights are set up.
 */
#include "enemies/Type41.h"

#include "battle/Done_GameController.h"
#include "enemies/FormationMoves.h"

using namespace platform;

const std::array<Vector3, 5> Type41::line1 = {
    {{-0.8f, 8.4f, 0.0f}, {-2.8f, 1.6f, 0.0f}, {0.0f, -0.8f, 0.0f}, {2.8f, 1.6f, 0.0f}, {0.0f, 4.0f, 0.0f}}};
// Together with viri2 this makes rows of 1, 3, 5, 7, 7, 5 and 2 cells from top to bottom. These
// twelve all lie left of the centre; viri2 holds the centre and the right, and no cell occurs
// twice.
const std::array<Vector3, Type41::kFirst> Type41::viri1 = {{
    {-0.8f, 3.2f, 0.0f}, {-1.6f, 2.4f, 0.0f}, {-0.8f, 2.4f, 0.0f}, {-2.4f, 1.6f, 0.0f}, {-1.6f, 1.6f, 0.0f},
    {-0.8f, 1.6f, 0.0f}, {-2.4f, 0.8f, 0.0f}, {-1.6f, 0.8f, 0.0f}, {-0.8f, 0.8f, 0.0f}, {-1.6f, 0.0f, 0.0f},
    {-0.8f, 0.0f, 0.0f}, {-0.8f, -0.8f, 0.0f},
}};
const std::array<Vector3, 6> Type41::line2 = {{{4.0f, -1.8f, 0.0f}, {0.0f, 3.0f, 0.0f}, {-1.4f, 1.6f, 0.0f},
                                               {0.0f, 0.2f, 0.0f}, {1.4f, 1.6f, 0.0f}, {1.6f, 3.2f, 0.0f}}};
const std::array<Vector3, Type41::kSecond> Type41::viri2 = {{
    {0.0f, 4.0f, 0.0f}, {0.0f, 3.2f, 0.0f}, {0.8f, 3.2f, 0.0f}, {0.0f, 2.4f, 0.0f}, {0.8f, 2.4f, 0.0f},
    {1.6f, 2.4f, 0.0f}, {0.0f, 1.6f, 0.0f}, {0.8f, 1.6f, 0.0f}, {1.6f, 1.6f, 0.0f}, {2.4f, 1.6f, 0.0f},
    {0.0f, 0.8f, 0.0f}, {0.8f, 0.8f, 0.0f}, {1.6f, 0.8f, 0.0f}, {2.4f, 0.8f, 0.0f}, {0.0f, 0.0f, 0.0f},
    {0.8f, 0.0f, 0.0f}, {1.6f, 0.0f, 0.0f}, {0.8f, -0.8f, 0.0f},
}};

namespace {

// The path, then the cell the moment the path ends.
void Fly(Transform& m, std::span<const Vector3> path, PathType curve, float seconds, float delay, const Vector3& cell) {
    FormationMoves::PathSpec spec;
    spec.duration = seconds;
    spec.curve = curve;
    spec.resolution = 1;
    spec.ease = Ease::Linear;
    spec.delay = delay;
    // The settling move is due at delay + seconds. Member 17 of the second group leaves at 2.55,
    // ends its path at 7.55 and is in its cell 0.3 later, within the 10 of kSettle.
    FormationMoves::PathThenCell(m, path, spec, cell, delay + seconds, 0.3f);
}

}  // namespace

void Type41::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current)
        for (int i = 0; i < 2; ++i) listgroup1[i] = c->groupenemy[i];
    LV1_W1_ALL::OnCreate();
}

void Type41::OnActivate() {
    FormationMoves moves(*this);
    if (!moves.Spawner()) return;
    // A slot without a member is null here. Parking and launching both test for that, so a group
    // that is not full just leaves its last cells empty.
    for (int k = 0; k < kFirst; ++k) enemyGroup1[k] = moves.member(0, k);
    for (int k = 0; k < kSecond; ++k) enemyGroup2[k] = moves.member(1, k);
    IdleGroup1();
    MoveGroup1_Step1();
    MoveGroup1_Step2();
    IdleGroup2();
    MoveGroup2_Step1();
    MoveGroup2_Step2();
    moves.HandOver(FormationMoves::Policy::Always, kSettle);
}

void Type41::IdleGroup1() {
    for (auto& m : enemyGroup1)
        if (m) FormationMoves::Park(*m, line1[0] * tile);
}

void Type41::MoveGroup1_Step1() { TimeRun = 5; }

void Type41::MoveGroup1_Step2() {
    // The path and the settling move are started together: the move takes over as the path ends.
    for (int k = 0; k < kFirst; ++k)
        if (enemyGroup1[k])
            Fly(*enemyGroup1[k], line1, PathType::Linear, static_cast<float>(TimeRun), 0.15f * static_cast<float>(k),
                viri1[k] * tile);
}

void Type41::IdleGroup2() {
    for (auto& m : enemyGroup2)
        if (m) FormationMoves::Park(*m, line2[0] * tile);
}

void Type41::MoveGroup2_Step1() { TimeRun2 = 5; }

void Type41::MoveGroup2_Step2() {
    for (int k = 0; k < kSecond; ++k)
        if (enemyGroup2[k])
            Fly(*enemyGroup2[k], line2, PathType::CatmullRom, static_cast<float>(TimeRun2),
                0.15f * static_cast<float>(k), viri2[k] * tile);
}
