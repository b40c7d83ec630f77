#pragma once

#include <bitset>
#include <vector>

#include "platform/core/WorldModule.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in screen pixels (origin bottom-left).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Raw input from a backend or a script, turned into per-frame touch and key state.
// A finger changes phase at most once per frame, so a tap made within one frame still
// shows began and then ended.
class InputSystem : public WorldModule {
public:
    explicit InputSystem(World& world) : WorldModule(world) {}
    int order() const override { return -100; }
    void BeginFrame() override;

    // Raw events, applied at the start of the next frame.
    void QueueTouchDown(int finger, Vector2 position);
    void QueueTouchMove(int finger, Vector2 position);
    void QueueTouchUp(int finger);
    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);

    // Where the desktop's mouse points while no button is held (a finger 0 overrides it).
    void SetMousePosition(Vector2 position) { mousePosition_ = position; }
    Vector2 mousePosition() const { return mousePosition_; }

    const std::vector<Touch>& touches() const { return touches_; }
    bool GetKey(KeyCode key) const { return held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return up_[Index(key)]; }
    bool anyKeyDown() const { return down_.any() || anyTouchBegan_; }

private:
    enum class RawKind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp };
    struct Raw {
        RawKind kind;
        int finger;
        Vector2 position;
        KeyCode key;
    };
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    Touch* FindTouch(int finger);

    std::vector<Raw> queue_;  // in arrival order
    std::vector<Raw> later_;
    std::vector<int> changedFingers_;
    std::vector<Touch> touches_;
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    std::bitset<kKeys> held_, down_, up_, changedKeys_;
    bool anyTouchBegan_ = false;
    Vector2 mousePosition_;
};

}  // namespace platform
