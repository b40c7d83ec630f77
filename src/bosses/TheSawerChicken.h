#pragma once

#include "bosses/PatternBoss.h"

// A pattern boss; the daily group of nine: fans, random volleys, multi-spirals and spirals.
class TheSawerChicken : public platform::Behaviour<TheSawerChicken, PatternBoss> {
public:
    TheSawerChicken();
    static const Member& Daily();
};
