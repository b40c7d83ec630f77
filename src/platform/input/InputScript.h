#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/WorldModule.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace platform {

// A timed list of input events that plays itself into the input system, for repeatable runs.
// One event per line, times in seconds of unscaled time since the start, positions in
// screen pixels from the bottom-left corner; '#' starts a comment:
//   0.50 touch 540 400        finger 0 down (a fourth number names another finger)
//   0.60 move 560 700
//   1.00 release              (a number names another finger)
//   2.00 key Escape           pressed, released a frame later
//   2.10 keydown W / keyup W
//   9.00 quit
class InputScript : public WorldModule {
public:
    enum class Verb { Touch, Move, Release, Key, KeyDown, KeyUp, Quit };
    struct Event {
        double time = 0.0;
        Verb verb = Verb::Touch;
        int finger = 0;
        Vector2 position;
        KeyCode key = KeyCode::None;
    };

    static constexpr uintmax_t kMaxFileBytes = 16u << 20;

    explicit InputScript(World& world) : WorldModule(world) {}
    int order() const override { return -200; }
    void BeginFrame() override;

    // Parses a script; bad lines are logged with their line number and skipped.
    static std::vector<Event> Parse(const std::string& text, const std::string& sourceName);
    // Loads a script file; false (with a log line) when it cannot be read or is no regular file
    // of at most kMaxFileBytes.
    bool LoadFile(const std::string& path);
    void SetEvents(std::vector<Event> events);
    bool finished() const { return next_ >= events_.size(); }

private:
    std::vector<Event> events_;
    size_t next_ = 0;
    std::vector<KeyCode> releaseNextFrame_;
};

}  // namespace platform
