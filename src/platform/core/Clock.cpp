#include "platform/core/Clock.h"

#include <algorithm>

namespace platform {

void Clock::BeginFrame(double realSeconds) {
    realTime_ += realSeconds;
    unscaledDeltaTime_ = static_cast<float>(std::min<double>(realSeconds, kMaxFrameTime));
    float s = std::max(scale, 0.0f);
    deltaTime_ = unscaledDeltaTime_ * s;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    fixedAccumulator_ += deltaTime_;
    fixedStepsThisFrame_ = 0;
    ++frameCount_;
}

bool Clock::NextFixedStep() {
    // Tolerance so that 0.02 s of accumulated float frames still makes a step.
    if (fixedAccumulator_ + 1e-7 < kFixedDeltaTime || fixedStepsThisFrame_ >= kMaxFixedStepsPerFrame) {
        // A long stall drops its backlog instead of spiralling.
        if (fixedStepsThisFrame_ >= kMaxFixedStepsPerFrame)
            fixedAccumulator_ = std::min<double>(fixedAccumulator_, kFixedDeltaTime);
        inFixedStep_ = false;
        return false;
    }
    fixedAccumulator_ -= kFixedDeltaTime;
    fixedTime_ += kFixedDeltaTime;
    ++fixedStepsThisFrame_;
    inFixedStep_ = true;
    return true;
}

}  // namespace platform
