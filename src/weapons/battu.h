#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
}

class Done_GameController;
class all_controler_ofPresent;

// The pickup collector: keeps to the ship and takes what it touches by the ship's own rules,
// so coins and items are still collected while the shield has the ship's colliders off.
class battu : public platform::Behaviour<battu> {
public:
    platform::Ref<Done_GameController> gameController;
    platform::Ref<platform::GameObject> player;
    bool istrue = false;
    platform::Ref<all_controler_ofPresent> control_present;
    platform::Ref<platform::AudioSource> eat;
    platform::Ref<platform::AudioSource> Gem;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnTriggerEnter(platform::Collider2D& other) override;

    // A coin or life counts only while it is still out of the pool: the ship and the collector
    // may both touch it in one step, and a second recycle would destroy the pooled copy.
    static bool StillOut(const platform::GameObject& pickup);

private:
    void FollowShip();
    // Uses an item's guard; false when it was already used.
    bool Take(platform::GameObject& pickup);
};
