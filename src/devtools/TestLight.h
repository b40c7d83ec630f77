#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/LightningBolt.h"

// Study: flags that switch a lightning bolt's on-screen controls on (`a`) and off (`b`).
class TestLight : public platform::Behaviour<TestLight> {
public:
    platform::Ref<platform::LightningBolt> lightning;
    bool a = false, b = false;

    void OnFrame() override {
        if (a) {
            a = false;
            if (lightning) lightning->controlsShown = true;
        }
        if (b) {
            b = false;
            if (lightning) lightning->controlsShown = false;
        }
    }
};
