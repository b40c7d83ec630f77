/*
 * Plays a random creature's chain of animations on a skeleton graphic. Each activation starts
 * RunAnim, which waits a frame, picks and checks a creature, and starts its first animation. From
 * then on HandleEvent2 drives the chain, with `a` as the creature and `i` as the step.
 */
#include "screens/RandomSkeleton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonGraphic.h"

using namespace platform;

void RandomSkeleton::OnCreate() {
    skeletonGraphic = GetComponent<SkeletonGraphic>();
    MySkeleton = GetComponent<SkeletonAnimation>();
}

void RandomSkeleton::OnActivate() {
    if (!isSkeletonAnimation) StartRoutine(RunAnim());
}

bool RandomSkeleton::Usable(const EachSpinMenu& spin) const {
    // Five animations are joined by four events, so `idle` needs one entry more than `event0`; two
    // skins are needed because RunAnim draws index 0 or 1.
    if (spin.type_enemy && spin.idle.size() > kLastAnim && spin.event0.size() >= kLastAnim && spin.Skin.size() >= 2)
        return true;
    Log::Error("RandomSkeleton on \"", gameObject().name(), "\": creature ", a,
               " needs a skeleton, 5 animations, 4 events and 2 skins");
    return false;
}

Routine RandomSkeleton::RunAnim() {
    co_await NextFrame();
    if (!skeletonGraphic || AllSpin.empty()) {
        Log::Error("RandomSkeleton on \"", gameObject().name(), "\": no graphic or no creature");
        co_return;
    }
    i = 0;
    a = Random::Range(0, static_cast<int>(AllSpin.size()));
    const EachSpinMenu& spin = AllSpin[a];
    if (!Usable(spin)) co_return;
    skeletonGraphic->skeletonData = spin.type_enemy;
    skeletonGraphic->initialSkinName = spin.Skin[Random::Range(0, 2)];
    skeletonGraphic->startingAnimation = spin.idle[0];
    // Reset on each run, because the end of an earlier chain leaves it true.
    skeletonGraphic->startingLoop = false;
    skeletonGraphic->timeScale = 2.0f;
    skeletonGraphic->Initialize(true);
    Listen();
}

void RandomSkeleton::Listen() {
    // Owned by this component: dropped unheard once it is destroyed. A plain pointer keeps the
    // listener in place, without a block of its own.
    skeletonGraphic->state().AddEventListener(
        [this](TrackEntry& entry, const SkeletonEvent& e) { HandleEvent2(entry, e); }, this);
}

void RandomSkeleton::HandleEvent2(TrackEntry& /*entry*/, const SkeletonEvent& e) {
    if (!skeletonGraphic || a < 0 || a >= static_cast<int>(AllSpin.size())) return;
    const EachSpinMenu& spin = AllSpin[a];
    // Only the event named for the current step advances the chain: event0[0] leads to idle[1],
    // and event0[3] to idle[4], which loops.
    if (i >= static_cast<int>(spin.event0.size()) || e.name() != spin.event0[i]) return;
    ++i;
    if (i == kLastAnim) skeletonGraphic->startingLoop = true;
    skeletonGraphic->startingAnimation = spin.idle[i];
    skeletonGraphic->timeScale = 1.0f;
    skeletonGraphic->Initialize(true);
    // The listener is added again after each Initialize, except for the last animation, which has
    // no step to follow it.
    if (i <= kLastAnim - 1) Listen();
}
