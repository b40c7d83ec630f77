#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Done_DestroyByContact;

// The health bar of a boss or a large enemy; its holder is the bar's grandparent.
class Controler_heart_image : public platform::Behaviour<Controler_heart_image> {
public:
    platform::Ref<Done_DestroyByContact> done;
    float fillAmount = 1.0f;

    void Set(float health);
    void SetHealthOnCollision(float health);
    // The bar's grandparent, or none.
    platform::GameObject* Holder() const;
};
