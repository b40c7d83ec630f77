#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include "platform/render/Sprite.h"

namespace platform {
class Rigidbody2D;
class SpriteRenderer;
}

// A drumstick coin: one of three pictures, worth one to three coins. It pops out of the
// enemy with a push, falls under its body's gravity and goes back to the pool at the
// "XoaDuiGa" remover below the screen.
class AddForce : public platform::Behaviour<AddForce> {
public:
    platform::Ref<platform::Rigidbody2D> myRigibody;
    float heso = 1000.0f;  // strength of the push
    int sotien = 1;
    platform::Ref<platform::SpriteRenderer> myImage;
    // The look of each value.
    std::array<platform::Sprite, 3> ga;
    float heSoManHinh = 1.0f;
    float ratio = 0.66f;

    void OnCreate() override;
    void OnActivate() override;
    void OnCollisionEnter(const platform::Collision2D& collision) override;

    // Kind 0, 1 or 2; anything else is logged and read as 0.
    void SetAnh(int thutu);
    // The activation push again.
    void Add();
};
