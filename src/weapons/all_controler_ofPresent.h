#pragma once

#include "platform/core/Component.h"

// A pickup the ship takes once: bullet level, power-up or weapon change.
class all_controler_ofPresent : public platform::Behaviour<all_controler_ofPresent> {
public:
    bool isDestroy = false;  // already taken

    void OnActivate() override { isDestroy = false; }
    // Marks it taken and hands it back to the pool.
    void Destroy();
};
