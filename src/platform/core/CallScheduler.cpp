#include "platform/core/CallScheduler.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace platform {

namespace {
constexpr size_t kCallRoom = 128;
}  // namespace

void CallScheduler::Add(Component& owner, std::string name, float delay, float period,
                        bool repeating, std::function<void()> fn) {
    calls_.push_back(Call{&owner, std::move(name), clock_.time() + std::max(delay, 0.0f), period,
                          repeating, false, clock_.frameCount(), nextSeq_++, std::move(fn)});
}

void CallScheduler::Cancel(const Component& owner, std::string_view name) {
    for (auto& c : calls_) {
        if (c.owner == &owner && c.name == name) c.cancelled = true;
    }
}

void CallScheduler::CancelAll(const Component& owner) {
    for (auto& c : calls_) {
        if (c.owner == &owner) c.cancelled = true;
    }
    if (!firing_) std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

bool CallScheduler::IsPending(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == &owner && c.name == name;
    });
}

bool CallScheduler::IsAnyPending(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == &owner; });
}

void CallScheduler::FireDue() {
    // Room made on the first frame, so that a battle's calls (a volley's, a shake's) take none;
    // calls made at load may have given the list some room of its own already.
    if (calls_.capacity() < kCallRoom) calls_.reserve(kCallRoom);
    if (due_.capacity() < kCallRoom) due_.reserve(kCallRoom);
    const double now = clock_.time() + 1e-9;
    const uint64_t frame = clock_.frameCount();
    // A kept buffer, unless a callback fires calls of its own from inside this walk.
    std::vector<std::pair<double, uint64_t>> nested;
    const bool outer = !firing_;
    std::vector<std::pair<double, uint64_t>>& due = outer ? due_ : nested;
    due.clear();
    for (const auto& c : calls_) {
        if (!c.cancelled && c.frame < frame && c.due <= now) due.emplace_back(c.due, c.seq);
    }
    if (!due.empty()) {
        std::sort(due.begin(), due.end());
        firing_ = true;
        auto find = [this](uint64_t seq) {
            return std::find_if(calls_.begin(), calls_.end(), [seq](const Call& c) { return c.seq == seq; });
        };
        for (const auto& [at, seq] : due) {
            auto it = find(seq);
            if (it == calls_.end() || it->cancelled) continue;
            // The callback may add calls and move the vector, so it is taken out while it
            // runs (a move, where a copy could allocate) and a repeating one put back after.
            std::function<void()> fn = std::move(it->fn);
            const bool repeating = it->repeating;
            if (repeating) {
                // At most once per frame, whatever the period.
                it->due = std::max(it->due + std::max(it->period, 0.0f), clock_.time());
                it->frame = frame;
            } else {
                it->cancelled = true;
            }
            if (fn) fn();
            if (repeating) {
                auto back = find(seq);
                if (back != calls_.end() && !back->fn) back->fn = std::move(fn);
            }
        }
        firing_ = !outer;
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace platform
