#pragma once

#include "platform/core/Component.h"
#include "weapons/Turn_Off_Fire.h"

// A fighter weapon. So far only the interface the battle controller drives; it does not fire yet.
class Shoot_Player7 : public platform::Behaviour<Shoot_Player7>, public Turn_Off_Fire {
public:
    void TurnOffFire() override;
    void congdan(int level) override;
    void pow() override;
};
