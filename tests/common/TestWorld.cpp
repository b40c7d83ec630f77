/*
 * Runs one game world for a test at a fixed 1/60-second frame. The constructor sets up the world
 * first and its settings sources second. Input calls only queue events, so nothing in the game
 * reacts to a finger or key until a step runs. The log helpers read the captured lines, which is
 * why capture is on although echoing is off.
 */
#include "TestWorld.h"

#include <cmath>

#include "platform/resources/Resources.h"
#include "platform/settings/SettingsTable.h"

namespace testing_support {

using namespace platform;

TestWorld::TestWorld(uint64_t seed, LogLevel level) {
    WorldOptions o;
    o.seed = seed;
    o.frameTime = 1.0 / 60.0;
    o.logLevel = level;
    o.echoLog = false;
    o.captureLog = true;
    world_ = std::make_unique<World>(o);
    // The packaged settings only: a developer's own config or environment must not change results.
    world_->Module<SettingsTable>().SetSources({Resources::dataDir() + "/settings.json", "", false});
}

TestWorld::~TestWorld() = default;

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step();
}

void TestWorld::StepSeconds(double seconds) {
    // Rounds up so that a partial frame still counts: 0.52 s is 31.2 frames and runs 32. The small
    // subtraction keeps a whole number whole, since 0.5 s might divide to a hair above 30 and
    // would then run 31.
    int frames = static_cast<int>(std::ceil(seconds / world_->options().frameTime - 1e-6));
    Step(frames);
}

GameObject& TestWorld::Create(std::string name, Transform* parent) {
    return world_->CreateObject(std::move(name), parent);
}

void TestWorld::TouchDown(Vector2 p, int finger) {
    world_->Module<InputSystem>().QueueTouchDown(finger, p);
}
void TestWorld::TouchMove(Vector2 p, int finger) {
    world_->Module<InputSystem>().QueueTouchMove(finger, p);
}
void TestWorld::TouchUp(int finger) { world_->Module<InputSystem>().QueueTouchUp(finger); }
void TestWorld::KeyDown(KeyCode key) { world_->Module<InputSystem>().QueueKeyDown(key); }
void TestWorld::KeyUp(KeyCode key) { world_->Module<InputSystem>().QueueKeyUp(key); }

bool TestWorld::LogContains(std::string_view text) const { return LogCount(text) > 0; }

int TestWorld::LogCount(std::string_view text) const {
    int n = 0;
    for (const auto& l : world_->log().Lines()) {
        if (l.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

std::string TestWorld::LogText() const {
    std::string s;
    for (const auto& l : world_->log().Lines()) {
        s += ToString(l.level);
        s += ": ";
        s += l.text;
        s += '\n';
    }
    return s;
}

}  // namespace testing_support
