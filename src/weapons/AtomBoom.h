#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"

// The screen-clearing bomb: flies to the centre of the screen, then hurts the enemies, ends
// the enemy bullets and removes the pattern bullets around it, and is gone.
class AtomBoom : public platform::Behaviour<AtomBoom> {
public:
    static constexpr float kFlightSeconds = 2.0f;
    static constexpr float kRadius = 5.0f;
    static constexpr float kEffectScale = 3.0f;

    platform::Ref<platform::GameObject> hieuungvacham;  // the blast effect
    uint32_t colliderMask = 0;                          // enemies
    uint32_t dandich = 0;                               // enemy bullets
    uint32_t PatternBullet = 0;                         // the pattern library's bullets
    float damemage = 250.0f;
    platform::Tween mytween;
    float sucmanh = 0.0f;   // camera-shake amount
    float thoigian = 0.0f;  // camera-shake duration

    void OnActivate() override;

    // The blast at the bomb's place.
    void Overlapthis();

private:
    platform::Routine Fly();
};
