#include "platform/input/InputSystem.h"

#include <algorithm>
#include <set>

namespace platform {

void InputSystem::QueueTouchDown(int finger, Vector2 p) {
    queue_.push_back({RawKind::TouchDown, finger, p, KeyCode::None});
}
void InputSystem::QueueTouchMove(int finger, Vector2 p) {
    queue_.push_back({RawKind::TouchMove, finger, p, KeyCode::None});
}
void InputSystem::QueueTouchUp(int finger) {
    queue_.push_back({RawKind::TouchUp, finger, {}, KeyCode::None});
}
void InputSystem::QueueKeyDown(KeyCode key) {
    queue_.push_back({RawKind::KeyDown, 0, {}, key});
}
void InputSystem::QueueKeyUp(KeyCode key) { queue_.push_back({RawKind::KeyUp, 0, {}, key}); }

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
    down_.reset();
    up_.reset();
    anyTouchBegan_ = false;

    // Apply queued events; a finger or key that already changed this frame waits for the next.
    std::set<int> changedFingers;
    std::set<size_t> changedKeys;
    std::deque<Raw> later;
    while (!queue_.empty()) {
        Raw e = queue_.front();
        queue_.pop_front();
        switch (e.kind) {
            case RawKind::TouchDown: {
                if (changedFingers.count(e.finger) || FindTouch(e.finger)) {
                    if (changedFingers.count(e.finger)) later.push_back(e);
                    break;
                }
                touches_.push_back({e.finger, e.position, {}, TouchPhase::Began});
                if (e.finger == 0) mousePosition_ = e.position;
                changedFingers.insert(e.finger);
                anyTouchBegan_ = true;
                break;
            }
            case RawKind::TouchMove: {
                Touch* t = FindTouch(e.finger);
                if (!t) break;
                if (t->phase == TouchPhase::Began) {
                    // A move in the frame of the press only updates where the finger is.
                    if (changedFingers.count(e.finger)) {
                        later.push_back(e);
                        break;
                    }
                }
                if (t->phase == TouchPhase::Ended) {
                    later.push_back(e);
                    break;
                }
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                if (e.finger == 0) mousePosition_ = e.position;
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                break;
            }
            case RawKind::TouchUp: {
                Touch* t = FindTouch(e.finger);
                if (!t) break;
                if (changedFingers.count(e.finger) && t->phase == TouchPhase::Began) {
                    later.push_back(e);
                    break;
                }
                t->phase = TouchPhase::Ended;
                changedFingers.insert(e.finger);
                break;
            }
            case RawKind::KeyDown: {
                size_t k = Index(e.key);
                if (changedKeys.count(k)) {
                    later.push_back(e);
                    break;
                }
                if (!held_[k]) down_[k] = true;
                held_[k] = true;
                changedKeys.insert(k);
                break;
            }
            case RawKind::KeyUp: {
                size_t k = Index(e.key);
                if (changedKeys.count(k)) {
                    later.push_back(e);
                    break;
                }
                if (held_[k]) up_[k] = true;
                held_[k] = false;
                changedKeys.insert(k);
                break;
            }
        }
    }
    queue_ = std::move(later);
}

}  // namespace platform
