/*
 * Asks the player for a rating, through the in-app flow when both the manager and a review info
 * are at hand, otherwise by opening the store page. RateInApp raises isRateProgress and starts two
 * independent routines, one for the review and one that lowers the flag by time alone. The info
 * comes from a separate request and serves for one launch.
 */
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/net/UrlOpener.h"
#include "platform/sdk/InAppReview.h"
#include "services/Dorv_Interface.h"
#include "services/OutsideLinks.h"

using namespace platform;

void Dorv_Interface::RateInApp() {
    isRateProgress = true;
    ShowReviewInApp();
    DelayChangerateProgress();
}

void Dorv_Interface::ShowReviewInApp() { StartRoutine(WaitReview()); }

void Dorv_Interface::DelayChangerateProgress() { StartRoutine(DelayChangeRateProgress()); }

Routine Dorv_Interface::WaitReview() {
    if (reviewManager && reviewInfo) {
        Log::Debug("Review: launching the in-app flow");
        // Shared with the answer, which may come after this routine has ended.
        auto error = std::make_shared<std::optional<std::string>>();
        const InAppReview::ReviewInfo info = *reviewInfo;
        reviewManager->LaunchReviewFlow(info, [error](const std::string& e) { *error = e; });
        // An empty text is an answer too, so the wait ends on has_value and not on the text; only
        // a non-empty one is logged as an error.
        co_await Until([error] { return error->has_value(); });
        reviewInfo.reset();
        if (!(*error)->empty()) Log::Info("Error Rate");
        co_return;
    }
    Log::Debug("Review: opening the store page");
    Log::Debug("package", OutsideLinks::PackageId());
    OpenUrl(OutsideLinks::AppStorePage());
}

Routine Dorv_Interface::DelayChangeRateProgress() {
    co_await Seconds(2.0);
    isRateProgress = false;
}

// Kept for the in-app review flow; nothing in the game starts it, so the store page opens.
void Dorv_Interface::InitReviewAndroid() {
    reviewManager = &world().Module<InAppReview>();
    StartRoutine(WaitInit());
}

Routine Dorv_Interface::WaitInit() {
    auto finished = std::make_shared<bool>(false);
    reviewManager->RequestReviewFlow(
        [self = Ref<Dorv_Interface>(this), finished](std::optional<InAppReview::ReviewInfo> info, const std::string&) {
            *finished = true;
            // The component may be gone by now, or no info came; finished is set before this test
            // so that the wait below ends either way.
            if (!self || !info) return;
            self->reviewInfo = info;
            Log::Info("Init Success");
        });
    co_await Until([finished] { return *finished; });
}
