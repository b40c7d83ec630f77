#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

// The boss-wave entrance: brings the boss (member 0 of group 0) down from above the screen,
// lets it be hit once it has arrived, then sways it left and right without end on the tween
// id "BossMove", which the bosses pause and resume.
class BOSS : public platform::Behaviour<BOSS> {
public:
    static constexpr const char* kSwayId = "BossMove";

    float timerun1 = 0.0f;
    float scalebiendo = 0.0f;
    platform::Ref<platform::GameObject> boss;
    platform::Ref<platform::GameObject> listgroup1;
    float y = 3.2f;
    platform::Tween Boss;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    // The first leg is over: the boss may be hit.
    void Complete();
};
