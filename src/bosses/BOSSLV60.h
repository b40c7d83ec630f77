#pragma once

#include "bosses/BossLv44.h"

// The level-60 boss: the level-44 boss's start, leaving the collider to the intro and the
// entrance.
class BOSSLV60 : public platform::Behaviour<BOSSLV60, BossLv44> {
public:
    BOSSLV60() { switchesCollider_ = false; }
};
