#pragma once

#include "bosses/PatternBoss.h"

// A pattern boss; the daily group of eight: aimed lines, homing bullets, a random volley, a sine fan, rings and a ring with a gap; only the first eight entries of its list and only its random shot's lowest speed follow the daily factor.
class Boss_Spider : public platform::Behaviour<Boss_Spider, PatternBoss> {
public:
    Boss_Spider();
    static const Member& Daily();
};
