#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
}

// Picks how a canvas scales on this screen's shape: by width on tall phones, by height on
// wide ones, so that the 9:16 layout neither runs off the sides nor off the top and bottom.
class FixResolutionCanvas : public platform::Behaviour<FixResolutionCanvas> {
public:
    platform::Ref<platform::Camera> MainCam;
    std::string screenRatio;  // the ratio with two decimals, cut to 4 characters
    float Factor23 = 0.0f;
    float Factor34 = 0.0f;
    float Factor1016 = 0.0f;
    float Factor916 = 0.0f;
    float Factor918 = 0.0f;
    float Factor919 = 0.0f;
    float matchWoH = 0.5f;
    float _screenRatio = 0.0f;  // camera width / height; the tutorial hand reads it

    void OnCreate() override;
    void setWindowAspectRatio();

    // The match value for ratio `r`, or `current` where the bands leave it as it is.
    float MatchFor(float r, float current) const;
};
