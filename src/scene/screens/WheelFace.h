#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace platform {
class WheelMiniGame;
}

namespace scene {

// The lucky wheel's picture, drawn by the canvas in hierarchy order (so popups opened later
// cover it) and sized by the layout, turned as the wheel turns.
class WheelFace final : public platform::Behaviour<WheelFace, platform::Graphic> {
public:
    platform::Ref<platform::WheelMiniGame> wheel;
    std::string sprite = "lucky wheel ring yellow";

    void Emit(platform::DrawList& list, const platform::UiDrawContext& context) override;
};

}  // namespace scene
