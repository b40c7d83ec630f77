/*
 * Plays a banner in two parts: activation starts idle[0], and the skeleton events named in event1
 * drive the rest. The first event shows the particles, the second switches to idle[1] in a loop,
 * and deactivation hides the particles again.
 */
#include "screens/ShowVictoryStep1.h"

#include "platform/skeleton/AnimationState.h"

using namespace platform;

void ShowVictoryStep1::OnActivate() {
    if (!skeletonGraphic) return;
    skeletonGraphic->startingAnimation = idle[0];
    skeletonGraphic->Initialize(true);
    skeletonGraphic->startingLoop = false;
    // The listener goes on only after Initialize and this check, because state() is read from the
    // graphic.
    if (!skeletonGraphic->valid()) return;
    Ref<ShowVictoryStep1> self(this);
    skeletonGraphic->state().AddEventListener(
        [self](TrackEntry&, const SkeletonEvent& e) {
            if (self && e.data) self->HandleEvent(e.data->name);
        },
        this);
}

void ShowVictoryStep1::OnDeactivate() {
    if (Partical) Partical->SetActive(false);
}

void ShowVictoryStep1::HandleEvent(const std::string& name) {
    if (name == event1[0]) {
        if (Partical) Partical->SetActive(true);
    } else if (name == event1[1] && skeletonGraphic) {
        skeletonGraphic->startingAnimation = idle[1];
        skeletonGraphic->startingLoop = true;
        skeletonGraphic->Initialize(true);
    }
}
