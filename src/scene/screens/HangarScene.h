#pragma once

#include <string>

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;
class FormFighter;
class FormTranformer;

namespace scene {

// The fighter hangar, the transformers, the card draw, their two popups and the home
// screen's way in; the fighter and transformer tables from data/.
class HangarScene {
public:
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
    // Fill the records from the JSON text of a table; `file` names it in the log. A record
    // that is missing or fails its check offers nothing.
    static void LoadFighters(FormFighter& hangar, const std::string& text, const std::string& file);
    static void LoadTransformers(FormTranformer& transformers, const std::string& text, const std::string& file);
};

}  // namespace scene
