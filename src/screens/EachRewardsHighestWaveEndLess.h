#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

// One wave milestone row of the endless screen.
struct EachRewardsHighestWaveEndLess {
    platform::Ref<platform::GameObject> BTN;       // the claim button
    platform::Ref<platform::GameObject> PanelNew;
    platform::Ref<platform::GameObject> V;         // the claimed tick
    platform::Ref<platform::Image> arrow;
    platform::Ref<platform::GameObject> Green;     // the highlight
};
