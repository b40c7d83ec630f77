#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class AnimationState;
class SkeletonGraphic;
}  // namespace platform

// A figure that flinches when hit and settles back to its idle loop two seconds later.
class gate : public platform::Behaviour<gate> {
public:
    static constexpr float kBusySeconds = 2.0f;

    std::string trung_dan = "hit";
    std::string binhthuong = "idle";
    platform::Ref<platform::SkeletonGraphic> skeletonAnimation;
    platform::AnimationState* state = nullptr;  // the graphic's current state
    bool isBusy = false;

    void OnCreate() override;
    // The scene triggers it; each call settles back on its own.
    void Busy();

private:
    void Play(const std::string& animation);
    platform::Routine Settle();
};
