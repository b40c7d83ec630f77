#pragma once

#include "bosses/PatternBoss.h"

// A pattern boss; the daily group of six: an aimed random volley, spirals, fans and an aimed waving fan.
class TheCloakKnightChicken : public platform::Behaviour<TheCloakKnightChicken, PatternBoss> {
public:
    TheCloakKnightChicken();
    static const Member& Daily();
};
