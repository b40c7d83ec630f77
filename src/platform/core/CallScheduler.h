#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Clock;
class Component;

// Named delayed and repeating calls of a world's components, on the scaled game clock.
class CallScheduler {
public:
    explicit CallScheduler(const Clock& clock) : clock_(clock) {}

    void Add(Component& owner, std::string name, float delay, float period, bool repeating,
             std::function<void()> fn);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;
    bool IsAnyPending(const Component& owner) const;
    // Fires the calls that are due (frame step 4), earliest first.
    void FireDue();
    void Clear() { calls_.clear(); }
    size_t count() const { return calls_.size(); }

private:
    struct Call {
        const Component* owner;
        std::string name;
        double due;
        float period;
        bool repeating;
        bool cancelled;
        uint64_t frame;  // frame in which it was made or last fired
        uint64_t seq;
        std::function<void()> fn;
    };
    const Clock& clock_;
    std::vector<Call> calls_;
    std::vector<std::pair<double, uint64_t>> due_;
    uint64_t nextSeq_ = 1;
    bool firing_ = false;
};

}  // namespace platform
