#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace platform {
class WheelMiniGame;
}

namespace scene {

// The lucky wheel's picture, drawn by the canvas in hierarchy order (so popups opened later
// cover it) and sized by the layout, turned as the wheel turns.
class WheelFace final : public platform::Behaviour<WheelFace, platform::Image> {
public:
    WheelFace() { sprite = "lucky wheel ring yellow"; }

    platform::Ref<platform::WheelMiniGame> wheel;

protected:
    float Turn() const override;
};

}  // namespace scene
