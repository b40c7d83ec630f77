#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

// Formation kind 17: three groups pop out of one point, one every 0.4 s, into column pairs.
class Type17 : public NumberedKind<Type17, 17> {
public:
    static constexpr int kSlots = 12;
    static constexpr float kSettle = 6.0f;

    std::array<platform::Vector3, kSlots> vitri{};  // scaled once at creation
    std::array<std::array<platform::Vector3, 3>, kSlots> toado{};
    float timeRun1 = 2.0f;
    std::array<platform::Ref<platform::GameObject>, 3> listgroup1;
    float tile = 1.0f;
    float TIME = 0.0f;

    void OnCreate() override;
    void OnActivate() override;

private:
    void Set_IDLE();
    platform::Routine Instiate_Enemy();
};
