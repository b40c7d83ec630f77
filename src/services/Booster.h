#pragma once

#include <string>

// The player's boosters and fighter counts, for the older web interface.
struct Booster {
    std::string DeviceID;
    int B = 0;
    int P = 0;
    int Live = 0;
    int Rocket = 0;
    int Shield = 0;
    int CountFighter2 = 0;
    int CountFighter3 = 0;
    int CountFighter4 = 0;
    int CountFighter5 = 0;
    int CountFighter6 = 0;
    int CountFighter7 = 0;
};
