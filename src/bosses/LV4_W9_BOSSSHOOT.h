#pragma once

#include <vector>

#include "bosses/BaseBoss.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"

// The level-4 boss: three fans of seven, a sweep of twenty-five and an aimed burst of eight of
// its own pooled bullets, in the three-wait cycle.
class LV4_W9_BOSSSHOOT : public platform::Behaviour<LV4_W9_BOSSSHOOT, BaseBoss> {
public:
    static constexpr int kFan = 7;
    static constexpr int kSweep = 25;
    static constexpr int kBurst = 8;

    platform::Ref<platform::GameObject> shot1;
    // 0 the fans, 1 the sweep, 2 the burst; empty keeps the bullet's own picture.
    std::vector<platform::Sprite> newImange;
    float fireRate = 0.0f;
    float speed1 = 3.0f;
    float speed2 = 4.0f;
    platform::Vector3 vitriban;
    std::vector<platform::Ref<platform::GameObject>> dandich = std::vector<platform::Ref<platform::GameObject>>(36);
    std::vector<platform::Quaternion> a = std::vector<platform::Quaternion>(36);
    platform::Quaternion a3;
    platform::Quaternion c;
    platform::Vector3 vectochiphuong;

    void OnFrame() override;

private:
    platform::Routine F1();
    platform::Routine Group_Fire1();
    void Fire1();
    platform::Routine Group_Fire2();
    void Fire2(int i);
    platform::Routine Fire3();
    void F3(float angle);
    platform::Vector3 Muzzle() const;
};
