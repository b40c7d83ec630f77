#pragma once

#include "platform/core/Component.h"

// A gem that flies to the ship and vanishes with the coin sound.
class MoveGem : public platform::Behaviour<MoveGem> {
public:
    bool isRun = false;
    float speed = 1.0f;

    void OnActivate() override;
    void OnFrame() override;
    void OnTriggerEnter(platform::Collider2D& other) override;
};
