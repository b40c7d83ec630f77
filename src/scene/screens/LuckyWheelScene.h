#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;
class watchtoEarnCoins;

namespace scene {

// The lucky-wheel panel with its timed spins, and the rows of the timed video rewards that the
// coin shop's pages carry.
class LuckyWheelScene {
public:
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
    // The icon, amount, video button and countdown of video reward `videoId` (3, 5, 6 or 7), in a
    // column at (`x`, `y`) from the top of `parent`, linked to the holder.
    static void RewardColumn(platform::World& world, platform::GameObject& parent, watchtoEarnCoins& h, int videoId,
                             float x, float y);
    // The free-rewards page: the free-shop coins and gems side by side.
    static void FreeRewardsPage(platform::World& world, platform::GameObject& page, watchtoEarnCoins& h);
};

}  // namespace scene
