/*
 * Swaps a skeleton graphic between two animations, idle[0] for the entrance and idle[1] for the
 * loop, reinitializing it at each change. The delayed start subscribes to skeleton events, and the
 * event named event1 triggers the swap.
 */
#include "screens/controlVictory.h"

#include "platform/core/GameObject.h"
#include "platform/skeleton/AnimationState.h"

using namespace platform;

void controlVictory::OnCreate() { skeletonGraphic = gameObject().GetComponent<SkeletonGraphic>(); }

void controlVictory::OnActivate() { StartRoutine(Begin()); }

Routine controlVictory::Begin() {
    co_await Seconds(0.5f);
    if (!skeletonGraphic) co_return;
    skeletonGraphic->startingAnimation = idle[0];
    skeletonGraphic->Initialize(true);
    skeletonGraphic->startingLoop = false;
    if (!skeletonGraphic->valid()) co_return;
    // The listener checks this handle before use, as the component may be gone when an event
    // arrives.
    Ref<controlVictory> self(this);
    skeletonGraphic->state().AddEventListener(
        [self](TrackEntry&, const SkeletonEvent& e) {
            if (self && e.data) self->HandleEvent(e.data->name);
        },
        this);
}

void controlVictory::HandleEvent(const std::string& name) {
    if (name != event1 || !skeletonGraphic) return;
    skeletonGraphic->startingLoop = true;
    skeletonGraphic->startingAnimation = idle[1];
    skeletonGraphic->Initialize(true);
}

void controlVictory::OnDeactivate() {
    if (!skeletonGraphic) return;
    // Puts the entrance back for the next showing.
    skeletonGraphic->startingAnimation = idle[0];
    skeletonGraphic->Initialize(false);
    skeletonGraphic->startingLoop = false;
}
