#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {
class BaseShot;
class GameObject;
class ShotController;
class Transform;
class World;
}  // namespace platform

class Done_DestroyByContact;
class Done_GameController;

namespace scene {

// What every boss template is made of. A boss root has its body on child 0, its health bar's
// holder on child 1 and its shot groups on child 2; its health component dies with the enemy
// template's explosion and drops; it carries `Infomation_of_boss` with the fighter pickups.
class BossKit {
public:
    // Level 16's boss has up to about 160 of its own bullets in flight at once (a volley
    // lives four seconds); the pool holds them all, so none is made in battle.
    static constexpr int kBulletPool = 170;
    static constexpr float kBulletLife = 4.0f;

    // How a boss looks and sounds.
    struct Look {
        std::string sprite;   // the body's picture
        float radius = 1.3f;  // the collider
        float size = 2.4f;    // the body skeleton's size
        bool mini = false;    // a mini-boss: its drop period and entrance
        int music = 0;        // `NoOfMusicBoss`
    };

    BossKit(platform::World& world, platform::Transform& box, Done_GameController& c,
            const Done_DestroyByContact* enemy);

    platform::World& world() const { return world_; }
    Done_GameController& controller() const { return c_; }
    const Done_DestroyByContact* enemy() const { return enemy_; }

    // The boss root named "Boss" + its class, inactive; the caller adds the boss component and
    // then hands it to Finish.
    platform::GameObject& Root(const std::string& className, const Look& look);
    // The minimal body of a boss with no template of its own: a hittable, silent picture.
    Done_DestroyByContact& Minimal(int id);
    // Registers a finished boss template with the pool.
    void Finish(platform::GameObject& boss);

    // A skeleton record: `animations` with their events at set times.
    static std::shared_ptr<const platform::SkeletonData> Skeleton(const std::string& name, const std::string& sprite,
                                                                  float size,
                                                                  std::vector<platform::AnimationData> animations);

    // The pooled bullet the scripted bosses fire themselves: a 2D body, a picture on child 0,
    // its own contact with the ship and its removal. One is shared by every boss.
    platform::GameObject& Shot1();
    // The bullet of the bosses' shot controllers.
    platform::GameObject& PatternBullet();
    // A shot controller on a new child of the boss's shot groups (child 2), firing the pattern
    // bullet into the enemy-bullet container.
    platform::ShotController& ShotGroup(platform::GameObject& boss, const std::string& name);
    // Points an aimed shot at the ship.
    void AimAtShip(platform::BaseShot& shot) const;

private:
    platform::GameObject& Bullet(const std::string& name, const std::string& sprite);

    platform::World& world_;
    platform::Transform& box_;
    Done_GameController& c_;
    const Done_DestroyByContact* enemy_;
    std::array<platform::Ref<platform::GameObject>, 7> pickups_;
    platform::GameObject* shot1_ = nullptr;
    platform::GameObject* patternBullet_ = nullptr;
};

}  // namespace scene
