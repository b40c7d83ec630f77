#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {
class AudioSource;
}

// The beam's tip: casts straight up from the fighter each frame, sits on the first thing hit
// and burns that enemy's health by the damage per second.
class LightningDame : public platform::Behaviour<LightningDame> {
public:
    static constexpr float kReach = 10.0f;
    static constexpr float kTipLift = 0.25f;

    platform::Ref<platform::GameObject> bot;  // where the beam leaves the fighter
    float lightdame = 0.0f;                   // damage per second
    uint32_t colliderMask = 0;
    bool vacham = false;
    platform::RaycastHit2D hit;
    platform::Ref<platform::GameObject> Enemy;
    bool isDame = false;
    platform::Ref<platform::AudioSource> sound;
    platform::Ref<platform::GameObject> Light;
    platform::Vector3 bot_vt{0.0f, 1.0f, 0.0f};

    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    // The hit glow of a beamed enemy: child 0 of its child 0; null without one.
    static platform::GameObject* Glow(platform::GameObject& target);

private:
    void HideGlow();
};
