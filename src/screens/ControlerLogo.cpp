/*
 * Starts the logo's skeleton animation and turns its events into sounds. Activation finds the
 * graphic, sets the animation and adds a listener; from then on the animation drives HandleEvent,
 * which looks the event's name up in event1.
 */
#include "screens/ControlerLogo.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"

using namespace platform;

void ControlerLogo::OnActivate() {
    skeletonGraphic = gameObject().GetComponent<SkeletonGraphic>();
    if (!skeletonGraphic) {
        Log::Warning("Logo ", gameObject().name(), ": no animated graphic; the logo stays silent");
        return;
    }
    if (idle.size() < 2) {
        Log::Warning("Logo ", gameObject().name(), ": no animation to play");
        return;
    }
    // A wrong size is only reported: HandleEvent stops at the end of the shorter list.
    if (event1.size() != kSlots || sound.size() != kSlots)
        Log::Warning("Logo ", gameObject().name(), ": ", event1.size(), " event names and ", sound.size(),
                     " sounds where ", kSlots, " each are expected");
    skeletonGraphic->startingAnimation = idle[1];
    skeletonGraphic->Initialize(true);
    if (!skeletonGraphic->valid()) return;
    Ref<ControlerLogo> self(this);
    skeletonGraphic->state().AddEventListener(
        [self](TrackEntry&, const SkeletonEvent& e) {
            if (self && e.data) self->HandleEvent(e.data->name);
        },
        this);
}

void ControlerLogo::HandleEvent(const std::string& name) {
    // The search goes on after a match, so a name listed twice plays both its sounds.
    for (size_t i = 0; i < event1.size() && i < sound.size(); ++i) {
        if (event1[i] == name && sound[i]) sound[i]->Play();
    }
}
