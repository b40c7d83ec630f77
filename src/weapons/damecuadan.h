#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class TrailRenderer;
}

// Takes a bullet back when it reaches the screen-edge remover, once per flight.
class damecuadan : public platform::Behaviour<damecuadan> {
public:
    platform::Ref<platform::TrailRenderer> thistrai;
    bool isDestroy = false;

    void OnCreate() override;
    void OnActivate() override { isDestroy = false; }
    void OnTriggerEnter(platform::Collider2D& other) override;
};
