#pragma once

#include "platform/core/Component.h"

// The VIP banner effects. So far which banner plays (-1: all at rest).
class SystemEffectVip : public platform::Behaviour<SystemEffectVip> {
public:
    int playing = -1;

    void IDLE_ALL();
    void ShowEffectVip(int type);
};
