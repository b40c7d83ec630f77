#pragma once

#include <memory>

namespace platform {
class Transform;
class World;
}  // namespace platform

class Done_DestroyByContact;
class Done_GameController;

namespace scene {

class BossKit;

// The boss templates by boss id: an id with a builder gets its own template, every other id
// the minimal body. A later boss only adds its row to the builder table in the .cpp; its
// builder, in a file of its own topic beside LevelBossScene, makes `kit.Root(...)`, adds the
// boss component with its tables (rows, not code), its shot groups through `kit.ShotGroup`
// (aimed shots through `kit.AimAtShip`) or its bullets through `kit.Shot1()`, and hands the
// finished root to `kit.Finish`.
class BossTemplates {
public:
    using Builder = Done_DestroyByContact& (*)(BossKit& kit);

    BossTemplates(platform::World& world, platform::Transform& box, Done_GameController& c,
                  const Done_DestroyByContact* enemy);
    ~BossTemplates();
    BossTemplates(const BossTemplates&) = delete;
    BossTemplates& operator=(const BossTemplates&) = delete;

    // The finished, pooled template of boss `id`.
    Done_DestroyByContact& Build(int id);
    // The builder of boss `id`, or null for one that keeps the minimal body.
    static Builder BuilderOf(int id);

private:
    std::unique_ptr<BossKit> kit_;
};

}  // namespace scene
