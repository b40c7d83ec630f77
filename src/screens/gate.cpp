/*
 * Plays one of two named animations on a skeleton graphic, with a timed routine returning it to
 * the resting one.
 */
#include "screens/gate.h"

#include "platform/core/GameObject.h"
#include "platform/skeleton/SkeletonGraphic.h"

using namespace platform;

void gate::OnCreate() {
    skeletonAnimation = GetComponent<SkeletonGraphic>();
    Play(binhthuong);
}

void gate::Busy() {
    isBusy = true;
    Play(trung_dan);
    StartRoutine(Settle());
}

void gate::Play(const std::string& animation) {
    if (!skeletonAnimation) return;
    skeletonAnimation->startingAnimation = animation;
    skeletonAnimation->Initialize(true);
    // Fetched again after each forced initialization, so it follows the graphic's present state.
    state = &skeletonAnimation->state();
}

Routine gate::Settle() {
    co_await Seconds(kBusySeconds);
    isBusy = false;
    Play(binhthuong);
}
