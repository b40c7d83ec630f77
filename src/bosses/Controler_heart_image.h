#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
}

class Done_DestroyByContact;

// The health bar of a boss or a large enemy; its holder is the bar's grandparent.
class Controler_heart_image : public platform::Behaviour<Controler_heart_image> {
public:
    platform::Ref<platform::Image> myimage;
    platform::Ref<Done_DestroyByContact> done;
    float originalHealth = 0.0f;
    float currentHealth = 0.0f;
    // The fill shown, 0..1.
    float fillAmount = 1.0f;

    void OnCreate() override;

    void Set(float health);
    void SetHealthOnCollision(float health);
    // The bar's grandparent, or none.
    platform::GameObject* Holder() const;

private:
    void TakeImage();
    void Fill(float amount);
};
