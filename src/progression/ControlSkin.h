#pragma once

#include <array>

#include "platform/core/Component.h"

// The skin controller. So far the test-flight flag and the skins worn on trial.
class ControlSkin : public platform::Behaviour<ControlSkin> {
public:
    static inline ControlSkin* controlSkin = nullptr;

    bool isTestSkin = false;
    // 1 for a fighter whose skin is worn on trial.
    std::array<int, 7> sohieuskinTamthoi{};

    void OnCreate() override;
    void OnDestroy() override;
};
