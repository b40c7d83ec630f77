#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// The life on the menus: the home screen's running lights, its random creature, the
// scenery with the flying chicken and the turning planet, the wiggling like reward, the
// buttons that arrive one after another, the raid boss that flinches at a tap and the toast
// that pops open.
class MenuWidgetsScene {
public:
    static void Build(platform::World& world, Done_GameController& c, platform::GameObject& canvas);
};

}  // namespace scene
