#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

// The layer shown during a battle; its being active tells the other screens a battle is on.
class FormInGame : public platform::Behaviour<FormInGame, FormBase> {
public:
    platform::Ref<platform::GameObject> bgrNoColor;
};
