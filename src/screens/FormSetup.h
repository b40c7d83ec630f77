#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

class PlayerControll;

// The settings screen: touch or drag steering (and the sound switches beside it).
class FormSetup : public platform::Behaviour<FormSetup, FormBase> {
public:
    platform::Ref<platform::GameObject> touch;
    platform::Ref<platform::GameObject> drag;
    platform::Ref<PlayerControll> player;

    // The two steering buttons: true for touch steering.
    void SetMove(bool a);
    // Applies the stored "isTouch".
    void ControlSetUp();
};
