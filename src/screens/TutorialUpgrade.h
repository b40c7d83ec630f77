#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

// The pointer the defeat screens show over their upgrade button.
class TutorialUpgrade : public platform::Behaviour<TutorialUpgrade> {
public:
    static constexpr float kSettleSeconds = 0.1f;

    platform::Ref<platform::Transform> BTN_Campaign;
    platform::Ref<platform::Transform> BTN_Boss;
    platform::Ref<platform::Transform> BTN_Result;
    platform::Ref<platform::GameObject> myBtnUpgrade;
    // 1 the boss defeat screen, 2 the result screen, anything else the campaign one.
    int TypeOfBtn = 0;

    void OnActivate() override { StartRoutine(TR()); }

private:
    platform::Routine TR();
};
