/*
 * Maps each boost to the exact spelling of its enum member. Since counts are stored under these
 * names, changing a string here would cut a boost off from its stored count.
 */
#include "foundation/BoostType.h"

std::string BoostTypeName(BoostType type) {
    // Without a default case, a compiler can warn when a new member has no name here.
    switch (type) {
        case BoostType::BlueBallBoost: return "BlueBallBoost";
        case BoostType::GreenBallBoost: return "GreenBallBoost";
        case BoostType::RedBallBoost: return "RedBallBoost";
        case BoostType::YellowBallBoost: return "YellowBallBoost";
        case BoostType::TenBallsBoost: return "TenBallsBoost";
        case BoostType::ThreeBallShow: return "ThreeBallShow";
        case BoostType::ShowMoreWay: return "ShowMoreWay";
        case BoostType::LockDevil: return "LockDevil";
        case BoostType::LockDead: return "LockDead";
        case BoostType::RainBow: return "RainBow";
        case BoostType::Dragon: return "Dragon";
        case BoostType::LocksubHolo: return "LocksubHolo";
        case BoostType::None: return "None";
        case BoostType::ThreeBallsBoost: return "ThreeBallsBoost";
        case BoostType::FiveBallsBoost: return "FiveBallsBoost";
        case BoostType::UnLimitTimePlay: return "UnLimitTimePlay";
        case BoostType::Gold: return "Gold";
        case BoostType::Random: return "Random";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "None";
}
