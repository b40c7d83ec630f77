/*
 * Adds up frame time and, about every three seconds, looks the members up afresh and starts a new
 * move for each.
 */
#include "enemies/TypeBoss1.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "enemies/FormationMoves.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

using namespace platform;

void TypeBoss1::OnCreate() {
    tile = Done_GameController::heSoTiLeManHinh;
    if (Done_GameController* c = Done_GameController::Current) group1 = c->groupenemy[0];
}

void TypeBoss1::OnDeactivate() { Begin = false; }

void TypeBoss1::OnFrame() {
    if (!Begin) return;
    count += Time::deltaTime();
    if (count < 3.0f) return;
    // Set to zero, not reduced by three, so time past the mark is dropped: after a step at 3.02
    // the next waits a full three seconds.
    count = 0.0f;
    MoveStep();
}

void TypeBoss1::MoveStep() {
    const Transform* parent = transform().parent();
    // The child count is tested before GetChild(1), so a parent with a single child ends the step
    // here.
    if (!parent || parent->childCount() < 2 || !parent->GetChild(1)->gameObject().GetComponent<EnemyLevel1_2>()) return;
    // Thirty slots; members past them are left alone.
    g = group1 ? std::min(group1->transform().childCount(), kSlots) : 0;
    // Slots from g on are emptied, so a group that shrank leaves no old members behind.
    for (int i = 0; i < kSlots; ++i) hazards[i] = i < g ? group1->transform().GetChild(i) : nullptr;
    for (int i = 0; i < g; ++i) {
        const float x = Random::Range(-2.5f, 2.5f) * tile * tile;
        const int n = Random::Range(-1, 4);
        FormationMoves::Move(*hazards[i], Vector3(x, tile * static_cast<float>(n), 0.0f),
                             {timesstart, 0.0f, {}, FormationMoves::Space::World})
            .OnStart(&TypeBoss1::Fire);
    }
}
