#pragma once

namespace platform {
class GameObject;
class World;
}

class Done_GameController;

namespace scene {

// Lays out every screen of the menus and the battle and wires their buttons.
class ScreensScene {
public:
    // `canvas` is the screens' canvas.
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
    // The start-up step of the game: the home screen, with the level state reset.
    static void BuildStartup(platform::World& world);
    // The loading screen the executable opens on, with the logo.
    static void BuildLoading(platform::World& world);
};

}  // namespace scene
