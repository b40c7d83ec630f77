#pragma once

#include <string>

#include "platform/core/Component.h"

// The frame-time overlay: the smoothed frame time and rate in the top-left corner.
class Dorv_FPS : public platform::Behaviour<Dorv_FPS> {
public:
    float deltaTime = 0.0f;

    void OnFrame() override;
    void OnOverlay() override;
    // "16.7 ms (60 fps)".
    std::string Line() const;
};
