/*
 * Drives a health bar's image from the health of the object it belongs to: Set refills it, and
 * SetHealthOnCollision shows the share left.
 */
#include "bosses/Controler_heart_image.h"

#include <algorithm>

#include "battle/Done_DestroyByContact.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

using namespace platform;

void Controler_heart_image::OnCreate() { TakeImage(); }

void Controler_heart_image::TakeImage() {
    if (!myimage) myimage = GetComponent<Image>();
}

void Controler_heart_image::Fill(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
    if (myimage) myimage->fillAmount = fillAmount;
}

// The value passed in is ignored: the bar goes to full whatever the health is.
void Controler_heart_image::Set(float /*health*/) {
    TakeImage();
    if (done && done->shieldInstant) done->shieldInstant->SetActive(false);
    Fill(1.0f);
}

void Controler_heart_image::SetHealthOnCollision(float health) {
    TakeImage();
    if (!done) return;
    originalHealth = done->OriginalHealth;
    currentHealth = health;
    // Avoids dividing by zero; the bar keeps its fill, though both health fields are already
    // updated.
    if (done->OriginalHealth == 0.0f) return;
    // Health 30 of 120 fills 0.25; Fill clamps anything outside 0..1.
    Fill(health / done->OriginalHealth);
}

GameObject* Controler_heart_image::Holder() const {
    Transform* parent = transform().parent();
    Transform* grand = parent ? parent->parent() : nullptr;
    return grand ? &grand->gameObject() : nullptr;
}
