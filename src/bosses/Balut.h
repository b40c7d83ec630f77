#pragma once

#include "bosses/PatternBoss.h"

// A pattern boss; the daily group of nine: an aimed random volley, fans, an aimed line, a waving fan and homing bullets.
class Balut : public platform::Behaviour<Balut, PatternBoss> {
public:
    Balut();
    static const Member& Daily();
};
