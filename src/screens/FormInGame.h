#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

// The in-battle screen, opened when a level starts. So far its dim overlay.
class FormInGame : public platform::Behaviour<FormInGame, FormBase> {
public:
    platform::Ref<platform::GameObject> bgrNoColor;
};
