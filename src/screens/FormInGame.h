#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

// The in-game screen. So far its dim overlay.
class FormInGame : public platform::Behaviour<FormInGame, FormBase> {
public:
    platform::Ref<platform::GameObject> bgrNoColor;
};
