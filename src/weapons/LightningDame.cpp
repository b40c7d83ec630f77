/*
 * Casts a line upward each frame, moves this object to the point hit or to the top of the reach,
 * and drains the health of a burnable target. Enemy and isDame together remember whose glow is
 * lit. Losing the target, moving to another one and deactivation all go through HideGlow, so one
 * glow at most is tracked at a time.
 */
#include "weapons/LightningDame.h"

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

using namespace platform;

GameObject* LightningDame::Glow(GameObject& target) {
    Transform& t = target.transform();
    if (t.childCount() == 0) return nullptr;
    Transform& first = *t.GetChild(0);
    return first.childCount() > 0 ? &first.GetChild(0)->gameObject() : nullptr;
}

void LightningDame::OnActivate() {
    if (sound) sound->Play();
    if (Light) Light->SetActive(true);
}

void LightningDame::OnDeactivate() {
    if (sound) sound->Stop();
    if (Light) Light->SetActive(false);
    // No glow outlasts the beam.
    HideGlow();
}

void LightningDame::HideGlow() {
    // isDame is set only after a glow was lit, so a target that was merely touched is left alone.
    if (!Enemy || !isDame) return;
    isDame = false;
    if (GameObject* glow = Glow(*Enemy)) glow->SetActive(false);
}

void LightningDame::OnFrame() {
    const Vector3 from = bot ? bot->transform().position() : transform().position();
    const RaycastHit2D found =
        Physics2D::Linecast(Vector2(from.x, from.y), Vector2(from.x, from.y + kReach), colliderMask);
    vacham = static_cast<bool>(found);
    if (!vacham) {
        HideGlow();
        transform().SetPosition(Vector3(from.x, kReach + kTipLift, 0.0f));
        return;
    }
    hit = found;
    transform().SetPosition(Vector3(found.point.x, found.point.y + kTipLift, 0.0f));
    GameObject& target = found.collider->gameObject();
    // Moving on to another target leaves no glow behind on the last one.
    if (Enemy.get() != &target) HideGlow();
    // Replaced only after HideGlow has run, because that call finds the old glow through Enemy.
    Enemy = &target;

    // The tip rests on whatever was hit, but burning needs this object tagged "dan" and a target
    // not tagged "dandich".
    if (target.CompareTag("dandich") || !gameObject().CompareTag("dan")) return;
    Done_GameController* c = Done_GameController::Current;
    if (!c || !c->player || !c->player->activeInHierarchy()) return;
    GameObject* glow = Glow(target);
    auto* health = target.GetComponent<Done_DestroyByContact>();
    // Without both a glow child and a health component the target is neither lit nor burned.
    if (!glow || !health) return;
    glow->SetActive(true);
    // Straight into the health: the setter's log line would come every frame.
    health->currentHealth -= Time::deltaTime() * lightdame;
    // Passes 0 because this frame's share is already subtracted: 50 per second over a 0.02 s frame
    // takes 1.
    health->Vacham(0.0f);
    isDame = true;
}
