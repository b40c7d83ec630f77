#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/WorldModule.h"

namespace platform {

// Where the SDK stand-ins put their callbacks: whatever thread raises one, it runs on the
// main thread at the start of a frame, in the order raised. Game handlers change the clock
// and start routines, which is only safe there.
class SdkCallbacks : public WorldModule {
public:
    using Callback = std::function<void()>;
    // A thread-safe way in that stays valid after the world is gone (late posts are dropped).
    using Poster = std::function<void(Callback)>;

    explicit SdkCallbacks(World& world);
    int order() const override { return -80; }
    void BeginFrame() override;

    // From any thread.
    void Post(Callback fn);
    Poster poster() const;
    // Main thread: runs once `seconds` of real time have passed, at the start of a frame.
    void PostAfter(double seconds, Callback fn);

    size_t pending() const;

private:
    struct Inbox {
        std::mutex mutex;
        std::vector<Callback> items;
    };
    struct Delayed {
        double due;
        uint64_t seq;
        Callback fn;
    };
    std::shared_ptr<Inbox> inbox_;
    std::vector<Delayed> delayed_;
    uint64_t nextSeq_ = 0;
};

}  // namespace platform
