/*
 * Builds a 7 x 5 enemy grid for a wave. Creation caches the screen factor and group 0; activation
 * sets timespace from the spawner's TIME and only then calls nhom3, which uses it as the duration
 * of each slide. A count other than 35 ends nhom3 with nobody moved, yet HandOver is still called
 * afterwards.
 */
#include "enemies/Type11.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

// The grid fills from the right and the top: member 0 gets (2.1, 2.24), member 6 (-2.1, 2.24) and
// member 34 (-2.1, -0.56).
Vector3 Type11::Cell(int j) {
    return Vector3(0.7f * static_cast<float>(3 - j % 7), 0.7f * (3.2f - static_cast<float>(j / 7)), 0.0f);
}

void Type11::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group1 = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type11::OnActivate() {
    // Inside a container of more than three children the kind stays idle.
    Transform* parent = transform().parent();
    if (parent && parent->childCount() > 3) return;
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    timespace = TIME + 4.0f;
    nhom3();
    moves.HandOver(FormationMoves::Policy::FireKindZero, kSettle);
}

void Type11::nhom3() {
    FormationMoves moves(*this);
    sl = moves.count(0);
    if (sl != kMembers) return;
    for (int i = 0; i < kMembers; ++i) {
        hazards[i] = moves.member(0, i);
        // Member 0 waits relative to its group, the others in world space.
        if (i == 0) FormationMoves::Park(*hazards[i], Vector3(-4.2f, 0.0f, 0.0f) * tile, FormationMoves::Space::Group);
        else FormationMoves::Park(*hazards[i], Vector3(-4.2f, 0.6f * static_cast<float>(i / 7), 0.0f) * tile);
    }
    for (int j = 0; j < kMembers; ++j)
        FormationMoves::Move(*hazards[j], Cell(j) * tile,
                             {timespace, 0.1f * static_cast<float>(j % 7), Ease::InOutCubic});
}
