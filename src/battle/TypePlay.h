#pragma once

// The play mode of a battle; the values are stored and compared as numbers.
enum class TypePlay {
    campaign = 0,
    endless = 1,
    boss = 2,
    testFighter = 3,
    testWave = 4,
    dailyChallengerFree = 5,
    dailyChallengerPaid = 6,
};
