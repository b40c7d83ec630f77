#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

namespace testing_support {

// A world for one test: null backends, fixed seed, fixed 1/60-s frames, captured log, an
// in-memory store, no device data folder and the packaged settings without overrides.
class TestWorld {
public:
    explicit TestWorld(uint64_t seed = 12345, platform::LogLevel level = platform::LogLevel::Debug);
    ~TestWorld();

    platform::World& world() { return *world_; }
    platform::World* operator->() { return world_.get(); }

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of real frame time have passed.
    void StepSeconds(double seconds);

    platform::GameObject& Create(std::string name = "GameObject", platform::Transform* parent = nullptr);

    // Finger input in screen pixels, applied at the next step.
    void TouchDown(platform::Vector2 p, int finger = 0);
    void TouchMove(platform::Vector2 p, int finger = 0);
    void TouchUp(int finger = 0);
    void KeyDown(platform::KeyCode key);
    void KeyUp(platform::KeyCode key);

    std::vector<platform::LogLine> log() const { return world_->log().Lines(); }
    bool LogContains(std::string_view text) const;
    int LogCount(std::string_view text) const;
    void ClearLog() { world_->log().Clear(); }
    std::string LogText() const;

private:
    std::unique_ptr<platform::World> world_;
};

}  // namespace testing_support
