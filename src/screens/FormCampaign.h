#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

// The campaign screen. So far the dimming shown while a chosen level opens.
class FormCampaign : public platform::Behaviour<FormCampaign, FormBase> {
public:
    platform::Ref<platform::GameObject> darkChoiceLevel;
};
