#pragma once

#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "screens/FormBase.h"

namespace platform {
struct SkeletonEvent;
}

// The victory banner: up from the victory until the ship has flown off. Its entrance
// animation bursts the particles at its first event and loops the idle from its second.
class ShowVictoryStep1 : public platform::Behaviour<ShowVictoryStep1, FormBase> {
public:
    platform::Ref<platform::GameObject> Partical;
    std::array<std::string, 2> event1;
    std::array<std::string, 2> idle;
    platform::Ref<platform::SkeletonGraphic> skeletonGraphic;

    void OnActivate() override;
    void OnDeactivate() override;
    void HandleEvent(const std::string& name);
};
