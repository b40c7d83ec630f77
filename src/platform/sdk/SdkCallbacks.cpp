/*
 * Holds callbacks in two places and runs them at the start of a frame: an inbox under a mutex,
 * which other threads may fill, and an unlocked delayed list for the main thread. Each frame runs
 * the due delayed callbacks first, then the inbox.
 */
#include "platform/sdk/SdkCallbacks.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

SdkCallbacks::SdkCallbacks(World& world) : WorldModule(world), inbox_(std::make_shared<Inbox>()) {}

void SdkCallbacks::Post(Callback fn) {
    std::lock_guard lock(inbox_->mutex);
    inbox_->items.push_back(std::move(fn));
}

SdkCallbacks::Poster SdkCallbacks::poster() const {
    // Captures the shared inbox instead of this, so the mutex and list stay alive as long as a
    // poster does.
    return [inbox = inbox_](Callback fn) {
        std::lock_guard lock(inbox->mutex);
        inbox->items.push_back(std::move(fn));
    };
}

void SdkCallbacks::PostAfter(double seconds, Callback fn) {
    delayed_.push_back({world().clock().realTime() + std::max(0.0, seconds), nextSeq_++, std::move(fn)});
}

size_t SdkCallbacks::pending() const {
    std::lock_guard lock(inbox_->mutex);
    return inbox_->items.size() + delayed_.size();
}

void SdkCallbacks::BeginFrame() {
    // Due delayed callbacks join the queue in the order they were posted.
    const double now = world().clock().realTime();
    std::vector<Delayed> due;
    for (size_t i = 0; i < delayed_.size();) {
        if (delayed_[i].due <= now + 1e-9) {
            due.push_back(std::move(delayed_[i]));
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    std::sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });

    std::vector<Callback> ready;
    {
        std::lock_guard lock(inbox_->mutex);
        // Taken out under the lock but run after its release: a callback that calls Post would
        // otherwise lock the same mutex again.
        ready.swap(inbox_->items);
    }
    for (auto& d : due) d.fn();
    // Callbacks posted while these run wait for the next frame.
    for (auto& fn : ready) fn();
}

}  // namespace platform
