#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "screens/EachSpinMenu.h"

namespace platform {
class SkeletonAnimation;
class SkeletonGraphic;
class TrackEntry;
struct SkeletonEvent;
}  // namespace platform

// A creature picked at random on each showing of the menu, playing its chain of
// animations: the first at double speed, each next one when the current one's event fires,
// ending in a loop.
class RandomSkeleton : public platform::Behaviour<RandomSkeleton> {
public:
    static constexpr int kLastAnim = 4;

    bool isSkeletonAnimation = false;  // when set the component does nothing
    std::vector<EachSpinMenu> AllSpin;
    platform::Ref<platform::SkeletonGraphic> skeletonGraphic;
    platform::Ref<platform::SkeletonAnimation> MySkeleton;
    int a = 0;  // the chosen creature
    int i = 0;  // the animation of the chain

    void OnCreate() override;
    void OnActivate() override;
    // Kept for the first-run hand-over; the creatures pick their animations themselves.
    void Run() {}
    void HandleEvent2(platform::TrackEntry& entry, const platform::SkeletonEvent& e);

private:
    platform::Routine RunAnim();
    void Listen();
    bool Usable(const EachSpinMenu& spin) const;
};
