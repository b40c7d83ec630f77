#pragma once

namespace platform {
class World;
}  // namespace platform

class Done_GameController;
class FormLuckyBox;

namespace scene {

// The lucky-box screen: one row per box kind with its free, gem and video buttons.
class LuckyBoxScene {
public:
    static void Build(platform::World& world, Done_GameController& controller, FormLuckyBox& form);
    // The home screen's button to the lucky-box screen (once the home screen exists).
    static void BuildHomeButton(platform::World& world, Done_GameController& controller);
};

}  // namespace scene
