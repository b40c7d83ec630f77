#include "bosses/Controler_heart_image.h"

#include "battle/Done_DestroyByContact.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace platform;

void Controler_heart_image::Set(float /*health*/) {
    fillAmount = 1.0f;
    if (done && done->shieldInstant) done->shieldInstant->SetActive(false);
}

void Controler_heart_image::SetHealthOnCollision(float health) {
    if (!done || done->OriginalHealth == 0.0f) return;
    fillAmount = health / done->OriginalHealth;
}

GameObject* Controler_heart_image::Holder() const {
    Transform* parent = transform().parent();
    Transform* grand = parent ? parent->parent() : nullptr;
    return grand ? &grand->gameObject() : nullptr;
}
