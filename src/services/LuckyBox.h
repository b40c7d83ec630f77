#pragma once

#include <string>

// The player's lucky boxes, for the older web interface.
struct LuckyBox {
    std::string DeviceID;
    int box1 = 0;
    int box2 = 0;
    int box3 = 0;
    int box4 = 0;
    int box5 = 0;
};
