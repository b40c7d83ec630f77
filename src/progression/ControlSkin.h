#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The skin controller. So far the test-flight flag and the skins worn on trial.
class ControlSkin : public platform::Behaviour<ControlSkin> {
public:
    static inline ControlSkin* controlSkin = nullptr;

    bool isTestSkin = false;
    // 1 for a fighter whose skin is worn on trial.
    std::array<int, 7> sohieuskinTamthoi{};
    platform::Ref<platform::GameObject> ShopBTN;
    // Show the fighter-sale panel on the next return home.
    static inline bool OpenPanelSaleFighter = false;

    // A test flight of the current fighter with look `look`, or with the carousel's look; so
    // far nothing flies.
    void TestFighter(int look) { (void)look; }
    void TestFighter() {}

    void OnCreate() override;
    void OnDestroy() override;
};
