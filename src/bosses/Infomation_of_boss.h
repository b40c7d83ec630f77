#pragma once

#include "platform/core/Component.h"

// What every boss carries; so far the endless-mode gem roll its death calls.
class Infomation_of_boss : public platform::Behaviour<Infomation_of_boss> {
public:
    // The endless wave number at the last gem roll.
    int WaveEndLess = 0;

    void GiveGemOnBossEndLess();
};
