/*
 * Glides one group from a stack at the left into a fixed figure, column by column. Activation sets
 * the move time from the spawner's TIME and lets nhom3 check the head count, park everyone and
 * start the moves. A wrong head count stops only the moves; the hand-over call still follows.
 */
#include "enemies/Type39.h"

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"

using namespace platform;

Vector3 Type39::Cell(int j) {
    // Four members leave their row for a sixth one at the bottom.
    switch (j) {
        case 17: return Vector3(-0.7f, -0.3f, 0.0f);
        case 28: return Vector3(1.4f, -0.3f, 0.0f);
        case 31: return Vector3(0.7f, -0.3f, 0.0f);
        case 34: return Vector3(-1.4f, -0.3f, 0.0f);
        // Seven to a row, from right to left: j = 10 gives 10 % 7 = 3 and 10 / 7 = 1, so (0, 2.5).
        // The sixth row's -0.3 continues the same spacing, 3.2 - 5·0.7.
        default: return Vector3(0.7f * static_cast<float>(3 - j % 7), 3.2f - 0.7f * static_cast<float>(j / 7), 0.0f);
    }
}

void Type39::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group1[0] = c->groupenemy[0];
    LV1_W1_ALL::OnCreate();
}

void Type39::OnActivate() {
    Transform* parent = transform().parent();
    // With more than three children under the parent, this activation neither moves nor hands
    // over; having no parent does not stop it.
    if (parent && parent->childCount() > 3) return;
    FormationMoves moves(*this);
    EnemyLevel1_2* spawner = moves.Spawner();
    if (!spawner) return;
    TIME = spawner->TIME;
    timespace = TIME + 4.0f;
    nhom3();
    moves.HandOver(FormationMoves::Policy::FireKindZero, kSettle);
}

void Type39::nhom3() {
    FormationMoves moves(*this);
    sl = moves.count(0);
    if (sl != kMembers) return;
    for (int i = 0; i < kMembers; ++i) {
        hazards[i] = moves.member(0, i);
        // Member 0 waits relative to its group, the others in world space.
        if (i == 0) FormationMoves::Park(*hazards[i], Vector3(-4.2f, 0.0f, 0.0f) * tile, FormationMoves::Space::Group);
        else FormationMoves::Park(*hazards[i], Vector3(-4.2f, 0.6f * static_cast<float>(i / 7), 0.0f) * tile);
    }
    // The delay depends on the column alone, so the five members with the same j % 7 leave
    // together, those bound for the right edge first. The last start at 0.6 s and, with TIME 0,
    // arrive at 4.6 s.
    for (int j = 0; j < kMembers; ++j)
        FormationMoves::Move(*hazards[j], Cell(j) * tile,
                             {timespace, 0.1f * static_cast<float>(j % 7), Ease::InOutCubic});
}
