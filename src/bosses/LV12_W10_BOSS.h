#pragma once

#include <vector>

#include "bosses/BaseBoss.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"

// The level-12 boss: rings, five streams and aimed triples from three muzzles, in the
// three-wait cycle.
class LV12_W10_BOSS : public platform::Behaviour<LV12_W10_BOSS, BaseBoss> {
public:
    static constexpr int kRing = 8;
    static constexpr int kStream = 10;
    static constexpr int kVolleys = 8;

    platform::Ref<platform::GameObject> shot1;
    // 0 the rings, 1 the streams, 2 the triples; empty keeps the bullet's own picture.
    std::vector<platform::Sprite> imageBoss;
    std::vector<platform::Ref<platform::GameObject>> dandich = std::vector<platform::Ref<platform::GameObject>>(50);
    std::vector<platform::Quaternion> a = std::vector<platform::Quaternion>(36);
    std::vector<platform::Quaternion> a1 = std::vector<platform::Quaternion>(36);
    platform::Quaternion a3;
    platform::Vector3 mid = platform::Vector3(0.0f, -1.0f, 0.0f);
    platform::Vector3 left = platform::Vector3(-0.8f, -1.0f, 0.0f);
    platform::Vector3 right = platform::Vector3(0.8f, -1.0f, 0.0f);

    void F3(float a, float b, float c);

    void OnFrame() override;

private:
    platform::Routine Fire1();
    void Turn1(platform::Vector3 k);
    void Turn_Fire2();
    platform::Routine Turn2(platform::Vector3 k, float g);
    void turn3();
    platform::Routine Fire3();
    void X3(float a, platform::Vector3 k);
};
