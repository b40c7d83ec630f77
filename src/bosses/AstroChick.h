#pragma once

#include "bosses/PatternBoss.h"

// A pattern boss; the daily group of eleven: aimed random volleys, fans, sine fans, aimed lines and homing bullets.
class AstroChick : public platform::Behaviour<AstroChick, PatternBoss> {
public:
    AstroChick();
    static const Member& Daily();
};
