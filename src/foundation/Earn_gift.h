#pragma once

#include <string>

#include "foundation/UpToCloudEndGame.h"

// The currency helper: every reward and price in coins and gems passes through Earn, which
// keeps the collect and spend totals and refreshes the coin bar.
class Earn_gift {
public:
    // Adds `count` to the integer key `name` (spending is a negative count; no balance check).
    static void Earn(const std::string& name, int count);
    // Adds `count` to the float key `name`.
    static void EarnFloat(const std::string& name, float count);
    // Refreshes the coin bar and logs the totals record.
    static void Up();
    // The totals record as the store holds it now.
    static UpToCloudEndGame Totals();

    // Hooks of the progression screens; nothing to do here.
    static void UpFighter(int TypeFighter);
    static void UpBooter();
    static void UpBox();
};
