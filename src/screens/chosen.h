/*
 * Switches a second object on and off in step with this component's own activation, doing nothing
 * when no companion is set.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Shows a companion object together with its own.
class chosen : public platform::Behaviour<chosen> {
public:
    platform::Ref<platform::GameObject> another_player;

    void OnActivate() override {
        if (another_player) another_player->SetActive(true);
    }
    void OnDeactivate() override {
        if (another_player) another_player->SetActive(false);
    }
};
