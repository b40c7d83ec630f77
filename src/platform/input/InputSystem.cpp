/*
 * Collects raw touch and key events in a queue and turns them into per-frame state. The queue
 * methods only store; BeginFrame ages the touches, clears the one-frame key flags and then applies
 * the queue in order. An event that clashes with a change already made to its finger or key goes
 * to later_, which becomes the next frame's queue. A down, up and down of one key in a single
 * frame thus plays out over three frames.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

namespace platform {

void InputSystem::QueueTouchDown(int finger, Vector2 p) {
    queue_.push_back({RawKind::TouchDown, finger, p, KeyCode::None});
}
void InputSystem::QueueTouchMove(int finger, Vector2 p) {
    queue_.push_back({RawKind::TouchMove, finger, p, KeyCode::None});
}
void InputSystem::QueueTouchUp(int finger) {
    // No position is given: the touch ends where it last was.
    queue_.push_back({RawKind::TouchUp, finger, {}, KeyCode::None});
}
void InputSystem::QueueKeyDown(KeyCode key) {
    queue_.push_back({RawKind::KeyDown, 0, {}, key});
}
void InputSystem::QueueKeyUp(KeyCode key) { queue_.push_back({RawKind::KeyUp, 0, {}, key}); }

// The pointer goes into touches_, so adding or erasing a touch can invalidate it; look it up again
// for each event.
Touch* InputSystem::FindTouch(int finger) {
    for (auto& t : touches_) {
        if (t.fingerId == finger) return &t;
    }
    return nullptr;
}

void InputSystem::BeginFrame() {
    // Fingers that ended last frame are gone; the rest start the frame stationary.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // These flags mark changes of a single frame, while held_ carries over.
    down_.reset();
    up_.reset();
    anyTouchBegan_ = false;

    // Apply queued events; a finger or key that already changed this frame waits for the next.
    // Member buffers, so that a frame's events allocate nothing once they have grown.
    changedFingers_.clear();
    changedKeys_.reset();
    later_.clear();
    auto changedFinger = [&](int finger) {
        return std::find(changedFingers_.begin(), changedFingers_.end(), finger) != changedFingers_.end();
    };
    for (const Raw& e : queue_) {
        switch (e.kind) {
            case RawKind::TouchDown: {
                if (changedFinger(e.finger) || FindTouch(e.finger)) {
                    // A press after a change in this frame waits its turn. A second press of a
                    // finger that is simply still down is dropped.
                    if (changedFinger(e.finger)) later_.push_back(e);
                    break;
                }
                touches_.push_back({e.finger, e.position, {}, TouchPhase::Began});
                // Kept apart from the touch, so the position remains after finger 0 is lifted.
                if (e.finger == 0) mousePosition_ = e.position;
                changedFingers_.push_back(e.finger);
                anyTouchBegan_ = true;
                break;
            }
            case RawKind::TouchMove: {
                Touch* t = FindTouch(e.finger);
                if (!t) break;
                if (t->phase == TouchPhase::Began) {
                    // A move in the frame of the press only updates where the finger is.
                    if (changedFinger(e.finger)) {
                        // The move waits, so the frame of the press shows the pressed position and
                        // a zero delta.
                        later_.push_back(e);
                        break;
                    }
                }
                if (t->phase == TouchPhase::Ended) {
                    // The finger has lifted, so this move can only belong to a new press, which is
                    // waiting in later_ ahead of it. Without such a press the touch is gone next
                    // frame and the move is dropped.
                    later_.push_back(e);
                    break;
                }
                // Moves add up within a frame: from x 10 to 14 to 20 gives 4 + 6 = 10. The delta
                // must be taken before the position is overwritten.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                if (e.finger == 0) mousePosition_ = e.position;
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                break;
            }
            case RawKind::TouchUp: {
                Touch* t = FindTouch(e.finger);
                if (!t) break;
                if (changedFinger(e.finger) && t->phase == TouchPhase::Began) {
                    // A tap that begins and ends between two frames still shows Began in one frame
                    // and Ended in the next.
                    later_.push_back(e);
                    break;
                }
                t->phase = TouchPhase::Ended;
                changedFingers_.push_back(e.finger);
                break;
            }
            case RawKind::KeyDown: {
                size_t k = Index(e.key);
                if (changedKeys_[k]) {
                    later_.push_back(e);
                    break;
                }
                // A repeated key-down for a held key raises no new press.
                if (!held_[k]) down_[k] = true;
                held_[k] = true;
                changedKeys_[k] = true;
                break;
            }
            case RawKind::KeyUp: {
                size_t k = Index(e.key);
                if (changedKeys_[k]) {
                    later_.push_back(e);
                    break;
                }
                // A release without a press raises no flag, but still counts as the key's change
                // for this frame.
                if (held_[k]) up_[k] = true;
                held_[k] = false;
                changedKeys_[k] = true;
                break;
            }
        }
    }
    // Deferred events keep their order and go ahead of whatever is queued next. The applied ones
    // move to later_, which is cleared before its next use.
    queue_.swap(later_);
}

}  // namespace platform
