#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"

namespace platform {
class Transform;
}

// Splits a shot into copies of `another` fanned around the full circle, each a quarter as strong.
class InstantiateAnotherBullet : public platform::Behaviour<InstantiateAnotherBullet> {
public:
    static constexpr int kMaxCopies = 30;

    platform::Ref<platform::GameObject> another;
    platform::Ref<platform::Transform> chuadan;
    std::array<platform::Quaternion, kMaxCopies> quater{};

    void OnCreate() override;
    void InstantiateBullet(int soluong);
};
