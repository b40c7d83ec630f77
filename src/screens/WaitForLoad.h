#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Image;
class SceneLoadOperation;
class Text;
}  // namespace platform

// The loading screen: loads the game's scene in the background and shows how far it is.
class WaitForLoad : public platform::Behaviour<WaitForLoad> {
public:
    static constexpr const char* kGameScene = "GamePlay";
    // The logo plays out before the game comes up: shown 0.2 s in, its animation lasts 2.8 s.
    static constexpr float kShortestShowSeconds = 3.0f;

    platform::Ref<platform::Text> mytext;
    platform::Ref<platform::Image> myImage;

    void OnFirstFrame() override;

    const std::shared_ptr<platform::SceneLoadOperation>& operation() const { return operation_; }

private:
    platform::Routine Load();
    void Show(float progress);

    std::shared_ptr<platform::SceneLoadOperation> operation_;
};
