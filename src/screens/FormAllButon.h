#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

// The end-button bar; its buttons are shown one by one by the result sequences.
class FormAllButon : public platform::Behaviour<FormAllButon, FormBase> {
public:
    platform::Ref<platform::GameObject> HomeBtn;
    platform::Ref<platform::GameObject> Replay;
    platform::Ref<platform::GameObject> nextLevelCampaign;
    platform::Ref<platform::GameObject> NextLevelBoss;
    platform::Ref<platform::GameObject> btnUpgrade;

    // Hides all five buttons and the bar.
    void Close() override;
};
