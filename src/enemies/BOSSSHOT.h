#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// A boss's plain gun: every `fireRate` s (both drawn from [min, max] when it first runs) it
// fires the first `k` of its shot templates from its centre.
class BOSSSHOT : public platform::Behaviour<BOSSSHOT> {
public:
    static constexpr int kSlots = 30;

    std::array<platform::Ref<platform::GameObject>, kSlots> shot;
    int k = 0;
    platform::Ref<platform::Transform> trungtam;
    float min = 1.0f;
    float max = 2.0f;
    float fireRate = 0.0f;
    float delay = 0.0f;

    void OnFirstFrame() override;
    void Fire();
};
