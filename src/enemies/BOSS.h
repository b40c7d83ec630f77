#pragma once

#include "platform/core/Component.h"

// The boss entrance. So far the settings the level builders give it.
class BOSS : public platform::Behaviour<BOSS> {
public:
    float timerun1 = 0.0f;
    float scalebiendo = 0.0f;
    float y = 0.0f;
};
