#pragma once

#include <string>

namespace platform {
class GameObject;
class Transform;
class World;
}  // namespace platform

namespace scene {

// The look and hit of a player shot template, one row per kind of shot.
struct ShotLook {
    std::string name;
    std::string sprite, skinSprite;  // the bullet's picture, plain and with the fighter's skin
    std::string trail, skinTrail;    // trail materials; no trail when empty
    float trailTime = 0.08f;
    float trailWidth = 0.12f;
    int fighter = 0;           // whose stored factors the damage reads
    float dame = 1.0f;         // the template's damage factor
    float skinFactor = 1.2f;   // damage with the fighter's skin
    bool newType = true;       // acceleration and growth apply
    float head = 0.5f;         // hit segment, along the shot's up axis
    float tail = -0.2f;
    int order = 40;            // drawing order
};

// A pooled hit spark that recycles itself.
platform::GameObject& HitSpark(platform::World& world, platform::Transform& box, const std::string& sprite,
                               int pool);

// A flying player shot: sprite, head-to-tail hit segment, trail, skin look, and a small trigger
// that the screen-edge remover catches. Not yet pooled, so the caller may add to it first.
platform::GameObject& PlayerShot(platform::World& world, platform::Transform& box, const ShotLook& look,
                                 platform::GameObject* spark, platform::GameObject* skinSpark);

}  // namespace scene
