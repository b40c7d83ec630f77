#pragma once

#include <cstddef>

// What the battle controller asks of a fighter's weapon, in slot order.
class Turn_Off_Fire {
public:
    virtual ~Turn_Off_Fire() = default;
    // Stops firing.
    virtual void TurnOffFire() = 0;
    // Sets the bullet level and fires while it is not 0.
    virtual void congdan(int level) = 0;
    // Switches to the weapon's power level and fires.
    virtual void pow() = 0;

protected:
    // Room in a weapon's shots' container for every shot a long burst keeps out at once.
    static constexpr size_t kShotRoom = 256;
};
