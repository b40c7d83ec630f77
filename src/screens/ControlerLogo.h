#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
class SkeletonGraphic;
}  // namespace platform

// The logo's animation: each named moment of it plays the sound of the same place.
class ControlerLogo : public platform::Behaviour<ControlerLogo> {
public:
    static constexpr int kSlots = 15;

    std::vector<std::string> event1;  // the animation's event names, one per sound
    std::vector<std::string> idle;    // the second one is played
    platform::Ref<platform::SkeletonGraphic> skeletonGraphic;
    std::vector<platform::Ref<platform::AudioSource>> sound;

    ControlerLogo() : sound(kSlots) {}

    void OnActivate() override;
    void HandleEvent(const std::string& name);
};
