#pragma once

#include <string>

// The boosts; a boost's count is stored under its member name.
enum class BoostType {
    BlueBallBoost,
    GreenBallBoost,
    RedBallBoost,
    YellowBallBoost,
    TenBallsBoost,
    ThreeBallShow,
    ShowMoreWay,
    LockDevil,
    LockDead,
    RainBow,
    Dragon,
    LocksubHolo,
    None,
    ThreeBallsBoost,
    FiveBallsBoost,
    UnLimitTimePlay,
    Gold,
    Random,
};

std::string BoostTypeName(BoostType type);
