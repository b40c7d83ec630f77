#pragma once

#include <string>

namespace platform {
class GameObject;
class World;
}  // namespace platform

class ControlSkin;
class Done_GameController;

namespace scene {

// The skins panel of the fighter hangar (a two-look carousel per fighter, assembling, wearing,
// the test flight), the inventory panel, the looks of the hangar's pictures, and the look table
// from data/.
class SkinScene {
public:
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
    // Fills the looks from the JSON text of the table; `file` names it in the log. A fighter
    // whose record is missing or fails its check gets no skins page.
    static void LoadSkins(ControlSkin& skins, const std::string& text, const std::string& file);
};

}  // namespace scene
