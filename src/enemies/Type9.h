#pragma once

#include <array>

#include "enemies/NumberedKind.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// Formation kind 9: group 0 scattered at random round the screen's edges and gathered at
// random points; it hands over even without a spawner. Its x values carry the screen factor
// twice, y values once.
class Type9 : public NumberedKind<Type9, 9> {
public:
    static constexpr int kTable = 30;
    static constexpr float kSettle = 5.0f;

    std::array<platform::Ref<platform::Transform>, kTable> hazards;
    platform::Ref<platform::GameObject> group1;
    int g = 0;
    float timesstart = 2.0f;
    float tile = 1.0f;
    float TIME = 0.0f;

    void OnCreate() override;
    void OnActivate() override;
};
