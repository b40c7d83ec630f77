/*
 * Takes its candidates at activation and each frame sets only the body's spin towards the nearest
 * one. Linear velocity is never touched here, so the body needs something else to move it.
 */
#include "weapons/Find_kill_fix.h"

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "weapons/HomingSearch.h"

using namespace platform;

void Find_kill_fix::OnCreate() {
    rb = GetComponent<Rigidbody2D>();
    if (const Done_GameController* c = Done_GameController::Current)
        for (int g = 0; g < kGroups; ++g) group[g] = c->groupenemy[g];
}

void Find_kill_fix::OnActivate() { tong = HomingSearch::Fill(enemy, soluong, *reportedCrowd_, "Find_kill_fix"); }

void Find_kill_fix::OnFrame() {
    if (!rb) return;
    if (tong == 0) {
        // The spin must be cleared whenever there is nothing to chase, or the body would go on
        // turning at the last rate set.
        rb->SetAngularVelocity(0.0f);
        return;
    }
    closest = HomingSearch::Nearest(enemy, tong, transform().position(), khoangcach, dai, closest.get());
    const GameObject* target = closest.get();
    // A nearest enemy outside the box is not replaced by a farther one inside it.
    if (!target || !HomingSearch::InChaseBox(target->transform().position())) {
        rb->SetAngularVelocity(0.0f);
        return;
    }
    const Vector3 p = target->transform().position();
    const Vector2 t = HomingSearch::Toward(transform().position(), Vector2(p.x, p.y));
    point2Target = t * -1.0f;
    rb->SetAngularVelocity(kTurnGain * HomingSearch::Turn(HomingSearch::Heading(transform(), gocbay), t));
}
