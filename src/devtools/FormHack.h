#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

// The hidden developer panel. So far its wave-clear button and its information text.
class FormHack : public platform::Behaviour<FormHack> {
public:
    platform::Ref<platform::GameObject> btnhack;
    platform::Ref<platform::Text> txtInfo;

    // Shows the controller's rate level.
    void UpdateTextHack();
};
