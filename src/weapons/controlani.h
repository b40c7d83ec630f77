#pragma once

#include "platform/core/Component.h"

// Lets an animation event stop its object's frame animation, and take a finished effect back.
class controlani : public platform::Behaviour<controlani> {
public:
    bool ishieuung = false;

    void StopAni();
};
