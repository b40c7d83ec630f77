#pragma once

#include "platform/core/Component.h"

// Turns its object about its own up axis at a steady rate on the game clock.
class rostation_quacau : public platform::Behaviour<rostation_quacau> {
public:
    float goc_giay = 20.0f;  // degrees per second

    void OnFrame() override;
};
