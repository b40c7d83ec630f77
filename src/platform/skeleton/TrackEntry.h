#pragma once

#include <string>

#include "platform/skeleton/SkeletonData.h"

namespace platform {

// An animation playing on one track of an animation state.
class TrackEntry {
    int trackIndex_;
    const AnimationData* animation_;

public:
    TrackEntry(int trackIndex, const AnimationData& animation, bool loop)
        : trackIndex_(trackIndex), animation_(&animation), loop(loop) {}

    int trackIndex() const { return trackIndex_; }
    const AnimationData& animation() const { return *animation_; }
    const std::string& name() const { return animation_->name; }
    float duration() const { return animation_->duration > 0.0f ? animation_->duration : 0.0f; }

    bool loop;
    float timeScale = 1.0f;

    // Seconds played since the entry was set, and within the current lap.
    float trackTime() const { return trackTime_; }
    float lapTime() const { return lapTime_; }
    int completedLaps() const { return laps_; }
    // A play-once entry that reached its end and holds its last pose.
    bool finished() const { return finished_; }
    // How far through the current lap, 0..1.
    float progress() const { return duration() > 0.0f ? lapTime_ / duration() : 1.0f; }

private:
    friend class AnimationState;

    float trackTime_ = 0.0f;
    float lapTime_ = 0.0f;
    int laps_ = 0;
    bool finished_ = false;
};

}  // namespace platform
