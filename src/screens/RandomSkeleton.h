#pragma once

#include "platform/core/Component.h"

// The home screen's random creature animation.
class RandomSkeleton : public platform::Behaviour<RandomSkeleton> {
public:
    // Kept for the first-run hand-over; the creatures pick their animations themselves.
    void Run() {}
};
