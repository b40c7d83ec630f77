#pragma once

#include "bosses/BossInterface.h"
#include "platform/core/Component.h"

// The base of every boss; so far only the pause of its fire.
class BaseBoss : public platform::Behaviour<BaseBoss>, public BossInterface {
public:
    // The fire is paused.
    bool isStop = false;

    void PauseFireBoss() override;
};
