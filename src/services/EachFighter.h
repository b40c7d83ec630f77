#pragma once

#include <string>

// One fighter of the player, for the older web interface.
struct EachFighter {
    std::string DeviceID;
    std::string IdFighter;
    int LvMax = 0;
    int Powers = 0;
    int Own = 0;
    int OwnSkin = 0;
    int PiecesSkin = 0;
};
