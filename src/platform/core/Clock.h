#pragma once

#include <cstdint>

namespace platform {

// The game clock of one world.
class Clock {
public:
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr int kMaxFixedStepsPerFrame = 5;

    // Starts a frame that took `realSeconds` of wall time.
    void BeginFrame(double realSeconds);

    float scale = 1.0f;  // 0 pauses everything on the game clock
    int targetFrameRate = 60;

    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime * (scale > 0 ? 1.0f : 0.0f) : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realTime() const { return realTime_; }
    uint64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Fixed steps due this frame; each call to NextFixedStep advances the fixed clock.
    bool NextFixedStep();
    void EndFixedSteps() { inFixedStep_ = false; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    int fixedStepsThisFrame_ = 0;
    bool inFixedStep_ = false;
    uint64_t frameCount_ = 0;
};

}  // namespace platform
