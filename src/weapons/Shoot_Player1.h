#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Transform;
}

// A 12-level gun that follows the controller's bullet level by itself: every `waitdan`
// seconds a volley of new bullet copies, straight from the centre mount and turned by the
// side mounts.
class Shoot_Player1 : public platform::Behaviour<Shoot_Player1> {
public:
    static constexpr int kLevels = 12;
    static constexpr int kMounts = 7;
    static constexpr int kScratch = 20;

    bool x = true;  // ready to start the next volley
    int k = 0;      // bullet level - 1
    std::vector<platform::Ref<platform::GameObject>> dan;  // templates 0..4
    std::array<platform::Ref<platform::Transform>, kMounts> trans;  // 0: the centre mount
    platform::Ref<platform::Transform> chuadan;
    float waitdan = 1.0f;
    std::array<platform::Ref<platform::GameObject>, kScratch> dandich;

    // A shot of a volley: template and mount `mount`, at `dx` beside the centre mount.
    struct Shot {
        int mount;
        float dx;
    };
    // The volley of a level; empty outside 1..12.
    static std::vector<Shot> Pattern(int level);

    void OnActivate() override;
    void OnFrame() override;

    // Makes the volley of `level` at once.
    void Fire(int level);

private:
    platform::Routine Volley(int level);
};
