/*
 * Each activation puts the gem back at a fixed point and starts the chase, which OnFrame continues
 * until a trigger contact hides the gem.
 */
#include "battle/MoveGem.h"

#include "battle/Done_GameController.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

using namespace platform;

void MoveGem::OnActivate() {
    transform().SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    isRun = true;
}

void MoveGem::OnFrame() {
    Done_GameController* c = Done_GameController::Current;
    if (!isRun || !c || !c->player) return;
    const Vector3 here = transform().position();
    const Vector3 there = c->player->transform().position();
    const Vector3 gap = there - here;
    const float d = gap.magnitude();
    const float reach = speed * Time::deltaTime();
    // Landing on the ship when it is within reach prevents overshoot and also avoids dividing by a
    // zero distance.
    transform().SetPosition(d <= reach ? there : here + gap * (reach / d));
}

void MoveGem::OnTriggerEnter(Collider2D& other) {
    // Both tags are accepted as the ship.
    if (!other.gameObject().CompareTag("Player") && !other.gameObject().CompareTag("battu")) return;
    isRun = false;
    gameObject().SetActive(false);
    if (Done_GameController* c = Done_GameController::Current) c->PlaySound(c->coins);
}
