#pragma once

#include <string>

namespace platform {
class GameObject;
class Transform;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// A homing missile template: how it looks, whose damage it deals and where it first heads.
struct MissileLook {
    std::string name;
    std::string sprite;
    std::string trail;
    int fighter = 3;
    float dame = 1.0f;
    int gocbay = 90;  // launch heading for guns that do not set one
};

// A pooled homing missile: a 2D body steered by its homing component, the hit component with
// the segment on its visual, the visual as its child 2, and a trigger for the screen-edge remover.
platform::GameObject& HomingMissile(platform::World& world, platform::Transform& box, const MissileLook& look,
                                    platform::GameObject* spark, int pool);

// The missile gun of fighter 3: its mounts, the charge visual, the homing missile, the centre
// shot, the charged splash shot and its per-level tables.
class MissileScene {
public:
    static void Build(platform::World& world, Done_GameController& c, platform::Transform& box);
};

}  // namespace scene
