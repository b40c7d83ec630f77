/*
 * Keeps callbacks in subscription order under tokens that count up from 1; Clear does not restart
 * the count, so an old token cannot remove a newer listener.
 */
#include "services/AdEvent.h"

int AdEvent::Subscribe(std::function<void()> fn) {
    listeners_.emplace_back(++next_, std::move(fn));
    return next_;
}

void AdEvent::Unsubscribe(int token) {
    std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
}

void AdEvent::Fire() const {
    // Through the copy, a listener removed during this round is still called in it.
    const auto copy = listeners_;  // a listener may unsubscribe itself
    for (const auto& l : copy)
        if (l.second) l.second();
}
