#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

// A bullet's splash: hurts every enemy within its radius, with an explosion and a camera shake.
class Overlap : public platform::Behaviour<Overlap> {
public:
    platform::Ref<platform::GameObject> hieuungvacham;  // the explosion
    uint32_t colliderMask = 0;
    platform::Ref<platform::GameObject> hieuungno;  // the explosion spawned last
    int Sothutudan = 0;
    float dame = 1.0f;
    float damemage = 0.0f;  // the splash damage last dealt
    platform::Ref<platform::Transform> chuadan2;
    float bankinh = 1.0f;  // radius, also the explosion's scale
    float SucManh = 0.0f;  // camera-shake amount
    float thoiGian = 0.0f;  // camera-shake duration

    void OnCreate() override;
    void Overlapthis();
};
