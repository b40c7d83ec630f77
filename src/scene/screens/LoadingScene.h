#pragma once

namespace platform {
class World;
}

namespace scene {

// The loading screen: a filling bar with its percentage, and the logo shown a moment later.
class LoadingScene {
public:
    static void Build(platform::World& world);
    // The launch overlay over the home screen; it lets taps through to home.
    static void BuildOverlay(platform::World& world);
};

}  // namespace scene
