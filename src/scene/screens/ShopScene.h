#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// The coin shop: its tab rows, its four pages with the timed video rewards, and the home
// screen's and coin bar's ways in.
class ShopScene {
public:
    // The tab of each page; other screens open the shop on one of them.
    static constexpr int kCoinTab = 0;
    static constexpr int kFreeTab = 1;
    static constexpr int kWheelTab = 2;
    static constexpr int kGemTab = 3;

    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
};

}  // namespace scene
