#pragma once

#include "bosses/PatternBoss.h"

// A pattern boss; the daily group of eight: a random volley, spirals, aimed lines, a fan and a sine fan.
class TheGalaxyPirateship : public platform::Behaviour<TheGalaxyPirateship, PatternBoss> {
public:
    TheGalaxyPirateship();
    static const Member& Daily();
};
