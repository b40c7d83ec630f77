#pragma once

#include <vector>

#include "bosses/BaseBoss.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"

// The level-8 boss: fans, aimed singles and an aimed burst of its own pooled bullets, in the
// three-wait cycle.
class LV8_W10_BOSS : public platform::Behaviour<LV8_W10_BOSS, BaseBoss> {
public:
    static constexpr int kFan = 9;
    static constexpr int kSingles = 8;
    static constexpr int kBurst = 8;

    platform::Ref<platform::GameObject> shot1;
    // 0 the fan, 1 the burst, 2 the singles; empty keeps the bullet's own picture.
    std::vector<platform::Sprite> imageBoss;
    std::vector<platform::Ref<platform::GameObject>> dandich = std::vector<platform::Ref<platform::GameObject>>(36);
    std::vector<platform::Quaternion> a = std::vector<platform::Quaternion>(36);
    platform::Quaternion a3;
    platform::Vector3 vectochiphuong;
    platform::Vector3 vitriban;

    void OnFrame() override;

private:
    platform::Routine F1();
    platform::Routine Group_Fire1();
    void Fire1();
    platform::Routine turn2();
    void Fire2();
    void F2(float angle);
    platform::Routine Fire3();
    void F3(float angle);
    platform::Vector3 Muzzle() const;
};
