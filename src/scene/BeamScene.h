#pragma once

namespace platform {
class GameObject;
class World;
}  // namespace platform

class Done_GameController;

namespace scene {

// The beam of fighter type 4: its tip object with the beam's cast, its two looks (a line and
// an end ball each), its sound and light.
class BeamScene {
public:
    static void Build(platform::World& world, Done_GameController& c);
};

// The glow an enemy shows while the beam burns it: a hidden first child of `holder`, which
// must be the enemy's own child 0.
platform::GameObject& HitGlow(platform::World& world, platform::GameObject& holder);

}  // namespace scene
