#pragma once

#include "bosses/PatternBoss.h"

// A pattern boss; the daily group of eleven: lines, a random volley, sine fans, homing bullets and a waving fan.
class TheDonkeyChicken : public platform::Behaviour<TheDonkeyChicken, PatternBoss> {
public:
    TheDonkeyChicken();
    static const Member& Daily();
};
