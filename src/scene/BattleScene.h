#pragma once

namespace platform {
class World;
}

class Done_GameController;
class PopupPaper;

namespace scene {

// The battle controller with its editor data and the objects it knows: the ship, the
// fighters' pictures and skeletons, the enemy groups, the bullet containers and the screens
// and services it drives.
class BattleScene {
public:
    // `language` is the text table the titles are made of.
    static Done_GameController& Build(platform::World& world, PopupPaper* language = nullptr);
};

}  // namespace scene
