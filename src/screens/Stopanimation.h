#pragma once

#include "platform/core/Component.h"

// Freezes its object's frame animation where it stands (an animation's end calls it).
class Stopanimation : public platform::Behaviour<Stopanimation> {
public:
    void stopanimation();
};
