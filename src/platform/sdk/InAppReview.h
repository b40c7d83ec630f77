#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/WorldModule.h"

namespace platform {

// Stand-in for the in-app review SDK: request review information, then launch the flow with
// it. On a desktop the flow is a log line; answers reach the game on the main thread.
class InAppReview : public WorldModule {
public:
    struct Config {
        bool requestFails = false;
        bool launchFails = false;
        double delay = 0.1;
    };
    struct ReviewInfo {
        int id = 0;
    };

    explicit InAppReview(World& world) : WorldModule(world) {}
    void Configure(Config config) { config_ = config; }

    // The info, or an error text.
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, const std::string& error)> callback);
    // An empty error when the flow finished.
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(const std::string& error)> callback);

    int flowsShown() const { return shown_; }

private:
    Config config_;
    int nextId_ = 1;
    int shown_ = 0;
};

}  // namespace platform
