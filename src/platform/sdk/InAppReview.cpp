/*
 * Decides the outcome of each review call at once from the scripted settings, then hands the
 * callback to SdkCallbacks to run after the configured delay. A launch accepts only an id that an
 * earlier request gave out.
 */
#include "platform/sdk/InAppReview.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/SdkCallbacks.h"

namespace platform {

void InAppReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, const std::string&)> callback) {
    std::optional<ReviewInfo> info;
    std::string error;
    if (config_.requestFails) {
        error = "review information unavailable";
    } else {
        info = ReviewInfo{nextId_++};
    }
    world().Module<SdkCallbacks>().PostAfter(config_.delay, [info, error, callback = std::move(callback)] {
        if (callback) callback(info, error);
    });
}

void InAppReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void(const std::string&)> callback) {
    std::string error;
    // Ids start at 1 and nextId_ is the next unused one. After two requests nextId_ is 3, so ids 1
    // and 2 pass, while 3 and the default 0 fail.
    if (config_.launchFails || info.id <= 0 || info.id >= nextId_) {
        error = "the review flow could not start";
    } else {
        ++shown_;
        Log::Info("InAppReview: the review flow is shown (a desktop has no store to rate in)");
    }
    world().Module<SdkCallbacks>().PostAfter(config_.delay, [error, callback = std::move(callback)] {
        if (callback) callback(error);
    });
}

}  // namespace platform
